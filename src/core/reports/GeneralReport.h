#pragma once
// The readable report of the whole configuration: fitted boards, every configured row of every
// table (rows in error in the error style), the parameter pages and the user permissions.

#include "core/document/ConfigDocument.h"
#include "core/reports/ReportDocument.h"

#include <string>
#include <string_view>

namespace dorva {

// What the report's header names; date and time come in the system's short formats.
struct ReportHeader {
    std::string fileName;
    std::string date;
    std::string time;
};

// Rows are reported by their check state: run the full check before building.
ReportDocument buildGeneralReport(const ConfigDocument& doc, const ReportHeader& header);

// The report file name offered for a configuration: its name without the folder and without its
// last four characters (the extension with its point).
std::string proposedReportName(std::string_view documentFileName);

inline constexpr const char* kGeneralReportCaption = "Reporte de configuración "; // + the report file
inline constexpr const char* kReportFileFilter = "Archivo de texto Enriquecido(*.rtf)|*.rtf";
inline constexpr const char* kReportSaveTitle = "Guardar Archivo de Reporte";
inline constexpr const char* kSaveBeforeReport =
    "Debe guardar el archivo\nantes de generar un reporte.\nElija si para guardar y continuar";

} // namespace dorva
