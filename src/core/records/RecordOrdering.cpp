#include "core/records/RecordOrdering.h"

#include <algorithm>
#include <locale>
#include <numeric>
#include <stdexcept>

namespace dorva {
namespace {

std::locale userLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

} // namespace

TextComparison systemCollation() {
    return [locale = userLocale()](std::string_view a, std::string_view b) {
        const auto& collate = std::use_facet<std::collate<char>>(locale);
        return collate.compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
    };
}

std::vector<std::size_t> RecordOrdering::sortBy(RecordColumn column, std::vector<RecordRow>& rows,
                                                const TextComparison& compare) {
    ascending_ = !ascending_;
    sortedColumn_ = column;
    const auto field = static_cast<RecordField>(column);
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int result = compare(rows[a].field(field), rows[b].field(field));
        return ascending_ ? result < 0 : result > 0;
    });
    std::vector<RecordRow> sorted;
    sorted.reserve(rows.size());
    for (const auto index : order) sorted.push_back(std::move(rows[index]));
    rows = std::move(sorted);
    return order;
}

std::array<std::string, 4> RecordOrdering::captions() const {
    std::array<std::string, 4> texts;
    for (std::size_t c = 0; c < texts.size(); ++c) texts[c] = kRecordColumnCaptions[c];
    if (sortedColumn_) texts[static_cast<std::size_t>(*sortedColumn_)] += ascending_ ? " (+)" : " (-)";
    return texts;
}

} // namespace dorva
