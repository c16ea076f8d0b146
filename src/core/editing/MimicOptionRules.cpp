/*
 * Decides what a click on either mimic option list does, and which mimic rows the current options
 * lock. clickMimicOption reads the two marks of the clicked list and builds an edit that sets the
 * clicked item to "1" and the other to "0". When that switches a checked item off, it attaches a
 * yes/no question and row edits that empty the dependent equations, plus a mimic table check.
 * mimicRowRefusal gives the error message for a row the options disable, and textsOf swaps in the
 * wording and one row list for the Dorva1 variant.
 */
#include "core/editing/MimicOptionRules.h"

#include <vector>

namespace dorva {
namespace {

// Texts and emptied rows in which the two programs differ.
struct MimicTexts {
    const char* busBarRefusal;          // a bus-bar disconnector row while "Mimico 1" is checked
    const char* askToDiagram1;          // question before emptying the bus-bar rows
    const char* askToDiagram2;          // question before emptying the rows of the other diagram
    std::vector<int> emptiedByDiagram2; // rows "Mimico 2" has no place for
};

// The static locals are built once; Dorva1 gets `first` and every other variant gets `current`.
const MimicTexts& textsOf(const Variant& variant) {
    static const MimicTexts current{"Mimico 2 no habilitado",
                                    "¿Se borrarán las ecuaciones del seccionador de barra,\ndesea continuar?",
                                    "¿Se borrarán las ecuaciones del carro,\ndesea continuar?",
                                    {2, 3}};
    static const MimicTexts first{
        "Seccionador de barra no habilitado",
        "¿Se borrarán las ecuaciones pertenecientes al seccionador de barra,\ndesea continuar?",
        "¿Se borrarán las ecuaciones pertenecientes al interruptor con carro,\ndesea continuar?",
        {0, 1, 2, 3}};
    return variant.id == VariantId::Dorva1 ? first : current;
}

// Rows emptied when earthing "NO" is chosen: the same rows 4..8 that mimicRowRefusal locks while
// "NO" is checked.
const std::vector<int> kEmptiedByEarthingNo{6, 7, 8, 4, 5};
const std::vector<int> kEmptiedByDiagram1{6, 7, 8};

Message question(const char* text) { return Message{text, kTitleWarning, MessageIcon::None, MessageButtons::YesNo}; }
Message refusal(const char* text) { return Message{text, kTitleWarning, MessageIcon::Error, MessageButtons::Ok}; }

// Item 0 gives first "1" and second "0", and item 1 the reverse, so the edit always leaves exactly
// one item checked.
DocumentEdit marksEdit(ValueId first, ValueId second, int item) {
    DocumentEdit edit;
    edit.values = {{{first}, item == 0 ? "1" : "0"}, {{second}, item == 1 ? "1" : "0"}};
    return edit;
}

// Each position is emptied by row key, with empty text and the empty equation code, and at()
// throws if the mimic has fewer rows. One check of the variant's mimic table is added per call.
void emptyRows(DocumentEdit& edit, const ConfigDocument& doc, const std::vector<int>& positions) {
    for (int p : positions)
        edit.rows.push_back({TableId::Mimic,
                             doc.mimic.rows.at(static_cast<std::size_t>(p)).key,
                             {{col::mimic::text, ""}, {col::mimic::code, std::string(kEmptyEquationCode)}}});
    edit.checks.push_back(doc.variant().tableCodes.mimic);
}

} // namespace

MimicOptionClick clickMimicOption(const ConfigDocument& doc, MimicList list, int item) {
    const MimicOptions& m = doc.mimicOptions;
    const bool earthing = list == MimicList::Earthing;
    const bool marks[2]{earthing ? m.earthingNo : m.diagram1, earthing ? m.earthingSi : m.diagram2};
    MimicOptionClick click;
    // No edit when the item lies outside 0..1 or is already the only one checked. If both items
    // are checked, the click still proceeds.
    if (item < 0 || item > 1 || (marks[item] && !marks[1 - item])) return click;
    click.edit = earthing ? marksEdit(ValueId::MimicEarthingNo, ValueId::MimicEarthingSi, item)
                          : marksEdit(ValueId::MimicDiagram1, ValueId::MimicDiagram2, item);
    // Switching the other item off empties the rows that depended on it, once the user agrees.
    if (!marks[1 - item]) return click;
    const MimicTexts& texts = textsOf(doc.variant());
    // Picking earthing "SI" switches "NO" off with no question and no emptied rows; it falls
    // through both branches.
    if (earthing && item == 0) {
        click.question = question("¿Se borrarán las ecuaciones de los seccionadores habilitados,\ndesea continuar?");
        emptyRows(*click.edit, doc, kEmptiedByEarthingNo);
    } else if (!earthing) {
        click.question = question(item == 0 ? texts.askToDiagram1 : texts.askToDiagram2);
        emptyRows(*click.edit, doc, item == 0 ? kEmptiedByDiagram1 : texts.emptiedByDiagram2);
    }
    return click;
}

std::optional<Message> mimicRowRefusal(const ConfigDocument& doc, int position) {
    const MimicOptions& m = doc.mimicOptions;
    // Rows 2-3 are locked by "Mimico 2"; rows 4-5 by earthing "NO"; rows 6-8 by "Mimico 1" first
    // and then by "NO", so the diagram message wins when both apply.
    if ((position == 2 || position == 3) && m.diagram2) return refusal("Carro no habilitado");
    if ((position == 4 || position == 5) && m.earthingNo) return refusal("Seccionador no habilitado");
    if (position >= 6 && position <= 8) {
        if (m.diagram1) return refusal(textsOf(doc.variant()).busBarRefusal);
        if (m.earthingNo) return refusal("Seccionador no habilitado");
    }
    return std::nullopt;
}

} // namespace dorva
