/*
 * Builds the byte replies a simulated unit gives to each request, and the configuration it starts
 * with. Replies are assembled as UTF-8 lines, then joined with CR LF and converted to Windows-1252
 * by toLine. A loaded configuration keeps only its device groups. configurationReply copies the
 * stored groups, applies the fixed alteration and any alteration tied to that reading, then
 * appends a system information group. Date and time come from the options when given, else from
 * the local clock.
 */
#include "UnitReplies.h"

#include "core/common/LocalTime.h"
#include "core/document/ConfigDocument.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/GroupNames.h"
#include "core/text/Cp1252.h"

#include <fstream>
#include <iterator>

namespace qxsim {
namespace {

using dorva::Lines;

// A header is at least two characters and must start with '[' and end with ']'. A line with
// trailing spaces is therefore not a header.
bool isHeader(const std::string& line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

// The whole header line is compared with each listed group name, ignoring case. A match means the
// program keeps the group, so the unit does not hold it.
bool programOnly(const std::string& header) {
    namespace g = dorva::group;
    for (const char* h : {g::kDigitalInputAliases, g::kLevelAliases, g::kCommandAliases, g::kAnalogAliases,
                          g::kKncAliases, g::kRemoteAccess, g::kVersion, g::kRemoteLinks, g::kSystemInformation})
        if (dorva::equalsIgnoreCase(header, h)) return true;
    return false;
}

std::string toLine(const Lines& utf8Lines) { return dorva::utf8ToCp1252(dorva::joinLinesCrLf(utf8Lines)); }

std::string dateLine(const SimOptions& options) {
    // An empty date option falls back to the local clock in dd/mm/yyyy form. The time line below
    // does the same with hh:mm:ss.
    return "Fecha=" + (options.date.empty() ? dorva::localTimeText("%d/%m/%Y") : options.date);
}
std::string timeLine(const SimOptions& options) {
    return "Hora=" + (options.time.empty() ? dorva::localTimeText("%H:%M:%S") : options.time);
}

} // namespace

// keep starts false, so lines before the first header are dropped. Each header then decides, for
// itself and every line up to the next header, whether they are kept.
Lines deviceGroups(const Lines& lines) {
    Lines kept;
    bool keep = false;
    for (const auto& line : lines) {
        if (isHeader(line)) keep = !programOnly(line);
        if (keep) kept.push_back(line);
    }
    return kept;
}

Lines initialConfiguration(const SimOptions& options, std::string& error) {
    if (options.configFile.empty()) {
        // With no file given, the unit starts from a new configuration. Variant 1 is chosen only
        // when the option is 1; any other value gives variant 2.
        const dorva::ConfigDocument doc(options.variant == 1 ? dorva::Variant::dorva1() : dorva::Variant::dorva2(), '.');
        return dorva::writeConfiguration(doc, true);
    }
    const auto lines = dorva::loadTextLines(options.configFile);
    // On a read failure the error is set and an empty list is returned. The caller checks the
    // error, not the list.
    if (!lines) {
        error = "no se puede leer " + options.configFile;
        return {};
    }
    return deviceGroups(*lines);
}

std::string accessReply(const SimOptions& options) {
    return toLine({"Nro Serie=" + options.serial, "Clave=" + options.password});
}

namespace {

// The first line of the alteration's key in its group takes the altered value.
void alter(Lines& lines, const Alteration& alteration) {
    // Only lines after a header that matches alteration.header (ignoring case) are candidates. The
    // key is compared, ignoring case, with the text before the first '='. The new line uses the
    // alteration's spelling, so "clave=1" with key "Clave" and value "9" becomes "Clave=9". If no
    // line matches, nothing changes.
    bool inGroup = false;
    for (std::string& line : lines) {
        if (isHeader(line))
            inGroup = dorva::equalsIgnoreCase(line, alteration.header);
        else if (inGroup && line.find('=') != std::string::npos &&
                 dorva::equalsIgnoreCase(line.substr(0, line.find('=')), alteration.key)) {
            line = alteration.key + "=" + alteration.value;
            return;
        }
    }
}

} // namespace

std::string configurationReply(const SimOptions& options, const Lines& stored, long reading) {
    // Alterations go into a copy, so they never reach stored_ and each reply starts from the
    // stored groups.
    Lines lines = stored;
    if (options.alter) alter(lines, *options.alter);
    // Every alteration whose reading equals this one is applied in order. A later one for the same
    // key overwrites the earlier, because it finds the same first line again.
    for (const ReadingAlteration& r : options.readingAlterations)
        if (r.reading == reading) alter(lines, r.alteration);
    // The system information is added after the alterations, so they cannot reach it. The final
    // empty line closes the group.
    lines.insert(lines.end(), {dorva::group::kSystemInformation, "Nro Serie=" + options.serial,
                               dateLine(options), timeLine(options), "Location String=QX4100",
                               "Versión Software=3.05", "Fecha Software=01/03/2026", ""});
    return toLine(lines);
}

std::string recordsReply(const SimOptions& options, std::string& error) {
    if (!options.recordsFile.empty()) {
        // The records file is sent byte for byte, with no line joining or code page conversion.
        std::ifstream in(options.recordsFile, std::ios::binary);
        if (!in) {
            error = "no se puede leer " + options.recordsFile;
            return {};
        }
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Without a file, the reply is a system information group, a blank line, a comma-separated
    // column header and three fixed records.
    return toLine({dorva::group::kSystemInformation, "Nro Serie=" + options.serial, dateLine(options),
                   timeLine(options), "", "Nro,Fecha,Hora,Descripcion,Tipo,Ir,Is,It,Tr,Ts,Tt,Tc,CR,",
                   "1,01/12/2026,08:15:02,Apertura,0,120.5,119.8,121.0,35,36,34,40,0",
                   "2,01/12/2026,08:20:47,Cierre,1,0.0,0.0,0.0,52,51,53,60,0",
                   "3,02/12/2026,11:03:10,Entrada IdA01,2,0,0,0,255,255,255,255,0", ""});
}

std::string stateReply(const SimOptions& options) {
    // "\n" typed on the command line separates the lines of the state text.
    std::string text;
    const std::string& typed = options.stateText;
    // A backslash followed by n becomes one newline and the n is skipped. Any other backslash,
    // including a final one, is kept. For example, typed A\nB gives the lines "A" and "B".
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == '\\' && i + 1 < typed.size() && typed[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += typed[i];
        }
    }
    return toLine(dorva::splitLines(text));
}

} // namespace qxsim
