// The report window: the error report rebuilt after every check, the general report saved as RTF
// that reads back as the text shown, "Guardar" only for the general report, PDF for both.

#include "ProgramFixture.h"
#include "SystemLocale.h"

#include "../core/reports/RtfReader.h"
#include "core/reports/ErrorReport.h"
#include "ui/reports/TFormVistaReporte.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

TFormVistaReporte& window(ProgramFixture& program) { return *program.windows->dialogs().reporte; }

QString shownText(ProgramFixture& program) { return window(program).RichEditReporte->toPlainText(); }

// A new configuration's five equal keys are its errors; the window shows them from F4 on.
TEST(ReportWindow, ShowsTheErrorReportOfTheLatestCheck) {
    ProgramFixture program;
    program.newDocument();
    program.main().actions().reporte->trigger();
    ASSERT_TRUE(window(program).isVisible());
    EXPECT_EQ(window(program).windowTitle(), kErrorReportTitle);
    EXPECT_FALSE(window(program).MenuItemGuardar->isEnabled());
    const QString text = shownText(program);
    EXPECT_TRUE(text.startsWith("Reporte de Errores\n\n")) << text.toStdString();
    for (int user = 1; user <= 5; ++user)
        EXPECT_TRUE(text.contains(QStringLiteral("Error: Control de Acceso\\Claves\\\t Usuario%1").arg(user)))
            << text.toStdString();
    window(program).MenuItemCerrar->trigger();
    EXPECT_FALSE(window(program).isVisible());

    // An error-free file: the title alone, and "Errores..." shows it.
    program.messages.answers.push_back(MessageAnswer::No); // do not save the new document
    program.openErrorFreeFile("limpia.qx2");
    program.main().actions().errores->trigger();
    EXPECT_TRUE(window(program).isVisible());
    EXPECT_EQ(shownText(program).trimmed(), "Reporte de Errores");
}

// "Errores..." runs the full check through the session: a wrong state icon is mended, and a check
// alone makes no step.
TEST(ReportWindow, FullCheckMendsStatesWithoutAStep) {
    ProgramFixture program;
    program.newDocument();
    Row& row = program.doc().leds.rows[0];
    const std::string rightState = row.field(col::led::state);
    row.field(col::led::state) = rightState == "1" ? "0" : "1";
    program.main().actions().errores->trigger();
    EXPECT_EQ(row.field(col::led::state), rightState);
    EXPECT_EQ(program.main().session().history().count(), 0);
}

QString rtfText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const auto content = dorva::test::readRtf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    EXPECT_TRUE(content.balanced);
    return QString::fromStdString(content.text).replace("\r\n", "\n");
}

TEST(ReportWindow, GeneralReportIsSavedAsRtfAndExportedAsPdf) {
    ProgramFixture program;
    const QString config = program.openErrorFreeFile("bahia.qx2");
    const QString rtf = program.path("bahia.rtf");
    program.files.answers.push_back(FileChoice{rtf, 1});
    program.main().actions().general->trigger();
    ASSERT_EQ(program.files.requests.size(), 2u);
    const FileRequest& request = program.files.requests.back();
    EXPECT_EQ(request.proposedName, "bahia");
    EXPECT_EQ(request.title, "Guardar Archivo de Reporte");
    EXPECT_TRUE(request.confirmOverwrite && request.confirmCreate);
    // The report file did not exist: the save dialog asked before creating it.
    ASSERT_EQ(program.files.questions.size(), 1u);
    EXPECT_NE(program.files.questions[0].text.find("no existe"), std::string::npos);

    EXPECT_TRUE(program.messages.shown.empty());
    ASSERT_TRUE(window(program).isVisible());
    EXPECT_EQ(window(program).windowTitle(), QStringLiteral("Reporte de configuración ") + rtf);
    EXPECT_TRUE(window(program).MenuItemGuardar->isEnabled());
    const QString shown = shownText(program);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Reporte de la configuración"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(config));
    EXPECT_EQ(rtfText(rtf).trimmed(), shown.trimmed());

    // "Guardar" writes the same report again; a "No" to the overwrite question shows the dialog again.
    program.files.answers = {FileChoice{rtf, 1}, FileChoice{program.path("otra.rtf"), 1}};
    program.files.confirmations = {false};
    window(program).MenuItemGuardar->trigger();
    EXPECT_EQ(program.files.questions.back().text.find("ya existe"), std::string::npos) << "create question last";
    EXPECT_NE(program.files.questions[program.files.questions.size() - 2].text.find("ya existe"), std::string::npos);
    EXPECT_EQ(rtfText(program.path("otra.rtf")).trimmed(), shown.trimmed());

    const QString pdf = program.path("bahia.pdf");
    program.files.answers = {FileChoice{pdf, 1}};
    window(program).MenuItemExportarPdf->trigger();
    EXPECT_GE(pdfPageCount(pdf), 1);

    // Any check turns the window into the error report, which cannot be saved but exports.
    program.main().actions().errores->trigger();
    EXPECT_EQ(window(program).windowTitle(), kErrorReportTitle);
    EXPECT_FALSE(window(program).MenuItemGuardar->isEnabled());
    program.files.answers = {FileChoice{program.path("errores.pdf"), 1}};
    window(program).MenuItemExportarPdf->trigger();
    EXPECT_EQ(pdfPageCount(program.path("errores.pdf")), 1);
}

// On a system whose locale is not Spanish the header's date is still written the Spanish way.
TEST(ReportWindow, DatesTheGeneralReportInSpanishOnAnySystem) {
    const SystemLocale system(QLocale::c());
    ProgramFixture program;
    program.openErrorFreeFile("bahia.qx2");
    program.files.answers.push_back(FileChoice{program.path("bahia.rtf"), 1});
    program.main().actions().general->trigger();
    const QDate today = QDate::currentDate();
    const QString shown = shownText(program);
    const QString spanish = QLocale(QLocale::Spanish, QLocale::Spain).toString(today, QLocale::ShortFormat);
    EXPECT_TRUE(shown.contains("Fecha :\t" + spanish)) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QLocale::c().toString(today, QLocale::ShortFormat))) << shown.toStdString();
}

// A word selected in the report gets its description as the tooltip; other words get none.
TEST(ReportWindow, SelectedWordsGetTheirHint) {
    ProgramFixture program;
    program.newDocument();
    program.main().actions().reporte->trigger();
    QTextEdit* text = window(program).RichEditReporte;
    text->setPlainText("TR L03 21");
    auto select = [text](int from, int length) {
        QTextCursor cursor(text->document());
        cursor.setPosition(from);
        cursor.setPosition(from + length, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        return text->toolTip();
    };
    EXPECT_EQ(select(0, 2), QStringLiteral("Función lógica TIMER"));
    EXPECT_EQ(select(3, 3), "");
    EXPECT_EQ(select(7, 2), "21");
}

// Declining to save a modified configuration builds no report.
TEST(ReportWindow, GeneralReportWaitsForTheSave) {
    ProgramFixture program;
    program.newDocument();
    program.messages.answers.push_back(MessageAnswer::No);
    program.main().actions().general->trigger();
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0].text, "Debe guardar el archivo\nantes de generar un reporte.\nElija si para guardar y continuar");
    EXPECT_TRUE(program.files.requests.empty());
    EXPECT_FALSE(window(program).isVisible());
}

} // namespace
} // namespace dorva::ui::test
