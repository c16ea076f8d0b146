/*
 * Finds a tooltip for a selected word by checking the listed pick lists in order, so the first
 * list holding the word decides its description.
 */
#include "core/reports/ReportHint.h"

#include "core/logic/Descriptions.h"
#include "core/text/Lines.h"

#include <algorithm>

namespace dorva {

std::string reportHint(const ConfigDocument& doc, const PickLists& lists, std::string_view selection) {
    const std::string_view word = trimBlanks(selection);
    // A blank selection gives no hint; this also keeps the empty first entry of each list from
    // ever matching.
    if (word.empty()) return {};
    for (PickList list : {PickList::KntInputs, PickList::KnpInputs, PickList::Predefined, PickList::KncInputs,
                          PickList::RemoteLevel, PickList::Commands, PickList::AnalogRemote}) {
        // The first entry of every list is the empty one.
        const auto& entries = lists.list(list);
        if (std::find(entries.begin(), entries.end(), word) != entries.end()) return describeEntry(doc, list, word);
    }
    if (std::string description = operatorDescription(word); !description.empty()) return description;
    // Here the word is not empty, so only true digit strings reach this line: "12" is returned as
    // "12".
    if (std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::string(word);
    return {};
}

} // namespace dorva
