// records: the list of a records file, ordered by a column, or the detail of one record.

#include "CommandRegistry.h"
#include "Options.h"
#include "core/records/RecordDetail.h"
#include "core/records/RecordOrdering.h"
#include "core/records/RecordsFile.h"
#include "core/text/Lines.h"

#include <iostream>

namespace dorva::cli {
namespace {

// Names match without regard to case, and both spellings of Descripcion are accepted, so "fecha"
// gives Fecha. Any other name gives nullopt, which recordsCommand turns into a usage error.
std::optional<RecordColumn> columnNamed(const std::string& name) {
    const std::pair<std::string_view, RecordColumn> names[] = {
        {"Nro", RecordColumn::Nro},
        {"Fecha", RecordColumn::Fecha},
        {"Hora", RecordColumn::Hora},
        {"Descripcion", RecordColumn::Descripcion},
        {"Descripción", RecordColumn::Descripcion},
    };
    for (const auto& [text, column] : names)
        if (equalsIgnoreCase(name, text)) return column;
    return std::nullopt;
}

// The header is the ordering's captions followed by the seven measure names. Each row prints its
// four text fields as stored, then the measures through shownField with the chosen separator. A
// tab follows every measure except the last, which ends the line.
void printList(const RecordTable& records, const RecordOrdering& ordering, char separator) {
    constexpr RecordField kMeasures[] = {RecordField::Ir, RecordField::Is, RecordField::It, RecordField::Tr,
                                         RecordField::Ts, RecordField::Tt, RecordField::Tc};
    for (const auto& caption : ordering.captions()) std::cout << caption << '\t';
    std::cout << "Ir\tIs\tIt\tTr\tTs\tTt\tTc\n";
    // Rows are printed by place, from 0 upward.
    for (std::size_t place = 0; place < records.size(); ++place) {
        const RecordRow record = records.row(place);
        for (const auto field : {RecordField::Nro, RecordField::Fecha, RecordField::Hora, RecordField::Descripcion})
            std::cout << record[field] << '\t';
        for (std::size_t i = 0; i < std::size(kMeasures); ++i)
            std::cout << shownField(record, kMeasures[i], separator) << (i + 1 < std::size(kMeasures) ? '\t' : '\n');
    }
}

int recordsCommand(const Arguments& args) {
    Options o(args, {"--sort", "--detail", "--decimal"}, {"--descending"});
    if (!o.ok()) return usageError("records", o.error());
    if (o.positionals().size() != 1) return usageError("records", "se espera ARCHIVO");
    // --decimal defaults to "." and must be exactly one character, because only its first
    // character is passed on.
    const std::string decimal = o.value("--decimal").value_or(".");
    if (decimal.size() != 1) return usageError("records", "--decimal admite un solo carácter");
    const auto sortName = o.value("--sort");
    // An unknown --sort name is refused with exit code 2 before the file is opened.
    const auto sortColumn = sortName ? columnNamed(*sortName) : std::nullopt;
    if (sortName && !sortColumn) return usageError("records", "--sort admite Nro, Fecha, Hora o Descripcion");

    // Problems found while opening the file are reported through printMessage on stderr.
    auto content = openRecordsFile(o.positionals()[0], printMessage);
    // Input that cannot be read at all gives 2, as for every command; a file read but not valid 1.
    if (!content.readable) return 2;
    if (!content.valid) return 1;
    // A valid file that yields no record table also ends with exit code 1.
    if (!content.records) return 1;
    RecordTable& records = *content.records;

    // --detail picks the first record whose Nro text equals the value exactly. It prints that
    // record's detail lines with Spanish calendar names and exits 0. The list is not printed in
    // that case, and --sort is not applied.
    if (const auto nro = o.value("--detail")) {
        for (std::size_t place = 0; place < records.size(); ++place) {
            if (records.field(place, RecordField::Nro) != *nro) continue;
            for (const auto& line : recordDetailLines(records.row(place), decimal[0], CalendarNames::spanish()))
                std::cout << line << '\n';
            return 0;
        }
        printMessage({"No existe el registro " + *nro, kTitleError, MessageIcon::Error});
        return 1;
    }

    RecordOrdering ordering;
    if (sortColumn) {
        // As many column clicks as the direction needs: the first sorts ascending.
        const RecordColumn column = *sortColumn;
        const auto compare = systemCollation();
        ordering.sortBy(column, records, compare);
        // A second sortBy on the same column reverses the direction, as a second click would.
        if (o.flag("--descending")) ordering.sortBy(column, records, compare);
    }
    // The status panel texts come first, then a blank line, then the list.
    for (const auto& panel : content.statusPanels) std::cout << panel << '\n';
    std::cout << '\n';
    printList(records, ordering, decimal[0]);
    return 0;
}

const RegisterCommand registerRecords(
    "records", "records ARCHIVO [--sort Nro|Fecha|Hora|Descripcion [--descending]] [--detail NRO] [--decimal SEP]   registros del equipo",
    recordsCommand);

} // namespace
} // namespace dorva::cli
