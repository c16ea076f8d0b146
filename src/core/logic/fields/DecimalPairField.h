#pragma once
// The three pairs of decimal fields that bound each other: In and Icc (kA), the pole discrepancy
// thresholds and the IfIx thresholds (ratios of the nominal current).

#include "core/logic/fields/FieldResult.h"

#include <string_view>

namespace dorva {

enum class DecimalPair { Current, Discrepancy, IfIx };

// Both texts are read and rounded to hundredths; the field is written back rounded (a refused value
// too). The lower field is taken when 0 < lower < upper, the upper one when lower < upper and upper
// stays within the pair's maximum (999.99 for Icc, 0.99 for the ratios). A refused non-empty text
// keeps the focus with the field's message; an emptied field takes the partner's value minus
// (lower, written with two decimals as it is) or plus (upper) 0.01 without a message, and that
// fill-in is marked `filledIn`. The caller rebuilds the partner's range label when the result is
// accepted and not filled in.
FieldResult checkPairLower(DecimalPair pair, std::string_view lowerText, std::string_view upperText, char separator);
FieldResult checkPairUpper(DecimalPair pair, std::string_view lowerText, std::string_view upperText, char separator);

} // namespace dorva
