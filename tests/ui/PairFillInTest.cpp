// The pairs of decimal fields that bound each other, typed into as a user does: an emptied field
// takes a value filled in from its partner, stored as one undoable step, while the partner's range
// label keeps what it showed; a value the user gives rewrites that label.

#include "FieldTyping.h"
#include "ProgramFixture.h"

#include "core/editing/DocumentValue.h"

#include <QLabel>
#include <QLineEdit>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <tuple>

namespace dorva::ui::test {
namespace {

// '#' stands for the document's decimal separator in the texts below.
QString withSeparator(const ConfigDocument& doc, const char* text) {
    return QString::fromUtf8(text).replace('#', QChar(doc.decimalSeparator()));
}

struct PairCase {
    const char* name;
    const char* field;
    ValueRef value;
    const char* partnerLabel; // the label of the partner's range, which shows this field's value
    const char* filledIn;     // what an emptied field takes, from the partner's default
    const char* typed;        // a value within the partner's bound
    const char* stored;       // as the typed value is stored
    const char* relabelled;   // the partner's label once the typed value is taken
};

const PairCase kPairCases[] = {
    {"InEmptied", "EditIn", {ValueId::SupervisionIn}, "LabelLimIcc", "9#99", "0.25", "0#25", "KA (>0#25 .. 999,99)"},
    {"IccEmptied", "EditIcc", {ValueId::SupervisionIcc}, "LabelLimIn", "0#41", "20", "20#00", "KA (0,01 .. <20#00)"},
    {"UmbDiscInfEmptied", "EditUmbDiscInf", {ValueId::SupervisionUmbDiscInf}, "LabelLimUDSup", "0#59", "0.25",
     "0#25", "x In  (>0#25 .. 0,99)"},
    {"UmbDiscSupEmptied", "EditUmbDiscSup", {ValueId::SupervisionUmbDiscSup}, "LabelLimUDInf", "0#41", "0.9",
     "0#90", "x In  (0,01 .. <0#90)"},
    {"IfIxInfEmptied", "EditIfIxInf", {ValueId::IfIxLower}, "LabelLimIfIxSup", "0#59", "0.25", "0#25",
     "x In  (>0#25 .. 0,99)"},
    {"IfIxSupEmptied", "EditIfIxSup", {ValueId::IfIxUpper}, "LabelLimIfIxInf", "0#41", "0.9", "0#90",
     "x In  (0,01 .. <0#90)"},
};

class PairFillIn : public ::testing::TestWithParam<std::tuple<const Variant*, PairCase>> {};

TEST_P(PairFillIn, IsStoredWithoutRelabellingThePartnerWhileATypedValueRelabelsIt) {
    const auto& [variant, c] = GetParam();
    ProgramFixture program(*variant);
    program.newDocument();
    const ConfigDocument& doc = program.doc();
    QUndoStack& history = program.main().session().history();
    auto* field = program.main().findChild<QLineEdit*>(c.field);
    auto* label = program.main().findChild<QLabel*>(c.partnerLabel);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(label, nullptr);
    const std::string original = valueText(doc, c.value);
    const QString originalLabel = label->text();
    ASSERT_TRUE(originalLabel.contains(QString::fromStdString(original))) << originalLabel.toStdString();

    const int steps = history.count();
    typeAndLeave(field, "");
    EXPECT_EQ(QString::fromStdString(valueText(doc, c.value)), withSeparator(doc, c.filledIn));
    EXPECT_EQ(field->text(), withSeparator(doc, c.filledIn));
    EXPECT_FALSE(field->hasFocus());
    EXPECT_TRUE(program.messages.shown.empty());
    EXPECT_EQ(history.count(), steps + 1);
    EXPECT_EQ(label->text(), originalLabel);

    // Undoing the fill-in gives the value back and leaves the label as it was all along.
    // (The history itself: the menu's Deshacer would first commit the field the focus moved to.)
    history.undo();
    EXPECT_EQ(valueText(doc, c.value), original);
    EXPECT_EQ(label->text(), originalLabel);

    typeAndLeave(field, QString::fromUtf8(c.typed));
    EXPECT_EQ(QString::fromStdString(valueText(doc, c.value)), withSeparator(doc, c.stored));
    EXPECT_EQ(label->text(), withSeparator(doc, c.relabelled));
}

std::string pairName(const ::testing::TestParamInfo<std::tuple<const Variant*, PairCase>>& info) {
    return std::string(std::get<0>(info.param)->programName) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, PairFillIn,
                         ::testing::Combine(::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                                            ::testing::ValuesIn(kPairCases)),
                         pairName);

} // namespace
} // namespace dorva::ui::test
