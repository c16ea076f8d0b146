#pragma once
// Ordering the records list by one of its four columns; each column click turns the direction.

#include "core/records/RecordTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

enum class RecordColumn { Nro, Fecha, Hora, Descripcion };
inline constexpr std::array<std::string_view, 4> kRecordColumnCaptions{"Nro", "Fecha", "Hora", "Descripción"};

// Negative, zero or positive as a sorts before, with or after b.
using TextComparison = std::function<int(std::string_view, std::string_view)>;

// The user's locale collation (the platform's locale-aware comparison); byte order where the
// environment names no usable locale.
TextComparison systemCollation();

class RecordOrdering {
public:
    // A column click: the direction turns (the first click sorts ascending) and the records are
    // sorted, stably, by what the column means: Nro by its number, Fecha and Hora by the record's
    // date and time, Descripcion by its text under `compare`. A Nro that is no whole number, or a
    // date that does not read, comes after the rest (before it when descending), by its text under
    // `compare`; a time that does not read counts as the start of its day. Returns the old place of
    // each record in its new place, so the caller can follow the selected record.
    std::vector<std::uint32_t> sortBy(RecordColumn column, RecordTable& records, const TextComparison& compare);

    // A newly filled list shows plain captions; the direction is kept for the next click.
    void clearSortedColumn() { sortedColumn_.reset(); }

    bool ascending() const { return ascending_; }
    // The four captions, the sorted column's with " (+)" or " (-)".
    std::array<std::string, 4> captions() const;

private:
    bool ascending_ = false;
    std::optional<RecordColumn> sortedColumn_;
};

} // namespace dorva
