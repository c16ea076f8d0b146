#pragma once
// Ordering the records list by one of its four columns; each column click turns the direction.

#include "core/records/RecordRow.h"

#include <array>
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
    // A column click: the direction turns (the first click sorts ascending) and the rows are sorted
    // by the column's text, stably. Returns the old index of each row in its new place, so the
    // caller can follow the selected record.
    std::vector<std::size_t> sortBy(RecordColumn column, std::vector<RecordRow>& rows, const TextComparison& compare);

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
