// The three pickers worked through their widgets: the lists a mask offers and the entry the given
// text selects, where the focus starts, Enter and Escape in the lists, what Aceptar hands back
// (empty text and code when the validator refuses), and the descriptions in the status bar.

#include "ListDriving.h"
#include "ProgramFixture.h"

#include "ui/editing/TFormSeleccEntradasAnalogicas.h"
#include "ui/editing/TFormSeleccEntradasDigitales.h"
#include "ui/editing/TFormSeleccionMandos.h"
#include "ui/editing/TMyComboBox.h"
#include "ui/platform/HelpTopics.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// Selects which of the three picker dialogs a case drives.
enum class Picker { Digital, Analog, Command };
// How the dialog is closed: Escape and the close box end it without a value, and the other two go
// through Aceptar.
enum class Ending { Aceptar, EnterTwice, Escape, CloseBox };

// KNP-23 in slot A, KNT-21 in B, KNC-25 fitted; remote inputs A level, B command, C analog.
struct PickerProgram : ProgramFixture {
    // The remote input types are set before rebuildRemotePickLists is called, so the rebuilt
    // remote lists reflect them.
    explicit PickerProgram(const Variant& variant = Variant::dorva2()) : ProgramFixture(variant) {
        FittedBoards boards;
        boards.set(BoardKind::Knp23, 0, true);
        boards.set(BoardKind::Knt21, 1, true);
        boards.set(BoardKind::Knc25, 0, true);
        newDocument(boards);
        for (const auto& [row, type] : {std::pair{0, "Nivel"}, {1, "Mando"}, {2, "Analogica"}})
            doc().remoteInputTypes.rows[row].field(col::remoteInput::type) = type;
        workspace().rebuildRemotePickLists();
    }

    // Returns the dialog a picker opens, so it can be checked after ask has closed it; the
    // trailing nullptr only serves a value outside the enum.
    QDialog* dialog(Picker picker) {
        const ProgramDialogs& d = windows->dialogs();
        switch (picker) {
        case Picker::Digital:
            return d.seleccEntradasDigitales;
        case Picker::Analog:
            return d.seleccEntradasAnalogicas;
        case Picker::Command:
            return d.seleccionMandos;
        }
        return nullptr;
    }

    // The command picker takes no mask, so the mask is dropped for it.
    std::optional<PickedValue> ask(Picker picker, const std::string& text, int mask) {
        const ProgramDialogs& d = windows->dialogs();
        switch (picker) {
        case Picker::Digital:
            return d.seleccEntradasDigitales->ask(text, mask);
        case Picker::Analog:
            return d.seleccEntradasAnalogicas->ask(text, mask);
        case Picker::Command:
            return d.seleccionMandos->ask(text);
        }
        return std::nullopt;
    }
};

// Null when the dialog has no list of that name, as Qt's findChild returns.
TMyComboBox* listOf(QDialog* dialog, const char* name) { return dialog->findChild<TMyComboBox*>(name); }

struct PickCase {
    const char* name;
    Picker picker;
    int mask;
    // Handed to ask as the text the picker opens with.
    const char* given;
    const char* list;   // where an entry is chosen, or nullptr
    const char* choice; // the entry chosen
    Ending ending;
    std::optional<PickedValue> expected;
};

// Digital and command texts come back with a trailing space and analog ones without. A refused or
// empty result keeps only the code's closing group: 7,0,0; for digital, 2,0; for analog and 25,0;
// for command. GivenRemoteAnalogKeptOutsideTheMask shows a given value surviving even though mask
// 2 disables the remote list, trimmed from " InC01 " to InC01.
const PickCase kPickCases[] = {
    {"GivenInputKept", Picker::Digital, 3, "IdSA02 ", nullptr, nullptr, Ending::EnterTwice,
     PickedValue{"IdSA02 ", "2,0,1;7,0,0;"}},
    {"ChosenKntInput", Picker::Digital, 15, "IdSA02 ", "ComboBoxEntradasKNT", "IdB03", Ending::Aceptar,
     PickedValue{"IdB03 ", "0,1,2;7,0,0;"}},
    {"ChosenPredefined", Picker::Digital, 15, "", "ComboBoxEntradasPredefinidas", "IfVU", Ending::EnterTwice,
     PickedValue{"IfVU ", "1,0,1;7,0,0;"}},
    {"ChosenRemoteLevel", Picker::Digital, 8, "", "ComboBoxEntradasRemotas", "InA01", Ending::Aceptar,
     PickedValue{"InA01 ", "3,0,0;7,0,0;"}},
    {"NothingChosenNothingGiven", Picker::Digital, 15, "", nullptr, nullptr, Ending::Aceptar,
     PickedValue{"", "7,0,0;"}},
    {"EmptyEntryChosen", Picker::Digital, 15, "IdB01 ", "ComboBoxEntradasKNT", "", Ending::Aceptar,
     PickedValue{"", "7,0,0;"}},
    {"GivenInputOfAnUnfittedBoardRefused", Picker::Digital, 15, "IdC05 ", nullptr, nullptr, Ending::Aceptar,
     PickedValue{"", "7,0,0;"}},
    {"DigitalEscape", Picker::Digital, 15, "IdB01 ", "ComboBoxEntradasKNT", "IdB02", Ending::Escape, std::nullopt},
    {"DigitalCloseBox", Picker::Digital, 15, "IdB01 ", "ComboBoxEntradasKNT", "IdB02", Ending::CloseBox, std::nullopt},
    {"ChosenKncInput", Picker::Analog, 3, "", "ComboBoxEntradasKNCI", "IaI3", Ending::EnterTwice,
     PickedValue{"IaI3", "0,2;2,0;"}},
    {"ChosenRemoteAnalog", Picker::Analog, 3, "IaI1", "ComboBoxEntradasRemotas", "InC01", Ending::Aceptar,
     PickedValue{"InC01", "1,2;2,0;"}},
    {"GivenRemoteAnalogKeptOutsideTheMask", Picker::Analog, 2, " InC01 ", nullptr, nullptr, Ending::Aceptar,
     PickedValue{"InC01", "1,2;2,0;"}},
    {"AnalogRefused", Picker::Analog, 3, "InA01", nullptr, nullptr, Ending::Aceptar, PickedValue{"", "2,0;"}},
    {"AnalogEscape", Picker::Analog, 3, "IaI1", nullptr, nullptr, Ending::Escape, std::nullopt},
    {"ChosenCommand", Picker::Command, 1, "", "ComboBoxMandos", "InB01", Ending::EnterTwice,
     PickedValue{"InB01 ", "1,0;25,0;"}},
    {"CommandRefused", Picker::Command, 1, "InA01 ", nullptr, nullptr, Ending::Aceptar, PickedValue{"", "25,0;"}},
    {"CommandEscape", Picker::Command, 1, "InB01 ", nullptr, nullptr, Ending::Escape, std::nullopt},
};

class PickOutcome : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickOutcome, AceptarHandsBackWhatTheValidatorRead) {
    const PickCase& c = GetParam();
    PickerProgram program;
    QString focusAfterEnter;
    // The handler runs while ask's dialog is open; with no list named, it acts on whatever had
    // focus on opening, which the opening-focus cases pin down.
    ProgramFixture::whenModal([&](QDialog* dialog) {
        TMyComboBox* last = nullptr;
        if (c.list) {
            last = listOf(dialog, c.list);
            choose(last, QString::fromUtf8(c.choice));
        }
        // Without a chosen list, the focused list stands for the last one touched, so Enter and
        // Escape go where a user's keys would go.
        if (!last) last = qobject_cast<TMyComboBox*>(dialog->focusWidget());
        ASSERT_TRUE(last);
        switch (c.ending) {
        case Ending::Aceptar:
            dialog->findChild<QPushButton*>("ButtonAceptar")->click();
            break;
        // The first Return moves focus out of the list, checked below to land on ButtonAceptar,
        // and the second presses whatever then has focus.
        case Ending::EnterTwice:
            QTest::keyClick(last, Qt::Key_Return);
            focusAfterEnter = dialog->focusWidget()->objectName();
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            break;
        case Ending::Escape:
            QTest::keyClick(last, Qt::Key_Escape);
            break;
        case Ending::CloseBox:
            dialog->close();
            break;
        }
    });
    const auto result = program.ask(c.picker, c.given, c.mask);
    // Every ending must leave the dialog hidden once ask returns.
    EXPECT_FALSE(program.dialog(c.picker)->isVisible());
    ASSERT_EQ(result.has_value(), c.expected.has_value());
    if (result) {
        EXPECT_EQ(result->text, c.expected->text);
        EXPECT_EQ(result->code, c.expected->code);
    }
    if (c.ending == Ending::EnterTwice) {
        EXPECT_EQ(focusAfterEnter, "ButtonAceptar");
    }
    // No case may raise a message box, refused input included.
    EXPECT_TRUE(program.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickOutcome, ::testing::ValuesIn(kPickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In selected, -1 means the list has no current entry. Both vectors follow findChildren order,
// which puts the remote list last in the digital picker and first in the analog one.
struct OpeningCase {
    const char* name;
    Picker picker;
    int mask;
    const char* given;
    std::vector<int> selected; // each list's selection, in list order
    std::vector<bool> enabled;
    const char* focus;
};

// Each list is enabled by one bit of the mask, in that same order: mask 12, binary 1100, enables
// the third and fourth digital lists, and analog mask 2 enables only the KNC-25 list.
TEST(Pickers, MaskGivenTextAndFocusOnOpening) {
    const OpeningCase cases[] = {
        {"mask 3", Picker::Digital, 3, "IdSA02 ", {-1, 2, -1, -1}, {true, true, false, false}, "ComboBoxEntradasKNP"},
        // An empty working text selects the empty entry of every enabled list, so the focus ends on
        // the last of them.
        {"mask 15, nothing given",
         Picker::Digital,
         15,
         "",
         {0, 0, 0, 0},
         {true, true, true, true},
         "ComboBoxEntradasRemotas"},
        {"mask 3, nothing given", Picker::Digital, 3, "", {0, 0, -1, -1}, {true, true, false, false},
         "ComboBoxEntradasKNP"},
        {"mask 12, remote given",
         Picker::Digital,
         12,
         "InA01",
         {-1, -1, -1, 1},
         {false, false, true, true},
         "ComboBoxEntradasRemotas"},
        {"analog mask 2", Picker::Analog, 2, "IaI2", {-1, 2}, {false, true}, "ComboBoxEntradasKNCI"},
        {"analog remote given", Picker::Analog, 3, "InC01", {1, -1}, {true, true}, "ComboBoxEntradasRemotas"},
        {"analog nothing given", Picker::Analog, 3, "", {0, 0}, {true, true}, "ComboBoxEntradasKNCI"},
        {"analog mask 2, nothing given", Picker::Analog, 2, "", {-1, 0}, {false, true}, "ComboBoxEntradasKNCI"},
        {"command", Picker::Command, 1, "InB01 ", {1}, {true}, "ComboBoxMandos"},
        {"command, nothing given", Picker::Command, 1, "", {0}, {true}, "ComboBoxMandos"},
    };
    for (const OpeningCase& c : cases) {
        // A fresh program for each case, so no selection carries over from the previous one.
        PickerProgram program;
        std::vector<int> selected;
        std::vector<bool> enabled;
        QString focus;
        ProgramFixture::whenModal([&](QDialog* dialog) {
            for (TMyComboBox* box : dialog->findChildren<TMyComboBox*>()) {
                selected.push_back(box->currentIndex());
                enabled.push_back(box->isEnabled());
                // mid(8) drops the eight letters of ComboBox, so ComboBoxMandos pairs with
                // LabelMandos; each label must be enabled exactly when its list is.
                EXPECT_EQ(dialog->findChild<QLabel*>("Label" + box->objectName().mid(8))->isEnabled(),
                          box->isEnabled());
            }
            // The dialog may open with nothing focused, which is recorded as an empty name.
            focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
            // Rejecting closes the dialog so that ask returns; its result is not needed here.
            dialog->reject();
        });
        program.ask(c.picker, c.given, c.mask);
        EXPECT_EQ(selected, c.selected) << c.name;
        EXPECT_EQ(enabled, c.enabled) << c.name;
        EXPECT_EQ(focus, c.focus) << c.name;
    }
}

// Choosing in the predefined list and then in the KNP list leaves only the latter selected, and
// Aceptar returns IdSA01 rather than the given IdB01.
TEST(Pickers, ChoosingInOneListClearsTheOthers) {
    PickerProgram program;
    std::vector<int> selected;
    ProgramFixture::whenModal([&](QDialog* dialog) {
        choose(listOf(dialog, "ComboBoxEntradasPredefinidas"), "IfVU");
        choose(listOf(dialog, "ComboBoxEntradasKNP"), "IdSA01");
        for (TMyComboBox* box : dialog->findChildren<TMyComboBox*>())
            selected.push_back(box->currentIndex());
        dialog->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    const auto result = program.ask(Picker::Digital, "IdB01 ", 15);
    EXPECT_EQ(selected, (std::vector<int>{-1, 1, -1, -1}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, "IdSA01 ");
}

struct StatusCase {
    const Variant* variant;
    Picker picker;
    const char* list;
    const char* entry;
    const char* status;
};

TEST(Pickers, HighlightedEntriesAreDescribed) {
    const StatusCase cases[] = {
        {&Variant::dorva2(), Picker::Digital, "ComboBoxEntradasKNP", "IdSA02", "Bobina"},
        {&Variant::dorva2(), Picker::Analog, "ComboBoxEntradasKNCI", "IaI2", "Fase S"},
        {&Variant::dorva2(), Picker::Analog, "ComboBoxEntradasRemotas", "InC01", "Tension"},
        {&Variant::dorva2(), Picker::Command, "ComboBoxMandos", "InB01", "Cierre"},
        {&Variant::dorva1(), Picker::Command, "ComboBoxMandos", "InB05", "Mando 5"},
        {&Variant::dorva1(), Picker::Digital, "ComboBoxEntradasRemotas", "InA12", "Nivel 12"},
    };
    for (const StatusCase& c : cases) {
        PickerProgram program(*c.variant);
        ConfigDocument& doc = program.doc();
        // Every digital row whose key starts with IdS and ends with 02 gets the description, so
        // the highlighted IdSA02 entry finds one.
        for (Row& row : doc.digitalInputs.rows)
            if (row.key.ends_with("02") && row.key.starts_with("IdS"))
                row.field(col::digitalInput::description) = "Bobina";
        doc.analogInputs.at("IaI2").field(col::analogInput::alias) = "Fase S";
        doc.remoteInputAliases(RemoteKind::Analog, 2)[0].value = "Tension";
        auto& commands = doc.remoteInputAliases(RemoteKind::Command, 1);
        commands[0].value = "Cierre";
        // The size guards keep the alias edits within the lists a variant has; the
        // first-generation cases rely on the fifth command alias and the twelfth level alias.
        if (commands.size() > 4) commands[4].value = "Mando 5";
        auto& levels = doc.remoteInputAliases(RemoteKind::Level, 0);
        if (levels.size() > 11) levels[11].value = "Nivel 12";
        QString status;
        ProgramFixture::whenModal([&](QDialog* dialog) {
            TMyComboBox* box = listOf(dialog, c.list);
            openList(box);
            // Hovering only moves the highlight in the open list; the status bar describes the
            // highlighted entry, while the current entry stays the empty one chosen from the empty
            // given text.
            hoverEntry(box, box->findText(c.entry));
            status = dialog->findChild<QStatusBar*>("StatusBar1")->currentMessage();
            EXPECT_EQ(box->currentIndex(), 0) << "the empty entry stays chosen while the highlight moves";
            box->hidePopup();
            dialog->reject();
        });
        // Mask 15 sets every bit, so whichever list a case names is enabled; the command picker
        // ignores the mask.
        program.ask(c.picker, "", 15);
        EXPECT_EQ(status, QString::fromUtf8(c.status)) << c.variant->programName << " " << c.entry;
    }
}

// InB12 comes back as 1,11;20,0; where the second-generation InB01 gives 1,0;25,0;, so the closing
// pair differs between generations.
TEST(Pickers, FirstGenerationCommandCode) {
    PickerProgram program(Variant::dorva1());
    ProgramFixture::whenModal([](QDialog* dialog) {
        choose(listOf(dialog, "ComboBoxMandos"), "InB12");
        dialog->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    const auto result = program.ask(Picker::Command, "", 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, "InB12 ");
    EXPECT_EQ(result->code, "1,11;20,0;");
}

TEST(Pickers, CaptionsHelpTopicsAndNoCancelButton) {
    PickerProgram program;
    // Captions are compared exactly, so the capital E in the analog caption matters.
    const std::tuple<Picker, const char*, int> cases[] = {{Picker::Digital, "Selección de entradas", 10300},
                                                          {Picker::Analog, "Selección de Entradas", 10800},
                                                          {Picker::Command, "Selección de mandos", 11100}};
    for (const auto& [picker, caption, topic] : cases) {
        QDialog* dialog = program.dialog(picker);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(caption));
        EXPECT_EQ(helpTopic(dialog), topic);
        EXPECT_EQ(dialog->findChild<QPushButton*>("ButtonAceptar")->text(), "&Aceptar");
        EXPECT_TRUE(dialog->findChild<QPushButton*>("ButtonAceptar")->isDefault());
        // With Aceptar as the only push button, Escape and the close box are the only ways to
        // leave without a value.
        EXPECT_EQ(dialog->findChildren<QPushButton*>().size(), 1);
    }
    QStringList captions;
    // The label order matches the list order: remote first, then KNC-25.
    for (QLabel* label : program.dialog(Picker::Analog)->findChildren<QLabel*>())
        captions << label->text();
    EXPECT_EQ(captions, (QStringList{"Entradas Remotas", "Entradas KNC-25"}));
    EXPECT_EQ(program.dialog(Picker::Command)->findChild<QLabel*>()->text(), "Mandos Disponibles");
}

} // namespace
} // namespace dorva::ui::test
