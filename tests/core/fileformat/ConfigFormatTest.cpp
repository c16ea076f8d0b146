/*
 * Checks the configuration text format both ways. Writing is checked through line and group counts
 * and exact group contents for both program generations, and text is checked to survive a read and
 * a second write for both decimal separators. Reading is checked through the version test, the
 * launcher's choice of program, codes turned back into texts, and damaged codes, numbers,
 * characters and groups that are reported and then passed over. The reader's reports arrive
 * through ReadFeedback: a message sink, a step callback, a changed-value callback and a cut-group
 * callback. `readText` collects the messages in order, and the tests match them, their line
 * numbers and the document read.
 */
#include "RichDocument.h"

#include "core/fileformat/ConfigReader.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/GroupNames.h"
#include "core/fileformat/ProgramOfFile.h"
#include "core/logic/EquationCode.h"
#include "core/text/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace dorva {
namespace {

// Counts the lines that open a group, meaning those whose first character is '['.
std::size_t countGroups(const Lines& lines) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty() && l[0] == '['; }));
}

// The group as findGroup collects it: its header, its keys and, as the expected groups below show,
// its ending empty line.
Lines groupOf(const Lines& lines, const char* header) { return findGroup(lines, header).lines; }

// Puts `value` on the key's line within the group of `header`.
void setValue(Lines& lines, const char* header, const std::string& key, const std::string& value) {
    // Dereferences without a check, so the header must be in the text.
    const auto start = *findLine(lines, header);
    // Stops at the group's empty line, so keys of the same name in later groups are left alone.
    // Matching "key=" rather than only the key keeps, for example, "Luz" from also hitting a
    // longer key that starts with "Luz".
    for (auto i = start; i < lines.size() && !lines[i].empty(); ++i)
        if (lines[i].rfind(key + "=", 0) == 0) lines[i] = key + "=" + value;
}

// A read document together with every message that reading it reported, in the order reported.
struct Read {
    std::unique_ptr<ConfigDocument> doc;
    std::vector<Message> messages;
};

Read readText(const Variant& v, const Lines& lines, char sep = '.') {
    Read r{std::make_unique<ConfigDocument>(v, sep), {}};
    // Only the message sink is given. Steps, changed values and cut groups go unreported.
    ReadFeedback feedback{[&r](const Message& m) { r.messages.push_back(m); }, {}};
    readConfiguration(*r.doc, lines, feedback);
    return r;
}

TEST(Writer, NewCurrentGenerationDocument) {
    const ConfigDocument doc(Variant::dorva2());
    const Lines all = writeConfiguration(doc, false);
    // A new second generation document: 1160 lines in 47 groups, the last line being the final
    // group's empty line.
    EXPECT_EQ(all.size(), 1160u);
    EXPECT_EQ(countGroups(all), 47u);
    EXPECT_EQ(all.back(), "");
    // The device subset is shorter: 954 lines.
    EXPECT_EQ(writeConfiguration(doc, true).size(), 954u);
    EXPECT_EQ(groupOf(all, group::kWearBoard), (Lines{"[Memoria y Captura KNP]", "Placa=-65", ""}));
    EXPECT_EQ(groupOf(all, group::kUserOptions),
              (Lines{"[Opciones Usuarios]", "Usuario1=-1", "Usuario2=0", "Usuario3=0", "Usuario4=0", "Usuario5=0", ""}));
    EXPECT_EQ(groupOf(all, group::kOptions), (Lines{"[Opciones]", "Contraste=50", "Luz=60", "Pulsadores=205",
                                                    "MenuDefecto=0", "TiempoMenu=102", ""}));
    EXPECT_EQ(groupOf(all, group::kVersion), (Lines{"[Version archivo]", "Version=Versión 2.1", ""}));
    const Lines links = groupOf(all, group::kRemoteLinks);
    ASSERT_EQ(links.size(), 27u);
    EXPECT_EQ(links[1], "InA=,,\"\",\"\",");
    EXPECT_EQ(valueOfKey(all, "In"), "0.40"); // decimals always with a point in the file
    // Every group ends with an empty line and holds none inside.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (all[i].empty()) {
            EXPECT_EQ(all[i + 1][0], '[') << "line " << i;
        }
    }
}

TEST(Writer, NewFirstGenerationDocument) {
    const ConfigDocument doc(Variant::dorva1());
    const Lines all = writeConfiguration(doc, false);
    EXPECT_EQ(countGroups(all), 46u);
    // The first generation writes no wear calculation group.
    EXPECT_FALSE(findGroup(all, group::kWearBoard).found);
    // The device subset without the wear-calculation group, with one KNP-23 store and 20 remote
    // groups of 12 level and command variables.
    EXPECT_EQ(writeConfiguration(doc, true).size(), 1256u);
    // Eight command keys with the same value, plus header and empty line.
    const Lines commands = groupOf(all, group::kKnpCommands);
    EXPECT_EQ(commands, (Lines{"[Mandos KNP]", "OdS1A=20,0;", "OdS1B=20,0;", "OdS2A=20,0;", "OdS2B=20,0;", "OdS3A=20,0;",
                               "OdS3B=20,0;", "OdS4A=20,0;", "OdS4B=20,0;", ""}));
    EXPECT_EQ(groupOf(all, group::kKnpEquations).size(), 10u);
    // Each of these groups holds 20 remote groups × 12 variables = 240 keys, from A01 to T12. So
    // lines[1] is the first key and lines[240] the last.
    for (const char* header : {group::kLevelAssociations, group::kCommandAssociations, group::kLevelAliases,
                               group::kCommandAliases}) {
        const CollectedGroup g = findGroup(all, header);
        EXPECT_EQ(g.keyLineCount(), 240u) << header;
        const bool aliases = std::string(header).rfind("[Alias", 0) == 0;
        EXPECT_EQ(g.lines[1].substr(0, 6), aliases ? "InA01=" : "OnA01=") << header;
        EXPECT_EQ(g.lines[240].substr(0, 6), aliases ? "InT12=" : "OnT12=") << header;
    }
    // The twelfth line is the twelfth key of remote group A, and a new alias is empty.
    EXPECT_EQ(findGroup(all, group::kLevelAliases).lines[12], "InA12=");
    EXPECT_EQ(findGroup(all, group::kAnalogAssociations).keyLineCount(), 20u);
    EXPECT_EQ(findGroup(all, group::kDigitalInputs).lines[1], "IdS01=0");
    EXPECT_EQ(findGroup(all, group::kDigitalInputs).keyLineCount(), 74u);
    EXPECT_EQ(valueOfKey(all, "Version"), "Versión 1.71");
}

// One program generation and the decimal separator its document uses.
struct RoundTripCase {
    const Variant* variant;
    char separator;
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ReadingWhatWasWrittenWritesTheSameLines) {
    const auto [variant, sep] = GetParam();
    // Both a new document and one with every field filled must survive reading and writing again.
    for (bool rich : {false, true}) {
        ConfigDocument original(*variant, sep);
        if (rich) testing::fillEveryField(original);
        const Lines written = writeConfiguration(original, false);
        const Read read = readText(*variant, written, sep);
        // front() is evaluated only when the expectation fails, and a failure means there is at
        // least one message.
        EXPECT_TRUE(read.messages.empty()) << read.messages.front().text;
        EXPECT_EQ(writeConfiguration(*read.doc, false), written) << (rich ? "rich" : "new");
        // Stores and boards are compared as data too, not only through the lines they write.
        EXPECT_EQ(read.doc->stores, original.stores);
        EXPECT_EQ(read.doc->boards, original.boards);
    }
}

TEST_P(RoundTrip, LineEndsAndKeyOrderDoNotMatter) {
    const auto [variant, sep] = GetParam();
    ConfigDocument original(*variant, sep);
    testing::fillEveryField(original);
    const Lines written = writeConfiguration(original, false);

    // Groups reversed, keys of every group shuffled, LF line ends.
    std::vector<Lines> groups;
    for (const auto& line : written) {
        if (!line.empty() && line[0] == '[') groups.push_back({line});
        else if (!line.empty()) groups.back().push_back(line);
    }
    // A fixed seed makes the shuffled order the same on every run.
    std::mt19937 random(7);
    std::string text;
    std::reverse(groups.begin(), groups.end());
    for (auto& g : groups) {
        // Only the keys are shuffled: the header stays first in its group.
        std::shuffle(g.begin() + 1, g.end(), random);
        for (const auto& line : g) text += line + "\n";
        text += "\n";
    }
    // splitLines is given LF ends here, while files hold CRLF.
    const Read read = readText(*variant, splitLines(text), sep);
    EXPECT_TRUE(read.messages.empty());
    // The text is read despite reversed groups and shuffled keys, and writing gives back the
    // canonical order.
    EXPECT_EQ(writeConfiguration(*read.doc, false), written);
}

INSTANTIATE_TEST_SUITE_P(BothProgramsBothSeparators, RoundTrip,
                         ::testing::Values(RoundTripCase{&Variant::dorva2(), ','}, RoundTripCase{&Variant::dorva2(), '.'},
                                           RoundTripCase{&Variant::dorva1(), ','}, RoundTripCase{&Variant::dorva1(), '.'}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             // Names each instance by program name and "Comma" or "Point", so a
                             // failure shows which of the four it is.
                             return std::string(info.param.variant->programName) +
                                    (info.param.separator == ',' ? "Comma" : "Point");
                         });

TEST(Version, AcceptsOnlyTheProgramsOwnTwoTexts) {
    struct Case {
        const Variant* variant;
        Lines lines;
        bool accepted;
    };
    const Variant* v2 = &Variant::dorva2();
    const Variant* v1 = &Variant::dorva1();
    // Header and key names match regardless of case, but the version value must match exactly.
    // Each program accepts two texts of its own: 2.1 and 2.0, or 1.71 and 1.7. A group without its
    // ending empty line is refused, and so is a version key under another header.
    const Case cases[] = {
        {v2, {"[Version archivo]", "Version=Versión 2.1", ""}, true},
        {v2, {"[VERSION ARCHIVO]", "version=Versión 2.0", ""}, true},
        {v2, {"[Version archivo]", "Version=versión 2.1", ""}, false},
        {v2, {"[Version archivo]", "Version=Versión 1.71", ""}, false},
        {v2, {"[Version archivo]", "Version=Versión 2.1"}, false}, // runs to the end of the text
        {v2, {"[Otro]", "Version=Versión 2.1", ""}, false},
        {v2, {}, false},
        {v1, {"[Version archivo]", "Version=Versión 1.71", ""}, true},
        {v1, {"[Version archivo]", "Version=Versión 1.7", ""}, true},
        {v1, {"[Version archivo]", "Version=Versión 2.1", ""}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkFileVersion(*c.variant, c.lines), c.accepted) << c.variant->programName << " " << c.lines.size();
}

TEST(Version, TheLauncherStartsTheFirstGenerationOnlyForItsOwnVersions) {
    // The first generation is chosen only for its own versions in a complete group. Everything
    // else, an empty or unended text included, goes to the second.
    const std::pair<Lines, const char*> cases[] = {
        {{"[Version archivo]", "Version=Versión 1.71", ""}, "dorva1"},
        {{"[Version archivo]", "Version=Versión 1.7", ""}, "dorva1"},
        {{"[Version archivo]", "Version=Versión 2.1", ""}, "dorva2"},
        {{"[Version archivo]", "Version=Versión 1.71"}, "dorva2"}, // runs to the end of the text
        {{"[Version archivo]", "Version=Versión 9", ""}, "dorva2"},
        {{}, "dorva2"},
    };
    for (const auto& [lines, program] : cases) EXPECT_STREQ(programOfText(lines), program) << lines.size();
    // A file that cannot be read also goes to the second generation.
    EXPECT_STREQ(programOfFile("/nonexistent/conf.qx2"), "dorva2");
}

TEST(Reader, RecordGroupsWithFewerKeysFillOnlyTheFirstRows) {
    ConfigDocument source(Variant::dorva2());
    testing::fillEveryField(source);
    Lines lines = writeConfiguration(source, false);
    for (const char* header : {group::kRecordEquations, group::kRecordCommands, group::kRecordTexts, group::kRecordModes}) {
        const auto start = *findLine(lines, header);
        // The header sits at `start` and R01 at start+1, so this erases the lines of R21 to R40.
        // R01 to R20 and the empty line stay.
        lines.erase(lines.begin() + static_cast<long>(start) + 21, lines.begin() + static_cast<long>(start) + 41);
    }
    const Read read = readText(Variant::dorva2(), lines);
    const ConfigDocument fresh(Variant::dorva2());
    // R20, the last key left, still reads fully from the filled source.
    EXPECT_EQ(read.doc->records.at("R20").field(col::record::display), "Registro = 1        ");
    EXPECT_EQ(read.doc->records.at("R20").field(col::record::edgeIndex), "2");
    EXPECT_EQ(read.doc->records.at("R20").field(col::record::edgeText), ""); // it has a command
    EXPECT_EQ(read.doc->records.at("R20").field(col::record::commandText), "InB01 ");
    // Rows whose keys are missing keep the values of a new document.
    EXPECT_EQ(read.doc->records.at("R21"), fresh.records.at("R21"));
    EXPECT_EQ(read.doc->records.at("R40"), fresh.records.at("R40"));
}

TEST(Reader, RestoresTextsFromCodes) {
    Lines lines = writeConfiguration(ConfigDocument(Variant::dorva2()), false);
    // Each call puts a code on one key, and the reader rebuilds the row's text field from it.
    auto set = [&lines](const char* header, const std::string& key, const std::string& value) {
        setValue(lines, header, key, value);
    };
    set(group::kLedEquations, "L01", "4,0,3;5,0,5;5,0,0;5,0,0;0,0,0;7,0,0;");
    set(group::kMeasurementInputs, "IR", "0,2;2,0;");
    set(group::kMeasurementInputs, "IS", "1,2;2,0;");
    set(group::kRecordCommands, "R01", "24,0;25,0;");
    set(group::kRecordModes, "R02", "1");
    set(group::kOpening, "CtoEnt", "1,0,19;7,0,0;");
    const Read read = readText(Variant::dorva2(), lines);
    EXPECT_TRUE(read.messages.empty());
    EXPECT_EQ(read.doc->leds.at("L01").field(col::led::text), "TR 500IdA01 ");
    EXPECT_EQ(read.doc->measurement.at("IR").field(col::measurement::text), "IaI3");
    EXPECT_EQ(read.doc->measurement.at("IS").field(col::measurement::text), "InC01");
    EXPECT_EQ(read.doc->records.at("R01").field(col::record::commandText), "InY01 ");
    EXPECT_EQ(read.doc->records.at("R01").field(col::record::edgeText), "");
    EXPECT_EQ(read.doc->records.at("R02").field(col::record::edgeText), "Descendente");
    // The contact text of the opening group is derived from its code in the same way.
    EXPECT_EQ(read.doc->opening.contactText, "F ");
}

TEST(Reader, DamagedCodesShowWhatTheyHold) {
    // A code naming no existing point reads to a text that is refused when read again, so the row
    // is judged faulty; only what the token table has no text for shows nothing.
    struct Case {
        const Variant* variant;
        const char* header;
        const char* key;
        std::string code;
        // A pointer to the document member that holds the table, so one case list can reach LED,
        // measurement and record rows alike.
        Table ConfigDocument::*table;
        std::size_t column;
        std::string text;
    };
    const Variant* v2 = &Variant::dorva2();
    const Variant* v1 = &Variant::dorva1();
    const auto leds = &ConfigDocument::leds;
    const auto measurement = &ConfigDocument::measurement;
    const auto records = &ConfigDocument::records;
    const Case cases[] = {
        {v2, group::kLedEquations, "L01", "0,6,0;7,0,0;", leds, col::led::text, "IdG01 "},
        {v2, group::kLedEquations, "L01", "0,0,12;7,0,0;", leds, col::led::text, "IdA13 "},
        {v2, group::kLedEquations, "L01", "0,-1,0;7,0,0;", leds, col::led::text, "Id@01 "},
        {v2, group::kLedEquations, "L01", "0,1000,-5;7,0,0;", leds, col::led::text, "Id?-4 "},
        {v2, group::kLedEquations, "L01", "2,9,1;7,0,0;", leds, col::led::text, "IdSJ02 "},
        {v2, group::kLedEquations, "L01", "3,2,4;7,0,0;", leds, col::led::text, "InC05 "}, // not taken for InC01
        {v2, group::kLedEquations, "L01", "3,25,0;1,0,20;7,0,0;", leds, col::led::text, ""},
        {v1, group::kLedEquations, "L01", "3,1,12;3,20,0;2,4,2;7,0,0;", leds, col::led::text, "InB13 IdS03 "},
        {v2, group::kMeasurementInputs, "IR", "0,5;2,0;", measurement, col::measurement::text, "IaI6"},
        {v2, group::kMeasurementInputs, "IR", "1,25;2,0;", measurement, col::measurement::text, "InZ01"},
        {v2, group::kRecordCommands, "R01", "3,0;26,0;25,0;", records, col::record::commandText, "InD01 "},
        {v2, group::kRecordCommands, "R01", "3,4;25,0;", records, col::record::commandText, "InD05 "},
        {v1, group::kRecordCommands, "R01", "2,12;20,3;20,0;", records, col::record::commandText, "InC13 "},
    };
    for (const auto& c : cases) {
        Lines lines = writeConfiguration(ConfigDocument(*c.variant), false);
        setValue(lines, c.header, c.key, c.code);
        const Read read = readText(*c.variant, lines);
        EXPECT_TRUE(read.messages.empty()) << c.code << ": " << read.messages.front().text;
        // Reads the named table of the document and checks the text field of the case's key.
        EXPECT_EQ(((*read.doc).*c.table).at(c.key).field(c.column), c.text) << c.code;
    }
}

TEST(Reader, ACodeLongerThanTheUnitReadsIsReportedOnItsLineAndCutThere) {
    // 59 tokens and the end fit; one token more does not, and the text of the first 60 triples is
    // too long for an equation, so the row is still refused.
    for (const int tokens : {59, 60, 70}) {
        std::string code;
        for (int i = 0; i < tokens; ++i)
            code += "5,0,1;";
        Lines lines = writeConfiguration(ConfigDocument(Variant::dorva2()), false);
        setValue(lines, group::kLedEquations, "L01", code + "7,0,0;");
        // The 1-based line number of L01, which is the line the message is expected to name.
        const std::size_t line = static_cast<std::size_t>(
            std::find(lines.begin(), lines.end(), "L01=" + code + "7,0,0;") - lines.begin() + 1);
        const Read read = readText(Variant::dorva2(), lines);
        // By the counts in the comment above, kMaxEquationTriples takes the end triple into
        // account: 59 tokens fit, 60 and 70 do not.
        const bool fits = tokens < static_cast<int>(kMaxEquationTriples);
        std::vector<Message> expected;
        if (!fits)
            expected.push_back(
                {"Error al decodificar Ecuación", "Error", MessageIcon::Error, MessageButtons::Ok, line});
        EXPECT_EQ(read.messages, expected) << tokens;
        // The text gets one character per triple kept: 59 when all fit, otherwise the 60 triples
        // read before the cut.
        EXPECT_EQ(read.doc->leds.at("L01").field(col::led::text), std::string(fits ? 59 : 60, '1')) << tokens;
        // The code itself is kept whole even when the text is cut.
        EXPECT_EQ(read.doc->leds.at("L01").field(col::led::code), code + "7,0,0;");
    }
}

TEST(Reader, MimicOptionsWithoutDiagramEmptyTheBusDisconnectorRows) {
    ConfigDocument source(Variant::dorva2());
    testing::fillEveryField(source);
    Lines lines = writeConfiguration(source, false);
    // Removing the diagram choice leaves both diagram options off.
    lines.erase(std::find(lines.begin(), lines.end(), "Unifilar=Mimico 2"));
    const Read read = readText(Variant::dorva2(), lines);
    for (const char* key : {"SBaf", "SBad", "SBti"}) {
        // Without a diagram, the bus disconnector rows hold only the end code and no text,
        // whatever the filled source held.
        EXPECT_EQ(read.doc->mimic.at(key).field(col::mimic::code), "7,0,0;");
        EXPECT_EQ(read.doc->mimic.at(key).field(col::mimic::text), "");
    }
    // Other mimic rows keep what they were filled with.
    EXPECT_NE(read.doc->mimic.at("Saf").field(col::mimic::code), "7,0,0;");
    EXPECT_FALSE(read.doc->mimicOptions.diagram1 || read.doc->mimicOptions.diagram2);
}

TEST(Reader, RemoteLinksAreCommaLists) {
    Lines lines = writeConfiguration(ConfigDocument(Variant::dorva2()), false);
    auto replace = [&lines](const std::string& from, const std::string& to) {
        const auto it = std::find(lines.begin(), lines.end(), from);
        ASSERT_NE(it, lines.end()) << from;
        *it = to;
    };
    // "InA=" with an empty value belongs to an earlier group than the link group: find returns the
    // first exact match, so this edits that group's line.
    replace("InA=", "InA=Analogica");
    replace("InA=,,\"\",\"\",", "InA=Nivel,OnB,\"Sala 1\",\"/datos/otra unidad.qx2\",");
    replace("InB=", "InB=Mando");
    // An empty link value leaves the row as its other group set it.
    replace("InB=,,\"\",\"\",", "InB=");
    replace("InC=,,\"\",\"\",", "InC=Nivel"); // fewer than four fields: the missing ones read as empty
    const Read read = readText(Variant::dorva2(), lines);
    using namespace col::remoteInput;
    EXPECT_EQ(read.doc->remoteInputTypes.at("InA").fields,
              (std::vector<std::string>{"Nivel", "OnB", "Sala 1", "/datos/otra unidad.qx2", "2"}));
    EXPECT_EQ(read.doc->remoteInputTypes.at("InB").field(type), "Mando"); // empty link: group 17 stands
    EXPECT_EQ(read.doc->remoteInputTypes.at("InC").fields, (std::vector<std::string>{"Nivel", "", "", "", "2"}));
}

TEST(Writer, LinkFieldsReadBackWhateverTheyHold) {
    ConfigDocument doc(Variant::dorva2());
    Row& row = doc.remoteInputTypes.at("InD");
    // Values with blanks, commas and quotes, which need quoting to be split back correctly.
    row.fields = {"Ni vel", "On,B", "a\"b c", "/x/\"y\".qx2", "2"};
    const Lines lines = writeConfiguration(doc, false);
    // Fields with blanks, commas or quotes are quoted, and quotes inside them are doubled.
    EXPECT_EQ(valueOfKey(findGroup(lines, group::kRemoteLinks).lines, "InD"),
              "\"Ni vel\",\"On,B\",\"a\"\"b c\",\"/x/\"\"y\"\".qx2\",");
    // A new row writes its first two fields empty and unquoted and its next two as quoted empty
    // strings.
    EXPECT_EQ(valueOfKey(findGroup(lines, group::kRemoteLinks).lines, "InA"), ",,\"\",\"\",");
    const Read read = readText(Variant::dorva2(), lines);
    EXPECT_EQ(read.doc->remoteInputTypes.at("InD").fields, row.fields);
}

// The text holds a point, and the document reading it uses a comma.
TEST(Reader, DecimalsTakeTheDocumentsSeparator) {
    Lines lines = writeConfiguration(ConfigDocument(Variant::dorva2(), '.'), false);
    const Read comma = readText(Variant::dorva2(), lines, ',');
    // Decimals are stored in the document's own separator, and derived labels use it too.
    EXPECT_EQ(comma.doc->supervision.in, "0,40");
    EXPECT_EQ(comma.doc->labels.icc, "KA (>0,40 .. 999,99)");
    // Writing always puts a point back in the file.
    EXPECT_EQ(valueOfKey(writeConfiguration(*comma.doc, false), "In"), "0.40");
}

TEST(Reader, ReportsMissingAndUnendedGroupsAndGoesOn) {
    Lines lines = writeConfiguration(ConfigDocument(Variant::dorva2()), false);
    const auto leds = *findLine(lines, group::kLedEquations);
    // Erases 22 lines from the LED equations header on, the whole group with its ending empty
    // line, so that group is missing.
    lines.erase(lines.begin() + static_cast<long>(leds), lines.begin() + static_cast<long>(leds) + 22);
    // Popping the final empty line leaves the last group, the remote links, without its end.
    lines.pop_back(); // the last group now runs to the end of the text
    const Read read = readText(Variant::dorva2(), lines);
    // One message for the missing group and one for the unended group, and reading goes on past
    // both.
    ASSERT_EQ(read.messages.size(), 2u);
    EXPECT_EQ(read.messages[0], (Message{"Sección de falla : [Ecuaciones Leds]", "Error al leer el archivo", MessageIcon::Error}));
    EXPECT_EQ(read.messages[1].text, "No se encontro fin del grupo '[Vinculacion Entradas Remotas]'");
    EXPECT_EQ(read.doc->leds.at("L01").field(col::led::code), "");
    // The mode comes from a separate group that is still present.
    EXPECT_EQ(read.doc->leds.at("L01").field(col::led::mode), "Logico"); // its own group was there
}

TEST(Reader, TellsAGroupCutInsideItsKeysFromOneLackingOnlyItsEnd) {
    // For each case: what was done to the last group, how many lines were dropped, whether only
    // its header was kept, and whether an unended message and a cut report are expected.
    const struct {
        const char* what;
        std::size_t droppedLines; // from the end of the text
        bool headerOnly;          // every line after the last group's header dropped
        bool unended, cut;
    } cases[] = {
        {"whole", 0, false, false, false},
        {"only its empty line missing", 1, false, true, false},
        {"its last key missing", 2, false, true, true},
        {"only its header left", 0, true, true, true},
    };
    for (const Variant* v : {&Variant::dorva2(), &Variant::dorva1()})
        for (const auto& c : cases) {
            Lines lines = writeConfiguration(ConfigDocument(*v), false);
            const auto header = findLine(lines, group::kRemoteLinks);
            ASSERT_TRUE(header.has_value());
            // Either keeps the text up to and including the remote links header, or drops lines
            // from the end.
            lines.resize(c.headerOnly ? *header + 1 : lines.size() - c.droppedLines);
            MessageLog log;
            bool cut = false;
            ConfigDocument doc(*v, '.');
            // The fourth callback fires only when a group ends inside its keys. A group lacking
            // only its empty line is reported as unended but is not cut.
            readConfiguration(doc, lines, ReadFeedback{log.sink(), {}, {}, [&cut] { cut = true; }});
            ASSERT_EQ(log.messages.size(), c.unended ? 1u : 0u) << c.what;
            if (c.unended) {
                EXPECT_EQ(log.messages[0].text, "No se encontro fin del grupo '[Vinculacion Entradas Remotas]'")
                    << c.what;
            }
            EXPECT_EQ(cut, c.cut) << c.what;
        }
}

TEST(Reader, KeepsDefaultsOfIntegersThatAreNotIntegers) {
    struct Case {
        const char* header;
        const char* line;
        const char* replacement;
        const char* key;
    };
    // Each replacement is not an integer, is out of range, or is too large to hold: a letter, a
    // word, an empty value, eleven digits, a mode of 7, a decimal and a lone sign.
    const Case cases[] = {
        {group::kWearBoard, "Placa=-65", "Placa=B", "Placa"},
        {group::kOptions, "MenuDefecto=0", "MenuDefecto=uno", "MenuDefecto"},
        {group::kOptions, "Contraste=50", "Contraste=", "Contraste"},
        {group::kUserOptions, "Usuario2=0", "Usuario2=99999999999", "Usuario2"},
        {group::kRecordModes, "R03=0", "R03=7", "R03"},
        {group::kOpening, "FlancoInicio=1", "FlancoInicio=1.0", "FlancoInicio"},
        {group::kClosing, "CtoFlanco=0", "CtoFlanco=-", "CtoFlanco"},
    };
    const Lines clean = writeConfiguration(ConfigDocument(Variant::dorva2()), false);
    for (const auto& c : cases) {
        Lines lines = clean;
        const auto start = *findLine(lines, c.header);
        *std::find(lines.begin() + static_cast<long>(start), lines.end(), c.line) = c.replacement;
        const Read read = readText(Variant::dorva2(), lines);
        ASSERT_EQ(read.messages.size(), 1u) << c.replacement;
        // The message names the key in quotes and the group it was read from.
        EXPECT_NE(read.messages[0].text.find(std::string("'") + c.key + "'"), std::string::npos) << read.messages[0].text;
        EXPECT_NE(read.messages[0].text.find(c.header), std::string::npos) << read.messages[0].text;
        // The default was kept, so writing again gives the clean text unchanged.
        EXPECT_EQ(writeConfiguration(*read.doc, false), clean) << c.replacement;
    }
}

TEST(Reader, BadNumbersInCodesAreReportedAndReadingGoesOn) {
    Lines lines = writeConfiguration(ConfigDocument(Variant::dorva2()), false);
    *std::find(lines.begin(), lines.end(), "L01=7,0,0;") = "L01=0,x,3;4,0,0;0,0,y;7,0,0;";
    const Read read = readText(Variant::dorva2(), lines);
    ASSERT_EQ(read.messages.size(), 2u);
    // Reported against the line of L01, the second of the text.
    EXPECT_EQ(read.messages[0],
              (Message{"Falla en conversión a numero entero", "Error", MessageIcon::Error, MessageButtons::Ok, 2}));
    // Each bad field keeps the value it held in the triple before: slot 0 of the start, index 0 of "4,0,0".
    EXPECT_EQ(read.doc->leds.at("L01").field(col::led::text), "IdA04 & IdA01 ");
}

TEST(SystemInformation, ReadsACompleteGroupOnly) {
    const Lines complete{"[Informacion Sistema]", "Fecha=01/02/2026", "Hora=10:00", "Nro Serie=1234",
                         "Location String=NODO01", "Versión Software=3.2", "Fecha Software=2025", ""};
    SystemInformation info;
    MessageLog log;
    // A group that is complete, meaning it ends with its empty line, fills every field and reports
    // nothing.
    EXPECT_TRUE(readSystemInformation(complete, "/tmp/x.qxc", info, log.sink()));
    EXPECT_EQ(info, (SystemInformation{"/tmp/x.qxc", "01/02/2026", "10:00", "1234", "NODO01", "3.2", "2025"}));
    EXPECT_TRUE(log.messages.empty());

    Lines cut = complete;
    cut.pop_back();
    // Without its ending empty line the group is refused with one message.
    EXPECT_FALSE(readSystemInformation(cut, "x", info, log.sink()));
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].text, "No se encontro fin del grupo 'Informacion Sistema'");
    // A text without the group is refused silently: the count of messages stays at one.
    EXPECT_FALSE(readSystemInformation(Lines{"[Otro]", ""}, "x", info, log.sink()));
    EXPECT_EQ(log.messages.size(), 1u);
}

TEST(Reader, ControlCharactersBecomeBlanksAndOverlongDisplayTextsAreCut) {
    const Lines clean = writeConfiguration(ConfigDocument(Variant::dorva2(), '.'), false);
    const std::string warningKey = ConfigDocument(Variant::dorva2()).warnings.rows[0].key;
    const std::string longDescription = "Descripción larga con acentos: áéíóú ñ ü, bien más de veinte caracteres";
    struct Case {
        const char* header;
        std::string key;
        std::string value;
        std::string expected;   // as the document holds it
        const char* message;    // the start of the one message, or nullptr for none
    };
    // Control characters become blanks and are reported. Display texts over twenty characters are
    // cut to twenty and reported. A long description in the digital input aliases is kept whole
    // and reports nothing.
    const Case cases[] = {
        {group::kWarningTexts, warningKey, "AB\x03" "CD\x04", "AB CD ", "Carácter de control en la clave"},
        {group::kMimicOptions, "Titulo", "Un título de más de veinte", "Un título de más de ", "Texto demasiado largo"},
        {group::kMimicOptions, "Titulo", "Veinte caracteres ok", "Veinte caracteres ok", nullptr},
        {group::kSupervision, "Alias", "ALIAS\x1b" "12345", "ALIAS 12", "Carácter de control en la clave"},
        {group::kDigitalInputAliases, "IdSA01", longDescription, longDescription, nullptr},
    };
    for (const auto& c : cases) {
        Lines lines = clean;
        setValue(lines, c.header, c.key, c.value);
        ASSERT_NE(lines, clean) << c.key;
        const Read read = readText(Variant::dorva2(), lines);
        std::string held;
        // The header is compared by pointer, since each case holds the group constant itself.
        if (c.header == group::kWarningTexts) held = read.doc->warnings.rows[0].field(col::warning::display);
        else if (c.header == group::kSupervision) held = read.doc->supervision.alias;
        else if (c.header == group::kDigitalInputAliases) held = writeConfiguration(*read.doc, false) == lines ? c.value : "";
        else held = read.doc->mimicOptions.title;
        EXPECT_EQ(held, c.expected) << c.key;
        if (!c.message) {
            EXPECT_TRUE(read.messages.empty()) << c.key;
            continue;
        }
        ASSERT_FALSE(read.messages.empty()) << c.key;
        // The message starts with the case's text and names both the key and the group.
        EXPECT_EQ(read.messages[0].text.rfind(c.message, 0), 0u) << read.messages[0].text;
        EXPECT_NE(read.messages[0].text.find("'" + c.key + "' del grupo '" + c.header + "'"), std::string::npos)
            << read.messages[0].text;
    }
}

// Each message names the line it is about, so that a list of them leads to the place; values the
// reader had to take otherwise than the file holds them are told apart from groups that are only
// missing or unended, which lose nothing when written again.
TEST(Reader, MessagesCarryTheirLinesAndChangedValuesAreTold) {
    // Puts the delete character, 0x7F, between two letters.
    static const std::string kWithDelete = std::string("NO") + '\x7f' + "DO";
    const Lines clean = writeConfiguration(ConfigDocument(Variant::dorva2(), '.'), false);
    // Gives the 1-based number of the first line, from the group's header on, that starts with
    // "key=".
    const auto lineOf = [](const Lines& lines, const char* header, const std::string& key) {
        const auto start = *findLine(lines, header);
        return static_cast<std::size_t>(std::find_if(lines.begin() + static_cast<long>(start), lines.end(),
                                                     [&](const std::string& l) { return l.rfind(key + "=", 0) == 0; }) -
                                        lines.begin()) +
               1;
    };
    struct Case {
        const char* name;
        std::function<void(Lines&)> damage;
        const char* header; // of the line the first message names; nullptr: no line
        std::string key;    // empty: the header line itself
        bool changed;
    };
    const Case cases[] = {
        {"control character", [](Lines& l) { setValue(l, group::kMimicOptions, "Titulo", "AB\x01"); },
         group::kMimicOptions, "Titulo", true},
        {"delete character", [](Lines& l) { setValue(l, group::kNetwork, "Location", kWithDelete); }, group::kNetwork,
         "Location", true},
        {"overlong text", [](Lines& l) { setValue(l, group::kMimicOptions, "Titulo", std::string(30, 'T')); },
         group::kMimicOptions, "Titulo", true},
        {"no integer", [](Lines& l) { setValue(l, group::kOptions, "MenuDefecto", "uno"); }, group::kOptions,
         "MenuDefecto", true},
        {"unended group", [](Lines& l) { l.pop_back(); }, group::kRemoteLinks, "", false},
        {"missing group",
         [](Lines& l) { *std::find(l.begin(), l.end(), std::string(group::kLedModes)) = "[Otra Cosa]"; }, nullptr, "",
         false},
        {"missing key", [](Lines& l) { l.erase(std::find(l.begin(), l.end(), std::string("MenuDefecto=0"))); }, nullptr,
         "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines = clean;
        c.damage(lines);
        // The third callback of ReadFeedback reports that some value was taken otherwise than the
        // file holds it.
        Read r{std::make_unique<ConfigDocument>(Variant::dorva2(), '.'), {}};
        bool changed = false;
        readConfiguration(
            *r.doc, lines,
            ReadFeedback{[&r](const Message& m) { r.messages.push_back(m); }, {}, [&] { changed = true; }});
        ASSERT_EQ(r.messages.size(), 1u);
        // The expected line is 0 when no line is named, the header's 1-based line for a
        // group-level message, or else the key's line.
        const std::size_t expected = !c.header       ? 0
                                     : c.key.empty() ? *findLine(lines, c.header) + 1
                                                     : lineOf(lines, c.header, c.key);
        EXPECT_EQ(r.messages[0].line, expected) << r.messages[0].text;
        // Only altered values set `changed`. Missing or unended groups and missing keys lose
        // nothing on writing again.
        EXPECT_EQ(changed, c.changed);
    }
    // Delete goes the way of the other control characters: it never reaches the unit.
    Lines withDelete = clean;
    setValue(withDelete, group::kNetwork, "Location", kWithDelete);
    const Read read = readText(Variant::dorva2(), withDelete);
    // Delete, like other control characters, is read as a blank.
    EXPECT_EQ(read.doc->location, "NO DO");
}

TEST(Reader, HeadersStackedFirstReadInOnePassWithBoundedProgress) {
    // Every header first, then every key line, then one empty line: each group runs over the whole
    // rest of the text. The reading must still step no more often than the text has lines.
    const Lines clean = writeConfiguration(ConfigDocument(Variant::dorva2(), '.'), false);
    Lines stacked;
    // All headers first, then all key lines, with the empty lines left out.
    for (const auto& line : clean)
        if (!line.empty() && line[0] == '[') stacked.push_back(line);
    for (const auto& line : clean)
        if (!line.empty() && line[0] != '[') stacked.push_back(line);
    stacked.emplace_back();
    ConfigDocument doc(Variant::dorva2(), '.');
    std::size_t steps = 0;
    // Keys that several groups share now take the first group's value, so codes may not decode:
    // that is the file's fault and is reported as usual.
    readConfiguration(doc, stacked, ReadFeedback{{}, [&] { ++steps; }});
    // One step per line: reading is not repeated over the long runs of groups that reach to the
    // end.
    EXPECT_EQ(steps, stacked.size());
    // Keys unique to one group still reach it.
    EXPECT_EQ(doc.supervision.alias, ConfigDocument(Variant::dorva2(), '.').supervision.alias);
    std::size_t cleanSteps = 0;
    ConfigDocument plain(Variant::dorva2(), '.');
    readConfiguration(plain, clean, ReadFeedback{{}, [&] { ++cleanSteps; }});
    // A clean text takes no more steps than it has lines, and it reads back to the same lines.
    EXPECT_LE(cleanSteps, clean.size());
    EXPECT_EQ(writeConfiguration(plain, false), clean);
}

} // namespace
} // namespace dorva
