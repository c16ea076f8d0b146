/*
 * Runs written scenarios through the workbench against a Dorva2 configuration whose first two LED
 * rows are set per test. The parameterized suite feeds faulty scenarios and expects the exact text
 * of the first fault, with line and reason. The second test runs a well-formed scenario and
 * compares every failure line and the summary. Each test builds its own WorkbenchConfig, so no
 * state carries from one case to the next.
 */
#include "WorkbenchFixture.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

using namespace test;

// Faults of a scenario, each with the line and the reason it gets; nothing runs past one.
struct FaultCase {
    // Becomes the test's name suffix through the naming lambda of the instantiation.
    const char* name;
    const char* scenario;
    // The exact text errorLine must give for the fault, line number included.
    const char* error;
};

class ScenarioFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ScenarioFault, NamesLineAndReason) {
    WorkbenchConfig config(Variant::dorva2());
    config.led(1, "IdA01");
    // LED 2 is left without an equation, which the empty-row cases rely on.
    config.led(2, "");
    const ScenarioResult r = config.run(GetParam().scenario);
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(errorLine(*r.error), GetParam().error);
    // A fault stops the run before any expectation is counted, so both totals stay zero even when
    // earlier lines were valid.
    EXPECT_EQ(r.passed + r.failed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dorva2, ScenarioFault,
    ::testing::Values(
        FaultCase{"UnknownIdentifier", "set IdA01=1\nset Foo=1", "línea 2: identificador desconocido: Foo"},
        FaultCase{"BoardNotFitted", "# comment\n\nset IdC01=1",
                  "línea 3: la entrada IdC01 es de una placa que no está instalada"},
        FaultCase{"RemoteGroupWithoutType", "set InE01=1",
                  "línea 1: la entrada remota InE01 no es de un grupo de tipo Nivel o Mando"},
        FaultCase{"ConstantRefused", "set V=1", "línea 1: V es una constante, no una entrada"},
        FaultCase{"TimeGoingBack", "at 100\nat 99", "línea 2: el tiempo retrocede: 99 < 100"},
        FaultCase{"BadValue", "set IdA01=2", "línea 1: valor no válido (0 o 1): IdA01=2"},
        FaultCase{"MissingValue", "expect L01", "línea 1: se espera NOMBRE=0|1: L01"},
        FaultCase{"BadTime", "at -5", "línea 1: tiempo no válido: -5"},
        FaultCase{"TimeBeyondTheSpan", "at 99999999999999", "línea 1: tiempo no válido: 99999999999999"},
        FaultCase{"UnknownCommand", "  wait 5", "línea 1: orden desconocida: wait"},
        FaultCase{"EmptyRowIsNotEvaluated", "expect L02=0",
                  "línea 1: L02 no tiene una ecuación evaluada (vacía o que no se lee)"},
        FaultCase{"NoSuchRow", "expect L99=0", "línea 1: ninguna fila se llama L99"},
        FaultCase{"EmptyRowByNumber", "expect #151=0",
                  "línea 1: #151 no tiene una ecuación evaluada (vacía o que no se lee)"},
        FaultCase{"NoSuchEquationNumber", "expect #999=0", "línea 1: ninguna fila tiene la ecuación #999"},
        FaultCase{"EventOfARowThatIsNoRecord", "expect-event L01 at 5", "línea 1: L01 no es un registro"},
        FaultCase{"EventWithoutTime", "expect-event R01", "línea 1: se espera «expect-event REGISTRO at MS»"},
        FaultCase{"NotUtf8", "set IdA01=1\nset \xff=1", "línea 2: el texto no es UTF-8 válido"},
        // What the reason quotes never reaches a terminal or a line as it stands.
        FaultCase{"EscapeSequenceQuoted", "\x1b]0;x\x07\x1b[2J 5", "línea 1: orden desconocida: ?]0;x??[2J"},
        FaultCase{"ControlCharacterInAName",
                  "set Id\x7f"
                  "A01=1",
                  "línea 1: identificador desconocido: Id?A01"}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks a scenario with a leading byte order mark, CRLF line ends, a blank line and an indented
// comment.
TEST(ScenarioRunning, CountsEveryPairAndReportsFailuresWithTheirLines) {
    WorkbenchConfig config(Variant::dorva2());
    config.led(1, "IdA01 # IdA02");
    config.led(2, "IdA01 & IdA02");
    const ScenarioResult r = config.run("\xEF\xBB\xBF# start\r\nset IdA01=1\r\nexpect L01=1 L02=1 #150=0\r\n\r\n   # done\r\nexpect L02=0\r\n");
    EXPECT_EQ(outcomeOf(r), "línea 3: L02 esperado 1, obtenido 0\nlínea 3: #150 esperado 0, obtenido 1\n2 passed, 2 failed");
}

} // namespace
} // namespace dorva
