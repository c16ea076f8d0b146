// Every page of the main window and every dialog it owns, laid out offscreen at the sizes the
// program allows: no widget lies outside its parent, none is cut short of the size it needs, and
// a dialog is wide enough for its title. The walk is generic, so pages and dialogs added later are
// covered too. With DORVA_LAYOUT_SHOTS set to a folder, each render is saved there to look at.

#include "ProgramFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dorva::ui::test {
namespace {

QString describe(const QWidget* w) {
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) text = group->title();
    return text.isEmpty() ? name : name + " \"" + text + "\"";
}

// Whether Qt itself places the widget: the parts of scroll areas and item views (a scrolled
// content widget among them, whose own children are checked), tab bars and the like.
bool placedByQt(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    const QWidget* grandParent = parent->parentWidget();
    if (qobject_cast<const QAbstractScrollArea*>(parent) != nullptr) return true;
    if (grandParent != nullptr) {
        if (qobject_cast<const QAbstractScrollArea*>(grandParent) != nullptr) return true; // viewport, scroll bars
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(grandParent->parentWidget()))
            if (area->viewport() == grandParent && qobject_cast<const QAbstractItemView*>(area) != nullptr) return true;
    }
    return qobject_cast<const QTabWidget*>(parent) != nullptr && w->objectName().isEmpty() &&
           qobject_cast<const QStackedWidget*>(w) == nullptr;
}

// Widgets whose text must be seen whole.
bool showsText(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return !label->wordWrap() && !label->text().isEmpty();
    return qobject_cast<const QCheckBox*>(w) != nullptr || qobject_cast<const QRadioButton*>(w) != nullptr ||
           qobject_cast<const QPushButton*>(w) != nullptr || qobject_cast<const QGroupBox*>(w) != nullptr;
}

using Faults = std::vector<std::string>;

// The layout faults of what is visible in `top` now.
Faults layoutFaults(const QWidget* top) {
    Faults faults;
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || w->isWindow() || placedByQt(w)) continue;
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            faults.push_back((describe(w) + " lies outside " + describe(parent)).toStdString());
        // An item view that never scrolls must show all it holds.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
            if ((view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && view->verticalScrollBar()->maximum() > 0) ||
                (view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && view->horizontalScrollBar()->maximum() > 0))
                faults.push_back((describe(w) + " cuts its items short").toStdString());
        const QSize need = w->minimumSizeHint();
        if (showsText(w) && need.isValid() && (w->width() < need.width() || w->height() < need.height()))
            faults.push_back((describe(w) + QString(" is cut short: %1x%2 of %3x%4")
                                                 .arg(w->width())
                                                 .arg(w->height())
                                                 .arg(need.width())
                                                 .arg(need.height()))
                                 .toStdString());
    }
    return faults;
}

// Makes every stacked page and tab that holds `w` the current one.
void bringForward(QWidget* w) {
    for (QWidget* child = w; child->parentWidget() != nullptr; child = child->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (stack == nullptr) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(child);
        else
            stack->setCurrentWidget(child);
    }
}

void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void saveShot(QWidget* w, const QString& name) {
    const QString folder = qEnvironmentVariable("DORVA_LAYOUT_SHOTS");
    if (!folder.isEmpty()) w->grab().save(QDir(folder).filePath(name + ".png"));
}

// Shows every page of every stacked widget in `window` in turn and collects the faults of each.
Faults faultsOfEveryPage(QWidget* window, const QString& sizeName) {
    Faults faults;
    int shown = 0;
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        for (int i = 0; i < stack->count(); ++i) {
            QWidget* page = stack->widget(i);
            bringForward(page);
            settle();
            if (!page->isVisible()) continue; // the look without a document
            ++shown;
            for (const std::string& f : layoutFaults(window)) {
                const std::string fault = (sizeName + " " + describe(page) + ": ").toStdString() + f;
                if (std::find(faults.begin(), faults.end(), fault) == faults.end()) faults.push_back(fault);
            }
            saveShot(window, sizeName + "-" + (page->objectName().isEmpty() ? stack->objectName() + QString::number(i)
                                                                               : page->objectName()));
        }
    }
    EXPECT_GT(shown, 10) << sizeName.toStdString();
    return faults;
}

class Layout : public ::testing::TestWithParam<const Variant*> {};

TEST_P(Layout, EveryPageReadsAtFullAndSmallestSize) {
    ProgramFixture program(*GetParam());
    FittedBoards boards;
    boards.set(BoardKind::Knt21, 0, true);
    boards.set(BoardKind::Knp23, 1, true);
    boards.set(BoardKind::Kns22, 2, true);
    boards.set(BoardKind::Knc25, 0, true);
    boards.set(BoardKind::Kna24, 1, true);
    program.newDocument(boards);
    TMainForm& main = program.main();
    main.show();
    main.resize(1280, 800);
    settle();
    EXPECT_EQ(layoutFaults(&main), Faults{}) << "1280x800 cover";
    EXPECT_EQ(faultsOfEveryPage(&main, "1280x800"), Faults{});

    const QSize smallest = main.minimumSizeHint().expandedTo(main.minimumSize());
    EXPECT_LE(smallest.width(), 1024);
    EXPECT_LE(smallest.height(), 600);
    main.resize(smallest);
    settle();
    EXPECT_EQ(faultsOfEveryPage(&main, "smallest"), Faults{});
    main.hide();
}

TEST_P(Layout, EveryDialogReadsWithItsTitle) {
    ProgramFixture program(*GetParam());
    int dialogs = 0;
    for (QDialog* dialog : program.main().findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        ++dialogs;
        dialog->adjustSize();
        dialog->show();
        settle();
        const QString name = describe(dialog);
        EXPECT_EQ(layoutFaults(dialog), Faults{}) << name.toStdString();
        // The title bar keeps room for the window buttons.
        const int titleNeeds = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) + 120;
        EXPECT_GE(dialog->width(), titleNeeds) << name.toStdString();
        saveShot(dialog, QString::fromUtf8(GetParam()->programName.data(), GetParam()->programName.size()) + "-" +
                             dialog->objectName());
        dialog->hide();
    }
    EXPECT_GE(dialogs, 6);
}

// The checks themselves: a label pushed out of its parent and a check box squeezed below its text.
TEST(LayoutCheck, FindsWidgetsOutsideOrCutShort) {
    QWidget parent;
    parent.resize(200, 100);
    auto* inside = new QLabel("dentro", &parent);
    inside->setGeometry(10, 10, 100, 30);
    parent.show();
    settle();
    EXPECT_EQ(layoutFaults(&parent), Faults{});
    auto* outside = new QLabel("fuera", &parent);
    outside->setGeometry(150, 80, 100, 30);
    auto* squeezed = new QCheckBox("Un texto bastante largo", &parent);
    squeezed->setGeometry(10, 50, 40, 20);
    outside->show();
    squeezed->show();
    settle();
    const Faults faults = layoutFaults(&parent);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("\"fuera\" lies outside"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("cut short"), std::string::npos) << faults[1];
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Layout, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva::ui::test
