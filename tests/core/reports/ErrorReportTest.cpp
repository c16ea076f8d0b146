/*
 * Checks the error report built from a configuration document. Each parameterised case marks rows
 * or remote-output variables as faulty, builds the report, and compares its lines, its error-free
 * flag and its plain text with the expected list. Together the cases pin down the order of
 * sections, the section names each variant uses, and which marked items stay silent. A second
 * suite drives a Workspace through installErrorReport and checkTable, so reports arrive through a
 * callback after each check. It shows that a fresh configuration reports only user keys, and that
 * a damaged stored LED code is listed until it is replaced.
 */
#include "core/document/KeyScrambling.h"
#include "core/logic/Supervision.h"
#include "core/logic/Workspace.h"
#include "core/reports/ErrorReport.h"
#include "core/reports/ErrorReportHook.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dorva {
namespace {

using Lines = std::vector<std::string>;

// Sets only the row's icon to the error state, found by key; the cases below expect that alone to
// put the row in the report.
void fault(Table& table, const char* key) { table.at(key).icon = kStateError; }

// Gives row `group` of the output-type table a type name and type icon, then sets state "1" on the
// listed variable indexes of that group under `kind`. The kind need not match the type, which lets
// a case show that flagged variables of another kind are not reported.
void remoteOutput(ConfigDocument& doc, int group, const char* type, int typeIcon, RemoteKind kind,
                  std::vector<int> faultyVariables) {
    Row& row = doc.remoteOutputTypes.rows.at(static_cast<std::size_t>(group));
    row.field(col::remoteOutput::type) = type;
    row.icon = typeIcon;
    for (int v : faultyVariables) doc.remoteOutputAssociations(kind, group).at(static_cast<std::size_t>(v)).state = "1";
}

// One parameter row. The name becomes the test name suffix, so it must be a valid gtest identifier
// and unique. `arrange` edits a fresh document of the given variant, and `expected` holds the
// report lines in order.
struct ErrorCase {
    const char* name;
    const Variant* variant;
    std::function<void(ConfigDocument&)> arrange;
    Lines expected;
};

class ErrorReportTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorReportTest, ListsFaultyItemsInSectionOrder) {
    const ErrorCase& c = GetParam();
    // Every case starts from a new document, so faults from one case cannot reach another.
    ConfigDocument doc(*c.variant, ',');
    c.arrange(doc);
    const ErrorReport report = buildErrorReport(doc);
    EXPECT_EQ(report.lines, c.expected);
    // The report counts as error-free exactly when it has no lines.
    EXPECT_EQ(report.errorFree, c.expected.empty());
    // The text form must be a fixed heading, a blank line, then each expected line ended by CRLF;
    // for NothingFaulty that is just the heading and the blank line.
    std::string text = "Reporte de Errores\r\n\r\n";
    for (const auto& line : c.expected) text += line + "\r\n";
    EXPECT_EQ(report.report.plainText(), text);
}

// Pointers, not references, so they can be stored in ErrorCase and copied by the parameter
// generator.
const Variant* const d2 = &Variant::dorva2();
const Variant* const d1 = &Variant::dorva1();

INSTANTIATE_TEST_SUITE_P(
    Reports, ErrorReportTest,
    ::testing::Values(
        ErrorCase{"NothingFaulty", d2, [](ConfigDocument&) {}, {}},
        ErrorCase{"LedAndRecord", d2,
                  [](ConfigDocument& d) {
                      // The record is faulted before the LED, yet the LED line is expected first:
                      // the report follows section order, not the order in which faults were set.
                      fault(d.records, "R12");
                      fault(d.leds, "L03");
                  },
                  {"Error: Señalización\\Leds\\\t L03", "Error: Administración de Eventos\\Registros\\\t R12"}},
        ErrorCase{"MimicPrefixSecondGeneration", d2, [](ConfigDocument& d) { fault(d.mimic, "SBti"); },
                  {"Error: Señalización\\Mímico\\\t SBti"}},
        ErrorCase{"MimicPrefixFirstGeneration", d1, [](ConfigDocument& d) { fault(d.mimic, "Iad"); },
                  {"Error: Señalización\\Mimico\\\t Iad"}},
        ErrorCase{"PowerOutputsOnlyWithKnp", d2,
                  [](ConfigDocument& d) { d.powerOutputs.add("OdSA1A", {}).icon = kStateError; }, {}},
        ErrorCase{"PowerOutputsWithKnp", d2,
                  [](ConfigDocument& d) {
                      // The same faulty power output without this board gives an empty report
                      // (previous case), so power-output faults depend on the board being present.
                      d.boards.set(BoardKind::Knp23, 0, true);
                      d.powerOutputs.add("OdSA1A", {}).icon = kStateError;
                  },
                  {"Error: Salidas de Potencia\\Ecuaciones y Mandos\\\t OdSA1A"}},
        ErrorCase{"RemoteCommandOutput", d2,
                  [](ConfigDocument& d) { remoteOutput(d, 1, "Mando", kStateRemoteCommand, RemoteKind::Command, {0}); },
                  {"Error: Entradas y Salidas Remotas\\Salidas\\Mando\t OnB\tOnB01"}},
        ErrorCase{"RemoteOutputWithoutTypeIsSilent", d2,
                  [](ConfigDocument& d) { remoteOutput(d, 1, "", kStateEmpty, RemoteKind::Command, {0}); }, {}},
        ErrorCase{"RemoteOutputOfOtherKindIsSilent", d2,
                  [](ConfigDocument& d) { remoteOutput(d, 2, "Analogica", kStateRemoteAnalog, RemoteKind::Level, {0}); },
                  {}},
        ErrorCase{"RemoteLevelAndAnalog", d2,
                  [](ConfigDocument& d) {
                      // Group 3 is analog and group 24 is level, yet the level line is expected
                      // first.
                      remoteOutput(d, 3, "Analogica", kStateRemoteAnalog, RemoteKind::Analog, {0});
                      // Variable index 0 appears as 01 after the group name: the number is
                      // one-based and two digits, as indexes 2 and 11 become 03 and 12 in the next
                      // case.
                      remoteOutput(d, 24, "Nivel", kStateRemoteLevel, RemoteKind::Level, {0});
                  },
                  {"Error: Entradas y Salidas Remotas\\Salidas\\Nivel\t OnY\tOnY01",
                   "Error: Entradas y Salidas Remotas\\Salidas\\Analogica\t OnD\tOnD01"}},
        ErrorCase{"FirstGenerationListsEveryFaultyVariable", d1,
                  [](ConfigDocument& d) { remoteOutput(d, 0, "Nivel", kStateRemoteLevel, RemoteKind::Level, {2, 11}); },
                  {"Error: Entradas y Salidas Remotas\\Salidas\\Nivel\t OnA\tOnA03",
                   "Error: Entradas y Salidas Remotas\\Salidas\\Nivel\t OnA\tOnA12"}},
        ErrorCase{"ManoeuvresContactsCoilAndUsers", d2,
                  [](ConfigDocument& d) {
                      // Faults are set users, coil, closing, opening, but the expected order is
                      // opening, closing, coil, users; each manoeuvre lists its faulty equation
                      // before its contact line.
                      fault(d.users, "Usuario2");
                      fault(d.coilInputs, "Entrada2");
                      // Contact state "1" adds the manoeuvre's CtoEnt line; StateTwoIsNotAnError
                      // shows that "2" does not.
                      d.closing.contactState = "1";
                      d.opening.contactState = "1";
                      fault(d.closing.equations, "Conf");
                      fault(d.opening.equations, "Hblt");
                  },
                  {"Error: Supervisión\\Maniobras\\Apertura\\\t Hblt", "Error: Supervisión\\Maniobras\\Apertura\\CtoEnt",
                   "Error: Supervisión\\Maniobras\\Cierre\\\t Conf", "Error: Supervisión\\Maniobras\\Cierre\\CtoEnt",
                   "Error: Supervisión\\Bobina\\\t Entrada2", "Error: Control de Acceso\\Claves\\\t Usuario2"}},
        ErrorCase{"StateTwoIsNotAnError", d2,
                  [](ConfigDocument& d) {
                      d.opening.contactState = "2";
                      // A warning row in the empty state is not reported either.
                      d.warnings.at("ADV01").icon = kStateEmpty;
                  },
                  {}}),
    [](const auto& info) { return info.param.name; });

class ErrorReportWorkspaceTest : public ::testing::TestWithParam<const Variant*> {};

TEST_P(ErrorReportWorkspaceTest, FreshConfigurationNeedsDistinctUserKeys) {
    // The workspace owns the document and runs the checks that set the row states the report
    // reads.
    Workspace ws(*GetParam(), ',');
    std::vector<ErrorReport> shown;
    // Every report passed to the hook is kept, so the test can count how many reports a check
    // produces.
    installErrorReport(ws, [&](const ErrorReport& r) { shown.push_back(r); });
    ws.checkTable(GetParam()->tableCodes.all);
    ASSERT_EQ(shown.size(), 1u);
    Lines expected;
    // All five expected lines are user-key faults, Usuario1 to Usuario5.
    for (int i = 1; i <= 5; ++i) expected.push_back("Error: Control de Acceso\\Claves\\\t Usuario" + std::to_string(i));
    EXPECT_EQ(shown.back().lines, expected);
    EXPECT_FALSE(ws.errorFree());

    // Each user gets a different scrambled code, 1000 to 1004. Rechecking only the password table
    // then clears every line.
    for (int i = 0; i < 5; ++i) ws.document().users.rows[i].field(col::user::password) = scramble(std::to_string(1000 + i));
    ws.checkTable(GetParam()->tableCodes.userPasswords);
    // shown.back() is the report produced by this latest check.
    EXPECT_TRUE(shown.back().lines.empty());
    EXPECT_TRUE(ws.errorFree());
}

TEST_P(ErrorReportWorkspaceTest, DamagedStoredCodeIsListed) {
    Workspace ws(*GetParam(), ',');
    std::vector<ErrorReport> shown;
    installErrorReport(ws, [&](const ErrorReport& r) { shown.push_back(r); });
    // Keys are set first, so the LED is the only fault left for the full check.
    for (int i = 0; i < 5; ++i) ws.document().users.rows[i].field(col::user::password) = scramble(std::to_string(1000 + i));
    // An operator above 3 has no text: the row shows an empty equation over a code the unit would get.
    Row& led = ws.document().leds.rows[0];
    led.field(col::led::code) = "4,7,0;7,0,0;";
    ws.checkTable(GetParam()->tableCodes.all);
    EXPECT_EQ(shown.back().lines, Lines{"Error: Señalización\\Leds\\\t L01"});
    EXPECT_FALSE(ws.errorFree());

    // Dropping the first group of the code and rechecking only the LED table clears the fault.
    led.field(col::led::code) = "7,0,0;";
    ws.checkTable(GetParam()->tableCodes.leds);
    EXPECT_TRUE(shown.back().lines.empty());
    EXPECT_TRUE(ws.errorFree());
}

// Both variants run; each test name takes the variant's program name.
INSTANTIATE_TEST_SUITE_P(Reports, ErrorReportWorkspaceTest, ::testing::Values(d2, d1),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva
