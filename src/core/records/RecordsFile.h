#pragma once
// The records file the unit's log is stored in: a system information group and a block of
// comma-separated record lines under a fixed header line, each ended by an empty line.

#include "core/common/Message.h"
#include "core/records/RecordTable.h"
#include "core/text/Lines.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dorva {

inline constexpr std::string_view kRecordsInformationHeader = "[Informacion Sistema]";
inline constexpr std::string_view kRecordsHeaderLine = "Nro,Fecha,Hora,Descripcion,Tipo,Ir,Is,It,Tr,Ts,Tt,Tc,CR,";

// The viewer's four status panels: file, date, time, serial number.
using RecordsStatusPanels = std::array<std::string, 4>;
RecordsStatusPanels initialRecordsStatusPanels();

struct RecordsFileContent {
    // The file could be read at all; a missing, unreadable or refused file is reported and not read.
    bool readable = true;
    // The information group was found and ended: the panels are set and printing is enabled.
    bool valid = false;
    RecordsStatusPanels statusPanels;
    // The records, when the record block was found and ended; otherwise the list keeps what it had.
    std::optional<RecordTable> records;
};

// Reads the text (UTF-8) of a records file whose full name is `fullName`, reporting each failure.
// The text is walked line by line and only the record lines are copied, so a file of millions of
// records costs its record bytes and a few bytes a record.
RecordsFileContent readRecordsFile(std::string_view text, const std::string& fullName, const MessageSink& sink);

// The lines of the two groups of a records text (UTF-8) in file order, each with its number from 1:
// the information group's lines after its header (`record` false) and the record lines after the
// column header line (`record` true), as readRecordsFile finds them.
void forEachGroupLine(std::string_view text,
                      const std::function<void(std::size_t number, std::string_view line, bool record)>& visit);

// Loads the file (Windows-1252; a regular file of at most kMaxRecordsBytes) and reads it; a file that
// cannot be read or is refused is reported, with the reason, and is not valid.
RecordsFileContent openRecordsFile(const std::string& path, const MessageSink& sink);

} // namespace dorva
