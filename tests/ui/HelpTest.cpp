// The help: every topic the windows carry leads to an anchor in the shipped pages, every window of
// the program has a page, F1 opens the focused control's topic (in each window beyond the
// configuration pages too), and "¿Que es esto?" walks up to the nearest control with one.

#include "LedEdits.h"
#include "ProgramFixture.h"

#include "core/fileformat/ConfigComparison.h"
#include "ui/document/ComparisonWindow.h"
#include "ui/platform/HelpContext.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeView>

#include <functional>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// Maps the topic to its address and opens the page in the resources at ":" plus the URL path. It
// then looks for a name="…" attribute equal to the fragment; a page missing from the resources
// counts as no anchor.
bool pageHasAnchor(int topic) {
    const QUrl address = helpAddress(topic);
    QFile page(":" + address.path());
    if (!page.open(QIODevice::ReadOnly)) return false;
    return page.readAll().contains(QString("name=\"%1\"").arg(address.fragment()).toUtf8());
}

TEST(Help, EveryTopicOfTheWindowsHasItsAnchor) {
    ProgramFixture program;
    std::vector<QObject*> carriers;
    // Every widget and action under the main window, and the window itself, is a possible carrier;
    // a topic of 0 is skipped as none.
    for (QWidget* w : program.main().findChildren<QWidget*>())
        carriers.push_back(w);
    for (QAction* a : program.main().findChildren<QAction*>())
        carriers.push_back(a);
    carriers.push_back(&program.main());
    int topics = 0;
    for (QObject* carrier : carriers)
        if (const int topic = helpTopic(carrier)) {
            ++topics;
            EXPECT_TRUE(pageHasAnchor(topic)) << topic << " " << carrier->objectName().toStdString();
        }
    // Requiring more than 40 topics keeps the loop from passing with nothing checked if the lookup
    // found no topics at all.
    EXPECT_GT(topics, 40);
}

TEST(Help, AddressesOfTopics) {
    const std::pair<int, const char*> cases[] = {{400, "qrc:/help/senalizacion.html#t400"},
                                                 {6, "qrc:/help/supervision.html#t6"},
                                                 {505, "qrc:/help/archivo.html#t505"},
                                                 {10200, "qrc:/help/recursos.html#t10200"},
                                                 {10800, "qrc:/help/ecuaciones.html#t10800"},
                                                 {12345, "qrc:/help/index.html"}};
    for (const auto& [topic, address] : cases)
        EXPECT_EQ(helpAddress(topic).toString(), address) << topic;
}

TEST(Help, F1OpensTheFocusedControlsTopic) {
    ProgramFixture program;
    HelpContext context(program.help);
    // The filter sits on the application so it sees the F1 press aimed at the tree, and it is
    // removed at once so later keys are not caught.
    qApp->installEventFilter(&context);
    auto* leds = program.main().findChild<QTreeView*>("ListViewEcuLeds");
    EXPECT_FALSE(program.help.isVisible());
    QTest::keyClick(leds, Qt::Key_F1);
    qApp->removeEventFilter(&context);
    EXPECT_TRUE(program.help.isVisible());
    EXPECT_EQ(program.help.currentAddress().toString(), "qrc:/help/senalizacion.html#t400");
    program.help.close();
}

TEST(Help, F1OnAHighlightedMenuItemOpensItsTopic) {
    ProgramFixture program;
    HelpContext context(program.help);
    qApp->installEventFilter(&context);
    QMenu* menu = program.main().actions().archivo;
    menu->popup(program.main().pos());
    // Making abrir the active action stands for a highlighted item; F1 then opens that action's
    // topic, not the menu's.
    menu->setActiveAction(program.main().actions().abrir);
    QTest::keyClick(menu, Qt::Key_F1);
    qApp->removeEventFilter(&context);
    menu->hide();
    EXPECT_EQ(program.help.currentAddress().toString(), "qrc:/help/menus.html#t13000");
    program.help.close();
}

TEST(Help, WhatIsThisTakesTheNearestAncestorsTopic) {
    ProgramFixture program;
    HelpContext context(program.help);
    auto* title = program.main().findChild<QLineEdit*>("EditTituloMimico");
    // The first label beside the title field serves as a control whose help must come from an
    // ancestor.
    auto* label = qobject_cast<QLabel*>(title->parentWidget()->findChildren<QLabel*>().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(nearestHelpTopic(label), 1200); // the mimic's page control
    EXPECT_TRUE(context.openFor(label));
    EXPECT_EQ(program.help.currentAddress().fragment(), "t1200");
    QLabel loose;
    // A label with no parent has no ancestor to walk up to, so openFor reports that nothing was
    // opened.
    EXPECT_FALSE(context.openFor(&loose));
    program.help.close();
}

// The address F1 opens in `target`, through the key press as the program hears it.
QString addressAfterF1(ProgramFixture& program, QWidget* target) {
    HelpContext context(program.help);
    qApp->installEventFilter(&context);
    QTest::keyClick(target, Qt::Key_F1);
    qApp->removeEventFilter(&context);
    // An empty string means F1 opened no help; the window is closed so each call starts with the
    // help hidden.
    const QString address = program.help.isVisible() ? program.help.currentAddress().toString() : QString();
    program.help.close();
    return address;
}

struct WindowPage {
    const char* name;
    std::function<QWidget*(ProgramFixture&)> open; // shows the window with a document open
    const char* address;
};

// Turns a MainActions member pointer into an opener that triggers that menu item and finds the
// window by object name under the main window, or null when the name is not found.
std::function<QWidget*(ProgramFixture&)> fromMenu(QAction* MainActions::*item, const char* objectName) {
    return [item, objectName](ProgramFixture& program) {
        (program.main().actions().*item)->trigger();
        return program.main().findChild<QWidget*>(objectName);
    };
}

const WindowPage kWindowPages[]{
    {"CrossReference", fromMenu(&MainActions::referencias, "TFormReferenciasCruzadas"),
     "qrc:/help/herramientas.html#t17400"},
    {"EquationReview", fromMenu(&MainActions::revision, "TFormRevisionEcuaciones"),
     "qrc:/help/herramientas.html#t17500"},
    {"Simulation", fromMenu(&MainActions::simulacion, "SimulationWindow"), "qrc:/help/herramientas.html#t17600"},
    {"Substation", fromMenu(&MainActions::subestacion, "FormSubestacion"), "qrc:/help/subestacion.html#t17700"},
    // The window the communication dialog shows when a read-back differs from what was sent.
    {"Verification",
     [](ProgramFixture& program) -> QWidget* {
         // The verification window is built directly, as a child of the main window that is
         // deleted on close, showing an empty comparison.
         auto* window = new ComparisonWindow(program.main().session().variant(), &program.main());
         window->setAttribute(Qt::WA_DeleteOnClose);
         window->showDifferences(Comparison{}, "Enviado", "En la unidad", "Verificación");
         window->show();
         return window;
     },
     "qrc:/help/comparacion.html#t17900"},
};

class WindowHelp : public ::testing::TestWithParam<WindowPage> {};

TEST_P(WindowHelp, F1InTheWindowOpensItsPage) {
    ProgramFixture program;
    // kntInA gives the document that each window is opened with.
    program.newDocument(kntInA());
    QWidget* window = GetParam().open(program);
    ASSERT_NE(window, nullptr);
    // Waiting until the window is exposed lets the key press reach a mapped window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(addressAfterF1(program, window), GetParam().address);
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowHelp, ::testing::ValuesIn(kWindowPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Help, F1InTheComparisonWithAFileOpensItsPage) {
    ProgramFixture program;
    const QString file = program.openErrorFreeFile("a.qx2");
    // The queued choice answers the comparison's file request with the opened file itself.
    program.files.answers.push_back(FileChoice{file, 1});
    QString address;
    ProgramFixture::whenModal([&](QDialog* comparison) {
        EXPECT_EQ(comparison->objectName(), "ComparisonWindow");
        address = addressAfterF1(program, comparison);
        // accept ends the modal comparison so the trigger below returns.
        comparison->accept();
    });
    program.main().findChild<QAction*>("MenuItemCompararConArchivo")->trigger();
    EXPECT_EQ(address, "qrc:/help/comparacion.html#t17800");
}

TEST(Help, F1OnARecentFileOpensItsPage) {
    ProgramFixture program;
    program.openErrorFreeFile("a.qx2");
    QMenu* menu = program.main().actions().archivo;
    auto* recent = program.main().findChild<QAction*>("MenuItemReciente1");
    // The recent item is visible only because a.qx2 was opened above.
    ASSERT_TRUE(recent->isVisible());
    menu->popup(program.main().pos());
    menu->setActiveAction(recent);
    EXPECT_EQ(addressAfterF1(program, menu), "qrc:/help/archivo.html#t18000");
    menu->hide();
}

// Every window the program makes carries a topic of its own, so F1 there never falls back to the
// main window's page; a window added without a page fails here.
TEST(Help, EveryWindowOfTheProgramHasItsPage) {
    ProgramFixture program;
    program.newDocument(kntInA());
    program.main().actions().simulacion->trigger(); // made on first use
    QStringList windows;
    for (QWidget* w : program.main().findChildren<QWidget*>()) {
        // Only top-level widgets of type Window or Dialog count; menus, popups and tooltips are
        // skipped.
        if (!w->isWindow() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog)) continue;
        windows << w->objectName();
        const int topic = helpTopic(w);
        EXPECT_NE(topic, 0) << "a window without a help page: " << w->objectName().toStdString();
        // A topic of 0 passes here so a window without a topic is reported once, by the check
        // above.
        EXPECT_TRUE(topic == 0 || pageHasAnchor(topic)) << topic << " " << w->objectName().toStdString();
    }
    for (const char* name : {"TFormReferenciasCruzadas", "TFormRevisionEcuaciones", "SimulationWindow",
                             "FormSubestacion", "ComparisonWindow"})
        EXPECT_TRUE(windows.contains(name)) << name;
}

TEST(Help, TheContentsListEveryPage) {
    const HelpWindow help; // registers the pages
    QFile contents(":/help/index.html");
    ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
    const QByteArray index = contents.readAll();
    const QStringList pages = QDir(":/help").entryList({"*.html"});
    EXPECT_TRUE(pages.contains("subestacion.html"));
    for (const QString& page : pages)
        EXPECT_TRUE(page == "index.html" || index.contains("href=\"" + page.toUtf8())) << page.toStdString();
}

} // namespace
} // namespace dorva::ui::test
