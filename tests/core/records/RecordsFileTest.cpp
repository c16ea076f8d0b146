/*
 * Checks how a records file is read. splitRecordLine cuts one line into fields. readRecordsFile
 * parses the whole text into an information group, which gives the status panels, and a record
 * table. openRecordsFile reads the file from disk first and refuses some paths. Problems go to a
 * sink as Message values that MessageLog collects, while valid, readable and records tell what
 * could be used.
 */
#include "core/records/RecordsFile.h"

#include "core/fileformat/FileAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace dorva {
namespace {

// DORVA_FIXTURES comes from the build and names the fixture folder.
const std::string kFixture = std::string(DORVA_FIXTURES) + "/records/registros.csv";

RecordRow row(std::initializer_list<std::string_view> fields) { return RecordRow(fields); }

TEST(RecordLine, SplitsWithTheFileQuirks) {
    struct Case {
        std::string line;
        RecordRow expected;
    };
    // Only the first twelve commas cut: the rest of the line stays whole as the CR field, commas
    // included. Underscores are dropped, from the description and, as "___" shows, from a line
    // without commas. An empty line has no fields, and ",," has three empty ones.
    const Case cases[] = {
        {"1,14/03/2024,08:15,Apertura,0,12.5,11,12,35,36,37,40,7A,",
         row({"1", "14/03/2024", "08:15", "Apertura", "0", "12.5", "11", "12", "35", "36", "37", "40", "7A,"})},
        {"1,a,b,c,d,e,f,g,h,i,j,k,CR,x,y", row({"1", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "CR,x,y"})},
        {"7,01/01/2024,00:00,Disparo_Externo_,9", row({"7", "01/01/2024", "00:00", "DisparoExterno", "9"})},
        {"sin comas", row({"sin comas"})},
        {"___", row({""})},
        {"", row({})},
        {",,", row({"", "", ""})},
    };
    // The same lines go into a table to check that it cuts them by the same rule.
    RecordTable table;
    for (const auto& c : cases) {
        EXPECT_EQ(splitRecordLine(c.line), c.expected) << c.line;
        table.append(c.line);
    }
    // The list holds the same records, cut by the same rule.
    ASSERT_EQ(table.size(), std::size(cases));
    for (std::size_t place = 0; place < table.size(); ++place) {
        EXPECT_EQ(table.row(place), cases[place].expected) << cases[place].line;
        EXPECT_EQ(table.field(place, RecordField::Descripcion), cases[place].expected.field(RecordField::Descripcion));
    }
}

TEST(RecordLine, ShowsOnlyTheCurrentsWithTheDecimalSeparator) {
    // Only Ir, Is and It take the separator, and only their first point changes: "0.25.1" becomes
    // "0,25.1". Nro and Tr keep "1.5".
    const auto r = splitRecordLine("1.5,01/01/2024,1.2,a.b,0,12.5,0.25.1,-3.5,1.5,0,0,0,0");
    for (const char separator : {',', '.'}) {
        const std::string s(1, separator);
        EXPECT_EQ(shownField(r, RecordField::Ir, separator), "12" + s + "5");
        EXPECT_EQ(shownField(r, RecordField::Is, separator), "0" + s + "25.1");
        EXPECT_EQ(shownField(r, RecordField::It, separator), "-3" + s + "5");
        EXPECT_EQ(shownField(r, RecordField::Nro, separator), "1.5");
        EXPECT_EQ(shownField(r, RecordField::Tr, separator), "1.5");
    }
}

TEST(RecordsFile, ReadsTheFixture) {
    MessageLog log;
    // The fixture reads without messages; the panels hold the path and the date, time and serial
    // number values.
    const auto content = openRecordsFile(kFixture, log.sink());
    EXPECT_TRUE(log.messages.empty());
    ASSERT_TRUE(content.valid);
    EXPECT_EQ(content.statusPanels,
              (RecordsStatusPanels{kFixture, "Fecha : 14/03/2024", "Hora : 09:30:00", "Nro de Serie : 004711"}));
    ASSERT_TRUE(content.records);
    ASSERT_EQ(content.records->size(), 6u);
    const RecordRow signal = content.records->row(2);
    EXPECT_EQ(signal[RecordField::Nro], "10");
    // Descriptions keep spaces and non-ASCII letters.
    EXPECT_EQ(signal[RecordField::Descripcion], "Señal DisparoExterno");
    // The CR field keeps its trailing comma.
    EXPECT_EQ(signal[RecordField::CR], "0,");
    EXPECT_EQ(content.records->field(5, RecordField::Tipo), "7");
}

TEST(RecordsFile, ReportsMissingAndUnendedGroups) {
    const std::string info = "[Informacion Sistema]";
    const std::string header(kRecordsHeaderLine);
    const std::string record = "1,01/01/2024,00:00,a,3,0,0,0,0,0,0,0,0,";
    const Message invalid{"Archivo no válido", "Advertencia", MessageIcon::Error};
    const Message infoUnended{"No se encontro fin del grupo 'Informacion Sistema'", "Error al leer el archivo",
                              MessageIcon::Error};
    const Message noRecords{"Falló Lectura de Registros", "Error al leer el archivo", MessageIcon::Error};
    const Message recordsUnended{"No se encontro fin del grupo", "Error al leer el archivo", MessageIcon::Error};
    struct Case {
        const char* what;
        Lines lines;
        bool valid;
        std::optional<std::size_t> records;
        std::vector<Message> messages;
    };
    // The groups may come in either order and their header lines are matched without regard to
    // case; an empty line ends a group. Without the information group the file is not valid.
    // Without the record header line the file stays valid but has no records, and an unended
    // records group is reported the same way.
    const Case cases[] = {
        {"records first, header lines in other case", {header, record, record, "", "[INFORMACION SISTEMA]", "Fecha=1", ""},
         true, 2, {}},
        {"no records", {info, "", header, ""}, true, 0, {}},
        {"no information group", {header, record, ""}, false, std::nullopt, {invalid}},
        {"information group unended", {header, record, "", info, "Fecha=1"}, false, std::nullopt, {infoUnended, invalid}},
        {"no record header", {info, "", "Nro,Fecha", record, ""}, true, std::nullopt, {noRecords}},
        {"records unended", {info, "", header, record}, true, std::nullopt, {recordsUnended}},
        {"empty file", {}, false, std::nullopt, {invalid}},
    };
    for (const auto& c : cases) {
        MessageLog log;
        // Lines are joined with CR LF.
        const auto content = readRecordsFile(joinLinesCrLf(c.lines), "/datos/r.csv", log.sink());
        EXPECT_EQ(content.valid, c.valid) << c.what;
        EXPECT_EQ(content.records.has_value(), c.records.has_value()) << c.what;
        if (content.records && c.records) {
            EXPECT_EQ(content.records->size(), *c.records) << c.what;
        }
        EXPECT_EQ(log.messages, c.messages) << c.what;
    }
}

TEST(RecordsFile, MissingInformationNamesGiveEmptyValues) {
    // An information group without date, time or serial number leaves each prefix with nothing
    // after it.
    const auto content = readRecordsFile("[Informacion Sistema]\r\nOtra=1\r\n\r\n", "/r.csv", {});
    EXPECT_EQ(content.statusPanels, (RecordsStatusPanels{"/r.csv", "Fecha : ", "Hora : ", "Nro de Serie : "}));
    // The panels shown before any file is read.
    EXPECT_EQ(initialRecordsStatusPanels(), (RecordsStatusPanels{"Archivo", "Fecha", "Hora", "Equipo : 123456"}));
}

// Every byte value, the line ends among them: each of the two lines breaks at its LF and at its
// lone CR into three records.
TEST(RecordsFile, ReadsAnyBytesWithoutFailing) {
    // Byte 10 and byte 13 each end a line, so each copy of the 256 bytes gives three records:
    // bytes 0 to 9, bytes 11 and 12, then 14 to 255.
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    const std::string text = "[Informacion Sistema]\r\n\r\n" + std::string(kRecordsHeaderLine) + "\r\n" + bytes +
                             "\r\n" + bytes + ",,_,\r\n\r\n";
    const auto content = readRecordsFile(text, "x", {});
    ASSERT_TRUE(content.records);
    ASSERT_EQ(content.records->size(), 6u);
    std::string tail;   // after the CR, without the underscore
    for (int b = 14; b < 256; ++b)
        if (b != '_') tail += static_cast<char>(b);
    // Bytes 11 and 12 lie between the LF and the CR.
    EXPECT_EQ(content.records->line(1), "\x0b\x0c");
    EXPECT_EQ(content.records->line(2), tail);
    // The second copy ends with ",,_,", which keeps its commas but loses the underscore.
    EXPECT_EQ(content.records->line(5), tail + ",,,");
}

TEST(RecordsFile, AnUnreadableFileIsReportedAndNotValid) {
    MessageLog log;
    // A path that cannot be read gives one message and neither readable nor valid content.
    const auto content = openRecordsFile("/nonexistent-folder/r.csv", log.sink());
    EXPECT_FALSE(content.valid);
    EXPECT_FALSE(content.readable);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].title, "Error al leer el archivo");
    EXPECT_TRUE(openRecordsFile(kFixture, {}).readable);
}

TEST(RecordsFile, WhatIsNoRegularFileOfAtMost64MiBIsRefusedWithTheReason) {
    namespace fs = std::filesystem;
    // A folder named for the process, so parallel runs use different paths.
    const fs::path dir = fs::temp_directory_path() / ("records-" + std::to_string(::getpid()));
    fs::create_directories(dir / "carpeta.csv");
    // Sparse: the size is what counts, no disk is used.
    const fs::path big = dir / "grande.csv";
    { std::ofstream(big).put('x'); }
    fs::resize_file(big, kMaxRecordsBytes + 1);
    struct Case {
        std::string path;
        std::string reason;
    };
    // A folder, a file past the size limit and a device: each message text gives the fixed
    // opening, the path and the reason on their own lines.
    const Case cases[] = {
        {(dir / "carpeta.csv").string(), kProblemFolder},
        {big.string(), "El archivo supera el tamaño máximo de 64 MiB"},
        {"/dev/zero", kProblemNotRegular},
    };
    for (const auto& c : cases) {
        MessageLog log;
        const auto content = openRecordsFile(c.path, log.sink());
        EXPECT_FALSE(content.readable) << c.path;
        ASSERT_EQ(log.messages.size(), 1u) << c.path;
        EXPECT_EQ(log.messages[0].text, "No se pudo leer el archivo\n" + c.path + "\n" + c.reason);
    }
    // The sparse file and the folder are removed.
    fs::remove_all(dir);
}

} // namespace
} // namespace dorva
