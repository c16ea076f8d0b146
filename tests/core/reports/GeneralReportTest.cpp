/*
 * Checks the general configuration report that buildGeneralReport builds from a document and a
 * header. Each test runs once per variant. The tests read the report's plain text for headings,
 * fixed lines and table rows, and look at single paragraphs' runs and tab stops to see which parts
 * use the error style. One test writes the report as RTF and reads it back with the test reader to
 * check its form and text, and a plain test covers the name proposed for a saved report.
 */
#include "RtfReader.h"
#include "core/document/Identifiers.h"
#include "core/logic/Supervision.h"
#include "core/logic/Workspace.h"
#include "core/reports/GeneralReport.h"
#include "core/reports/RtfWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace dorva {
namespace {

// Header shared by all tests: the file path, then the two strings printed after the Fecha and Hora
// labels.
const ReportHeader kHeader{"/trabajo/bahia.qx2", "12/12/2026", "21:40"};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The runs of the first paragraph whose text is `text`.
std::vector<ReportRun> runsOf(const ReportDocument& report, const std::string& text) {
    // Paragraph text is compared whole and without its CRLF, so callers pass the line without its
    // ending. On no match the test is marked failed but continues with no runs, and the callers'
    // size assertions then stop it.
    for (const auto& p : report.paragraphs())
        if (p.text() == text) return p.runs;
    ADD_FAILURE() << "no paragraph " << text;
    return {};
}

class GeneralReportTest : public ::testing::TestWithParam<const Variant*> {
protected:
    const Variant& variant() const { return *GetParam(); }
};

TEST_P(GeneralReportTest, NewConfigurationKeepsHeadingsFixedLinesAndUsers) {
    Workspace ws(variant(), ',');
    // Running every table check first sets the states the report colours, such as the users'
    // invalid keys.
    ws.checkTable(variant().tableCodes.all);
    const ReportDocument report = buildGeneralReport(ws.document(), kHeader);
    const std::string text = report.plainText();

    // rfind starting at position 0 can only match at the very start, so this checks that the
    // report opens with the title, a blank line and the header lines.
    EXPECT_EQ(text.rfind("Reporte de la configuración\r\n\r\nArchivo :\t/trabajo/bahia.qx2\r\nFecha :\t12/12/2026\r\n"
                         "Hora :\t21:40\r\n\r\n",
                         0),
              0u);
    // The hardware heading sits between two rules of 55 underscores.
    EXPECT_TRUE(contains(text, std::string(55, '_') + "\r\nRecursos de Hardware\r\n\r\n" + std::string(55, '_')));
    // With no boards set, the board tables, the LED table and the analog inputs are left out
    // entirely.
    EXPECT_FALSE(contains(text, "Modulos Digitales"));
    EXPECT_FALSE(contains(text, "Modulos Analógicos"));
    EXPECT_FALSE(contains(text, "Leds\r\n"));
    EXPECT_FALSE(contains(text, "Entradas Analógicas"));
    // The mimic section name differs between variants, so it is taken from the variant.
    const std::string mimic = std::string(variant().mimicSectionName);
    EXPECT_TRUE(contains(text, "Señalización\r\n\r\n" + mimic + "\r\n\r\nTitulo: " + std::string(20, ' ') +
                                   "\r\nTiempo de advertencias: 10 seg\r\nSeccionador: SI\r\n\r\nUnifilar: Mimico 1\r\n\r\n"));
    EXPECT_TRUE(contains(text, "Entradas Remotas\r\nSalidas Remotas\r\nDatos del nodo\r\n\r\nLocation String: "));
    EXPECT_TRUE(contains(text, "\tUmbDiscInf:\t0,40\t* In\r\n"));
    EXPECT_TRUE(contains(text, "Maniobra Apertura\r\n\r\n\tParámetro\tValor\r\n\tHblt:\t\r\n\tConf:\t\r\n\tT Limite:\t1500\tms\r\n"
                               "\tVerif Carro:\tSI\t\r\n\tFlanco Inicio:\tAscendente\t\r\n\tCtoEnt:\t\r\n"
                               "\tCto Flanco:\tDescendente\t\r\n\r\nManiobra Cierre"));
    EXPECT_TRUE(contains(text, "Circuito de apertura\r\n\r\nTiempo de filtro:\t10 ms\r\n\r\n"));
    EXPECT_TRUE(contains(text, "\tMenu Defecto:\tMímico\t\r\n"));
    EXPECT_TRUE(contains(text, "Usuario 1\r\n\tEstado Clave : inválida\r\n\tMenúes Habilitados\r\n\t\tSeñalización \r\n"));
    EXPECT_TRUE(contains(text, "\t\tGuardar \r\n\t\tControl de Acceso\r\n\r\nUsuario 2\r\n\tEstado Clave : inválida\r\n\r\n"
                               "Usuario 3"));
    // The invalid-key line is two runs: the label, then the state word in the error style.
    const auto keyState = runsOf(report, "\tEstado Clave : inválida");
    ASSERT_EQ(keyState.size(), 2u);
    EXPECT_EQ(keyState[0].style, ReportStyle::Label);
    EXPECT_EQ(keyState[1].style, ReportStyle::Error);
    EXPECT_TRUE(report.paragraphs().front().centred);
}

TEST_P(GeneralReportTest, RowsByCheckStateWithFaultyPartsInTheErrorStyle) {
    ConfigDocument doc(variant(), ',');
    // L02 is faulty and L05 correct, and both rows are listed; in the faulty row the identifier
    // and equation use the error style while the mode stays plain.
    Row& led = doc.leds.at("L02");
    led.field(col::led::text) = "IdA01 ";
    led.icon = kStateError;
    doc.leds.at("L05").icon = kStateCorrect;
    Row& record = doc.records.at("R01");
    record.field(col::record::text) = "IfFI ";
    // Command state "1" puts the record's command part in the error style.
    record.field(col::record::commandState) = "1";
    record.icon = kStateError;
    // The first field prints as "5 ms" and the second as the description; the whole faulty row is
    // one error run.
    doc.digitalInputs.add("IdA01", {"5", "Pulsador", "0", "0"}).icon = kStateError;
    // A board in slot 0 makes the digital board table appear, with its X in the first column.
    doc.boards.set(BoardKind::Knt21, 0, true);
    const ReportDocument report = buildGeneralReport(doc, kHeader);
    const std::string text = report.plainText();

    EXPECT_TRUE(contains(text, "Leds\r\n\r\n\tLed\tModo Operacion\tEcuacion\r\n\tL02\tLogico\tIdA01 \r\n\tL05\tLogico\t\r\n\r\n"));
    const auto ledRuns = runsOf(report, "\tL02\tLogico\tIdA01 ");
    ASSERT_EQ(ledRuns.size(), 3u);
    EXPECT_EQ(ledRuns[0].style, ReportStyle::Error);
    EXPECT_EQ(ledRuns[1].style, ReportStyle::Plain);
    EXPECT_EQ(ledRuns[2].style, ReportStyle::Error);

    const auto input = runsOf(report, "\tIdA01\t5 ms\tPulsador");
    ASSERT_EQ(input.size(), 1u);
    EXPECT_EQ(input[0].style, ReportStyle::Error);

    // The record line shows a 20-space second field, an empty one, the edge and then the "IfFI "
    // set above.
    const auto recordRuns = runsOf(report, "\tR01\t" + std::string(20, ' ') + "\t\tAscendente\tIfFI ");
    ASSERT_EQ(recordRuns.size(), 5u);
    EXPECT_EQ(recordRuns[0].style, ReportStyle::Error);  // identifier
    EXPECT_EQ(recordRuns[1].style, ReportStyle::Plain);  // text, its own state is not 1
    EXPECT_EQ(recordRuns[2].style, ReportStyle::Error);  // command
    EXPECT_EQ(recordRuns[3].style, ReportStyle::Plain);  // edge, never
    EXPECT_EQ(recordRuns[4].style, ReportStyle::Plain);  // equation

    EXPECT_TRUE(contains(text, "Modulos Digitales\r\n\tTipo\tA\tB\tC\tD\tE\tF\r\n\tKNT-21\tX\t\t\t\t\t\t\r\n"));
    for (const auto& p : report.paragraphs()) {
        if (p.text() == "\tKNT-21\tX\t\t\t\t\t\t") {
            // Each board row carries the nine tab stops its block was kept with.
            EXPECT_EQ(p.tabStops, (std::vector<int>{20, 80, 110, 140, 170, 200, 230, 260, 290}));
        }
    }
    // Only a digital board was set, so the analog board table stays out.
    EXPECT_FALSE(contains(text, "Modulos Analógicos"));
}

TEST_P(GeneralReportTest, RemoteGroupsListOnlyConfiguredVariables) {
    ConfigDocument doc(variant(), ',');
    // Group 0 is a level group with origin, location and file filled in; group 1 is a command
    // group with only its type.
    Row& a = doc.remoteInputTypes.rows[0];
    a.field(col::remoteInput::type) = "Nivel";
    a.field(col::remoteInput::origin) = "OnC";
    a.field(col::remoteInput::location) = "SE1";
    a.field(col::remoteInput::file) = "otra.qx2";
    a.icon = kStateRemoteLevel;
    Row& b = doc.remoteInputTypes.rows[1];
    b.field(col::remoteInput::type) = "Mando";
    b.icon = kStateRemoteCommand;
    auto& levels = doc.remoteInputAliases(RemoteKind::Level, 0);
    const std::size_t last = levels.size() - 1; // InA01 in the current program, InA12 in the first one
    // Only the last level variable gets an alias, stored with state "1", and its line is expected
    // in the error style.
    levels[last] = RemoteEntry{"Interruptor", "1"};
    // Where the group has more than one variable, the first is given state "0" and is listed with
    // an empty alias, while the other unset variables are left out.
    levels[0].state = levels.size() > 1 ? "0" : levels[0].state;
    const ReportDocument report = buildGeneralReport(doc, kHeader);
    const std::string text = report.plainText();

    // A group heading joins the group name, origin, quoted location and quoted file with "  ---
    // "; the command group shows those fields empty.
    const std::string groupA = "\tGrupo InA  ---  Grupo OnC  ---  \"SE1\"  ---  \"otra.qx2\"\r\n\t\tEntrada\tAlias\r\n";
    const std::string lastLine = "\t\t" + remoteInputVariableKey(0, static_cast<int>(last)) + "\tInterruptor\r\n";
    const std::string firstLine = levels.size() > 1 ? "\t\tInA01\t\r\n" : "";
    EXPECT_TRUE(contains(text, "Entradas Remotas\r\n\r\nTipo Niveles\r\n\r\n" + groupA + firstLine + lastLine +
                                   "\r\n\r\nTipo Mandos\r\n\r\n\tGrupo InB  ---  Grupo   ---  \"\"  ---  \"\"\r\n"
                                   "Salidas Remotas\r\n"));
    // substr drops the CRLF because paragraph text does not include it.
    const auto runs = runsOf(report, lastLine.substr(0, lastLine.size() - 2));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].style, ReportStyle::Error);
}

TEST_P(GeneralReportTest, RtfOfTheReportIsWellFormed) {
    Workspace ws(variant(), ',');
    ws.document().boards.set(BoardKind::Knp23, 0, true);
    ws.document().boards.set(BoardKind::Knc25, 6, true);
    ws.rebuildBoards();
    const ReportDocument report = buildGeneralReport(ws.document(), kHeader);
    // The test reader must find balanced groups, no unknown control words and exactly the report's
    // plain text.
    const test::RtfContent content = test::readRtf(writeRtf(report));
    EXPECT_TRUE(content.balanced);
    EXPECT_TRUE(content.unknownWords.empty());
    EXPECT_EQ(content.text, report.plainText());
    // The board in slot 6 puts its X in the seventh column.
    EXPECT_TRUE(contains(content.text, "\tKNC-25\t\t\t\t\t\t\tX\t\r\n"));
}

TEST(ProposedReportName, DropsFolderAndExtension) {
    EXPECT_EQ(proposedReportName("/trabajo/bahia 1.qx2"), "bahia 1");
    EXPECT_EQ(proposedReportName("C:\\obras\\celda.qxc"), "celda");
    EXPECT_EQ(proposedReportName("sin.ext"), "sin");
    EXPECT_EQ(proposedReportName("/trabajo/abc"), "");
    EXPECT_EQ(proposedReportName(""), "");
}

INSTANTIATE_TEST_SUITE_P(Reports, GeneralReportTest, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva
