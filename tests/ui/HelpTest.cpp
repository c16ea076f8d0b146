// The help: every topic the windows carry leads to an anchor in the shipped pages, F1 opens the
// focused control's topic, and "¿Que es esto?" walks up to the nearest control with one.

#include "ProgramFixture.h"

#include "ui/platform/HelpContext.h"
#include "ui/platform/HelpTopics.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

bool pageHasAnchor(int topic) {
    const QUrl address = helpAddress(topic);
    QFile page(":" + address.path());
    if (!page.open(QIODevice::ReadOnly)) return false;
    return page.readAll().contains(QString("name=\"%1\"").arg(address.fragment()).toUtf8());
}

TEST(Help, EveryTopicOfTheWindowsHasItsAnchor) {
    ProgramFixture program;
    std::vector<QObject*> carriers;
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
    qApp->installEventFilter(&context);
    auto* leds = program.main().findChild<QTreeView*>("ListViewEcuLeds");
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
    auto* label = qobject_cast<QLabel*>(title->parentWidget()->findChildren<QLabel*>().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(nearestHelpTopic(label), 1200); // the mimic's page control
    EXPECT_TRUE(context.openFor(label));
    EXPECT_EQ(program.help.currentAddress().fragment(), "t1200");
    QLabel loose;
    EXPECT_FALSE(context.openFor(&loose));
    program.help.close();
}

} // namespace
} // namespace dorva::ui::test
