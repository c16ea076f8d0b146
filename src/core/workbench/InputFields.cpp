/*
 * Builds the list of every field that names inputs, in page order, so the cross-reference and the
 * equation review walk the same sequence. FieldList keeps the document and appends one InputField
 * per row or pick. rows() takes any column, and equations() takes a table's equation column. The
 * remote associations and the timing contacts are added by free functions that work on the same
 * list. identifiersOf then breaks one field's text into the identifiers it names.
 */
#include "core/workbench/InputFields.h"

#include "core/document/Identifiers.h"
#include "core/editing/RemoteEdits.h"
#include "core/logic/EquationOwners.h"
#include "core/logic/EquationParser.h"
#include "core/logic/PickCodes.h"
#include "core/logic/TokenTable.h"
#include "core/text/Lines.h"

namespace dorva {
namespace {

class FieldList {
public:
    explicit FieldList(const ConfigDocument& doc) : doc_(doc) {}

    // One field per row of `table`, column `column`; an equation when the row has a number.
    void rows(TableId table, int column, FieldKind kind) {
        const Table& rows = tableOf(doc_, table);
        // Unlike the evaluated rows, the place keeps only the page's section, not its full path.
        const std::string page(pageOf(table).section);
        for (std::size_t p = 0; p < rows.size(); ++p) {
            const Row& row = rows.rows[p];
            const int position = static_cast<int>(p);
            const int equation =
                kind == FieldKind::Equation ? equationOfRow(doc_.variant(), table, position, row.key) : -1;
            add({PlaceKind::TableRow, table, position, 0, page, rowName(table, row.key), equation}, kind,
                row.field(static_cast<std::size_t>(column)));
        }
    }
    void equations(TableId table) { rows(table, pageOf(table).equationColumn, FieldKind::Equation); }
    void add(RowPlace place, FieldKind kind, std::string text) {
        fields.push_back({std::move(place), kind, std::move(text)});
    }

    std::vector<InputField> fields;

private:
    const ConfigDocument& doc_;
};

void addRemoteAssociations(FieldList& list, const ConfigDocument& doc) {
    const Variant& variant = doc.variant();
    // Decoding only shows what a code names; the checker judges the codes.
    const MessageSink quiet = [](const Message&) {};
    for (std::size_t g = 0; g < doc.remoteOutputTypes.size(); ++g) {
        const auto kind = remoteKindOf(doc.remoteOutputTypes.rows[g].field(col::remoteOutput::type));
        // Types that remoteKindOf does not recognise add no fields.
        if (!kind) continue;
        const int group = static_cast<int>(g);
        const auto& entries = doc.remoteOutputAssociations(*kind, group);
        for (std::size_t v = 0; v < entries.size(); ++v) {
            const int variable = static_cast<int>(v);
            // Only a level association in a variant whose level outputs are equations counts as an
            // equation. Analog entries are analog inputs, and every other association is a single
            // input.
            const bool equation = *kind == RemoteKind::Level && variant.levelOutputIsEquation;
            const FieldKind fieldKind = *kind == RemoteKind::Analog ? FieldKind::AnalogInput
                                        : equation                  ? FieldKind::Equation
                                                                    : FieldKind::Input;
            // The first generation's groups hold several variables, each a row of its own.
            const std::string row = variant.remoteLevelVariables > 1 ? remoteOutputVariableKey(group, variable)
                                                                      : remoteOutputKey(group);
            // Analog codes decode as one input code, and the rest decode as equation text, which
            // also shows a single-input pick.
            const std::string text = *kind == RemoteKind::Analog ? decodeInputCode(variant, entries[v].value, quiet)
                                                                 : decodeEquation(variant, entries[v].value, quiet);
            // The group goes in position and the entry index in variable, which is what a window
            // needs to find the association.
            list.add({PlaceKind::RemoteAssociation, TableId::RemoteOutputTypes, group, variable,
                      std::string(pageOf(TableId::RemoteOutputTypes).section), row,
                      equation ? variant.remoteOutputEquation(group) : -1},
                     fieldKind, text);
        }
    }
}

// A side has one contact, so the field always sits at position 0 with no equation number.
void addTimingContact(FieldList& list, const ManoeuvreOptions& side, TableId table) {
    list.add(
        {PlaceKind::TimingContact, table, 0, 0, std::string(pageOf(table).section), rowName(table, "Contacto"), -1},
        FieldKind::Input, side.contactText);
}

} // namespace

// The call order is the page order. PowerOutputs and Records each appear twice: their equation
// column comes first, then their command column.
std::vector<InputField> inputFields(const ConfigDocument& doc) {
    FieldList list(doc);
    list.equations(TableId::Leds);
    list.rows(TableId::Annunciator, col::annunciator::text, FieldKind::Input);
    list.equations(TableId::Mimic);
    list.rows(TableId::Measurement, col::measurement::text, FieldKind::AnalogInput);
    list.equations(TableId::PowerOutputs);
    list.rows(TableId::PowerOutputs, col::powerOutput::commandText, FieldKind::Commands);
    list.equations(TableId::DigitalOutputs);
    addRemoteAssociations(list, doc);
    list.equations(TableId::Warnings);
    list.equations(TableId::Messages);
    list.equations(TableId::Records);
    list.rows(TableId::Records, col::record::commandText, FieldKind::Commands);
    list.equations(TableId::OpeningManoeuvres);
    addTimingContact(list, doc.opening, TableId::OpeningManoeuvres);
    list.equations(TableId::ClosingManoeuvres);
    addTimingContact(list, doc.closing, TableId::ClosingManoeuvres);
    list.rows(TableId::CoilInputs, col::coil::text, FieldKind::Input);
    // The list is not used after this, so its fields are moved out rather than copied.
    return std::move(list.fields);
}

std::string operandName(const Variant& variant, const Token& token) {
    std::string name = tokenText(variant, token);
    // Only one trailing blank is dropped; a name with no trailing blank is returned as written.
    if (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::vector<std::string> identifiersOf(const Variant& variant, const InputField& field) {
    std::vector<std::string> names;
    // An analog field is not split into tokens: its trimmed text is one identifier, and a blank
    // text gives none.
    if (field.kind == FieldKind::AnalogInput) {
        const std::string_view name = trimBlanks(field.text);
        if (!name.empty()) names.emplace_back(name);
        return names;
    }
    for (const Token& token : readTokens(variant, field.text)) {
        if (!isOperand(token)) continue;
        std::string name = operandName(variant, token);
        // V and F read as operands, so they are dropped by name; repeats of any other identifier
        // are kept.
        if (name == "V" || name == "F") continue;
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace dorva
