/*
 * Builds the section of one table in the general report: a heading, a column header, then one line
 * per row whose icon is correct or error. The whole section sits in a report block, which is
 * deleted when no row qualifies and otherwise kept with the table's tab stops. specOf gives the
 * title, header, tab stops and where the title goes, and lineOf shapes each row into segments that
 * are written in the error or plain style.
 */
#include "core/reports/TableSections.h"

#include "core/logic/Supervision.h"

#include <string>
#include <vector>

namespace dorva {
namespace {

struct Segment {
    std::string text;
    bool red;
};
using Line = std::vector<Segment>;

// A column counts as in error only when its stored state is exactly "1"; a column the row lacks is
// not in error.
bool storedError(const Row& row, std::size_t column) {
    return column < row.fields.size() && row.fields[column] == "1";
}
// A short row gives an empty field instead of an out-of-range access.
std::string field(const Row& row, std::size_t column) {
    return column < row.fields.size() ? row.fields[column] : std::string();
}

// Line shapes: every item after the identifier starts with a tab.
Line wholeLine(const Row& row, bool error, std::vector<std::string> items) {
    // The whole line, line end included, is one segment, so it is red exactly when the row is in
    // error.
    std::string text = "\t" + row.key;
    for (auto& item : items) text += "\t" + item;
    return {{text + "\r\n", error}};
}

// The identifier follows the row; each item follows its own stored state (-1: never red, -2: the row).
struct Item {
    std::size_t column;
    int stateColumn;
    std::string suffix = {};
};
Line itemsLine(const Row& row, bool error, const std::vector<Item>& items) {
    // The identifier is red exactly when the row is in error.
    Line line{{"\t" + row.key, error}};
    for (const auto& item : items) {
        // stateColumn -2 follows the row, 0 or more reads that column's stored state, and -1 is
        // never red. Example: for power outputs the command text is red when its commandState
        // column holds "1".
        const bool red = item.stateColumn == -2 ? error
                         : item.stateColumn >= 0 ? storedError(row, static_cast<std::size_t>(item.stateColumn))
                                                 : false;
        line.push_back({"\t" + field(row, item.column) + item.suffix, red});
    }
    // The line end is a separate plain segment, so it never takes the error style.
    line.push_back({"\r\n", false});
    return line;
}

Line lineOf(TableId table, const Row& row, bool error) {
    // The column of the row's equation, in the tables that hold one.
    const auto equation = static_cast<std::size_t>(pageOf(table).equationColumn);
    switch (table) {
    case TableId::Leds: return itemsLine(row, error, {{col::led::mode, -1}, {equation, -2}});
    case TableId::Annunciator: return wholeLine(row, error, {field(row, col::annunciator::text)});
    case TableId::Mimic: return wholeLine(row, error, {field(row, equation)});
    case TableId::Measurement:
        // The identifier and text follow the row, while the maximum and its unit are always plain:
        // "\tM1\tIa\t" then "600\tA\r\n".
        return {{"\t" + row.key + "\t" + field(row, col::measurement::text) + "\t", error},
                {field(row, col::measurement::maximum) + "\tA\r\n", false}};
    case TableId::PowerOutputs: {
        using namespace col::powerOutput;
        return itemsLine(row, error, {{commandText, commandState}, {equation, state}});
    }
    // "ms" is its own tab-separated item here, so time 500 gives "\tM1\t500\tms\r\n", while
    // digital inputs join the unit to the filter time as "20 ms".
    case TableId::Monostables: return wholeLine(row, error, {field(row, col::monostable::time), "ms"});
    case TableId::DigitalInputs:
        return wholeLine(row, error,
                         {field(row, col::digitalInput::filterTime) + " ms", field(row, col::digitalInput::description)});
    case TableId::DigitalOutputs: {
        using namespace col::digitalOutput;
        return itemsLine(row, error, {{defaultValue, defaultState}, {equation, state}});
    }
    case TableId::AnalogInputs: return wholeLine(row, error, {field(row, col::analogInput::alias)});
    case TableId::AnalogOutputs: return wholeLine(row, error, {field(row, col::analogOutput::text)});
    case TableId::Warnings: {
        using namespace col::warning;
        return itemsLine(row, error, {{display, displayState}, {equation, state}});
    }
    case TableId::Messages: {
        using namespace col::message;
        return itemsLine(row, error, {{display, displayState}, {equation, state}});
    }
    case TableId::Records: {
        using namespace col::record;
        return itemsLine(row, error, {{display, displayState}, {commandText, commandState}, {edgeText, -1}, {equation, state}});
    }
    case TableId::CoilInputs: return wholeLine(row, error, {field(row, col::coil::text)});
    // Other tables yield a line with no segments.
    default: return {};
    }
}

struct SectionSpec {
    const char* title; // nullptr: the table's page name (the variant's mimic name for the mimic)
    const char* header;
    std::vector<int> tabStops;
    // True when the heading must stay even when the rows' block is deleted.
    bool titleOutsideBlock;
};

SectionSpec specOf(TableId table) {
    switch (table) {
    // Tab stops are in points; the first one places the identifier, since every line starts with a
    // tab.
    case TableId::Leds: return {nullptr, "\tLed\tModo Operacion\tEcuacion\r\n", {20, 60, 150}, false};
    case TableId::Annunciator: return {nullptr, "\tPulsador\tEntrada Asociada\r\n", {20, 70, 160}, false};
    case TableId::Mimic: return {nullptr, "\tElemento\tEcuación\r\n", {20, 70, 120}, true};
    case TableId::Measurement:
        return {"Medición", "\tMedida\tAsociada a\tValor Máximo\r\n", {20, 62, 132, 162, 192}, false};
    case TableId::PowerOutputs: return {nullptr, "\tSalida\tMando\tEcuación\r\n", {20, 60, 95, 145}, false};
    case TableId::Monostables: return {"Monoestables", "\tSalida\tMonoestable\r\n", {20, 55, 80}, false};
    case TableId::DigitalInputs:
        return {"Entradas Digitales", "\tEntrada\tFiltro\tAlias\r\n", {20, 65, 105, 140}, false};
    case TableId::DigitalOutputs:
        return {"Salidas Digitales", "\tSalida\tValor Defecto\tEcuación\r\n", {20, 60, 135, 185}, false};
    case TableId::AnalogInputs: return {"Entradas Analógicas", "\tEntrada\tAlias\r\n", {20, 65, 100}, true};
    case TableId::AnalogOutputs: return {"Salidas Analógicas", "\tSalida\tAsociada a\r\n", {20, 60, 120}, false};
    case TableId::Warnings: return {nullptr, "\tAdvertencia\tTexto\tEcuación\r\n", {20, 85, 195, 245}, false};
    case TableId::Messages: return {nullptr, "\tMensaje\tTexto\tEcuación\r\n", {20, 65, 155, 205}, false};
    case TableId::Records:
        return {nullptr, "\tRegistro\tTexto\tMando\tFlanco\tEcuación\r\n", {20, 76, 216, 251, 328}, false};
    case TableId::CoilInputs: return {"Circuito de apertura", "\tEntrada\tAsociada a\r\n", {20, 65, 110}, true};
    // Other tables get an empty spec, whose null title makes titleOf fall back to the page's
    // section name.
    default: return {};
    }
}

std::string titleOf(const ConfigDocument& doc, TableId table, const SectionSpec& layout) {
    if (layout.title) return layout.title;
    return std::string(table == TableId::Mimic ? doc.variant().mimicSectionName : pageOf(table).section);
}

} // namespace

void writeTableSection(ReportDocument& report, const ConfigDocument& doc, TableId table) {
    const SectionSpec layout = specOf(table);
    // The title is followed by a blank line.
    const std::string title = titleOf(doc, table, layout) + "\r\n\r\n";
    // Written before openBlock, so deleteBlock leaves the heading; and because the block starts
    // after the heading's line ends, keepBlock's tab stops do not reach it.
    if (layout.titleOutsideBlock) report.write(ReportStyle::SectionHeading, title);
    report.openBlock();
    if (!layout.titleOutsideBlock) report.write(ReportStyle::SectionHeading, title);
    report.write(ReportStyle::Label, layout.header);
    bool anyRow = false;
    for (const Row& row : tableOf(doc, table).rows) {
        // Rows with any other icon count as not configured: they are neither written nor counted.
        if (row.icon != kStateCorrect && row.icon != kStateError) continue;
        anyRow = true;
        for (const auto& segment : lineOf(table, row, row.icon == kStateError))
            report.write(segment.red ? ReportStyle::Error : ReportStyle::Plain, segment.text);
    }
    // The trailing blank line lies inside the block, so it goes when the block is deleted.
    report.write(ReportStyle::Plain, "\r\n");
    // keepBlock gives every paragraph of the block, the title too when it is inside, the section's
    // tab stops.
    if (anyRow)
        report.keepBlock(layout.tabStops);
    else
        report.deleteBlock();
}

} // namespace dorva
