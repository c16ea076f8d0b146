// A value typed into a field and not yet left when a command starts: the field's rule runs first.
// Taken, the value is in the document before the command acts (New and Open then ask to save it, a
// dialog opens over the document that holds it); refused, the command does not act at all.

#include "FieldTyping.h"
#include "ProgramFixture.h"

#include "core/fileformat/OpenConfiguration.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

const char* const kAskSave = "Se cerrará el archivo actual.\nDesea guardar?";
const char* const kLightRefused = "Ingrese un número entero entre 0 y 999";

// Closes every modal dialog that opens while it lives, noting what the document held meanwhile.
class ModalWatch {
public:
    explicit ModalWatch(const ConfigDocument& doc) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, &doc] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            dialogs.push_back(dialog->objectName());
            lightMeanwhile.push_back(doc.display.light);
            dialog->reject();
        });
        timer_.start();
    }
    std::vector<QString> dialogs;
    std::vector<std::string> lightMeanwhile;

private:
    QTimer timer_;
};

enum class Command { NewByShortcut, OpenByToolbar, ResourcesByToolbar };

struct TypedCase {
    const char* name;
    const Variant* variant;
    Command command;
    const char* typed;
    bool taken;
};

class TypedValueBeforeCommand : public ::testing::TestWithParam<TypedCase> {};

void run(ProgramFixture& program, Command command, QLineEdit* field) {
    MainActions& a = program.main().actions();
    switch (command) {
    case Command::NewByShortcut: QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier); break;
    case Command::OpenByToolbar: QTest::mouseClick(a.toolBar->widgetForAction(a.toolAbrir), Qt::LeftButton); break;
    case Command::ResourcesByToolbar:
        QTest::mouseClick(a.toolBar->widgetForAction(a.toolRecursos), Qt::LeftButton);
        break;
    }
}

TEST_P(TypedValueBeforeCommand, TakenValueReachesTheDocumentFirstRefusedOneStopsTheCommand) {
    const TypedCase& c = GetParam();
    ProgramFixture program(*c.variant);
    const QString file = program.openErrorFreeFile("abierto.qx2");
    ASSERT_EQ(program.main().session().name(), file.toStdString());
    program.files.requests.clear();
    const std::string before = program.doc().display.light;
    ASSERT_NE(before, "30");
    auto* field = program.main().findChild<QLineEdit*>("EditLuz");
    ASSERT_NE(field, nullptr);
    typeInto(field, c.typed);
    program.messages.shown.clear();
    // Asked to save, the answer is Cancel: the document stays open with what it holds.
    ModalWatch watch(program.doc());
    run(program, c.command, field);
    QApplication::processEvents();

    auto& shown = program.messages.shown;
    if (!c.taken) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, kLightRefused);
        EXPECT_EQ(program.doc().display.light, before);
        EXPECT_EQ(program.main().session().name(), file.toStdString());
        EXPECT_TRUE(program.files.requests.empty());
        EXPECT_TRUE(watch.dialogs.empty());
        EXPECT_TRUE(field->hasFocus());
        return;
    }
    EXPECT_EQ(program.doc().display.light, "30");
    EXPECT_TRUE(program.main().session().isModified());
    if (c.command == Command::ResourcesByToolbar) {
        EXPECT_TRUE(shown.empty());
        ASSERT_EQ(watch.dialogs.size(), 1u);
        EXPECT_EQ(watch.dialogs[0], "TFormRecursos");
        EXPECT_EQ(watch.lightMeanwhile[0], "30");
    } else {
        // The typed value is a change like any other: New and Open ask to save it first.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, kAskSave);
        EXPECT_EQ(program.main().session().name(), file.toStdString());
        EXPECT_TRUE(program.files.requests.empty());
    }
}

const TypedCase kTypedCases[] = {
    {"NewTaken", &Variant::dorva2(), Command::NewByShortcut, "30", true},
    {"NewRefused", &Variant::dorva2(), Command::NewByShortcut, "-5", false},
    {"OpenTaken", &Variant::dorva2(), Command::OpenByToolbar, "30", true},
    {"OpenRefused", &Variant::dorva2(), Command::OpenByToolbar, "-5", false},
    {"ResourcesTaken", &Variant::dorva2(), Command::ResourcesByToolbar, "30", true},
    {"ResourcesRefused", &Variant::dorva2(), Command::ResourcesByToolbar, "-5", false},
    {"FirstGenerationNewTaken", &Variant::dorva1(), Command::NewByShortcut, "30", true},
    {"FirstGenerationOpenRefused", &Variant::dorva1(), Command::OpenByToolbar, "-5", false},
    {"FirstGenerationResourcesTaken", &Variant::dorva1(), Command::ResourcesByToolbar, "30", true},
};

INSTANTIATE_TEST_SUITE_P(Commands, TypedValueBeforeCommand, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Saying Yes to the question of Open saves the typed value: the file holds it, though the field was
// never left.
TEST(TypedValueBeforeCommand, OpenSavesTheTypedValueWhenAskedTo) {
    ProgramFixture program;
    const QString file = program.openErrorFreeFile("abierto.qx2");
    program.files.requests.clear();
    typeInto(program.main().findChild<QLineEdit*>("EditLuz"), "30");
    program.messages.answers.push_back(MessageAnswer::Yes);
    ProgramFixture::acceptSaveOptions();
    QTest::mouseClick(program.main().actions().toolBar->widgetForAction(program.main().actions().toolAbrir),
                      Qt::LeftButton);

    // The Open dialog came after the save; cancelled, it leaves no document open.
    EXPECT_EQ(program.files.requests.size(), 1u);
    EXPECT_FALSE(program.main().session().isOpen());
    ConfigDocument saved(Variant::dorva2(), ',');
    ASSERT_EQ(openConfiguration(saved, file.toStdString(), ReadFeedback{}).result, OpenResult::Opened);
    EXPECT_EQ(saved.display.light, "30");
}

} // namespace
} // namespace dorva::ui::test
