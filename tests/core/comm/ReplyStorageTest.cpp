/*
 * Covers how a unit's replies become data and stored files. readAccessReply pulls the serial and
 * password out of key=value lines. replyFileBytes wraps a configuration reply into a file that
 * passes the program's version check and reader. Records and state replies are only rewritten line
 * by line with CRLF.
 */
#include "core/comm/ReplyStorage.h"

#include "core/fileformat/ConfigReader.h"
#include "core/fileformat/GroupScanner.h"
#include "core/text/Cp1252.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

// Keys match regardless of case, and the value is everything after the first '=' ("x=y"). Lines
// may end in CR, LF or CRLF, and a missing key gives an empty string.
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

// For both variants, the stored configuration carries the serial from the system information in an
// access group. It also gets six added groups that are closed and hold no keys, and it ends on an
// empty line.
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

// With no system information, the reply's first line is copied as is. An empty reply gives just
// the header and its closing empty line.
TEST(ReplyStorage, AccessGroupCopiesTheFirstLineWithoutSystemInformation) {
    const Lines lines = completeReadBackConfiguration("Nro Serie=9\r\n[Opciones]\r\n\r\n", "Versión 2.1");
    EXPECT_EQ(findGroup(lines, "[Acceso Remoto]").lines, (Lines{"[Acceso Remoto]", "Nro Serie=9", ""}));
    const Lines empty = completeReadBackConfiguration("", "Versión 2.1");
    EXPECT_EQ(findGroup(empty, "[Acceso Remoto]").lines, (Lines{"[Acceso Remoto]", ""}));
}

TEST(ReplyStorage, RecordsAndStateAreStoredLineByLineWithCrLf) {
    // A bare CR, a bare LF and CRLF each become CRLF, the last line gains one, and byte 0xE9
    // passes unchanged.
    const std::string reply = "a\rb\nc\r\nd\xE9";
    EXPECT_EQ(replyFileBytes(ReplyKind::Records, reply, "x"), "a\r\nb\r\nc\r\nd\xE9\r\n");
    EXPECT_EQ(replyFileBytes(ReplyKind::State, "", "x"), "");
}

} // namespace
} // namespace dorva
