/*
 * Builds configuration texts from fresh documents, edits or reshapes them, and checks what
 * compareConfigurations reports between two texts. The helpers `written` and `readBack` produce
 * the text a program saves and the text a unit's reply is stored as. The helpers `without`,
 * `replaced`, `inserted` and `shuffled` damage or reorder a copy of those lines. Each case then
 * renders the differences through differenceLine and matches them in order. Further tests cover
 * the difference limit with its omitted count, keeping secret values out of every rendering, and
 * refusing files the way opening refuses them.
 */
#include "core/fileformat/ConfigComparison.h"
#include "core/comm/ReplyStorage.h"
#include "core/document/ConfigDocument.h"
#include "core/document/KeyScrambling.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/text/Cp1252.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace dorva {
namespace {

namespace fs = std::filesystem;

// Writes a new document of variant `v`, with '.' as its decimal separator and after the optional
// edit. The false flag asks for every group, not only the device subset.
Lines written(const Variant& v, const std::function<void(ConfigDocument&)>& edit = {}) {
    ConfigDocument doc(v, '.');
    if (edit) edit(doc);
    return writeConfiguration(doc, false);
}

// The file a unit's configuration reply is stored as: its device groups, its system information,
// then the groups the program adds.
Lines readBack(const Variant& v, const std::function<void(ConfigDocument&)>& edit = {}) {
    ConfigDocument doc(v, '.');
    if (edit) edit(doc);
    // True writes only the device groups, which is what a unit sends back as its configuration.
    Lines reply = writeConfiguration(doc, true);
    // Adds a complete system information group, ended by its empty line, after the device groups.
    reply.insert(reply.end(), {"[Informacion Sistema]", "Nro Serie=123456", "Fecha=01/12/2026", "Hora=10:00:00",
                               "Location String=QX4100", "Versión Software=3.05", "Fecha Software=01/03/2026", ""});
    // Encodes the reply to Windows-1252 with CRLF ends and passes it through replyFileBytes. It
    // then decodes the stored bytes back into lines, so the result holds whatever groups the
    // stored reply file adds.
    return splitLines(
        cp1252ToUtf8(replyFileBytes(ReplyKind::Configuration, utf8ToCp1252(joinLinesCrLf(reply)), v.versionText)));
}

// Drops the group of `header`: its header, its keys and the empty line that ends it. A header that
// is not found leaves the lines as they are, because `start` and `end` are both the end.
Lines without(Lines lines, const std::string& header) {
    const auto start = std::find(lines.begin(), lines.end(), header);
    auto end = start;
    while (end != lines.end() && !end->empty())
        ++end;
    // The ending empty line goes too, unless the group ran to the end of the text.
    if (end != lines.end()) ++end;
    lines.erase(start, end);
    return lines;
}

// Replaces only lines that equal `from` whole, every such line. A partial match is left alone.
Lines replaced(Lines lines, const std::string& from, const std::string& to) {
    std::replace(lines.begin(), lines.end(), from, to);
    return lines;
}

// `line` added before the line `before`.
Lines inserted(Lines lines, const std::string& before, const std::string& line) {
    // When `before` is not found, `line` goes at the end.
    lines.insert(std::find(lines.begin(), lines.end(), before), line);
    return lines;
}

// The device groups in reverse order, the keys of each group reversed too.
Lines shuffled(const Lines& lines) {
    // Empty lines are dropped and each header opens a new group. For example,
    // "[A]","a1","a2","","[B]","b1","" becomes "[B]","b1","","[A]","a2","a1","".
    std::vector<Lines> groups;
    for (const auto& line : lines) {
        if (line.empty()) continue;
        if (line.front() == '[')
            groups.push_back({line});
        else
            groups.back().push_back(line);
    }
    Lines out;
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        out.push_back(g->front());
        // Reverses the keys without the header: `rend() - 1` stops before the group's first line.
        out.insert(out.end(), g->rbegin(), g->rend() - 1);
        out.emplace_back();
    }
    return out;
}

// One comparison case: the variant to compare under, both texts, the options, and the difference
// lines expected in order.
struct Case {
    const char* name;
    const Variant* variant;
    Lines first, second;
    CompareOptions options;
    std::vector<std::string> expected;
};

// Renders each difference as the one line the program shows for it.
std::vector<std::string> lines(const std::vector<ValueDifference>& differences) {
    std::vector<std::string> out;
    for (const auto& d : differences)
        out.push_back(differenceLine(d));
    return out;
}

TEST(ConfigComparisonTest, DifferencesAsTheyAreListed) {
    const Variant& v2 = Variant::dorva2();
    const Variant& v1 = Variant::dorva1();
    const Lines plain2 = written(v2);
    const Lines plain1 = written(v1);
    // Every case compares `first` to `second`. A value shown as "a -> b" runs from the first text
    // to the second, and an empty expected list means the texts count as equal.
    const Case cases[] = {
        {"equal", &v2, plain2, plain2, {}, {}},
        {"equal first generation", &v1, plain1, plain1, {}, {}},
        {"other group and key order", &v2, plain2, shuffled(plain2), {}, {}},
        {"one equation changed",
         &v2,
         plain2,
         written(v2, [](ConfigDocument& d) { d.leds.rows[0].field(col::led::code) = "0,0,1;4,1,0;1,0,5;7,0,0;"; }),
         {},
         {"[Ecuaciones Leds] L01: 7,0,0; -> 0,0,1;4,1,0;1,0,5;7,0,0; (IdA02 & IfAB)"}},
        {"input and command codes decoded",
         &v2,
         plain2,
         replaced(replaced(plain2, "IR=2,0;", "IR=1,3;2,0;"), "R01=25,0;", "R01=2,4;25,0;"),
         {},
         {"[Entradas Medicion] IR: 2,0; -> 1,3;2,0; (InD01)", "[Mandos Registros] R01: 25,0; -> 2,4;25,0; (InC05)"}},
        {"a group missing",
         &v2,
         plain2,
         without(plain2, "[Opciones]"),
         {},
         {"[Opciones]: grupo presente -> grupo ausente"}},
        {"a key missing and one more",
         &v2,
         replaced(plain2, "Luz=60", "Brillo=3"),
         plain2,
         {},
         {"[Opciones] Brillo: 3 -> (ausente)", "[Opciones] Luz: (ausente) -> 60"}},
        {"a repeated key counts at its first line, key and header case ignored",
         &v2,
         plain2,
         inserted(replaced(plain2, "[Opciones]", "[OPCIONES]"), "Pulsadores=205", "LUZ=70"),
         {},
         {}},
        {"a repeated key's first line differs",
         &v2,
         plain2,
         inserted(plain2, "Luz=60", "LUZ=70"),
         {},
         {"[Opciones] Luz: 60 -> 70"}},
        {"an emptied value",
         &v2,
         plain2,
         replaced(plain2, "Alias=        ", "Alias="),
         {},
         {"[Parametros Supervision] Alias: \"        \" -> (vacío)"}},
        {"qx2 against qxc", &v2, plain2, readBack(v2), {}, {}},
        {"qx2 against qxc first generation", &v1, plain1, readBack(v1), {}, {}},
        {"every group",
         &v2,
         plain2,
         written(v2, [](ConfigDocument& d) { d.stores.analogInputAliases[1] = "Fase S"; }),
         CompareOptions{.allGroups = true},
         {"[Alias Entradas KNCI] IaI2: (vacío) -> Fase S"}},
        {"system information ignored by default",
         &v2,
         readBack(v2),
         replaced(readBack(v2), "Nro Serie=123456", "Nro Serie=654321"),
         {},
         {}},
        {"system information with every group",
         &v2,
         readBack(v2),
         replaced(readBack(v2), "Nro Serie=123456", "Nro Serie=654321"),
         CompareOptions{.allGroups = true},
         {"[Acceso Remoto] Nro Serie: 123456 -> 654321", "[Informacion Sistema] Nro Serie: 123456 -> 654321"}},
        {"program groups ignored by default",
         &v2,
         plain2,
         written(v2, [](ConfigDocument& d) { d.stores.analogInputAliases[0] = "Fase R"; }),
         {},
         {}},
        {"scrambled keys",
         &v2,
         plain2,
         written(v2,
                 [](ConfigDocument& d) {
                     // Stored scrambled, as the program keeps keys. The difference must show only
                     // that the keys differ.
                     d.users.rows[1].field(col::user::password) = scramble("4321");
                     d.remoteAccess.password = scramble("9876");
                 }),
         CompareOptions{.allGroups = true},
         {"[Claves Usuarios] Usuario2: clave distinta", "[Acceso Remoto] Clave: clave distinta"}},
    };
    // SCOPED_TRACE names the case in any failure message, since all cases share one assertion.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lines(compareConfigurations(*c.variant, c.first, c.second, c.options).differences), c.expected);
    }
}

// Headers stacked without empty lines: a group's keys end at the next header, so a text of many
// headers and keys is compared in time in proportion to it; past the limit differences are counted.
TEST(ConfigComparisonTest, StackedHeadersEndTheirGroupsAndPastTheLimitDifferencesAreCounted) {
    // A text written from a new document, with every group ended by an empty line.
    const Lines sound = written(Variant::dorva2(), [](ConfigDocument&) {});
    // Headers go to `stacked` and key lines to `keys`. Empty lines are dropped, so no group has an
    // end until the single empty line added last.
    Lines stacked, keys;
    for (const std::string& line : sound) {
        if (line.empty()) continue;
        (line.front() == '[' ? stacked : keys).push_back(line);
    }
    stacked.insert(stacked.end(), keys.begin(), keys.end());
    stacked.emplace_back();
    // Without a limit in the options, nothing is omitted.
    const Comparison all = compareConfigurations(Variant::dorva2(), sound, stacked);
    EXPECT_EQ(all.omitted, 0u);
    ASSERT_GT(all.differences.size(), 3u);
    // The first group stands empty in the stacked text: its keys are absent there.
    EXPECT_FALSE(all.differences.front().second.has_value());

    // With a limit of 3, the first three differences are the same ones as without a limit, and the
    // rest are only counted.
    const Comparison few = compareConfigurations(Variant::dorva2(), sound, stacked, CompareOptions{.limit = 3});
    ASSERT_EQ(few.differences.size(), 3u);
    EXPECT_EQ(few.omitted, all.differences.size() - 3);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(few.differences[i], all.differences[i]);
    // The omitted line says "diferencias" in the plural, and "diferencia" when only one was
    // omitted.
    EXPECT_EQ(omittedLine(few.omitted), "... y " + std::to_string(few.omitted) + " diferencias más");
    EXPECT_EQ(omittedLine(1), "... y 1 diferencia más");
    // The stacked text against itself: reading each group up to the next header gives both sides
    // the same values.
    EXPECT_TRUE(compareConfigurations(Variant::dorva2(), stacked, stacked).differences.empty());
}

// Two texts that differ only in one user's key give one difference, and it is marked secret.
TEST(ConfigComparisonTest, KeysAreNeverShownInPlainOrScrambled) {
    const Lines first = written(
        Variant::dorva2(), [](ConfigDocument& d) { d.users.rows[0].field(col::user::password) = scramble("ab12"); });
    const Lines second = written(
        Variant::dorva2(), [](ConfigDocument& d) { d.users.rows[0].field(col::user::password) = scramble("zz99"); });
    const auto differences = compareConfigurations(Variant::dorva2(), first, second).differences;
    ASSERT_EQ(differences.size(), 1u);
    const ValueDifference& d = differences.front();
    EXPECT_TRUE(d.secret);
    // Neither the plain keys nor their scrambled forms may show up in the difference line or in
    // either side's shown value.
    for (const std::string& shown :
         {differenceLine(d), shownValue(d, ComparedSide::First), shownValue(d, ComparedSide::Second)})
        for (const std::string& key : {std::string("ab12"), std::string("zz99"), scramble("ab12"), scramble("zz99")})
            EXPECT_EQ(shown.find(key), std::string::npos) << shown;
    EXPECT_EQ(shownValue(d, ComparedSide::First), "clave distinta");
}

TEST(ConfigComparisonTest, FilesAreRefusedAsOpenRefusesThem) {
    // A directory of this process's own, so that runs at the same time do not share files.
    const fs::path dir = fs::temp_directory_path() / ("dorva-compare-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string mine = (dir / "a.qx2").string(), changed = (dir / "b.qx2").string(),
                      other = (dir / "otro.qx2").string(), missing = (dir / "falta.qx2").string();
    ASSERT_TRUE(saveTextLines(mine, written(Variant::dorva2())));
    // Differs from `mine` only in its location, so exactly one difference is expected.
    ASSERT_TRUE(saveTextLines(changed, written(Variant::dorva2(), [](ConfigDocument& d) { d.location = "NODO07"; })));
    // A first generation file, which the second generation refuses to open.
    ASSERT_TRUE(saveTextLines(other, written(Variant::dorva1())));

    const FileComparison good = compareConfigurationFiles(Variant::dorva2(), mine, changed);
    EXPECT_FALSE(good.refusal);
    // As the expected line shows, a value made only of blanks is quoted, so that it can be seen.
    EXPECT_EQ(lines(good.differences), std::vector<std::string>{"[Datos Red] Location: \"      \" -> NODO07"});

    // A refused file gives the same message that opening gives, and no differences at all.
    const FileComparison otherProgram = compareConfigurationFiles(Variant::dorva2(), mine, other);
    ASSERT_TRUE(otherProgram.refusal);
    EXPECT_EQ(otherProgram.refusal->text.rfind("El archivo que intenta abrir", 0), 0u);
    EXPECT_TRUE(otherProgram.differences.empty());

    // A file that cannot be read gives a refusal whose text names that file's path.
    const FileComparison unreadable = compareConfigurationFiles(Variant::dorva2(), missing, mine);
    ASSERT_TRUE(unreadable.refusal);
    EXPECT_NE(unreadable.refusal->text.find(missing), std::string::npos);
    fs::remove_all(dir);
}

} // namespace
} // namespace dorva
