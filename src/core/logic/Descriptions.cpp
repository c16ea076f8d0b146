/*
 * Finds descriptions by lookup: a list entry maps to a column of the first matching document row,
 * to a predefined input or to a remote variable's alias, and a typed word is looked for in four
 * pick lists, then among the operators, then read as a delay. Every miss gives an empty text,
 * except in describeWord, which falls back to a fixed unknown-element text.
 */
#include "core/logic/Descriptions.h"

#include "core/text/Lines.h"

#include <algorithm>
#include <array>

namespace dorva {
namespace {

std::string rowColumnStartingWith(const Table& table, std::string_view entry, std::size_t column) {
    // The first row whose key begins with `entry` wins; a key shorter than the entry never
    // matches.
    for (const Row& row : table.rows)
        if (row.key.compare(0, entry.size(), entry) == 0) return row.field(column);
    return {};
}

// The alias of the remote variable named by an entry "In" + letter + two digits.
std::string remoteAlias(const ConfigDocument& doc, RemoteKind kind, std::string_view entry) {
    if (entry.size() < 5) return {};
    // Letter 'A' is group 0 and the number counts from 1: "InB03" reads as group 1, variable 2.
    const int group = entry[2] - 'A';
    const auto number = parseInteger(entry.substr(3, 2));
    if (group < 0 || group >= doc.variant().remoteGroups || !number) return {};
    const auto& entries = doc.remoteInputAliases(kind, group);
    const long long variable = *number - 1;
    if (variable < 0 || variable >= static_cast<long long>(entries.size())) return {};
    return entries[static_cast<std::size_t>(variable)].value;
}

} // namespace

std::string describeEntry(const ConfigDocument& doc, PickList list, std::string_view entry) {
    // Every identifier begins with the empty first entry of a list, which describes nothing.
    if (entry.empty()) return {};
    switch (list) {
    case PickList::KntInputs:
    // Both digital input lists are described from the same digital input table.
    case PickList::KnpInputs: return rowColumnStartingWith(doc.digitalInputs, entry, col::digitalInput::description);
    case PickList::KncInputs: return rowColumnStartingWith(doc.analogInputs, entry, col::analogInput::alias);
    case PickList::Predefined: {
        const int n = doc.variant().predefinedIndex(entry);
        return n < 0 ? std::string() : std::string(doc.variant().predefinedInputs[static_cast<std::size_t>(n)].description);
    }
    case PickList::RemoteLevel: return remoteAlias(doc, RemoteKind::Level, entry);
    case PickList::AnalogRemote: return remoteAlias(doc, RemoteKind::Analog, entry);
    case PickList::Commands: return remoteAlias(doc, RemoteKind::Command, entry);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::string operatorDescription(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, const char*>, 4> operators{{
        {"&", "Función lógica AND"},
        {"#", "Función lógica OR"},
        {"!", "Función lógica NOT"},
        {"TR", "Función lógica TIMER"},
    }};
    for (const auto& [code, description] : operators)
        if (word == code) return description;
    return {};
}

std::string describeWord(const ConfigDocument& doc, const PickLists& lists, std::string_view selected) {
    const std::string_view word = trimBlanks(selected);
    // Only these four lists are searched, in this order; the word must equal an entry exactly, and
    // the first list holding it decides.
    for (PickList list : {PickList::KntInputs, PickList::KnpInputs, PickList::Predefined, PickList::RemoteLevel}) {
        const auto& entries = lists.list(list);
        if (!word.empty() && std::find(entries.begin(), entries.end(), word) != entries.end())
            return describeEntry(doc, list, word);
    }
    if (std::string description = operatorDescription(word); !description.empty()) return description;
    // An all-digit word such as "15" is a delay and gets the prefix followed by its digits. An
    // empty word passes none of the tests and gets the unknown-element text.
    if (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return kDelayPrefix + std::string(word);
    return kUnknownElement;
}

} // namespace dorva
