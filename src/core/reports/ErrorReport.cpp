/*
 * Collects one text line for each item in error across the configuration's tables, remote output
 * associations and manoeuvre contacts, then writes those lines under a title into a report
 * document. Table rows are tested by their icon, while remote associations and contacts are tested
 * by their stored text state. The order of the calls in buildErrorReport sets the order of the
 * lines. errorFree is true exactly when no line was produced.
 */
#include "core/reports/ErrorReport.h"

#include "core/document/Identifiers.h"
#include "core/logic/Supervision.h"

namespace dorva {
namespace {

// Association and contact states are held as text, so they are compared with the decimal text of
// kStateError rather than with the number.
const std::string kError = std::to_string(kStateError);

// One line per row whose state icon says error: prefix, tab, blank, identifier.
void rowLines(std::vector<std::string>& lines, const std::string& prefix, const Table& table) {
    for (const Row& row : table.rows)
        if (row.icon == kStateError) lines.push_back(prefix + "\t " + row.key);
}

// Remote outputs of one type, by the stored state of each variable's association.
void remoteOutputLines(const ConfigDocument& doc, std::vector<std::string>& lines, int typeIcon, RemoteKind kind,
                       const char* prefix) {
    const auto& types = doc.remoteOutputTypes.rows;
    for (std::size_t g = 0; g < types.size(); ++g) {
        // Only groups whose type row carries this type's icon are checked. g is also the group
        // index used both for the lookup and for the variable's key.
        if (types[g].icon != typeIcon) continue;
        const int group = static_cast<int>(g);
        const auto& entries = doc.remoteOutputAssociations(kind, group);
        for (std::size_t v = 0; v < entries.size(); ++v)
            if (entries[v].state == kError)
                lines.push_back(std::string(prefix) + "\t " + types[g].key + "\t" +
                                remoteOutputVariableKey(group, static_cast<int>(v)));
    }
}

} // namespace

ErrorReport buildErrorReport(const ConfigDocument& doc) {
    ErrorReport result;
    auto& lines = result.lines;
    const auto rows = [&lines](const std::string& prefix, const Table& table) { rowLines(lines, prefix, table); };
    const auto line = [&lines](bool inError, const char* text) {
        if (inError) lines.emplace_back(text);
    };
    rows("Error: Señalización\\Leds\\", doc.leds);
    rows("Error: Señalización\\Anunciador\\", doc.annunciator);
    rows("Error: Señalización\\" + std::string(doc.variant().mimicSectionName) + "\\", doc.mimic);
    rows("Error: Señalización\\Medición\\", doc.measurement);
    // Power output rows count only while a Knp23 board is fitted.
    if (doc.boards.any(BoardKind::Knp23)) rows("Error: Salidas de Potencia\\Ecuaciones y Mandos\\", doc.powerOutputs);
    rows("Error: Entradas y Salidas Digitales\\Salidas\\", doc.digitalOutputs);
    rows("Error: Entradas y Salidas Analógicas\\Salidas\\", doc.analogOutputs);
    remoteOutputLines(doc, lines, kStateRemoteLevel, RemoteKind::Level, "Error: Entradas y Salidas Remotas\\Salidas\\Nivel");
    remoteOutputLines(doc, lines, kStateRemoteCommand, RemoteKind::Command,
                      "Error: Entradas y Salidas Remotas\\Salidas\\Mando");
    remoteOutputLines(doc, lines, kStateRemoteAnalog, RemoteKind::Analog,
                      "Error: Entradas y Salidas Remotas\\Salidas\\Analogica");
    rows("Error: Administración de Eventos\\Advertencias\\", doc.warnings);
    rows("Error: Administración de Eventos\\Mensajes\\", doc.messages);
    rows("Error: Administración de Eventos\\Registros\\", doc.records);
    rows("Error: Supervisión\\Maniobras\\Apertura\\", doc.opening.equations);
    line(doc.opening.contactState == kError, "Error: Supervisión\\Maniobras\\Apertura\\CtoEnt");
    rows("Error: Supervisión\\Maniobras\\Cierre\\", doc.closing.equations);
    line(doc.closing.contactState == kError, "Error: Supervisión\\Maniobras\\Cierre\\CtoEnt");
    rows("Error: Supervisión\\Bobina\\", doc.coilInputs);
    rows("Error: Control de Acceso\\Claves\\", doc.users);

    // The title is followed by a blank line. The stored lines have no line end, so each gets
    // "\r\n" when it is written.
    result.report.write(ReportStyle::Title, std::string(kErrorReportTitle) + "\r\n\r\n");
    for (const auto& line : lines) result.report.write(ReportStyle::Plain, line + "\r\n");
    result.errorFree = lines.empty();
    return result;
}

} // namespace dorva
