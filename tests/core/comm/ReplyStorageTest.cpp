#include "core/comm/ReplyStorage.h"

#include "core/fileformat/ConfigReader.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/GroupScanner.h"
#include "core/text/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace dorva {
namespace {

TEST(ReplyStorage, AccessReplyValues) {
    struct Case {
        const char* reply;
        const char* serial;
        const char* password;
    };
    const Case cases[] = {
        {"Nro Serie=123456\r\nClave=abcd\r\n", "123456", "abcd"},
        {"nro serie=77\nCLAVE=x=y\n", "77", "x=y"},
        {"Clave=\r\n", "", ""},
        {"", "", ""},
        {"Otro=1\rNro Serie=5\r", "5", ""},
    };
    for (const auto& c : cases) {
        const UnitAccess access = readAccessReply(c.reply);
        EXPECT_EQ(access.serial, c.serial) << c.reply;
        EXPECT_EQ(access.password, c.password) << c.reply;
    }
}

TEST(ReplyStorage, ReadBackConfigurationGetsTheProgramsGroupsAndOpensWithTheReader) {
    for (const Variant* variant : {&Variant::dorva2(), &Variant::dorva1()}) {
        const std::string reply = "[Opciones]\r\nA=1\r\n\r\n[Informacion Sistema]\r\nNro Serie=42\r\nFecha=1\r\n\r\n";
        const Lines lines = splitLines(cp1252ToUtf8(replyFileBytes(ReplyKind::Configuration, reply, variant->versionText)));
        EXPECT_TRUE(checkFileVersion(*variant, lines));
        const CollectedGroup access = findGroup(lines, "[Acceso Remoto]");
        ASSERT_TRUE(access.ended);
        EXPECT_EQ(access.value("Nro Serie"), "42");
        for (const char* header : {"[Alias Ent dig]", "[Alias Entr Rem Nivel]", "[Alias Entr Rem Mando]",
                                   "[Alias Entr Rem analog]", "[Alias Entradas KNCI]", "[Vinculacion Entradas Remotas]"}) {
            const CollectedGroup group = findGroup(lines, header);
            EXPECT_TRUE(group.ended) << header;
            EXPECT_EQ(group.keyLineCount(), 0u) << header;
        }
        EXPECT_EQ(lines.back(), "");
    }
}

TEST(ReplyStorage, AccessGroupCopiesTheFirstLineWithoutSystemInformation) {
    const Lines lines = completeReadBackConfiguration("Nro Serie=9\r\n[Opciones]\r\n\r\n", "Versión 2.1");
    EXPECT_EQ(findGroup(lines, "[Acceso Remoto]").lines, (Lines{"[Acceso Remoto]", "Nro Serie=9", ""}));
    const Lines empty = completeReadBackConfiguration("", "Versión 2.1");
    EXPECT_EQ(findGroup(empty, "[Acceso Remoto]").lines, (Lines{"[Acceso Remoto]", ""}));
}

TEST(ReplyStorage, RecordsAndStateAreStoredLineByLineWithCrLf) {
    const std::string reply = "a\rb\nc\r\nd\xE9";
    EXPECT_EQ(replyFileBytes(ReplyKind::Records, reply, "x"), "a\r\nb\r\nc\r\nd\xE9\r\n");
    EXPECT_EQ(replyFileBytes(ReplyKind::State, "", "x"), "");
}

// A configuration reply as the unit sends it: its device groups, then its system information.
Lines unitReply(const Variant& variant) {
    Lines lines = writeConfiguration(ConfigDocument(variant, '.'), true);
    lines.insert(lines.end(), {"[Informacion Sistema]", "Nro Serie=42", "Fecha=01/02/2026", ""});
    return lines;
}

std::string onTheLine(const Lines& lines) { return utf8ToCp1252(joinLinesCrLf(lines)); }

// The line holding `text`, which the reply must have.
std::size_t lineOf(const Lines& lines, const std::string& text) {
    const auto it = std::find(lines.begin(), lines.end(), text);
    EXPECT_NE(it, lines.end()) << text;
    return static_cast<std::size_t>(it - lines.begin());
}

TEST(ReplyStorage, CleanConfigurationRepliesHaveNoDamagedLines) {
    for (const Variant* variant : {&Variant::dorva2(), &Variant::dorva1()})
        EXPECT_EQ(damagedConfigurationLines(*variant, onTheLine(unitReply(*variant))), 0u) << variant->programName;
}

// What one flipped bit on the line leaves of a reply, each of which must keep it from being stored.
TEST(ReplyStorage, DamagedConfigurationRepliesAreCounted) {
    const Variant& variant = Variant::dorva2();
    struct Case {
        const char* name;
        std::function<void(Lines&)> damage;
    };
    const Case cases[] = {
        {"neither header nor key", [](Lines& l) { l[lineOf(l, "Luz=60")] = "Luz:60"; }},
        {"header lost its bracket", [](Lines& l) { l[lineOf(l, "[Opciones]")] = "[Opciones"; }},
        {"group cut short", [](Lines& l) { l.erase(l.begin() + static_cast<long>(lineOf(l, "[Opciones]")) - 1); }},
        {"code that does not decode", [](Lines& l) { l[lineOf(l, "L02=7,0,0;")] = "L02=7,0,#;"; }},
        {"control character", [](Lines& l) { l[lineOf(l, "Luz=60")] = "Luz=6\x0c"; }},
        {"reply cut before its last empty line", [](Lines& l) { l.pop_back(); }},
    };
    for (const Case& c : cases) {
        Lines lines = unitReply(variant);
        c.damage(lines);
        EXPECT_GE(damagedConfigurationLines(variant, onTheLine(lines)), 1u) << c.name;
    }
    // Several damaged lines are each counted.
    Lines lines = unitReply(variant);
    lines[lineOf(lines, "Luz=60")] = "Luz:60";
    lines[lineOf(lines, "[Opciones]")] = "[Opciones";
    EXPECT_GE(damagedConfigurationLines(variant, onTheLine(lines)), 2u);
}

TEST(ReplyStorage, DamagedConfigurationMessageCountsTheLines) {
    EXPECT_EQ(damagedConfigurationMessage(1).text,
              "La configuración recibida tiene 1 línea dañada\nNo se guardó ningún dato");
    EXPECT_EQ(damagedConfigurationMessage(3).text,
              "La configuración recibida tiene 3 líneas dañadas\nNo se guardó ningún dato");
}

} // namespace
} // namespace dorva
