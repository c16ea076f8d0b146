/*
 * Writes the remote inputs and remote outputs sections of the report through one routine,
 * writeRemote, which a RemoteLayout drives with texts, tab stops and callbacks. For each of the
 * three remote types, in kTypes order, writeRemote scans the type table for groups with that
 * type's icon. It writes each group's line and its variables, and deletes blocks that end up
 * empty. writeRemoteInputs fills the layout with input aliases, and writeRemoteOutputs with
 * associations decoded into readable text.
 */
#include "core/reports/RemoteSections.h"

#include "core/document/Identifiers.h"
#include "core/logic/EquationCode.h"
#include "core/logic/PickCodes.h"
#include "core/logic/Supervision.h"

#include <array>
#include <functional>
#include <string>

namespace dorva {
namespace {

struct RemoteType {
    int icon;
    RemoteKind kind;
    const char* heading;
};

// Level, command, analog: the order of the report.
constexpr std::array<RemoteType, 3> kTypes{{
    {kStateRemoteLevel, RemoteKind::Level, "\r\nTipo Niveles\r\n\r\n"},
    {kStateRemoteCommand, RemoteKind::Command, "\r\nTipo Mandos\r\n\r\n"},
    {kStateRemoteAnalog, RemoteKind::Analog, "\r\nTipo Analógicas\r\n\r\n"},
}};

// The parts that differ between inputs and outputs. The callbacks give each group's line, each
// group's entries, each entry's shown value and each variable's key.
struct RemoteLayout {
    const char* sectionTitle;
    const char* innerHeader;
    std::vector<int> innerTabStops;
    bool blankAfterInner;
    std::function<std::string(const Row&)> groupLine;
    std::function<const std::vector<RemoteEntry>&(RemoteKind, int group)> entries;
    std::function<std::string(RemoteKind, const std::string& value)> valueText;
    std::function<std::string(int group, int variable)> variableKey;
};

void writeRemote(ReportDocument& report, const Table& types, const RemoteLayout& layout) {
    report.write(ReportStyle::SectionHeading, layout.sectionTitle);
    for (const RemoteType& type : kTypes) {
        report.openBlock();
        report.write(ReportStyle::Label, type.heading);
        bool anyGroup = false;
        // The row's index in the type table is its group number, used for entry lookup and for
        // keys.
        for (std::size_t g = 0; g < types.rows.size(); ++g) {
            const Row& row = types.rows[g];
            if (row.icon != type.icon) continue;
            anyGroup = true;
            const int group = static_cast<int>(g);
            // The group line uses its own tab stop before the inner block of variables opens.
            report.setTabStops({20});
            report.write(ReportStyle::Plain, layout.groupLine(row));
            report.openBlock();
            report.write(ReportStyle::Label, layout.innerHeader);
            bool anyVariable = false;
            const auto& entries = layout.entries(type.kind, group);
            for (std::size_t v = 0; v < entries.size(); ++v) {
                const RemoteEntry& entry = entries[v];
                const bool error = entry.state == "1";
                // Only entries whose state is "1" (shown in error) or "0" (plain) are listed. Any
                // other state leaves the variable out.
                if (!error && entry.state != "0") continue;
                anyVariable = true;
                report.write(error ? ReportStyle::Error : ReportStyle::Plain,
                             "\t\t" + layout.variableKey(group, static_cast<int>(v)) + "\t" +
                                 layout.valueText(type.kind, entry.value) +
                                 "\r\n");
            }
            if (layout.blankAfterInner) report.write(ReportStyle::Plain, "\r\n");
            // A group with no listed variable has its inner block deleted, while its group line
            // stays.
            if (anyVariable)
                report.keepBlock(layout.innerTabStops);
            else
                report.deleteBlock();
        }
        // Only the analog type gets an extra blank line after its groups.
        if (type.kind == RemoteKind::Analog) report.write(ReportStyle::Plain, "\r\n");
        // A type with no group of its icon loses its whole block, heading included.
        if (anyGroup)
            report.keepBlock();
        else
            report.deleteBlock();
    }
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

} // namespace

void writeRemoteInputs(ReportDocument& report, const ConfigDocument& doc) {
    using namespace col::remoteInput;
    writeRemote(report, doc.remoteInputTypes,
                RemoteLayout{
                    "Entradas Remotas\r\n",
                    "\t\tEntrada\tAlias\r\n",
                    {20, 85, 130, 190},
                    true,
                    [](const Row& row) {
                        // For example, key "3" with origin "1" gives: Grupo 3  ---  Grupo 1  ---
                        // "location"  ---  "file".
                        return "\tGrupo " + row.key + "  ---  Grupo " + row.field(origin) + "  ---  " +
                               quoted(row.field(location)) + "  ---  " + quoted(row.field(file)) + "\r\n";
                    },
                    [&doc](RemoteKind kind, int group) -> const std::vector<RemoteEntry>& {
                        return doc.remoteInputAliases(kind, group);
                    },
                    [](RemoteKind, const std::string& alias) { return alias; },
                    remoteInputVariableKey,
                });
}

void writeRemoteOutputs(ReportDocument& report, const ConfigDocument& doc) {
    // The stored codes were judged by the checker already; a malformed one just decodes short.
    const MessageSink quiet = [](const Message&) {};
    writeRemote(report, doc.remoteOutputTypes,
                RemoteLayout{
                    "Salidas Remotas\r\n",
                    "\t\tSalida\tAsociada a\r\n",
                    {20, 85, 125, 185},
                    false,
                    [](const Row& row) { return "\tGrupo " + row.key + "\r\n"; },
                    [&doc](RemoteKind kind, int group) -> const std::vector<RemoteEntry>& {
                        return doc.remoteOutputAssociations(kind, group);
                    },
                    [&doc, quiet](RemoteKind kind, const std::string& code) {
                        // Analog associations are decoded as input codes, while level and command
                        // associations are decoded as equations.
                        return kind == RemoteKind::Analog ? decodeInputCode(doc.variant(), code, quiet)
                                                          : decodeEquation(doc.variant(), code, quiet);
                    },
                    remoteOutputVariableKey,
                });
}

} // namespace dorva
