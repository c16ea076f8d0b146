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

bool storedError(const Row& row, std::size_t column) {
    return column < row.fields.size() && row.fields[column] == "1";
}
std::string field(const Row& row, std::size_t column) {
    return column < row.fields.size() ? row.fields[column] : std::string();
}

// Line shapes: every item after the identifier starts with a tab.
Line wholeLine(const Row& row, bool error, std::vector<std::string> items) {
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
    Line line{{"\t" + row.key, error}};
    for (const auto& item : items) {
        const bool red = item.stateColumn == -2 ? error
                         : item.stateColumn >= 0 ? storedError(row, static_cast<std::size_t>(item.stateColumn))
                                                 : false;
        line.push_back({"\t" + field(row, item.column) + item.suffix, red});
    }
    line.push_back({"\r\n", false});
    return line;
}

Line lineOf(TableSection section, const Row& row, bool error) {
    switch (section) {
    case TableSection::Leds: return itemsLine(row, error, {{col::led::mode, -1}, {col::led::text, -2}});
    case TableSection::Annunciator: return wholeLine(row, error, {field(row, col::annunciator::text)});
    case TableSection::Mimic: return wholeLine(row, error, {field(row, col::mimic::text)});
    case TableSection::Measurement:
        return {{"\t" + row.key + "\t" + field(row, col::measurement::text) + "\t", error},
                {field(row, col::measurement::maximum) + "\tA\r\n", false}};
    case TableSection::PowerOutputs: {
        using namespace col::powerOutput;
        return itemsLine(row, error, {{commandText, commandState}, {text, state}});
    }
    case TableSection::Monostables: return wholeLine(row, error, {field(row, col::monostable::time), "ms"});
    case TableSection::DigitalInputs:
        return wholeLine(row, error,
                         {field(row, col::digitalInput::filterTime) + " ms", field(row, col::digitalInput::description)});
    case TableSection::DigitalOutputs: {
        using namespace col::digitalOutput;
        return itemsLine(row, error, {{defaultValue, defaultState}, {text, state}});
    }
    case TableSection::AnalogInputs: return wholeLine(row, error, {field(row, col::analogInput::alias)});
    case TableSection::AnalogOutputs: return wholeLine(row, error, {field(row, col::analogOutput::text)});
    case TableSection::Warnings: {
        using namespace col::warning;
        return itemsLine(row, error, {{display, displayState}, {text, state}});
    }
    case TableSection::Messages: {
        using namespace col::message;
        return itemsLine(row, error, {{display, displayState}, {text, state}});
    }
    case TableSection::Records: {
        using namespace col::record;
        return itemsLine(row, error, {{display, displayState}, {commandText, commandState}, {edgeText, -1}, {text, state}});
    }
    case TableSection::CoilInputs: return wholeLine(row, error, {field(row, col::coil::text)});
    }
    return {};
}

struct SectionSpec {
    const char* title; // nullptr: the variant's mimic name
    const char* header;
    std::vector<int> tabStops;
    bool titleOutsideBlock;
};

SectionSpec specOf(TableSection section) {
    switch (section) {
    case TableSection::Leds: return {"Leds", "\tLed\tModo Operacion\tEcuacion\r\n", {20, 60, 150}, false};
    case TableSection::Annunciator: return {"Anunciador", "\tPulsador\tEntrada Asociada\r\n", {20, 70, 160}, false};
    case TableSection::Mimic: return {nullptr, "\tElemento\tEcuación\r\n", {20, 70, 120}, true};
    case TableSection::Measurement:
        return {"Medición", "\tMedida\tAsociada a\tValor Máximo\r\n", {20, 62, 132, 162, 192}, false};
    case TableSection::PowerOutputs:
        return {"Ecuaciones y Mandos", "\tSalida\tMando\tEcuación\r\n", {20, 60, 95, 145}, false};
    case TableSection::Monostables: return {"Monoestables", "\tSalida\tMonoestable\r\n", {20, 55, 80}, false};
    case TableSection::DigitalInputs:
        return {"Entradas Digitales", "\tEntrada\tFiltro\tAlias\r\n", {20, 65, 105, 140}, false};
    case TableSection::DigitalOutputs:
        return {"Salidas Digitales", "\tSalida\tValor Defecto\tEcuación\r\n", {20, 60, 135, 185}, false};
    case TableSection::AnalogInputs: return {"Entradas Analógicas", "\tEntrada\tAlias\r\n", {20, 65, 100}, true};
    case TableSection::AnalogOutputs: return {"Salidas Analógicas", "\tSalida\tAsociada a\r\n", {20, 60, 120}, false};
    case TableSection::Warnings:
        return {"Advertencias", "\tAdvertencia\tTexto\tEcuación\r\n", {20, 85, 195, 245}, false};
    case TableSection::Messages: return {"Mensajes", "\tMensaje\tTexto\tEcuación\r\n", {20, 65, 155, 205}, false};
    case TableSection::Records:
        return {"Registros", "\tRegistro\tTexto\tMando\tFlanco\tEcuación\r\n", {20, 76, 216, 251, 328}, false};
    case TableSection::CoilInputs: return {"Circuito de apertura", "\tEntrada\tAsociada a\r\n", {20, 65, 110}, true};
    }
    return {};
}

const Table& tableOf(const ConfigDocument& doc, TableSection section) {
    switch (section) {
    case TableSection::Leds: return doc.leds;
    case TableSection::Annunciator: return doc.annunciator;
    case TableSection::Mimic: return doc.mimic;
    case TableSection::Measurement: return doc.measurement;
    case TableSection::PowerOutputs: return doc.powerOutputs;
    case TableSection::Monostables: return doc.monostables;
    case TableSection::DigitalInputs: return doc.digitalInputs;
    case TableSection::DigitalOutputs: return doc.digitalOutputs;
    case TableSection::AnalogInputs: return doc.analogInputs;
    case TableSection::AnalogOutputs: return doc.analogOutputs;
    case TableSection::Warnings: return doc.warnings;
    case TableSection::Messages: return doc.messages;
    case TableSection::Records: return doc.records;
    case TableSection::CoilInputs: return doc.coilInputs;
    }
    return doc.leds;
}

} // namespace

void writeTableSection(ReportDocument& report, const ConfigDocument& doc, TableSection section) {
    const SectionSpec layout = specOf(section);
    const std::string title = (layout.title ? std::string(layout.title) : std::string(doc.variant().mimicSectionName)) + "\r\n\r\n";
    if (layout.titleOutsideBlock) report.write(ReportStyle::SectionHeading, title);
    report.openBlock();
    if (!layout.titleOutsideBlock) report.write(ReportStyle::SectionHeading, title);
    report.write(ReportStyle::Label, layout.header);
    bool anyRow = false;
    for (const Row& row : tableOf(doc, section).rows) {
        if (row.icon != kStateCorrect && row.icon != kStateError) continue;
        anyRow = true;
        for (const auto& segment : lineOf(section, row, row.icon == kStateError))
            report.write(segment.red ? ReportStyle::Error : ReportStyle::Plain, segment.text);
    }
    report.write(ReportStyle::Plain, "\r\n");
    if (anyRow)
        report.keepBlock(layout.tabStops);
    else
        report.deleteBlock();
}

} // namespace dorva
