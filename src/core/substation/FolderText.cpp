/*
 * Turns a FolderReport into three texts: tab-separated lines, a JSON document and a Graphviz
 * digraph. Every name and value taken from the report passes through shownText before any
 * separator, quote or escape is added, and only quotes and backslashes are escaped after that.
 * Links refer to their unit and input by index (check.unit, check.input), and the consumed flags
 * are indexed by unit and output, so these vectors in the report must stay parallel. In the graph,
 * unit nodes are named by their index ("u3"), and "m" nodes stand for linked files that no unit
 * can serve.
 */
#include "core/substation/FolderText.h"

#include "core/text/Utf8.h"

#include <map>

namespace dorva {
namespace {

// Each field passes through shownText before the tab goes between fields. For example, {"a","b"}
// gives "a\tb", and an empty list gives an empty line.
std::string joinTabs(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "\t" : "") + shownText(fields[i]);
    return line;
}

// Only the quote and the backslash are escaped here; every other character is written as shownText
// leaves it. For example, a"b becomes "a\"b".
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : shownText(text)) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Calls item on each element and joins the results with commas; an empty vector gives "[]".
template <typename T, typename F> std::string jsonArray(const std::vector<T>& items, F item) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + item(items[i]);
    return out + "]";
}

// A value outside the three cases gives an empty type name.
const char* typeName(RemoteKind kind) {
    switch (kind) {
    case RemoteKind::Level: return "Nivel";
    case RemoteKind::Command: return "Mando";
    case RemoteKind::Analog: return "Analogica";
    }
    return "";
}

// An unreadable unit gets only its file and problem. For a unit that was read, consumed[u][o] must
// exist for every output o of unit u.
std::string unitJson(const FolderReport& report, std::size_t u) {
    const UnitFile& unit = report.units[u];
    std::string out = "{\"file\":" + jsonString(unit.file);
    if (!unit.read()) return out + ",\"problem\":" + jsonString(unit.problem) + "}";
    out += ",\"location\":" + jsonString(unit.location) + ",\"generation\":" + std::to_string(unit.generation) +
           ",\"errors\":" + std::to_string(unit.errors) + ",\"outputs\":[";
    for (std::size_t o = 0; o < unit.outputs.size(); ++o)
        out += std::string(o ? "," : "") + "{\"output\":" + jsonString(unit.outputs[o].output) +
               ",\"type\":" + jsonString(typeName(unit.outputs[o].kind)) +
               ",\"consumed\":" + (report.consumed[u][o] ? "true" : "false") + "}";
    return out + "]}";
}

// The statuses keep the order the check holds them in; staleVariable is written only when it is
// set.
std::string linkJson(const FolderReport& report, const LinkCheck& check) {
    const UnitFile& unit = report.units[check.unit];
    const InputLink& in = unit.inputs[check.input];
    std::string out = "{\"file\":" + jsonString(unit.file) + ",\"input\":" + jsonString(in.input) +
                      ",\"type\":" + jsonString(in.link.type) + ",\"origin\":" + jsonString(in.link.origin) +
                      ",\"location\":" + jsonString(in.link.location) +
                      ",\"linkedFile\":" + jsonString(in.link.file) + ",\"statuses\":" +
                      jsonArray(check.statuses, [](LinkStatus s) { return jsonString(linkStatusName(s)); });
    if (!check.staleVariable.empty()) out += ",\"staleVariable\":" + jsonString(check.staleVariable);
    return out + "}";
}

// A quoted label of one or more lines.
std::string dotString(std::initializer_list<std::string_view> lines) {
    // Lines are joined with the two characters backslash and n, which Graphviz reads as a line
    // break inside a label. Each line is escaped on its own after shownText.
    std::string out = "\"";
    bool first = true;
    for (const std::string_view line : lines) {
        if (!first) out += "\\n";
        first = false;
        for (const char c : shownText(line)) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

std::vector<std::string> folderLines(const FolderReport& report) {
    std::vector<std::string> lines;
    for (const UnitFile& unit : report.units)
        lines.push_back(unit.read() ? joinTabs({"unidad", unit.file, unit.location, std::to_string(unit.generation),
                                                std::to_string(unit.errors)})
                                    : joinTabs({"ilegible", unit.file, unit.problem}));
    for (const LinkCheck& check : report.links) {
        // Links that pass write no row here, while folderJson still lists them.
        if (check.ok()) continue;
        const UnitFile& unit = report.units[check.unit];
        const InputLink& in = unit.inputs[check.input];
        // One row per status, so a link with two failing statuses gives two rows with the same
        // file and input.
        for (const LinkStatus status : check.statuses) {
            std::vector<std::string> fields{"vinculo",          unit.file,       in.input,      linkStatusName(status),
                                            in.link.origin,     in.link.location, in.link.file};
            // Only the stale-description row carries this extra field, so it has eight fields and
            // the other link rows seven.
            if (status == LinkStatus::StaleDescription) fields.push_back(check.staleVariable);
            lines.push_back(joinTabs(fields));
        }
    }
    for (const RepeatedLocation& repeated : report.repeatedLocations) {
        std::vector<std::string> fields{"location-repetida", repeated.location};
        // The files follow the location as separate fields, so the row's length grows with the
        // number of files that share the location.
        fields.insert(fields.end(), repeated.files.begin(), repeated.files.end());
        lines.push_back(joinTabs(fields));
    }
    const FolderSummary& s = report.summary;
    lines.push_back(joinTabs({"resumen", std::to_string(s.units), std::to_string(s.unitsWithErrors),
                              std::to_string(s.links), std::to_string(s.linksNotOk),
                              std::to_string(s.repeatedLocations)}));
    return lines;
}

std::string folderJson(const FolderReport& report) {
    std::string out = "{\"units\":[";
    // Built by hand rather than through jsonArray because unitJson needs the index u to reach the
    // consumed flags.
    for (std::size_t u = 0; u < report.units.size(); ++u) out += (u ? "," : "") + unitJson(report, u);
    // Every link is written, passing ones included.
    out += "],\"links\":" + jsonArray(report.links, [&](const LinkCheck& l) { return linkJson(report, l); });
    out += ",\"repeatedLocations\":" + jsonArray(report.repeatedLocations, [](const RepeatedLocation& r) {
               return "{\"location\":" + jsonString(r.location) +
                      ",\"files\":" + jsonArray(r.files, [](const std::string& f) { return jsonString(f); }) + "}";
           });
    const FolderSummary& s = report.summary;
    out += ",\"summary\":{\"units\":" + std::to_string(s.units) + ",\"unitsWithErrors\":" +
           std::to_string(s.unitsWithErrors) + ",\"links\":" + std::to_string(s.links) +
           ",\"linksNotOk\":" + std::to_string(s.linksNotOk) +
           ",\"repeatedLocations\":" + std::to_string(s.repeatedLocations) + "}}";
    return out;
}

std::string folderDot(const FolderReport& report) {
    std::string out = "digraph subestacion {\n  rankdir=LR;\n  node [shape=box, fontname=\"Sans\"];\n"
                      "  edge [fontname=\"Sans\", fontsize=10];\n";
    // Maps a file name, compared exactly and not case-blind, to its node id. When two units share
    // a name, emplace keeps the first.
    std::map<std::string, std::string> nodeOf;
    for (std::size_t u = 0; u < report.units.size(); ++u) {
        const UnitFile& unit = report.units[u];
        const std::string id = "u" + std::to_string(u);
        // Only what a link may name is a target: a unit's ".qx2" that reads.
        if (unit.read() && !unit.readBack) nodeOf.emplace(unit.file, id);
        // A unit is drawn red when it could not be read or its check found errors; a unit that was
        // not read is labelled only with its file name.
        out += "  " + id + " [label=" + (unit.read() ? dotString({unit.location, unit.file}) : dotString({unit.file})) +
               (unit.read() && unit.errors == 0 ? "" : ", color=red") + "];\n";
    }
    int missing = 0;
    for (const LinkCheck& check : report.links) {
        const UnitFile& unit = report.units[check.unit];
        const InputLink& in = unit.inputs[check.input];
        // Only the first status is looked at here; a link whose first status is Unlinked draws no
        // edge.
        if (check.statuses.front() == LinkStatus::Unlinked) continue;
        auto from = nodeOf.find(in.link.file);
        // A linked file with no target node gets one dashed red box, numbered m0, m1 and so on. It
        // is stored in nodeOf, so later links to the same name reuse that box.
        if (from == nodeOf.end()) {
            const std::string id = "m" + std::to_string(missing++);
            out += "  " + id + " [label=" + dotString({in.link.file}) + ", style=dashed, color=red];\n";
            from = nodeOf.insert_or_assign(in.link.file, id).first;
        }
        // The edge runs from the linked file's node to the linking unit's node "u" plus its index,
        // labelled origin → input; a failing check makes it red and dashed.
        out += "  " + from->second + " -> u" + std::to_string(check.unit) +
               " [label=" + dotString({in.link.origin + " → " + in.input}) +
               (check.ok() ? "" : ", color=red, style=dashed, fontcolor=red") + "];\n";
    }
    return out + "}\n";
}

} // namespace dorva
