#include "core/comm/ReceivedReplyCheck.h"

#include "core/document/ConfigDocument.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/GroupKeys.h"
#include "core/fileformat/GroupNames.h"
#include "core/records/RecordLineCheck.h"
#include "core/records/RecordRow.h"
#include "core/records/RecordsFile.h"
#include "core/text/Cp1252.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <vector>

namespace dorva {
namespace {

// The mimic option whose absence marks a text of an older program.
constexpr std::string_view kDiagramKey = "Unifilar";

bool isHeaderLine(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

// The unit writes the printable characters of Windows-1252 that are also Latin-1 (its Spanish
// letters among them); control characters and the rest are the line's doing.
bool isUnitText(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto cp = readCodePoint(text, pos);
        if (!cp || *cp < 32 || (*cp > 126 && *cp < 160) || *cp > 255) return false;
    }
    return true;
}

// "Name=value" as the unit writes its own lines: a name, then anything, all in its characters.
std::optional<std::string> unitLineFault(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) return "no tiene la forma nombre=valor";
    if (!isUnitText(line)) return "tiene un carácter que el equipo no escribe";
    return std::nullopt;
}

// What the earliest failing line is, whichever order the failures were found in.
class FirstDamage {
public:
    explicit FirstDamage(ReplyKind kind) : kind_(kind) {}
    void at(std::size_t line, std::string reason) {
        if (!damage_ || (line != 0 && (damage_->line == 0 || line < damage_->line)))
            damage_ = ReplyDamage{kind_, line, std::move(reason)};
    }
    const std::optional<ReplyDamage>& damage() const { return damage_; }

private:
    ReplyKind kind_;
    std::optional<ReplyDamage> damage_;
};

// One group as the writer writes it, with what the reply held of it.
struct GroupReading {
    std::string header;
    std::vector<std::string> keys;
    std::vector<std::optional<ValueShape>> shapes; // none: any line the unit writes
    bool found = false;
    std::size_t end = 0; // the line that ended it
    std::vector<bool> seen;
};

// The device groups a new document of the program writes, key by key with each value's shape, and
// the unit's system information.
std::vector<GroupReading> expectedGroups(const Variant& variant) {
    LineShapes shapes;
    const Lines lines = writeConfiguration(ConfigDocument(variant, '.'), true, &shapes);
    std::vector<GroupReading> groups;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isHeaderLine(lines[i]))
            groups.push_back(GroupReading{lines[i], {}, {}});
        else if (!lines[i].empty()) {
            groups.back().keys.push_back(lines[i].substr(0, lines[i].find('=')));
            groups.back().shapes.push_back(shapes[i]);
        }
    }
    GroupReading information{group::kSystemInformation, {}, {}};
    for (const char* key : keys::kSystemInformation)
        information.keys.emplace_back(key);
    information.shapes.resize(information.keys.size());
    groups.push_back(std::move(information));
    for (GroupReading& g : groups)
        g.seen.assign(g.keys.size(), false);
    return groups;
}

class ConfigurationCheck {
public:
    ConfigurationCheck(const Variant& variant, Lines lines)
        : variant_(variant), lines_(std::move(lines)), groups_(expectedGroups(variant)), damage_(ReplyKind::Configuration) {}

    std::optional<ReplyDamage> run() {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            readLine(i + 1, lines_[i]);
        if (current_) damage_.at(lines_.size(), "el grupo '" + current_->header + "' no termina con una línea vacía");
        for (const GroupReading& g : groups_)
            checkKeys(g);
        return damage_.damage();
    }

private:
    void readLine(std::size_t number, const std::string& line) {
        if (line.empty()) {
            if (!current_)
                damage_.at(number, "línea vacía fuera de un grupo");
            else
                current_->end = number;
            current_ = nullptr;
        } else if (isHeaderLine(line)) {
            if (current_) damage_.at(number, "el grupo '" + current_->header + "' no termina con una línea vacía");
            startGroup(number, line);
        } else if (!current_) {
            damage_.at(number, "línea fuera de un grupo");
        } else {
            readKey(number, line);
        }
    }

    void startGroup(std::size_t number, const std::string& header) {
        const auto it =
            std::find_if(groups_.begin(), groups_.end(), [&](const GroupReading& g) { return g.header == header; });
        current_ = nullptr;
        if (it == groups_.end()) return damage_.at(number, "grupo desconocido '" + header + "'");
        if (it->found) return damage_.at(number, "el grupo '" + header + "' está repetido");
        it->found = true;
        current_ = &*it;
    }

    void readKey(std::size_t number, const std::string& line) {
        GroupReading& g = *current_;
        const auto equals = line.find('=');
        if (equals == std::string::npos) return damage_.at(number, "línea sin '=' en el grupo '" + g.header + "'");
        const std::string key = line.substr(0, equals);
        const auto it = std::find(g.keys.begin(), g.keys.end(), key);
        if (it == g.keys.end())
            return damage_.at(number, "clave desconocida '" + key + "' en el grupo '" + g.header + "'");
        const auto k = static_cast<std::size_t>(it - g.keys.begin());
        if (g.seen[k]) return damage_.at(number, "la clave '" + key + "' está repetida en el grupo '" + g.header + "'");
        g.seen[k] = true;
        const std::string_view value = std::string_view(line).substr(equals + 1);
        const auto fault = g.shapes[k] ? valueFault(variant_, *g.shapes[k], value) : unitLineFault(line);
        if (fault) damage_.at(number, "el valor de la clave '" + key + "' del grupo '" + g.header + "' " + *fault);
    }

    const GroupReading* groupOf(const char* header) const {
        const auto it =
            std::find_if(groups_.begin(), groups_.end(), [&](const GroupReading& g) { return g.header == header; });
        return it == groups_.end() ? nullptr : &*it;
    }
    bool holds(const char* header, std::string_view key) const {
        const GroupReading* g = groupOf(header);
        if (!g) return false;
        const auto it = std::find(g->keys.begin(), g->keys.end(), key);
        return it != g->keys.end() && g->seen[static_cast<std::size_t>(it - g->keys.begin())];
    }

    // Whether a key the group lacks is one the reader takes from an older file without it.
    bool olderFileMayLack(const GroupReading& g, std::size_t k) const {
        // Record groups are read up to their number of keys: only the last ones may be missing.
        for (const char* records :
             {group::kRecordEquations, group::kRecordCommands, group::kRecordTexts, group::kRecordModes})
            if (g.header == records)
                return std::find(g.seen.begin() + static_cast<long>(k), g.seen.end(), true) == g.seen.end();
        // Without a diagram choice the three bus-disconnector equations are not read.
        if (g.header == group::kMimicOptions) return g.keys[k] == kDiagramKey;
        if (g.header == group::kMimicEquations)
            return k >= kFirstBusBarMimicRow && !holds(group::kMimicOptions, kDiagramKey);
        return false;
    }

    void checkKeys(const GroupReading& g) {
        if (!g.found) {
            // A reply without the unit's system information is stored with its first line as the access group.
            if (g.header != group::kSystemInformation) damage_.at(0, "falta el grupo '" + g.header + "'");
            return;
        }
        for (std::size_t k = 0; k < g.keys.size(); ++k)
            if (!g.seen[k] && !olderFileMayLack(g, k))
                return damage_.at(g.end != 0 ? g.end : lines_.size(),
                                  "falta la clave '" + g.keys[k] + "' en el grupo '" + g.header + "'");
    }

    const Variant& variant_;
    const Lines lines_;
    std::vector<GroupReading> groups_;
    GroupReading* current_ = nullptr;
    FirstDamage damage_;
};

std::optional<ReplyDamage> recordsDamage(std::string_view text) {
    FirstDamage damage(ReplyKind::Records);
    // The reply must open in the viewer as it is.
    readRecordsFile(text, {}, [&damage](const Message& m) { damage.at(0, m.text); });
    if (damage.damage()) return damage.damage();
    // Then its own lines, the system information's and the records, must each read.
    std::string record;
    forEachGroupLine(text, [&](std::size_t number, std::string_view line, bool isRecord) {
        if (!isRecord) {
            if (const auto fault = unitLineFault(line)) damage.at(number, "la línea " + *fault);
            return;
        }
        record.clear();
        appendWithoutUnderscores(record, line);
        if (const auto fault = recordLineFault(record)) damage.at(number, "el registro " + *fault);
    });
    return damage.damage();
}

std::optional<ReplyDamage> stateDamage(const Lines& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (const auto fault = unitLineFault(lines[i]))
            return ReplyDamage{ReplyKind::State, i + 1, "la línea " + *fault};
    return std::nullopt;
}

} // namespace

std::optional<ReplyDamage> firstDamagedLine(ReplyKind kind, const Variant& variant, std::string_view reply) {
    const std::string text = cp1252ToUtf8(reply);
    switch (kind) {
    case ReplyKind::Configuration:
        return ConfigurationCheck(variant, splitLines(text)).run();
    case ReplyKind::Records:
        return recordsDamage(text);
    case ReplyKind::State:
        return stateDamage(splitLines(text));
    case ReplyKind::Access:
        break;
    }
    return std::nullopt;
}

Message damagedReplyMessage(const ReplyDamage& damage) {
    const char* subject = damage.kind == ReplyKind::Records ? "Los registros recibidos están dañados"
                          : damage.kind == ReplyKind::State ? "El estado recibido está dañado"
                                                            : "La configuración recibida está dañada";
    const std::string where = damage.line == 0 ? "" : "Línea " + std::to_string(damage.line) + ": ";
    return Message{std::string(subject) + "\n" + where + damage.reason + "\nNo se guardó ningún dato", kTitleError,
                   MessageIcon::Error};
}

std::string damagedReplyStatus(const ReplyDamage& damage) {
    return damage.line == 0 ? "Recepción descartada: respuesta incompleta"
                            : "Recepción descartada: línea " + std::to_string(damage.line) + " dañada";
}

} // namespace dorva
