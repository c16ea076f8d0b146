/*
 * Compares two configuration texts group by group and key by key, matching key names
 * case-insensitively and values exactly. comparedHeaders fixes the group list from what the writer
 * produces for the program, plus, for allGroups, any other headers either text holds. GroupIndex
 * locates each group in each text, and GroupValues indexes its keys by a hash of the folded key.
 * The comparison walks the first text's keys, then the keys only the second one has. Values that
 * are codes get their decoded text for display, and a secret value is never decoded.
 * forEachValueLine lists a single text's values with the same machinery.
 */
#include "core/fileformat/ConfigComparison.h"

#include "core/document/ConfigDocument.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/GroupNames.h"
#include "core/fileformat/GroupIndex.h"
#include "core/fileformat/OpenConfiguration.h"
#include "core/logic/EquationCode.h"
#include "core/logic/PickCodes.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <unordered_set>

namespace dorva {
namespace {

bool headerShaped(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

bool isHeaderAt(const TextLines& lines, std::size_t i) {
    // A bracketed line counts as a header only at the start of the text or right after an empty
    // line.
    return headerShaped(lines[i]) && (i == 0 || lines[i - 1].empty());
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

// Built once per program, on first use, by writing an empty document twice: the full output gives
// the headers in writer order, and the second output only its count. Taking that many headers from
// the front assumes the unit's groups lead the full list.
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
    // Without allGroups only the unit's groups are compared, and headers found only in the texts
    // are not added.
    const auto end = options.allGroups ? format.headers.end()
                                       : format.headers.begin() + static_cast<std::ptrdiff_t>(format.deviceCount);
    Lines headers(format.headers.begin(), end);
    if (!options.allGroups) return headers;
    std::unordered_set<std::string> seen;
    for (const std::string& h : headers) seen.insert(foldCase(h));
    // Headers of the texts not yet seen, case folded, follow the format's own: the first text's,
    // then the second's.
    for (const TextLines* text : {&first, &second})
        for (std::string& h : headersOf(*text))
            if (seen.insert(foldCase(h)).second) headers.push_back(std::move(h));
    return headers;
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

KeyValue keyValueOf(std::string_view line) {
    const auto eq = line.find('=');
    // A line without '=' is all key, with an empty value.
    return {line.substr(0, eq), eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1)};
}

// 32 bits keep an entry at 8 bytes; keys that share a hash are told apart by their text.
std::uint32_t foldedHash(std::string_view key) {
    return static_cast<std::uint32_t>(std::hash<std::string>{}(foldCase(key)));
}

// The key lines of a group, each key once: the first line holding it counts, as for the reader.
// Headers stacked without empty lines between them would otherwise share every key after them, and
// the work would grow with headers times keys. Only line numbers and hashes are kept, so a group of
// millions of keys costs a few times its text.
class GroupValues {
public:
    // A group not found has no keys. Keys run from the line after the header up to the group's end
    // or the first header-shaped line.
    GroupValues(const TextLines& lines, const GroupSpan& group) : lines_(lines) {
        if (!group.found) return;
        for (std::size_t i = group.header + 1; i < group.end && !headerShaped(lines[i]); ++i)
            index_.push_back({foldedHash(keyValueOf(lines[i]).key), static_cast<std::uint32_t>(i)});
        // Sorting by (hash, line) puts each hash's lines in text order, so the first line of a key
        // is met first.
        std::sort(index_.begin(), index_.end());
        // Within each run of one hash keep the first line of every key the run holds.
        std::size_t kept = 0;
        // Only keys sharing a hash are compared by text, so the cost is quadratic only in
        // collision runs. For "A=1", "b=2", "a=3", the keys "A" and "a" fold alike; "A=1" is kept
        // and "a=3" dropped.
        for (std::size_t run = 0; run < index_.size();) {
            const std::size_t runKept = kept;
            std::size_t next = run;
            for (; next < index_.size() && index_[next].hash == index_[run].hash; ++next) {
                const std::string_view key = keyOf(index_[next].line);
                bool seen = false;
                for (std::size_t k = runKept; k < kept && !seen; ++k) seen = equalsIgnoreCase(keyOf(index_[k].line), key);
                if (!seen) index_[kept++] = index_[next];
            }
            run = next;
        }
        index_.resize(kept);
        order_.reserve(kept);
        for (const Entry& e : index_) order_.push_back(e.line);
        // Sorted line numbers let `at` walk the keys in text order while `index_` stays in hash
        // order for lookup.
        std::sort(order_.begin(), order_.end());
    }

    std::size_t size() const { return order_.size(); }
    // The keys in the order of their lines.
    KeyValue at(std::size_t k) const { return keyValueOf(lines_[order_[k]]); }
    std::optional<KeyValue> find(std::string_view key) const {
        const std::uint32_t hash = foldedHash(key);
        // Entry{hash, 0} sorts before every line of that hash, so the scan starts at the first
        // entry of its run.
        for (auto it = std::lower_bound(index_.begin(), index_.end(), Entry{hash, 0}); it != index_.end() && it->hash == hash;
             ++it)
            if (equalsIgnoreCase(keyOf(it->line), key)) return keyValueOf(lines_[it->line]);
        return std::nullopt;
    }

private:
    struct Entry {
        std::uint32_t hash;
        std::uint32_t line;
        bool operator<(const Entry& o) const { return hash != o.hash ? hash < o.hash : line < o.line; }
    };
    std::string_view keyOf(std::uint32_t line) const { return keyValueOf(lines_[line]).key; }

    const TextLines& lines_;
    std::vector<Entry> index_;         // by folded key's hash, then line: the first line of each key
    std::vector<std::uint32_t> order_; // the same lines in text order
};

// Every key of the user keys group is secret, and so is only "Clave" in the remote access group.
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

Comparison compareConfigurations(const Variant& variant, const TextLines& first, const TextLines& second,
                                 const CompareOptions& options) {
    Comparison comparison;
    // Past the limit a difference is only counted, before any of its texts is made.
    auto counted = [&] {
        if (comparison.differences.size() < options.limit) return false;
        ++comparison.omitted;
        return true;
    };
    const Lines headers = comparedHeaders(variant, first, second, options);
    std::vector<const char*> names;
    names.reserve(headers.size());
    // GroupIndex receives pointers into `headers`, which stays unchanged until the function
    // returns.
    for (const std::string& h : headers) names.push_back(h.c_str());
    const GroupIndex firstGroups(first, names), secondGroups(second, names);
    for (const std::string& header : headers) {
        const GroupSpan a = firstGroups.find(header);
        const GroupSpan b = secondGroups.find(header);
        if (!a.found && !b.found) continue;
        // The side that holds the group gets an empty string and the other stays absent, so
        // shownValue prints "grupo presente" against "grupo ausente".
        if (a.found != b.found) {
            if (counted()) continue;
            ValueDifference d{.group = header};
            if (a.found) d.first = "";
            if (b.found) d.second = "";
            comparison.differences.push_back(std::move(d));
            continue;
        }
        const GroupValues aValues(first, a);
        const GroupValues bValues(second, b);
        auto compareKey = [&](std::string_view key) {
            const std::optional<KeyValue> x = aValues.find(key);
            const std::optional<KeyValue> y = bValues.find(key);
            // Values differing only in blanks or case still differ. A key on one side only always
            // differs, because one of x and y is empty.
            if ((x && y && x->value == y->value) || counted()) return;
            ValueDifference d{.group = header, .key = std::string(key), .secret = isSecret(header, key)};
            if (x) d.first = std::string(x->value);
            if (y) d.second = std::string(y->value);
            if (!d.secret) {
                if (x) d.firstDecoded = decoded(variant, x->value);
                if (y) d.secondDecoded = decoded(variant, y->value);
            }
            comparison.differences.push_back(std::move(d));
        };
        for (std::size_t k = 0; k < aValues.size(); ++k)
            compareKey(aValues.at(k).key);
        // Keys the first text also has were compared in the loop above, so each key is reported
        // once.
        for (std::size_t k = 0; k < bValues.size(); ++k)
            if (const std::string_view key = bValues.at(k).key; !aValues.find(key)) compareKey(key);
    }
    return comparison;
}

FileComparison compareConfigurationFiles(const Variant& variant, const std::string& firstPath,
                                         const std::string& secondPath, const CompareOptions& options) {
    FileComparison comparison;
    const OpenedFile a = loadConfigurationFile(variant, firstPath);
    const OpenedFile b = loadConfigurationFile(variant, secondPath);
    // Both files are loaded first, then the first one not opened decides the refusal: Unreadable
    // names its path, and any other result is an unknown format.
    for (const auto& [file, path] : {std::pair{&a, &firstPath}, std::pair{&b, &secondPath}}) {
        if (file->result == OpenResult::Opened) continue;
        comparison.refusal =
            file->result == OpenResult::Unreadable ? unreadableFileMessage(*path) : unknownFormatMessage();
        return comparison;
    }
    // Fills the Comparison part and leaves `refusal` empty.
    static_cast<Comparison&>(comparison) = compareConfigurations(variant, a.lines, b.lines, options);
    return comparison;
}

std::string omittedLine(std::size_t omitted) {
    return "... y " + std::to_string(omitted) + (omitted == 1 ? " diferencia más" : " diferencias más");
}

std::string shownValue(const ValueDifference& d, ComparedSide side) {
    if (d.secret) return kDifferentKey;
    const auto& value = side == ComparedSide::First ? d.first : d.second;
    // A whole-group difference shows only presence: an empty string there means the group is
    // present.
    if (d.wholeGroup()) return value ? "grupo presente" : "grupo ausente";
    if (!value) return "(ausente)";
    if (value->empty()) return "(vacío)";
    // Blanks at either end would not show.
    const bool padded = value->front() == ' ' || value->back() == ' ';
    // " 5" is shown as "\" 5\"", so that its blank can be seen.
    const std::string shown = padded ? "\"" + *value + "\"" : *value;
    const std::string& text = side == ComparedSide::First ? d.firstDecoded : d.secondDecoded;
    return text.empty() ? shown : shown + " (" + text + ")";
}

void forEachValueLine(const Variant& variant, const TextLines& text, const std::function<void(const std::string&)>& line) {
    // Passing the text as both sides gives the format's full list plus this text's own headers.
    const Lines headers = comparedHeaders(variant, text, text, CompareOptions{.allGroups = true});
    std::vector<const char*> names;
    names.reserve(headers.size());
    for (const std::string& h : headers) names.push_back(h.c_str());
    const GroupIndex groups(text, names);
    for (const std::string& header : headers) {
        const GroupSpan span = groups.find(header);
        if (!span.found) continue;
        const GroupValues values(text, span);
        // A found group without keys still yields a line, its header alone.
        if (values.size() == 0) line(header);
        for (std::size_t k = 0; k < values.size(); ++k) {
            const KeyValue kv = values.at(k);
            ValueDifference d{.group = header, .key = std::string(kv.key), .first = std::string(kv.value),
                              .secret = isSecret(header, kv.key)};
            if (!d.secret) d.firstDecoded = decoded(variant, kv.value);
            // Secret values print kHiddenKey here; in a difference they print kDifferentKey.
            line(header + " " + d.key + ": " + (d.secret ? kHiddenKey : shownValue(d, ComparedSide::First)));
        }
    }
}

std::string differenceLine(const ValueDifference& d) {
    std::string line = d.group;
    if (!d.wholeGroup()) line += " " + d.key;
    line += ": ";
    // A secret difference prints "clave distinta" once, not once for each side.
    if (d.secret) return line + kDifferentKey;
    return line + shownValue(d, ComparedSide::First) + " -> " + shownValue(d, ComparedSide::Second);
}

} // namespace dorva
