#pragma once
// A substation folder made from new documents: units of either generation that publish outputs,
// and links to them accepted as the link dialog accepts them (its reading of the other file, its
// description lines, the link edit), so every status can be shown by changing one thing.

#include "../logic/LogicFixture.h"

#include "core/document/Identifiers.h"
#include "core/document/KeyScrambling.h"
#include "core/editing/DocumentEdit.h"
#include "core/editing/RemoteEdits.h"
#include "core/editing/RemoteLinkFiles.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/logic/PickerResults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace dorva::test {

namespace fs = std::filesystem;

// An error-free unit (every user key set and distinct) with a KNT-21 and a KNC-25: OnB a command
// output on its described input IdA03, OnD an analog output on IaI2.
inline std::unique_ptr<Workspace> publishingUnit(const Variant& v, const std::string& location) {
    auto ws = std::make_unique<Workspace>(v, '.');
    ConfigDocument& doc = ws->document();
    doc.boards = boardsOf({{KNT, 'A'}, {KNC, 'A'}});
    doc.location = location;
    doc.stores.knt[0].inputs[2].description = "Bomba";
    doc.stores.analogInputAliases[1] = "Tension";
    ws->rebuildBoards();
    for (std::size_t u = 0; u < doc.users.size(); ++u)
        doc.users.rows[u].field(col::user::password) = scramble(std::to_string(1000 + u));
    doc.remoteOutputTypes.rows[1].field(col::remoteOutput::type) = "Mando";
    doc.remoteOutputAssociations(RemoteKind::Command, 1)[0].value = digitalInputPicked(doc, "IdA03").code;
    doc.remoteOutputTypes.rows[3].field(col::remoteOutput::type) = "Analogica";
    doc.remoteOutputAssociations(RemoteKind::Analog, 3)[0].value = analogInputPicked(doc, "IaI2").code;
    ws->checkTable(v.tableCodes.all);
    return ws;
}

// The link of input `group` accepted as the link dialog accepts it with the folder as it stands.
inline void acceptLink(Workspace& ws, const fs::path& folder, int group, const RemoteLink& link) {
    std::vector<std::string> descriptions;
    const auto kind = remoteKindOf(link.type);
    if (kind && !link.origin.empty())
        if (const auto lines = readLinkedFile(folder.string(), link.file))
            descriptions = descriptionLines(
                link.location, linkedVariables(ws.document().variant(), *lines, link.origin, *kind,
                                                 [](const Message&) {}));
    applyEdit(ws, remoteInputLinkEdit(ws.document(), group, link, descriptions));
}

inline void save(const Workspace& ws, const fs::path& path) {
    ASSERT_TRUE(saveTextLines(path.string(), writeConfiguration(ws.document(), false)));
}

// a (current generation) and b (first generation) publish OnB and OnD; b links to a, c (current
// generation) links to b; d repeats a's location and has a checker error; e is a read-back copy of
// a; f, g and h are no units. b's links: ok, stale (InB03), otherwise typed, untyped output, no
// file, no link; c's: another location, stale (InB01).
inline void makeEveryStatusFolder(const fs::path& folder) {
    const auto a = publishingUnit(Variant::dorva2(), "NODO-A");
    save(*a, folder / "a.qx2");
    fs::copy_file(folder / "a.qx2", folder / "e.qxc");

    auto b = publishingUnit(Variant::dorva1(), "NODO-B");
    acceptLink(*b, folder, 0, {"Mando", "OnB", "NODO-A", "a.qx2"});
    acceptLink(*b, folder, 1, {"Mando", "OnB", "NODO-A", "a.qx2"});
    b->document().remoteInputAliases(RemoteKind::Command, 1)[2].value = "a mano";
    acceptLink(*b, folder, 2, {"Nivel", "OnB", "NODO-A", "a.qx2"});
    acceptLink(*b, folder, 3, {"Mando", "OnC", "NODO-A", "a.qx2"});
    acceptLink(*b, folder, 4, {"Mando", "OnB", "NODO-A", "ausente.qx2"});
    acceptLink(*b, folder, 5, {"Analogica", "", "", ""});
    save(*b, folder / "b.qx2");

    const auto c = publishingUnit(Variant::dorva2(), "NODO-C");
    acceptLink(*c, folder, 0, {"Analogica", "OnD", "VIEJO", "b.qx2"});
    acceptLink(*c, folder, 1, {"Mando", "OnB", "NODO-B", "b.qx2"});
    save(*c, folder / "c.qx2");
    // b's input behind OnB is described otherwise since c took its link.
    b->document().stores.knt[0].inputs[2].description = "Bomba 2";
    b->rebuildBoards();
    save(*b, folder / "b.qx2");

    auto d = publishingUnit(Variant::dorva2(), "NODO-A");
    setEquation(d->document(), d->document().leds.rows[0], col::led::text, col::led::code, "IdA01 &");
    save(*d, folder / "d.qx2");

    std::ofstream(folder / "f.qx2") << "[Otra cosa]\r\nx=1\r\n";
    fs::create_symlink(folder / "a.qx2", folder / "g.qx2");
    fs::create_directory(folder / "h.qx2");
    std::ofstream(folder / "notas.txt") << "no es una unidad";
}

class SubstationFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("dorva-substation-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

} // namespace dorva::test
