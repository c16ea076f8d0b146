// The window of a reading's messages: how many, each with its line, a copy for the clipboard, and
// "&Aceptar"; and the gathering that fills it while questions are still asked at once.

#include "ProgramFixture.h"

#include "ui/platform/QtMessageService.h"
#include "ui/platform/TDlgMensajesLectura.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

ReadingMessages sample(std::size_t count) {
    ReadingMessages messages;
    for (std::size_t i = 0; i < count; ++i)
        messages.add(Message{"Carácter de control en la clave 'L" + std::to_string(i) + "'", kTitleFileRead,
                             MessageIcon::Warning, MessageButtons::Ok, i == 0 ? 0 : i + 1});
    return messages;
}

TEST(ReadingMessages, OneWindowListsCountLinesAndCopies) {
    QtMessageService service;
    const ReadingMessages messages = sample(1195);
    bool seen = false;
    ProgramFixture::whenModal([&](QDialog* dialog) {
        seen = true;
        EXPECT_EQ(dialog->objectName(), "TDlgMensajesLectura");
        EXPECT_EQ(dialog->windowTitle(), "Error al leer el archivo");
        EXPECT_EQ(dialog->findChild<QLabel*>("LabelCantidad")->text(),
                  "Se encontraron 1195 mensajes al leer el archivo.");
        auto* list = dialog->findChild<QTableWidget*>("ListaMensajes");
        ASSERT_EQ(list->rowCount(), 1195);
        EXPECT_EQ(list->item(0, 0)->text(), "");
        EXPECT_EQ(list->item(1194, 0)->text(), "1195");
        EXPECT_EQ(list->item(1194, 1)->text(), "Carácter de control en la clave 'L1194'");
        dialog->findChild<QPushButton*>("ButtonCopiar")->click();
        const QStringList copied = QApplication::clipboard()->text().split('\n');
        // 1197 = the count line + 1195 messages + the empty piece that split leaves after the
        // final newline.
        ASSERT_EQ(copied.size(), 1197); // the count, the messages and the final line end
        EXPECT_EQ(copied[0], "Se encontraron 1195 mensajes al leer el archivo.");
        EXPECT_EQ(copied[1], "Carácter de control en la clave 'L0'");
        EXPECT_EQ(copied[1195], "Línea 1195: Carácter de control en la clave 'L1194'");
        EXPECT_TRUE(dialog->isVisible()) << "copying leaves the window open";
        dialog->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    // Blocks in the modal window until Aceptar is clicked in the watch above.
    service.showReadingMessages(messages);
    EXPECT_TRUE(seen);
    // Aceptar closes the window, so no modal dialog remains.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ReadingMessages, BeyondTheLimitTheRestAreCounted) {
    const ReadingMessages one = sample(1);
    // One message takes the singular wording.
    EXPECT_TRUE(TDlgMensajesLectura::listText(one).startsWith("Se encontró 1 mensaje al leer el archivo.\n"));
    const ReadingMessages many = sample(ReadingMessages::kKept + 5);
    EXPECT_EQ(many.total, ReadingMessages::kKept + 5);
    // Beyond kKept, `total` still counts every message while `kept` holds only the first kKept.
    ASSERT_EQ(many.kept.size(), ReadingMessages::kKept);
    TDlgMensajesLectura dialog(many);
    EXPECT_EQ(dialog.ListaMensajes->rowCount(), static_cast<int>(ReadingMessages::kKept));
    EXPECT_EQ(dialog.LabelCantidad->text(),
              "Se encontraron 10005 mensajes al leer el archivo. Se muestran los primeros 10000.");
}

// While a reading is gathered, what only informs waits for the window; a question is asked at once.
TEST(ReadingMessages, GatheringKeepsInformationAndAsksQuestions) {
    RecordingMessageService service;
    const Message info{"Sección de falla : [Recursos]", kTitleFileRead, MessageIcon::Error};
    const Message question{"¿Seguir?", kTitleWarning, MessageIcon::Question, MessageButtons::YesNo};
    service.answers.push_back(MessageAnswer::Yes);
    MessageAnswer answer = MessageAnswer::Cancel;
    // Messages passed to the sink during gather are held back unless they ask something; show
    // still asks at once and takes the queued Yes.
    const ReadingMessages gathered = service.gather([&] {
        service.sink()(info);
        answer = service.show(question);
        service.sink()(question);
        service.sink()(info);
    });
    EXPECT_EQ(answer, MessageAnswer::Yes);
    // Only the two informational messages are gathered; the question given to the sink is shown at
    // once, so `shown` holds it twice.
    EXPECT_EQ(gathered.total, 2u);
    EXPECT_EQ(gathered.kept, (std::vector<Message>{info, info}));
    EXPECT_EQ(service.shown, (std::vector<Message>{question, question}));
    // Once gather has returned, the sink shows messages directly again.
    service.sink()(info);
    EXPECT_EQ(service.shown.back(), info) << "after the reading, messages are shown again";
}

} // namespace
} // namespace dorva::ui::test
