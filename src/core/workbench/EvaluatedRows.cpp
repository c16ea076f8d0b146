#include "core/workbench/EvaluatedRows.h"

#include "core/document/Identifiers.h"
#include "core/logic/EquationOwners.h"
#include "core/logic/PickValidators.h"
#include "core/text/Lines.h"

namespace dorva {
namespace {

class RowCollector {
public:
    explicit RowCollector(const ConfigDocument& doc) : doc_(doc) {}

    EquationRow& add(std::string page, std::string id, int equation, std::string text) {
        EquationRow row{std::move(page), std::move(id), equation, std::move(text), {}, {}};
        row.tree = parseEquationTree(doc_, row.text);
        rows_.push_back(std::move(row));
        return rows_.back();
    }
    void table(const char* page, const Table& table, std::size_t textColumn, int (Variant::*equationOf)(int) const) {
        for (std::size_t r = 0; r < table.size(); ++r)
            add(page, table.rows[r].key, (doc_.variant().*equationOf)(static_cast<int>(r)), table.rows[r].field(textColumn));
    }
    std::vector<EquationRow> take() { return std::move(rows_); }

private:
    const ConfigDocument& doc_;
    std::vector<EquationRow> rows_;
};

RecordEdge edgeOf(const Row& row) {
    const std::string& text = row.field(col::record::edgeText);
    if (text == kRecordEdges[1]) return RecordEdge::Falling;
    if (text == kRecordEdges[2]) return RecordEdge::Both;
    return RecordEdge::Rising;
}

} // namespace

std::vector<EquationRow> equationRows(const ConfigDocument& doc) {
    const Variant& v = doc.variant();
    RowCollector rows(doc);
    rows.table("Señalización\\Leds", doc.leds, col::led::text, &Variant::ledEquation);
    rows.table("Señalización\\Mimico", doc.mimic, col::mimic::text, &Variant::mimicEquation);
    for (const Row& row : doc.powerOutputs.rows)
        rows.add("Salidas Potencia\\Ecuaciones y Mandos", row.key, powerOutputEquationOf(v, row.key),
                 row.field(col::powerOutput::text));
    for (const Row& row : doc.digitalOutputs.rows)
        rows.add("Ent/Sal Digitales\\Salidas", row.key, digitalOutputEquationOf(v, row.key),
                 row.field(col::digitalOutput::text));
    for (std::size_t g = 0; g < doc.remoteOutputTypes.size(); ++g) {
        const std::string& type = doc.remoteOutputTypes.rows[g].field(col::remoteOutput::type);
        if (type.empty() || type.front() != 'N') continue;
        const int group = static_cast<int>(g);
        const auto& entries = doc.remoteOutputAssociations(RemoteKind::Level, group);
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const std::string text = decodeEquation(v, entries[e].value, {});
            if (v.levelOutputIsEquation)
                rows.add("Ent/Sal Remotas\\Salidas", remoteOutputKey(group), v.remoteOutputEquation(group), text);
            else
                rows.add("Ent/Sal Remotas\\Salidas", remoteOutputVariableKey(group, static_cast<int>(e)), -1, text);
        }
    }
    rows.table("Administración de eventos\\Advertencias", doc.warnings, col::warning::text, &Variant::warningEquation);
    rows.table("Administración de eventos\\Mensajes", doc.messages, col::message::text, &Variant::messageEquation);
    for (std::size_t r = 0; r < doc.records.size(); ++r) {
        const Row& source = doc.records.rows[r];
        EquationRow& row = rows.add("Administración de eventos\\Registros", source.key,
                                    v.recordEquation(static_cast<int>(r)), source.field(col::record::text));
        RecordTrigger trigger{edgeOf(source), std::nullopt, std::string(trimBlanks(source.field(col::record::display)))};
        const CommandPick command = readCommand(doc, source.field(col::record::commandText));
        if (command.result == kPickRead && command.command)
            trigger.command = Token{kTokenRemoteInput, command.command->first, command.command->second};
        row.record = std::move(trigger);
    }
    for (std::size_t r = 0; r < doc.opening.equations.size(); ++r)
        rows.add("Supervisión\\Maniobras", "Apertura." + doc.opening.equations.rows[r].key,
                 v.openingManoeuvreEquation(static_cast<int>(r)), doc.opening.equations.rows[r].field(col::manoeuvre::text));
    for (std::size_t r = 0; r < doc.closing.equations.size(); ++r)
        rows.add("Supervisión\\Maniobras", "Cierre." + doc.closing.equations.rows[r].key,
                 v.closingManoeuvreEquation(static_cast<int>(r)), doc.closing.equations.rows[r].field(col::manoeuvre::text));
    return rows.take();
}

} // namespace dorva
