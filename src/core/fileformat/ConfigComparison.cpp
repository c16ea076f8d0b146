#include "core/fileformat/ConfigComparison.h"

#include "core/document/ConfigDocument.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/GroupNames.h"
#include "core/fileformat/GroupIndex.h"
#include "core/fileformat/OpenConfiguration.h"
#include "core/logic/EquationCode.h"
#include "core/logic/PickCodes.h"

#include <cctype>
#include <unordered_map>
#include <unordered_set>

namespace dorva {
namespace {

bool isHeaderAt(const TextLines& lines, std::size_t i) {
    const std::string_view line = lines[i];
    return line.size() >= 2 && line.front() == '[' && line.back() == ']' && (i == 0 || lines[i - 1].empty());
}

Lines headersOf(const TextLines& lines) {
    Lines headers;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (isHeaderAt(lines, i)) headers.emplace_back(lines[i]);
    return headers;
}

// The groups the writer produces for a program, in its order, and how many of them the unit receives.
struct FormatGroups {
    Lines headers;
    std::size_t deviceCount = 0;
};

const FormatGroups& formatGroups(const Variant& variant) {
    auto make = [](const Variant& v) {
        const ConfigDocument doc(v, '.');
        return FormatGroups{headersOf(writeConfiguration(doc, false)), headersOf(writeConfiguration(doc, true)).size()};
    };
    static const FormatGroups dorva2 = make(Variant::dorva2());
    static const FormatGroups dorva1 = make(Variant::dorva1());
    return variant.id == VariantId::Dorva1 ? dorva1 : dorva2;
}

// The groups to compare, in order; each header once (case ignored), so texts of many groups are
// compared in time in proportion to their size.
Lines comparedHeaders(const Variant& variant, const TextLines& first, const TextLines& second,
                      const CompareOptions& options) {
    const FormatGroups& format = formatGroups(variant);
    const auto end = options.allGroups ? format.headers.end()
                                       : format.headers.begin() + static_cast<std::ptrdiff_t>(format.deviceCount);
    Lines headers(format.headers.begin(), end);
    if (!options.allGroups) return headers;
    std::unordered_set<std::string> seen;
    for (const std::string& h : headers) seen.insert(foldCase(h));
    for (const TextLines* text : {&first, &second})
        for (std::string& h : headersOf(*text))
            if (seen.insert(foldCase(h)).second) headers.push_back(std::move(h));
    return headers;
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// The key lines of a group, each key once: the first line holding it counts, as for the reader.
class GroupValues {
public:
    GroupValues(const TextLines& lines, const GroupSpan& group) {
        if (!group.found) return;
        for (std::size_t i = group.header + 1; i < group.end; ++i) {
            const std::string_view line = lines[i];
            const auto eq = line.find('=');
            KeyValue kv{line.substr(0, eq), eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1)};
            if (byKey_.try_emplace(foldCase(kv.key), list_.size()).second) list_.push_back(kv);
        }
    }
    const std::vector<KeyValue>& list() const { return list_; }
    const KeyValue* find(std::string_view key) const {
        const auto it = byKey_.find(foldCase(key));
        return it == byKey_.end() ? nullptr : &list_[it->second];
    }

private:
    std::vector<KeyValue> list_;
    std::unordered_map<std::string, std::size_t> byKey_; // folded key -> its entry in list_
};

bool isSecret(std::string_view header, std::string_view key) {
    return equalsIgnoreCase(header, group::kUserKeys) ||
           (equalsIgnoreCase(header, group::kRemoteAccess) && equalsIgnoreCase(key, "Clave"));
}

// How many numbers each ";"-closed item of a stored code holds (2 for pairs, 3 for triples); 0 when
// the value is not made of such items alone.
std::size_t codeArity(std::string_view value) {
    if (value.empty() || value.back() != ';') return 0;
    std::size_t arity = 0;
    std::size_t start = 0;
    while (start < value.size()) {
        const auto end = value.find(';', start);
        const std::string_view item = value.substr(start, end - start);
        std::size_t numbers = 0;
        bool digitSeen = false;
        for (std::size_t i = 0; i < item.size(); ++i) {
            const char c = item[i];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                digitSeen = true;
            } else if (c == ',' && digitSeen) {
                ++numbers;
                digitSeen = false;
            } else if (!(c == '-' && !digitSeen && (i == 0 || item[i - 1] == ','))) {
                return 0;
            }
        }
        if (!digitSeen) return 0;
        ++numbers;
        if (arity != 0 && numbers != arity) return 0;
        arity = numbers;
        start = end + 1;
    }
    return arity == 2 || arity == 3 ? arity : 0;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The display text of an equation, input or command code; empty for any other value.
std::string decoded(const Variant& variant, std::string_view value) {
    const MessageSink quiet;
    std::string text;
    switch (codeArity(value)) {
    case 3:
        if (endsWith(value, kEmptyEquationCode)) text = decodeEquation(variant, value, quiet);
        break;
    case 2:
        if (endsWith(value, kEmptyInputCode))
            text = decodeInputCode(variant, value, quiet);
        else if (endsWith(value, variant.emptyCommandCode()))
            text = decodeCommandCode(variant, value, quiet);
        break;
    default:
        break;
    }
    return std::string(trimBlanks(text));
}

} // namespace

std::vector<ValueDifference> compareConfigurations(const Variant& variant, const TextLines& first, const TextLines& second,
                                                   const CompareOptions& options) {
    std::vector<ValueDifference> differences;
    const Lines headers = comparedHeaders(variant, first, second, options);
    std::vector<const char*> names;
    names.reserve(headers.size());
    for (const std::string& h : headers) names.push_back(h.c_str());
    const GroupIndex firstGroups(first, names), secondGroups(second, names);
    for (const std::string& header : headers) {
        const GroupSpan a = firstGroups.find(header);
        const GroupSpan b = secondGroups.find(header);
        if (!a.found && !b.found) continue;
        if (a.found != b.found) {
            ValueDifference d{.group = header};
            if (a.found) d.first = "";
            if (b.found) d.second = "";
            differences.push_back(std::move(d));
            continue;
        }
        const GroupValues aValues(first, a);
        const GroupValues bValues(second, b);
        auto compareKey = [&](std::string_view key) {
            const KeyValue* x = aValues.find(key);
            const KeyValue* y = bValues.find(key);
            if (x && y && x->value == y->value) return;
            ValueDifference d{.group = header, .key = std::string(key), .secret = isSecret(header, key)};
            if (x) d.first = std::string(x->value);
            if (y) d.second = std::string(y->value);
            if (!d.secret) {
                if (x) d.firstDecoded = decoded(variant, x->value);
                if (y) d.secondDecoded = decoded(variant, y->value);
            }
            differences.push_back(std::move(d));
        };
        for (const KeyValue& kv : aValues.list())
            compareKey(kv.key);
        for (const KeyValue& kv : bValues.list())
            if (!aValues.find(kv.key)) compareKey(kv.key);
    }
    return differences;
}

FileComparison compareConfigurationFiles(const Variant& variant, const std::string& firstPath,
                                         const std::string& secondPath, const CompareOptions& options) {
    FileComparison comparison;
    const OpenedFile a = loadConfigurationFile(variant, firstPath);
    const OpenedFile b = loadConfigurationFile(variant, secondPath);
    for (const auto& [file, path] : {std::pair{&a, &firstPath}, std::pair{&b, &secondPath}}) {
        if (file->result == OpenResult::Opened) continue;
        comparison.refusal =
            file->result == OpenResult::Unreadable ? unreadableFileMessage(*path) : unknownFormatMessage();
        return comparison;
    }
    comparison.differences = compareConfigurations(variant, a.lines, b.lines, options);
    return comparison;
}

std::string shownValue(const ValueDifference& d, ComparedSide side) {
    if (d.secret) return kDifferentKey;
    const auto& value = side == ComparedSide::First ? d.first : d.second;
    if (d.wholeGroup()) return value ? "grupo presente" : "grupo ausente";
    if (!value) return "(ausente)";
    if (value->empty()) return "(vacío)";
    // Blanks at either end would not show.
    const bool padded = value->front() == ' ' || value->back() == ' ';
    const std::string shown = padded ? "\"" + *value + "\"" : *value;
    const std::string& text = side == ComparedSide::First ? d.firstDecoded : d.secondDecoded;
    return text.empty() ? shown : shown + " (" + text + ")";
}

std::string differenceLine(const ValueDifference& d) {
    std::string line = d.group;
    if (!d.wholeGroup()) line += " " + d.key;
    line += ": ";
    if (d.secret) return line + kDifferentKey;
    return line + shownValue(d, ComparedSide::First) + " -> " + shownValue(d, ComparedSide::Second);
}

} // namespace dorva
