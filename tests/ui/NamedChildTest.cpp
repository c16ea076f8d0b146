// The row editors reach the page widgets by their names: every name finds its widget in both
// programs, and a name that finds none is said (a debug build stops there).

#include "ProgramFixture.h"

#include "ui/app/NamedChild.h"

#include <QLabel>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

QStringList* heard = nullptr;

void hear(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg && heard) heard->push_back(text);
}

// The critical messages logged while `action` runs.
QStringList criticalMessages(const std::function<void()>& action) {
    QStringList messages;
    heard = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(hear);
    action();
    qInstallMessageHandler(previous);
    heard = nullptr;
    return messages;
}

TEST(NamedChild, EveryNamedWidgetOfTheRowEditorsExists) {
    for (const Variant* variant : {&Variant::dorva2(), &Variant::dorva1()}) {
        const QStringList messages = criticalMessages([variant] { ProgramFixture program(*variant); });
        EXPECT_TRUE(messages.filter("No widget is named").isEmpty()) << messages.join('\n').toStdString();
    }
}

#ifdef QT_NO_DEBUG
TEST(NamedChild, AMissingNameIsSaid) {
    QWidget window;
    auto* label = new QLabel(&window);
    label->setObjectName("PanelEntAsoc");
    QLabel* found = nullptr;
    const QStringList messages = criticalMessages([&] {
        found = namedChild<QLabel>(window, "PanelEntAsoc");
        EXPECT_EQ(namedChild<QLabel>(window, "PanelTituloAlias"), nullptr);
    });
    EXPECT_EQ(found, label);
    EXPECT_EQ(messages, QStringList{"No widget is named PanelTituloAlias"});
}
#else
TEST(NamedChildDeathTest, AMissingNameStopsADebugBuild) {
    QWidget window;
    EXPECT_DEATH(namedChild<QLabel>(window, "PanelTituloAlias"), "PanelTituloAlias");
}
#endif

} // namespace
} // namespace dorva::ui::test
