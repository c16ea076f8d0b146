/*
 * Builds the full configuration report as a sequence of writes into a ReportDocument. Each
 * hardware, signalling, I/O, event, supervision, options and access group gets a ruled heading,
 * followed by its sections. Sections are usually bracketed by openBlock, then keepBlock with tab
 * stops, or deleteBlock when there is nothing to show. Row content comes from the stored check
 * state, so rows in error appear in the error style. proposedReportName derives the offered file
 * name from the document's path.
 */
#include "core/reports/GeneralReport.h"

#include "core/logic/Supervision.h"
#include "core/reports/RemoteSections.h"
#include "core/reports/TableSections.h"
#include "core/text/Lines.h"

#include <array>
#include <string>

namespace dorva {
namespace {

// The number of user options, as an int. It is used both to bound the bit loop and to build the
// permission mask.
constexpr int kUserOptions = static_cast<int>(kUserOptionCaptions.size());

// Returns the caption at index, or an empty string for any index outside 0..N-1, including
// negative indices.
template <std::size_t N>
std::string itemAt(const std::array<const char*, N>& items, int index) {
    return index >= 0 && index < static_cast<int>(N) ? items[static_cast<std::size_t>(index)] : "";
}

void labelled(ReportDocument& report, const std::string& label, const std::string& value) {
    report.write(ReportStyle::Label, label);
    report.write(ReportStyle::Plain, value);
}

void group(ReportDocument& report, const char* heading) {
    // Each group starts with a rule of 55 underscores, then its heading and a blank line.
    report.write(ReportStyle::GroupHeading, std::string(55, '_') + "\r\n");
    report.write(ReportStyle::GroupHeading, std::string(heading) + "\r\n\r\n");
}

void boardTable(ReportDocument& report, const ConfigDocument& doc, const char* title, std::initializer_list<BoardKind> kinds,
                int slots) {
    report.openBlock();
    report.write(ReportStyle::Label, title);
    std::string header = "\tTipo";
    // The header gets one column per slot, headed by that slot's letter.
    for (int s = 0; s < slots; ++s) header += std::string("\t") + slotLetter(s);
    report.write(ReportStyle::Label, header + "\r\n");
    bool anyFitted = false;
    for (BoardKind kind : kinds) {
        report.write(ReportStyle::Label, "\t" + std::string(boardName(kind)) + "\t");
        for (int s = 0; s < slots; ++s) {
            const bool fitted = doc.boards.fitted(kind, s);
            anyFitted = anyFitted || fitted;
            report.write(ReportStyle::Plain, fitted ? "X\t" : "\t");
        }
        report.write(ReportStyle::Plain, "\r\n");
    }
    report.write(ReportStyle::Plain, "\r\n");
    // The block opened at the start is closed with keepBlock only if some board of these kinds is
    // fitted. Otherwise deleteBlock is called for it.
    if (anyFitted)
        report.keepBlock({20, 80, 110, 140, 170, 200, 230, 260, 290});
    else
        report.deleteBlock();
}

void mimicLines(ReportDocument& report, const ConfigDocument& doc) {
    const MimicOptions& m = doc.mimicOptions;
    labelled(report, "Titulo: ", m.title + "\r\n");
    labelled(report, "Tiempo de advertencias: ", m.warningTime + " seg\r\n");
    labelled(report, "Seccionador: ", std::string(m.earthingNo ? "NO" : "SI") + "\r\n\r\n");
    labelled(report, "Unifilar: ", std::string(m.diagram1 ? "Mimico 1" : "Mimico 2") + "\r\n\r\n");
}

void analogInputLines(ReportDocument& report, const ConfigDocument& doc) {
    const AnalogInputOptions& a = doc.analogOptions;
    labelled(report, "Corriente nominal(In): ", a.nominalCurrent + " A\r\n");
    labelled(report, "Umbral IfIx Inf: ", a.ifIxLower + " In\r\n");
    labelled(report, "Umbral IfIx Sup: ", a.ifIxUpper + " In\r\n\r\n");
}

void nodeData(ReportDocument& report, const ConfigDocument& doc) {
    report.write(ReportStyle::SectionHeading, "Datos del nodo\r\n\r\n");
    labelled(report, "Location String: ", doc.location + "\r\n\r\n");
}

void parameters(ReportDocument& report, const ConfigDocument& doc) {
    const SupervisionParameters& p = doc.supervision;
    report.openBlock();
    report.write(ReportStyle::SectionHeading, "Parámetros\r\n\r\n");
    report.write(ReportStyle::Label, "\tParámetro\tValor\r\n");
    // Ten rows of name, value and unit, written as tab-separated columns.
    const std::array<std::array<std::string, 3>, 10> lines{{
        {"N:", p.n, "Maniobras"},
        {"Ncc:", p.ncc, "Maniobras"},
        {"In:", p.in, "KA"},
        {"Icc:", p.icc, "KA"},
        {"TAmax:", p.taMax, "ms"},
        {"TCmax:", p.tcMax, "ms"},
        {"UmbDiscInf:", p.umbDiscInf, "* In"},
        {"UmbDiscSup:", p.umbDiscSup, "* In"},
        {"TmDisc:", p.tmDisc, "ms"},
        {"Alias:", p.alias, ""},
    }};
    for (const auto& [name, value, unit] : lines)
        report.write(ReportStyle::Plain, "\t" + name + "\t" + value + "\t" + unit + "\r\n");
    report.write(ReportStyle::Plain, "\r\n");
    report.keepBlock({20, 97, 157});
}

void manoeuvre(ReportDocument& report, const char* title, const ManoeuvreOptions& m) {
    const auto style = [](bool error) { return error ? ReportStyle::Error : ReportStyle::Plain; };
    report.write(ReportStyle::SectionHeading, std::string(title) + "\r\n\r\n");
    report.write(ReportStyle::Label, "\tParámetro\tValor\r\n");
    for (const Row& row : m.equations.rows) {
        // A row is drawn in the error style only if it has a state field and that field holds "1".
        // Rows without that field are plain.
        const bool error = row.fields.size() > col::manoeuvre::state && row.field(col::manoeuvre::state) == "1";
        report.write(style(error), "\t" + row.key + ":\t" + row.field(col::manoeuvre::text) + "\r\n");
    }
    // Selection indices are shown through itemAt, so an out-of-range index prints an empty value.
    report.write(ReportStyle::Plain, "\tT Limite:\t" + m.timeLimit + "\tms\r\n" + "\tVerif Carro:\t" +
                                         itemAt(kCarriageCheckItems, m.carriageCheck) + "\t\r\n" + "\tFlanco Inicio:\t" +
                                         itemAt(kManoeuvreEdges, m.startEdge) + "\t\r\n");
    // The contact line takes the error style when contactState holds "1".
    report.write(style(m.contactState == "1"), "\tCtoEnt:\t" + m.contactText + "\r\n");
    report.write(ReportStyle::Plain, "\tCto Flanco:\t" + itemAt(kManoeuvreEdges, m.contactEdge) + "\t\r\n\r\n");
}

void manoeuvres(ReportDocument& report, const ConfigDocument& doc) {
    report.openBlock();
    manoeuvre(report, "Maniobra Apertura", doc.opening);
    manoeuvre(report, "Maniobra Cierre", doc.closing);
    report.keepBlock({20, 97, 157});
}

void options(ReportDocument& report, const ConfigDocument& doc) {
    const DisplayOptions& d = doc.display;
    report.openBlock();
    report.write(ReportStyle::Label, "\tOpción\tValor\r\n");
    report.write(ReportStyle::Plain, "\tContraste:\t" + std::to_string(d.contrast) + "\t%\r\n" + "\tLuz:\t" + d.light +
                                         "\tseg\r\n" + "\tPulsadores:\t" + d.buttonRepeat + "\tms\r\n" +
                                         "\tMenu Defecto:\t" + itemAt(kDefaultMenus, d.defaultMenu) + "\t\r\n" +
                                         "\tTiempo Menú:\t" + d.menuTime + "\tseg\r\n\r\n");
    report.keepBlock({20, 85, 110});
}

void userPermissions(ReportDocument& report, const ConfigDocument& doc) {
    report.write(ReportStyle::SectionHeading, "Permisos Usuarios\r\n\r\n");
    // Stops at the shorter of the permission list and the user table, so a user without a
    // permission entry, or an entry without a user, is skipped.
    for (std::size_t u = 0; u < doc.userPermissions.size() && u < doc.users.size(); ++u) {
        report.write(ReportStyle::Label, "Usuario " + std::to_string(u + 1) + "\r\n");
        report.openBlock();
        report.write(ReportStyle::Label, "\tEstado Clave : ");
        if (doc.users.rows[u].icon == kStateError)
            report.write(ReportStyle::Error, "inválida\r\n");
        else
            report.write(ReportStyle::Plain, "válida\r\n");
        // Only the low kUserOptions bits are considered. For example, with 3 options a mask of
        // 0b1010 keeps 0b010, which lists just option 1.
        const auto mask = static_cast<std::uint32_t>(doc.userPermissions[u]);
        if ((mask & ((1u << kUserOptions) - 1)) != 0) {
            report.write(ReportStyle::Label, "\tMenúes Habilitados\r\n");
            for (int b = 0; b < kUserOptions; ++b)
                if ((mask >> b) & 1u)
                    // The option's name as the document holds it, closing blank included.
                    report.write(ReportStyle::Plain,
                                 "\t\t" + std::string(kUserOptionCaptions[static_cast<std::size_t>(b)]) + "\r\n");
            // The first user also lists access control, but only when at least one option bit is
            // set.
            if (u == 0) report.write(ReportStyle::Plain, "\t\tControl de Acceso\r\n");
        }
        report.write(ReportStyle::Plain, "\r\n");
        report.keepBlock({20, 20});
    }
}

} // namespace

std::string proposedReportName(std::string_view documentFileName) {
    const auto slash = documentFileName.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? documentFileName : documentFileName.substr(slash + 1);
    // Strips the folder, then the last four characters. For example, "C:\cfg\Planta.cfg" gives
    // "Planta", and any name of four characters or fewer gives "".
    return std::string(name.substr(0, name.size() < 4 ? 0 : name.size() - 4));
}

ReportDocument buildGeneralReport(const ConfigDocument& doc, const ReportHeader& header) {
    ReportDocument report;
    report.write(ReportStyle::Title, "Reporte de la configuración\r\n\r\n");
    report.openBlock();
    report.write(ReportStyle::Plain, "Archivo :\t" + header.fileName + "\r\n" + "Fecha :\t" + header.date + "\r\n" +
                                         "Hora :\t" + header.time + "\r\n\r\n");
    // The header block keeps a single tab stop so the labels and their values line up.
    report.keepBlock({20});

    group(report, "Recursos de Hardware");
    boardTable(report, doc, "Modulos Digitales\r\n", {BoardKind::Knt21, BoardKind::Kns22, BoardKind::Knp23}, kDigitalSlots);
    boardTable(report, doc, "Modulos Analógicos\r\n", {BoardKind::Knc25, BoardKind::Kna24}, kAnalogSlots);

    group(report, "Señalización");
    writeTableSection(report, doc, TableId::Leds);
    writeTableSection(report, doc, TableId::Annunciator);
    writeTableSection(report, doc, TableId::Mimic);
    mimicLines(report, doc);
    writeTableSection(report, doc, TableId::Measurement);

    group(report, "Salidas de Potencia");
    // The power output heading is always written, but its sections only appear while a Knp23 board
    // is fitted.
    if (doc.boards.any(BoardKind::Knp23)) {
        writeTableSection(report, doc, TableId::PowerOutputs);
        writeTableSection(report, doc, TableId::Monostables);
    }

    group(report, "Entradas y Salidas Digitales");
    writeTableSection(report, doc, TableId::DigitalInputs);
    writeTableSection(report, doc, TableId::DigitalOutputs);

    group(report, "Entradas y Salidas Analógicas");
    // Analog inputs and their threshold lines need a fitted Knc25 board. Analog outputs are
    // written either way.
    if (doc.boards.any(BoardKind::Knc25)) {
        writeTableSection(report, doc, TableId::AnalogInputs);
        analogInputLines(report, doc);
    }
    writeTableSection(report, doc, TableId::AnalogOutputs);

    group(report, "Entradas y Salidas Remotas");
    writeRemoteInputs(report, doc);
    writeRemoteOutputs(report, doc);
    nodeData(report, doc);

    group(report, "Administración de Eventos");
    writeTableSection(report, doc, TableId::Warnings);
    writeTableSection(report, doc, TableId::Messages);
    writeTableSection(report, doc, TableId::Records);

    group(report, "Supervisión");
    parameters(report, doc);
    manoeuvres(report, doc);
    writeTableSection(report, doc, TableId::CoilInputs);
    // The coil filter time follows the coil input table, with a blank line after it.
    labelled(report, "Tiempo de filtro:\t", doc.coilFilterTime + " ms\r\n");
    report.write(ReportStyle::Plain, "\r\n");

    group(report, "Opciones");
    options(report, doc);

    group(report, "Control de Acceso");
    userPermissions(report, doc);
    return report;
}

} // namespace dorva
