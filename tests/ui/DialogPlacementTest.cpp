// Where the dialogs of the tables open: centred on the screen, the same place every time, however
// the user moved the dialog or the main window in between; fixed in size and kept on top.

#include "BoardProgram.h"
#include "ModalWatch.h"

#include "ui/app/PageTableListView.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// One table dialog to check: the suffix of the test's name, the objectName of the list view whose
// first row opens it, and the objectName the opened dialog must carry.
struct DialogCase {
    const char* name;
    const char* list;
    const char* dialog;
};

// Nine cases; dialogOpenings drops the WearBoard case for a variant whose hasWearBoard is false,
// so that program is checked on eight.
const DialogCase kDialogs[]{
    {"Led", "ListViewEcuLeds", "TFormModoEcuLeds"},
    {"Record", "ListViewRegistros", "TFormRegistros"},
    {"UserKey", "ListViewClavesUsuarios", "TFormDialogEditorClaves"},
    {"PowerOutput", "ListViewSalPotEcuyMando", "TFormSalPotEcuMan"},
    {"Monostable", "ListViewMonoestables", "TFormMonoestable"},
    {"WearBoard", "ListViewMemoriayCaptura", "TFormSeleccIdentKNP"},
    {"InputFilter", "ListViewEntradasDigitales", "TFormFiltroEntrada"},
    {"DigitalOutput", "ListViewSalDigEcuValDef", "TFormDialogSalidasDigitales"},
    {"AnalogAlias", "ListViewEntradasAnalogicas", "TDlgEdicionAlias"},
};

// What the dialog looked like while it was open, read before the test moves it, so each check sees
// the placement the program chose and not the dragged one.
struct Placed {
    QString name;
    QRect geometry;
    Qt::WindowFlags flags;
    QSize minimum, maximum;
};

// Opens the first row of `list` and closes its dialog, after moving it as a user dragging it would.
Placed openFirstRow(PageTableListView* view) {
    // Row 0 is made current first, because editSelectedRow opens the current row's dialog.
    view->setCurrentIndex(view->model()->index(0, 0));
    Placed placed;
    // The first callable opens the dialog; the second gets the dialog while it is shown. If no
    // dialog reaches it, placed stays default-built and the checks that follow fail with the
    // missed opening.
    const bool shown = inDialogOpenedBy([view] { view->editSelectedRow(); },
                                        [&placed](QDialog* dialog) {
                                            placed = {dialog->objectName(), dialog->geometry(), dialog->windowFlags(),
                                                      dialog->minimumSize(), dialog->maximumSize()};
                                            // The shift of (60, 40) stands in for a drag. The next
                                            // opening must come back to the first geometry anyway.
                                            dialog->move(dialog->pos() + QPoint(60, 40));
                                            // Closed as Cancel would close it, before the next
                                            // opening.
                                            dialog->reject();
                                        });
    EXPECT_TRUE(shown);
    return placed;
}

// One instance's parameter: which program runs and which of its dialogs is opened.
struct DialogOpening {
    const Variant* variant;
    DialogCase dialog;
};

class DialogPlacement : public ::testing::TestWithParam<DialogOpening> {};

TEST_P(DialogPlacement, OpensCentredOnTheScreenEveryTimeFixedAndOnTop) {
    const DialogCase& c = GetParam().dialog;
    BoardProgram program(*GetParam().variant);
    TMainForm& main = program.main();
    // The main window gets a known place, off the screen's centre on most screens, so a dialog
    // centred on it would fail the screen check.
    main.setGeometry(20, 30, 700, 500);
    main.show();
    auto* view = main.findChild<PageTableListView*>(c.list);
    ASSERT_NE(view, nullptr);
    // availableGeometry leaves out the space taken by panels and taskbars, so the centre compared
    // is that of the usable area.
    const QRect screen = main.screen()->availableGeometry();

    const Placed first = openFirstRow(view);
    EXPECT_EQ(first.name, c.dialog);
    // A tolerance of one keeps integer centres apart by at most one pixel on one axis.
    // QRect::center rounds down, so a dialog of odd width cannot share the centre of an even-width
    // area exactly.
    EXPECT_LE((first.geometry.center() - screen.center()).manhattanLength(), 1)
        << "at " << first.geometry.x() << "," << first.geometry.y();
    EXPECT_TRUE(first.flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(first.minimum, first.maximum) << "fixed size";
    EXPECT_EQ(first.geometry.size(), first.minimum);

    // Moving the main window by (150, 90) checks that the dialog's place follows the screen only,
    // not its parent or the last drag.
    main.move(main.pos() + QPoint(150, 90));
    const Placed second = openFirstRow(view);
    EXPECT_EQ(second.geometry, first.geometry);
    main.hide();
}

// Every case is paired with each program. Instance names come out as the program's name, an
// underscore and the case name.
std::vector<DialogOpening> dialogOpenings() {
    std::vector<DialogOpening> all;
    for (const Variant* variant : {&Variant::dorva2(), &Variant::dorva1()})
        for (const DialogCase& c : kDialogs)
            if (variant->hasWearBoard || std::string_view(c.name) != "WearBoard") all.push_back({variant, c});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogPlacement, ::testing::ValuesIn(dialogOpenings()), [](const auto& info) {
    return std::string(info.param.variant->programName) + "_" + info.param.dialog.name;
});

} // namespace
} // namespace dorva::ui::test
