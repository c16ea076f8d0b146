#include "core/records/RecordOrdering.h"

#include "core/records/RecordDateTime.h"
#include "core/text/Lines.h"

#include <algorithm>
#include <locale>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

namespace dorva {
namespace {

std::locale userLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

// Sort keys: a value the column reads lies below kUnread; a text that reads as none lies at
// kUnread plus its rank among such texts, so it follows every read value. Keys are 32 bits wide
// when every key fits, which halves what a sort of millions of records holds beside them.
using SortKey = std::uint64_t;
template <typename Key> constexpr Key kUnread = Key{1} << (8 * sizeof(Key) - 2);

// Days from before year 0, so every readable date counts from zero; each day has room for its
// milliseconds plus one, the first place kept for a time that does not read.
constexpr long long kDayOffset = 800'000;
constexpr SortKey kDayLength = 86'400'000 + 1;

std::optional<SortKey> momentKey(std::string_view fecha, std::string_view hora) {
    const auto date = recordDate(fecha);
    if (!date) return std::nullopt;
    const auto days = std::chrono::sys_days{*date}.time_since_epoch().count() + kDayOffset;
    const auto time = recordTimeOfDay(hora);
    return static_cast<SortKey>(days) * kDayLength + (time ? static_cast<SortKey>(time->count()) + 1 : 0);
}

std::optional<SortKey> numberKey(std::string_view nro) {
    const auto number = parseInteger(trimBlanks(nro));
    if (!number || *number < 0) return std::nullopt;
    return static_cast<SortKey>(*number);
}

std::optional<SortKey> readKey(RecordColumn column, const RecordFields& fields) {
    switch (column) {
    case RecordColumn::Nro: return numberKey(fields[0]);
    case RecordColumn::Fecha:
    case RecordColumn::Hora: return momentKey(fields[1], fields[2]);
    case RecordColumn::Descripcion: return std::nullopt;
    }
    return std::nullopt;
}

// The key of every place, or false when one does not fit in Key. Texts are ranked once each, so a
// log of a few distinct descriptions costs few comparisons however many records repeat them; texts
// `compare` finds equal share a rank.
template <typename Key>
bool fillKeys(std::vector<Key>& keys, RecordColumn column, const RecordTable& records, const TextComparison& compare) {
    const auto field = static_cast<std::size_t>(column);
    std::unordered_map<std::string_view, Key> textIds;
    std::vector<std::string_view> texts;
    for (std::size_t place = 0; place < records.size(); ++place) {
        const RecordFields fields = recordFields(records.line(place));
        if (const auto key = readKey(column, fields)) {
            if constexpr (sizeof(Key) < sizeof(SortKey))
                if (*key >= kUnread<Key>) return false;
            // (Numbers beyond 2^62 share the last place before the texts.)
            keys[place] = static_cast<Key>(std::min<SortKey>(*key, kUnread<Key> - 1));
            continue;
        }
        const auto [id, added] = textIds.try_emplace(fields[field], static_cast<Key>(texts.size()));
        if (added) texts.push_back(fields[field]);
        if (texts.size() >= kUnread<Key>) return false;
        keys[place] = kUnread<Key> + id->second;
    }
    std::vector<std::size_t> byText(texts.size());
    std::iota(byText.begin(), byText.end(), std::size_t{0});
    std::sort(byText.begin(), byText.end(),
              [&](std::size_t a, std::size_t b) { return compare(texts[a], texts[b]) < 0; });
    std::vector<Key> rank(texts.size());
    for (std::size_t i = 0; i < byText.size(); ++i) {
        const bool same = i > 0 && compare(texts[byText[i - 1]], texts[byText[i]]) == 0;
        rank[byText[i]] = i == 0 ? 0 : static_cast<Key>(rank[byText[i - 1]] + (same ? 0 : 1));
    }
    for (auto& key : keys)
        if (key >= kUnread<Key>) key = kUnread<Key> + rank[key - kUnread<Key>];
    return true;
}

// Sorts `order` (the places) by their keys; false, leaving it as it was, when a key does not fit
// in Key. Equal keys keep their places' order in either direction.
template <typename Key>
bool sortPlaces(std::vector<std::uint32_t>& order, bool ascending, RecordColumn column, const RecordTable& records,
                const TextComparison& compare) {
    std::vector<Key> keys(records.size());
    if (!fillKeys(keys, column, records, compare)) return false;
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (keys[a] != keys[b]) return ascending ? keys[a] < keys[b] : keys[a] > keys[b];
        return a < b;
    });
    return true;
}

} // namespace

TextComparison systemCollation() {
    return [locale = userLocale()](std::string_view a, std::string_view b) {
        const auto& collate = std::use_facet<std::collate<char>>(locale);
        return collate.compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
    };
}

std::vector<std::uint32_t> RecordOrdering::sortBy(RecordColumn column, RecordTable& records,
                                                  const TextComparison& compare) {
    ascending_ = !ascending_;
    sortedColumn_ = column;
    std::vector<std::uint32_t> order(records.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    if (!sortPlaces<std::uint32_t>(order, ascending_, column, records, compare))
        sortPlaces<SortKey>(order, ascending_, column, records, compare);
    records.reorder(order);
    return order;
}

std::array<std::string, 4> RecordOrdering::captions() const {
    std::array<std::string, 4> texts;
    for (std::size_t c = 0; c < texts.size(); ++c) texts[c] = kRecordColumnCaptions[c];
    if (sortedColumn_) texts[static_cast<std::size_t>(*sortedColumn_)] += ascending_ ? " (+)" : " (-)";
    return texts;
}

} // namespace dorva
