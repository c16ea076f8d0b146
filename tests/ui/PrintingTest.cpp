// Every print goes through a preview: the records list, a record's detail and the reports are
// saved as PDF from it or printed from it, and a print that cannot be written says so. The records
// list's preview draws its pages as they come into view and prints the pages chosen.

#include "ProgramFixture.h"

#include "ui/platform/PagePreview.h"
#include "ui/records/TFormViewRegistros.h"
#include "ui/reports/TFormVistaReporte.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

QString pdfText(const QString& path) {
    QProcess text;
    text.start("pdftotext", {"-layout", path, "-"});
    if (!text.waitForFinished(20000)) return {};
    // The layout's columns come out as runs of blanks.
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// What the test does in a preview (Dialog: the records list's page view, or the platform's preview
// of the other prints) once it is shown; the pages it previewed are kept.
template <typename Dialog> struct InPreview {
    std::function<void(Dialog&)> act;
    int pagesShown = -1;
    bool seen = false;
};

int pagesOf(PagePreview& preview) { return preview.pageCount(); }
int pagesOf(QPrintPreviewDialog& preview) { return preview.findChild<QPrintPreviewWidget*>()->pageCount(); }

template <typename Dialog> void whenPreviewed(InPreview<Dialog>& step) {
    ProgramFixture::whenModal([&step](QDialog* dialog) {
        auto* preview = qobject_cast<Dialog*>(dialog);
        step.seen = preview != nullptr;
        if (!preview) return dialog->reject();
        step.pagesShown = pagesOf(*preview);
        step.act(*preview);
        if (preview->isVisible()) preview->reject();
    });
}

template <typename Dialog> void savePdf(Dialog& preview) {
    preview.template findChild<QAction*>("AccionGuardarPdf")->trigger();
}

// As the list preview's "Imprimir..." does once its print dialog is accepted: it prints on its
// printer, here set to print to a file, the pages the print range chose.
void printToFile(PagePreview& preview, const QString& path, std::optional<std::pair<int, int>> range = {}) {
    preview.printer().setOutputFormat(QPrinter::PdfFormat);
    preview.printer().setOutputFileName(path);
    if (range) {
        preview.printer().setPrintRange(QPrinter::PageRange);
        preview.printer().setFromTo(range->first, range->second);
    }
    if (preview.printOnPrinter()) preview.accept();
    preview.printer().setPrintRange(QPrinter::AllPages);
}

class Printing : public ::testing::Test {
protected:
    TFormViewRegistros& viewer() { return *program.windows->dialogs().viewRegistros; }
    TFormVistaReporte& report() { return *program.windows->dialogs().reporte; }
    void openRecords() {
        program.files.answers.push_back(FileChoice{QStringLiteral(DORVA_FIXTURES "/records/registros.csv"), 1});
        viewer().Abrir1->trigger();
    }
    // Starts a print, saves it from the preview as the PDF `name` and gives the PDF's text; empty
    // when no preview came.
    template <typename Dialog = QPrintPreviewDialog>
    QString printedText(const std::function<void()>& start, const QString& name) {
        const QString pdf = program.path(name);
        program.files.answers.push_back(FileChoice{pdf, 1});
        InPreview<Dialog> step{savePdf<Dialog>};
        whenPreviewed(step);
        start();
        return step.seen ? pdfText(pdf) : QString();
    }
    // A path under a plain file, which no one can write.
    QString unwritable(const QString& name) {
        QFile blocker(program.path("bloqueo"));
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        return program.path("bloqueo/" + name);
    }

    ProgramFixture program;
};

TEST_F(Printing, RecordsListGoesThroughThePreviewToAPdfFile) {
    openRecords();
    const QString pdf = program.path("lista.pdf");
    program.files.answers.push_back(FileChoice{pdf, 1});
    InPreview<PagePreview> step{savePdf<PagePreview>};
    whenPreviewed(step);
    viewer().ToolButtonImprimir->trigger();
    ASSERT_TRUE(step.seen);
    EXPECT_EQ(step.pagesShown, 1);
    EXPECT_TRUE(program.messages.shown.empty());
    EXPECT_EQ(program.files.requests.back().filters, QStringList{"Documento PDF(*.pdf)"});
    EXPECT_EQ(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Registros QX4100 Nro de Serie : 004711")) << text.toStdString();
    EXPECT_TRUE(text.contains("Apertura interruptor"));
    // Record 1's It (12) and Tr (35) are printed apart, not as one number.
    EXPECT_TRUE(text.contains(QRegularExpression("(^| )12 35 36 ")) && !text.contains("1235")) << text.toStdString();
}

// A list of several pages: the preview counts them and shows where the view is; a print of pages
// 2 to 3 prints those two, numbered within the job.
TEST_F(Printing, TheListPreviewShowsEveryPageAndPrintsTheChosenOnes) {
    QFile file(program.path("muchos.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Informacion Sistema]\r\nFecha=14/03/2024\r\nHora=09:30:00\r\nNro Serie=004711\r\n\r\n"
               "Nro,Fecha,Hora,Descripcion,Tipo,Ir,Is,It,Tr,Ts,Tt,Tc,CR,\r\n");
    for (int n = 1; n <= 200; ++n)
        file.write(QByteArray::number(n) + ",01/01/2024,10:00:00,Evento,0,1.5,2.5,3.5,30,31,32,40,0,\r\n");
    file.write("\r\n");
    file.close();
    program.files.answers.push_back(FileChoice{file.fileName(), 1});
    viewer().Abrir1->trigger();

    QString label;
    const QString pdf = program.path("paginas.pdf");
    InPreview<PagePreview> step{[&](PagePreview& preview) {
        preview.resize(600, 800);
        preview.show();
        preview.showPage(preview.pageCount() - 1);
        label = preview.findChild<QLabel*>("EtiquetaPagina")->text();
        printToFile(preview, pdf, std::pair{2, 3});
    }};
    whenPreviewed(step);
    viewer().Imprimir1->trigger();
    ASSERT_TRUE(step.seen);
    ASSERT_GE(step.pagesShown, 4) << "the test needs more than three pages";
    EXPECT_EQ(label, QString("Página %1 de %1").arg(step.pagesShown));
    EXPECT_EQ(pdfPageCount(pdf), 2);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Página 1 de 2") && text.contains("Página 2 de 2")) << text.toStdString();
    EXPECT_FALSE(text.contains(" 1 01/01/2024 ")) << "page 1 is not printed";
    EXPECT_TRUE(program.messages.shown.empty());
}

// A print that cannot be written is said, whether it went to the printer's file or to "Guardar
// PDF..." (the preview stays open then, for another file); one that can be written is not.
TEST_F(Printing, AFailedPrintIsSaid) {
    openRecords();
    const QString bad = unwritable("lista.pdf");
    InPreview<PagePreview> toFile{[&](PagePreview& preview) { printToFile(preview, bad); }};
    whenPreviewed(toFile);
    viewer().Imprimir1->trigger();
    ASSERT_TRUE(toFile.seen);
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0].title, "Error");
    EXPECT_NE(program.messages.shown[0].text.find("No se pudo escribir el archivo PDF"), std::string::npos);
    EXPECT_NE(program.messages.shown[0].text.find("bloqueo/lista.pdf"), std::string::npos);

    const QString good = program.path("impresora.pdf");
    InPreview<PagePreview> printed{[&](PagePreview& preview) { printToFile(preview, good); }};
    whenPreviewed(printed);
    viewer().Imprimir1->trigger();
    EXPECT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(pdfPageCount(good), 1);

    bool stayedOpen = false;
    program.files.answers.push_back(FileChoice{unwritable("otra.pdf"), 1});
    InPreview<PagePreview> saved{[&](PagePreview& preview) {
        savePdf(preview);
        stayedOpen = preview.isVisible();
    }};
    whenPreviewed(saved);
    viewer().Imprimir1->trigger();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(program.messages.shown.size(), 2u);
    EXPECT_NE(program.messages.shown[1].text.find("bloqueo/otra.pdf"), std::string::npos);
}

TEST_F(Printing, ARecordsDetailPrintsAsShown) {
    openRecords();
    EXPECT_FALSE(viewer().ButtonImprimirDetalle->isEnabled());
    viewer().ListViewRegistros->selectRow(0);
    ASSERT_GT(viewer().ListViewDetalles->count(), 8);
    EXPECT_TRUE(viewer().ButtonImprimirDetalle->isEnabled());
    const QString text = printedText([this] { viewer().ButtonImprimirDetalle->click(); }, "detalle.pdf");
    EXPECT_TRUE(text.contains("Detalle del Registro QX4100 Nro de Serie : 004711")) << text.toStdString();
    EXPECT_TRUE(text.contains("Registro 1"));
    EXPECT_TRUE(text.contains("Contacto :40ms"));
    EXPECT_FALSE(text.contains("Apertura interruptor")) << "the detail, not the list";
}

// Both reports print through the preview.
TEST_F(Printing, ReportsPrintThroughThePreview) {
    program.newDocument();
    program.main().actions().reporte->trigger();
    const auto print = [this] { report().MenuItemImprimir->trigger(); };
    const QString text = printedText(print, "errores.pdf");
    EXPECT_TRUE(text.contains("Reporte de Errores")) << text.toStdString();
    EXPECT_TRUE(text.contains("Usuario5"));

    program.messages.answers.push_back(MessageAnswer::No); // do not save the new document
    program.openErrorFreeFile("limpia.qx2");
    program.files.answers.push_back(FileChoice{program.path("limpia.rtf"), 1});
    program.main().actions().general->trigger();
    // (The PDF's font joins "fi" into one glyph.)
    const QString generalText = printedText(print, "general.pdf");
    EXPECT_TRUE(generalText.startsWith("Reporte de la con")) << generalText.toStdString();
    EXPECT_TRUE(generalText.contains("Usuario 5 Estado Clave : válida")) << "the last page too";
    EXPECT_EQ(program.messages.shown.size(), 1u) << "the question about the new document only";
}

} // namespace
} // namespace dorva::ui::test
