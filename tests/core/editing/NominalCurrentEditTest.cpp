#include "core/editing/NominalCurrentEdit.h"
#include "core/logic/Workspace.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

// The measurement rows on the acquisition board's inputs follow the nominal current in one step,
// and its undo gives both back; a measurement on another input is left alone.
TEST(NominalCurrentEdit, RewritesAcquisitionMeasurementsInOneUndoableStep) {
    Workspace ws(Variant::dorva2(), ',');
    ConfigDocument& doc = ws.document();
    doc.measurement.at("IR").field(col::measurement::text) = "IaI1 ";
    doc.measurement.at("IS").field(col::measurement::text) = "InB01 ";
    doc.measurement.at("IS").field(col::measurement::maximum) = "75";
    const ConfigDocument before = doc;

    const AppliedEdit applied = applyEdit(ws, nominalCurrentEdit(doc, "100"));
    EXPECT_EQ(doc.analogOptions.nominalCurrent, "100");
    EXPECT_EQ(doc.measurement.at("IR").field(col::measurement::maximum), "120");
    EXPECT_EQ(doc.measurement.at("IS").field(col::measurement::maximum), "75");
    EXPECT_TRUE(applied.undo.checks.empty());

    applyEdit(ws, applied.undo);
    EXPECT_EQ(doc.analogOptions.nominalCurrent, before.analogOptions.nominalCurrent);
    EXPECT_EQ(doc.measurement.at("IR").field(col::measurement::maximum),
              before.measurement.at("IR").field(col::measurement::maximum));
}

} // namespace
} // namespace dorva
