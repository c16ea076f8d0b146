/*
 * Checks reportHint, which turns a selected piece of report text into a short description using
 * the document and the workspace's pick lists. The fixture sets a board in slot 0, describes one
 * digital input and names the last command of remote group 1. Each case then pairs a selection
 * with the hint expected.
 */
#include "core/logic/Workspace.h"
#include "core/reports/ReportHint.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

class ReportHintTest : public ::testing::TestWithParam<const Variant*> {
protected:
    // The pick lists are rebuilt after the boards and remote types change, before reportHint reads
    // them.
    ReportHintTest() : ws(*GetParam(), ',') {
        ConfigDocument& doc = ws.document();
        doc.boards.set(BoardKind::Knt21, 0, true);
        ws.rebuildBoards();
        doc.digitalInputs.at("IdA01").field(col::digitalInput::description) = "Pulsador";
        doc.remoteInputTypes.rows[1].field(col::remoteInput::type) = "Mando";
        ws.rebuildRemotePickLists();
        auto& commands = doc.remoteInputAliases(RemoteKind::Command, 1);
        commands.back().value = "Cerrar";
        // The last command variable is InB01 when the group has one entry, otherwise InB12.
        lastCommand = "InB" + std::string(commands.size() == 1 ? "01" : "12");
    }
    Workspace ws;
    std::string lastCommand;
};

TEST_P(ReportHintTest, LooksUpListsOperatorsAndNumbers) {
    const struct {
        std::string selection;
        std::string hint;
    } cases[] = {
        {" IdA01 ", "Pulsador"},
        {"IdA02", ""},                  // an entry without a description
        {"IfFI", "Falla interna"},
        {"TR", "Función lógica TIMER"},
        {"&", "Función lógica AND"},
        {"500", "500"},
        {"L03", ""},
        {"IdB01", ""},                  // no board in slot B
        {"", ""},
        {"   ", ""},
        {lastCommand, "Cerrar"},
    };
    // Surrounding spaces are ignored and numbers come back as they are; unknown, blank or empty
    // selections give an empty hint.
    for (const auto& c : cases) EXPECT_EQ(reportHint(ws.document(), ws.pickLists(), c.selection), c.hint) << c.selection;
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportHintTest, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva
