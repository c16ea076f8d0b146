/*
 * Exercises scanning a folder of unit configuration files for typed remote outputs, reading one
 * chosen file by plain name, and turning its association groups into variables with input
 * descriptions. writeUnit saves a real configuration through writeConfiguration, so the readers
 * see the program's own format. The WorkingFolder fixture gives each test a fresh temporary
 * folder, inside a parent that holds files which must lie outside it. scanRemoteOutputs yields
 * offers of file, location, output and kind. readLinkedFile yields a file's lines, which
 * linkedVariables and descriptionLines then consume, reporting problems to a MessageLog sink.
 */
#include "../logic/LogicFixture.h"

#include "core/document/Identifiers.h"
#include "core/editing/RemoteLinkFiles.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/logic/PickCodes.h"
#include "core/logic/PickerResults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace dorva {
namespace {

using namespace test;
namespace fs = std::filesystem;

// A unit's configuration as its own program saves it: node location, a KNT-21 with a described
// input, a command output and an analog output associated with a described KNC-25 input.
void writeUnit(const Variant& v, const fs::path& path, const std::string& location) {
    Workspace ws(v, ',');
    ConfigDocument& doc = ws.document();
    doc.boards = boardsOf({{KNT, 'A'}, {KNC, 'A'}});
    ws.rebuildBoards();
    doc.location = location;
    // Input index 2 of the first KNT board is the one picked below as IdA03, and analog alias
    // index 1 is the one picked as IaI2; the second rebuild runs after both are set and before
    // those picks.
    doc.stores.knt[0].inputs[2].description = "Bomba";
    doc.stores.analogInputAliases[1] = "Tensión";
    ws.rebuildBoards();
    // Row 1 typed Mando is offered as OnB with kind 1, and row 3 typed Analogica as OnD with kind
    // 2, as the scan test expects.
    doc.remoteOutputTypes.rows[1].field(col::remoteOutput::type) = "Mando";
    doc.remoteOutputAssociations(RemoteKind::Command, 1)[0].value = digitalInputPicked(doc, "IdA03").code;
    doc.remoteOutputTypes.rows[3].field(col::remoteOutput::type) = "Analogica";
    doc.remoteOutputAssociations(RemoteKind::Analog, 3)[0].value = analogInputPicked(doc, "IaI2").code;
    // An ASSERT failure inside this void helper returns only from the helper, so the calling test
    // goes on and reports its own mismatches too.
    ASSERT_TRUE(saveTextLines(path.string(), writeConfiguration(doc, false)));
}

class WorkingFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test so tests do not share files; remove_all first clears
        // anything left by an earlier aborted run.
        root = fs::temp_directory_path() /
               ("dorva-link-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        // Scanned files go in work, while root also holds files that must stay outside the scanned
        // folder, such as a symlink's target.
        folder = root / "work";
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(root); }
    void put(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the \r\n line ends and any embedded bytes exactly as given.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    fs::path root, folder;
};

TEST_F(WorkingFolder, OffersTheTypedOutputsOfTheFilesOfEitherProgramAndPassesOverTheRest) {
    writeUnit(Variant::dorva2(), folder / "b-nuevo.qx2", "NODO02");
    writeUnit(Variant::dorva1(), folder / "a-viejo.qx2", "NODO01");
    put("c-corto.qx2", "[Salidas Remotas]\r\nOnA=Nivel\r\n");
    // The explicit length keeps the embedded NUL bytes, which the char pointer constructor would
    // stop at.
    put("d-binario.qx2", std::string("\0\xff\x01[Salidas\0Remotas]\x80\x81", 20));
    put("e-sin-grupo.qx2", "OnA=Nivel\r\nOnB=Mando\r\n");
    put("f-otro.txt", "[Salidas Remotas]\r\nOnA=Nivel\r\n\r\n");
    fs::create_directory(folder / "g-carpeta.qx2");
    writeUnit(Variant::dorva2(), root / "fuera.qx2", "FUERA0");
    fs::create_symlink(root / "fuera.qx2", folder / "h-enlace.qx2");

    std::vector<std::string> seen;
    // Offers come out ordered by file name, not by the order the files were written: a-viejo
    // precedes b-nuevo.
    for (const RemoteOutputOffer& o : scanRemoteOutputs(folder.string(), Variant::dorva2().remoteGroups))
        seen.push_back(o.file + " " + o.location + " " + o.output + " " + std::to_string(static_cast<int>(o.kind)));
    // c-corto has no location, hence the double space, and its Nivel output has kind 0; the binary
    // file, the file without a group header, the .txt file, the folder and the symlink give no
    // offer.
    const std::vector<std::string> expected{
        "a-viejo.qx2 NODO01 OnB 1", "a-viejo.qx2 NODO01 OnD 2", "b-nuevo.qx2 NODO02 OnB 1",
        "b-nuevo.qx2 NODO02 OnD 2", "c-corto.qx2  OnA 0",
    };
    EXPECT_EQ(seen, expected);

    // The first generation offers only its own letters.
    put("i-letras.qx2", "[Salidas Remotas]\r\nOnU=Nivel\r\nOnT=Mando\r\n\r\n");
    // The added i-letras sorts last by name, so its offers end the list.
    const auto dorva1 = scanRemoteOutputs(folder.string(), Variant::dorva1().remoteGroups);
    ASSERT_FALSE(dorva1.empty());
    EXPECT_EQ(dorva1.back().output, "OnT");
    EXPECT_EQ(dorva1.back().file, "i-letras.qx2");
}

TEST_F(WorkingFolder, AnEmptyOrMissingFolderOffersNothing) {
    // Neither an empty folder nor a missing path is an error; both just give no offers.
    EXPECT_TRUE(scanRemoteOutputs(folder.string(), 25).empty());
    EXPECT_TRUE(scanRemoteOutputs((folder / "no-existe").string(), 25).empty());
}

TEST_F(WorkingFolder, ReadsOnlyPlainNamesOfRegularFilesInTheFolder) {
    writeUnit(Variant::dorva2(), folder / "unidad.qx2", "NODO02");
    writeUnit(Variant::dorva2(), root / "fuera.qx2", "FUERA0");
    // The link points at a valid unit outside the folder, yet it is refused below like an absent
    // file.
    fs::create_symlink(root / "fuera.qx2", folder / "enlace.qx2");
    // A backslash is a character of the name, never a separator.
    writeUnit(Variant::dorva2(), folder / "uni\\dad.qx2", "NODO03");
    for (const char* name : {"unidad.qx2", "uni\\dad.qx2"})
        EXPECT_TRUE(readLinkedFile(folder.string(), name).has_value()) << name;
    // Parent references, empty and dot names, names holding a slash, links and names of absent
    // files all fail.
    for (const char* name : {"../fuera.qx2", "..", ".", "", "sub/unidad.qx2", "..\\fuera.qx2", "enlace.qx2",
                             "no-existe.qx2"})
        EXPECT_FALSE(readLinkedFile(folder.string(), name).has_value()) << name;
    // Two dots inside a longer name do not make it a parent reference.
    EXPECT_TRUE(isPlainFileName("a..b.qx2"));
}

// Runs the same reading checks once per program generation, on top of the folder fixture.
class LinkedFile : public WorkingFolder, public ::testing::WithParamInterface<const Variant*> {};

TEST_P(LinkedFile, GivesTheAssociatedInputsWithTheirDescriptionsThere) {
    const Variant& v = *GetParam();
    writeUnit(v, folder / "unidad.qx2", "NODO07");
    const auto lines = readLinkedFile(folder.string(), "unidad.qx2");
    ASSERT_TRUE(lines);
    MessageLog log;

    // A command output yields one variable per remote level variable of the variant; the first,
    // OnB01, carries IdA03 with the description Bomba set in writeUnit.
    const auto command = linkedVariables(v, *lines, "OnB", RemoteKind::Command, log.sink());
    ASSERT_EQ(command.size(), static_cast<std::size_t>(v.remoteLevelVariables));
    EXPECT_EQ(command[0].variable, "OnB01");
    EXPECT_EQ(command[0].input, "IdA03");
    EXPECT_EQ(command[0].alias, "Bomba");
    // Each line joins location, input and alias with hyphens.
    const auto lines1 = descriptionLines("NODO07", command);
    EXPECT_EQ(lines1.front(), "NODO07-IdA03-Bomba");
    // Only variants with more than one level variable reach index 11, whose variable has no
    // association, so both input and alias are empty.
    if (v.remoteLevelVariables > 1) {
        EXPECT_EQ(command[11].variable, "OnB12");
        EXPECT_EQ(lines1[11], "NODO07--");
    }

    // An analog output gives a single variable for either variant.
    const auto analog = linkedVariables(v, *lines, "OnD", RemoteKind::Analog, log.sink());
    ASSERT_EQ(analog.size(), 1u);
    EXPECT_EQ(descriptionLines("NODO07", analog).front(), "NODO07-IaI2-Tensión");
    // Neither read logs anything for a well-formed file.
    EXPECT_TRUE(log.messages.empty());
}

// Test names take the program name of each variant.
INSTANTIATE_TEST_SUITE_P(Programs, LinkedFile, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

TEST(LinkedGroups, AMissingGroupOrOneWithoutEndIsReportedAndReadAsFarAsItGoes) {
    // The group header has no end line, and no [Alias Ent dig] section follows.
    const Lines lines{"[Ent asoc mandos]", "OnA01=" + std::string(kEmptyEquationCode)};
    MessageLog log;
    const auto variables = linkedVariables(Variant::dorva2(), lines, "OnA", RemoteKind::Command, log.sink());
    ASSERT_EQ(variables.size(), 1u);
    // The one line present is still read; the empty equation code gives an empty input.
    EXPECT_EQ(variables[0].input, "");
    // Both faults are logged in this order: the unterminated group first, then the missing
    // section.
    const std::vector<Message> expected{
        {"No se encontro fin del grupo '[Ent asoc mandos]'", "Error al leer el archivo", MessageIcon::Error},
        {"Sección de falla : [Alias Ent dig]", "Error al leer el archivo", MessageIcon::Error},
    };
    EXPECT_EQ(log.messages, expected);
}

} // namespace
} // namespace dorva
