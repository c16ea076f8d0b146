/*
 * Maps a row to its equation number: position-based tables ask the variant directly, and the two
 * board-built tables first parse slot and output from the row key. Any key or table that does not
 * fit gives -1.
 */
#include "core/logic/EquationOwners.h"

#include "core/text/Lines.h"

namespace dorva {

int powerOutputEquationOf(const Variant& v, const std::string& key) {
    // With a slot letter per board the output digit sits at 4, else at 3: "OdSB2A" is slot 1,
    // output 2, first equation, and "OdS2B" is slot 0, output 2, second.
    const std::size_t at = v.knpPerSlot ? 4 : 3;
    if (key.size() != at + 2 || key.compare(0, 3, "OdS") != 0) return -1;
    const int slot = v.knpPerSlot ? key[3] - 'A' : 0;
    const int output = key[at] - '0';
    const char suffix = key[at + 1];
    if (slot < 0 || slot >= kDigitalSlots || output < 1 || output > 4 || (suffix != 'A' && suffix != 'B')) return -1;
    return v.powerOutputEquation(slot, output, suffix == 'B');
}

int digitalOutputEquationOf(const Variant& v, const std::string& key) {
    if (key.size() != 5 || key.compare(0, 2, "Od") != 0) return -1;
    const int slot = key[2] - 'A';
    // "OdC07" gives slot 2 and output 7; the two digits must make 1 to 12.
    const auto output = parseInteger(std::string_view(key).substr(3));
    if (slot < 0 || slot >= kDigitalSlots || !output || *output < 1 || *output > 12) return -1;
    return v.digitalOutputEquation(slot, static_cast<int>(*output));
}

int equationOfRow(const Variant& variant, TableId id, int position, const std::string& key) {
    switch (id) {
    case TableId::Leds:
        return variant.ledEquation(position);
    case TableId::Mimic:
        return variant.mimicEquation(position);
    case TableId::Warnings:
        return variant.warningEquation(position);
    case TableId::Messages:
        return variant.messageEquation(position);
    case TableId::Records:
        return variant.recordEquation(position);
    case TableId::OpeningManoeuvres:
        return variant.openingManoeuvreEquation(position);
    case TableId::ClosingManoeuvres:
        return variant.closingManoeuvreEquation(position);
    case TableId::PowerOutputs:
        return powerOutputEquationOf(variant, key);
    case TableId::DigitalOutputs:
        return digitalOutputEquationOf(variant, key);
    default:
        return -1;
    }
}

} // namespace dorva
