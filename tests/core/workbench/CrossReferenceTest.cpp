/*
 * Checks the cross reference of inputs over a bay built by makeBay, in both programs.
 * fillEveryKindOfUse writes one use into each kind of field that can name an input. crossReference
 * then reads the document together with the workspace's pick lists. useLines flattens the result
 * into one line per use, so a program's whole expected list is compared at once. A second suite
 * reads unusedIdentifiers from the same result and the rows that show a text but have no equation,
 * and checks that removing a board takes its predefined inputs out of existence.
 */
#include "BayFixture.h"

#include "core/workbench/CrossReference.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dorva {
namespace {

using namespace test;

// The uses as the command line prints them: identifier, equation, row, page.
std::vector<std::string> useLines(const CrossReference& xref) {
    // Lines follow the order of xref.identifiers and, within each, the order of its uses, so the
    // comparison checks order as well as content.
    std::vector<std::string> lines;
    // A negative equation prints as "-": a field that names inputs without an equation number of
    // its own, such as the annunciator row in "IdA03 - RCN Anunciador".
    for (const IdentifierUses& id : xref.identifiers)
        for (const InputUse& use : id.uses)
            lines.push_back(id.identifier + " " +
                            (use.place.equation < 0 ? std::string("-") : "#" + std::to_string(use.place.equation)) +
                            " " + use.place.row + " " + use.place.page);
    return lines;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Every kind of field that names inputs, once each.
void fillEveryKindOfUse(Workspace& ws) {
    ConfigDocument& doc = ws.document();
    const Variant& v = doc.variant();
    // The KNP board's first input in the slot knpSlot gives; its key differs by program, which is
    // why the expected lists hold IdSB01 for dorva2 and IdS01 for dorva1.
    const std::string knp1 = knpInputKey(v, knpSlot(v), 0);
    // IdA01 appears twice in this one equation, yet the expected lists hold a single IdA01 use for
    // L01.
    setText(doc.leds, 0, col::led::text, "IdA01 & ( IdA02 # IdA01 ) ");
    // V is a constant: it shows neither among the uses nor among the unused identifiers.
    setText(doc.leds, 1, col::led::text, "TR 50 " + knp1 + " # V ");
    setText(doc.leds, 2, col::led::text, "IfBO & F ");
    // No board sits in E, yet IdE01 is listed as a use; it closes the expected lists, which follow
    // picker order rather than the order these fields are filled in.
    setText(doc.leds, 3, col::led::text, "IdE01 ");
    setText(doc.annunciator, 0, col::annunciator::text, "IdA03 ");
    setText(doc.mimic, 0, col::mimic::text, "IdA04 ");
    setText(doc.measurement, 0, col::measurement::text, "IaI1");
    setText(doc.powerOutputs, 0, col::powerOutput::text, "IdA05 ");
    // Command texts name inputs without an equation number, so InC01 shows "-" both here and on
    // the record below.
    setText(doc.powerOutputs, 0, col::powerOutput::commandText, "InC01 ");
    setText(doc.digitalOutputs, 0, col::digitalOutput::text, "InB01 ");
    // In dorva2 the level association carries its own equation number (#227 on OnE); in dorva1 it
    // shows "-" on OnE01.
    setLevelAssociation(doc, 4, 0, "IdA06 ");
    // Command and analog associations hold a picked code rather than an encoded equation, so their
    // uses print "-".
    doc.remoteOutputAssociations(RemoteKind::Command, 5)[0].value = digitalInputPicked(doc, "IdA07").code;
    doc.remoteOutputAssociations(RemoteKind::Analog, 6)[0].value = analogInputPicked(doc, "IaI2").code;
    setText(doc.warnings, 0, col::warning::text, "IdA08 ");
    // A display text on a warning row with no equation; the unused-identifier test expects this
    // ADV02 row as the only empty equation.
    setText(doc.warnings, 1, col::warning::display, "Puerta abierta");
    setText(doc.messages, 0, col::message::text, "IdA09 ");
    setText(doc.records, 0, col::record::text, "IdA10 ");
    setText(doc.records, 0, col::record::commandText, "InC01 ");
    setText(doc.opening.equations, 0, col::manoeuvre::text, "IdA11 ");
    doc.opening.contactText = "IdA12 ";
    // Row 1 of the closing equations appears as Cierre.Conf on the Maniobras page.
    setText(doc.closing.equations, 1, col::manoeuvre::text, "IdA02 ");
    setText(doc.coilInputs, 0, col::coil::text, "IdA03 ");
}

// One program and the exact use lines expected for it, in order.
struct Expected {
    const Variant* program;
    std::vector<std::string> uses;
};

class CrossReferenceCases : public ::testing::TestWithParam<Expected> {};

TEST_P(CrossReferenceCases, ListsEveryUseInPickerOrderWithEquationRowAndPage) {
    const auto ws = makeBay(*GetParam().program);
    fillEveryKindOfUse(*ws);
    const CrossReference xref = crossReference(ws->document(), ws->pickLists());
    EXPECT_EQ(useLines(xref), GetParam().uses);
}

// Equation numbers differ per program for the same row, e.g. L01 is #150 in dorva2 and #110 in
// dorva1. Rows and pages stay the same except the KNP input, the power output and the remote
// output names.
const Expected kExpected[]{
    {&Variant::dorva2(),
     {"IdA01 #150 L01 Leds", "IdA02 #150 L01 Leds", "IdA02 #213 Cierre.Conf Maniobras", "IdA03 - RCN Anunciador",
      "IdA03 - Entrada1 Bobina", "IdA04 #214 Iad Mimico", "IdA05 #8 OdSB1A Ecuaciones y Mandos",
      // The level association publishes an equation of its own.
      "IdA06 #227 OnE Salidas", "IdA07 - OnF Salidas",
      "IdA08 #135 ADV01 Advertencias", "IdA09 #120 MSJ01 Mensajes", "IdA10 #170 R01 Registros",
      "IdA11 #210 Apertura.Hblt Maniobras", "IdA12 - Apertura.Contacto Maniobras", "IdSB01 #151 L02 Leds",
      "IfBO #152 L03 Leds", "InB01 #72 OdC01 Salidas", "IaI1 - IR Medicion", "IaI2 - OnG Salidas",
      "InC01 - OdSB1A Ecuaciones y Mandos", "InC01 - R01 Registros", "IdE01 #153 L04 Leds"}},
    {&Variant::dorva1(),
     {"IdA01 #110 L01 Leds", "IdA02 #110 L01 Leds", "IdA02 #173 Cierre.Conf Maniobras", "IdA03 - RCN Anunciador",
      "IdA03 - Entrada1 Bobina", "IdA04 #174 Iad Mimico", "IdA05 #0 OdS1A Ecuaciones y Mandos", "IdA06 - OnE01 Salidas",
      "IdA07 - OnF01 Salidas", "IdA08 #95 ADV01 Advertencias", "IdA09 #80 MSJ01 Mensajes", "IdA10 #130 R01 Registros",
      "IdA11 #170 Apertura.Hblt Maniobras", "IdA12 - Apertura.Contacto Maniobras", "IdS01 #111 L02 Leds",
      "IfBO #112 L03 Leds", "InB01 #32 OdC01 Salidas", "IaI1 - IR Medicion", "IaI2 - OnG01 Salidas",
      "InC01 - OdS1A Ecuaciones y Mandos", "InC01 - R01 Registros", "IdE01 #113 L04 Leds"}},
};

// Each instance is named after its program's programName.
INSTANTIATE_TEST_SUITE_P(BothPrograms, CrossReferenceCases, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return std::string(info.param.program->programName); });

class CrossReferenceUnused : public ::testing::TestWithParam<const Variant*> {};

TEST_P(CrossReferenceUnused, ListsWhatExistsAndIsUsedNowhereButNeverConstantsOrMissingPoints) {
    const auto ws = makeBay(*GetParam());
    fillEveryKindOfUse(*ws);
    const CrossReference xref = crossReference(ws->document(), ws->pickLists());
    const std::vector<std::string> unused = unusedIdentifiers(xref);
    const Variant& v = *GetParam();
    // The KNP board's second input exists, but nothing names it.
    EXPECT_TRUE(contains(unused, knpInputKey(v, knpSlot(v), 1)));
    EXPECT_TRUE(contains(unused, "IfFN"));
    EXPECT_TRUE(contains(unused, "IfI1")); // needs the KNC-25, which is fitted
    EXPECT_TRUE(contains(unused, "IaI3"));
    EXPECT_TRUE(contains(unused, "InD01")); // typed analog, used nowhere
    // InB02 counts as unused only where remote level groups hold more than one variable.
    EXPECT_EQ(contains(unused, "InB02"), v.remoteLevelVariables > 1); // the first generation's groups hold 12
    for (const char* used : {"IdA01", "IdA12", "IfBO", "InB01", "InC01", "IaI1", "IaI2"})
        EXPECT_FALSE(contains(unused, used)) << used;
    // Constants, an input on a slot with no board, and remote inputs of A and E, which makeBay
    // never gives a type, do not exist, so none of them can be unused.
    for (const char* never : {"V", "F", "IdE01", "InA01", "InE01"}) EXPECT_FALSE(contains(unused, never)) << never;
    // The warning that shows a text but has no equation.
    ASSERT_EQ(xref.emptyEquations.size(), 1U);
    // Only ADV02 with its display text is reported: ADV01 has an equation, and rows with neither
    // text nor equation give no entry.
    EXPECT_EQ(xref.emptyEquations[0].place.row, "ADV02");
    EXPECT_EQ(xref.emptyEquations[0].text, "Puerta abierta");
}

TEST_P(CrossReferenceUnused, PredefinedInputsThatNeedAMissingBoardDoNotExist) {
    auto ws = makeBay(*GetParam());
    // 'D' - 'A' is 3, the zero-based slot of D; rebuildBoards then follows, as in makeBay.
    ws->document().boards.set(KNC, 'D' - 'A', false);
    ws->rebuildBoards();
    // Nothing is filled here, so every existing input is unused: IfBO stays listed, while IfI1 and
    // IaI1, which need the KNC-25, drop out.
    const std::vector<std::string> unused = unusedIdentifiers(crossReference(ws->document(), ws->pickLists()));
    EXPECT_FALSE(contains(unused, "IfI1"));
    EXPECT_FALSE(contains(unused, "IaI1"));
    EXPECT_TRUE(contains(unused, "IfBO"));
}

// Same programs and naming as the first suite.
INSTANTIATE_TEST_SUITE_P(BothPrograms, CrossReferenceUnused, ::testing::ValuesIn(kPrograms), programName);

} // namespace
} // namespace dorva
