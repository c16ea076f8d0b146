#include "core/comm/ReceptionFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace dorva {
namespace {

namespace fs = std::filesystem;

class ReceptionFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("reception-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(ReceptionFileTest, ExtensionMustBeTheKindsOwn) {
    struct Case {
        ReceptionKind kind;
        const char* name;
        bool accepted;
    };
    const Case cases[] = {
        {ReceptionKind::Configuration, "a.qxc", true},  {ReceptionKind::Configuration, "a.QXC", true},
        {ReceptionKind::Configuration, "a.qx2", false}, {ReceptionKind::Records, "r.csv", true},
        {ReceptionKind::Records, "r", false},           {ReceptionKind::State, "s.txt", true},
        {ReceptionKind::State, "s.csv", false},
    };
    for (const auto& c : cases) {
        const auto refusal = prepareReceptionFile(c.kind, path(c.name));
        EXPECT_EQ(!refusal, c.accepted) << c.name;
        if (refusal) {
            EXPECT_EQ(refusal->text, "Extensión de archivo no válida");
            EXPECT_EQ(refusal->title, kTitleWarning);
            EXPECT_FALSE(fs::exists(path(c.name))) << c.name;
        }
    }
}

TEST_F(ReceptionFileTest, ChosenFileIsLeftExistingAndEmpty) {
    { std::ofstream(path("old.csv")) << "old records"; }
    EXPECT_FALSE(prepareReceptionFile(ReceptionKind::Records, path("old.csv")));
    EXPECT_EQ(fs::file_size(path("old.csv")), 0u);
}

TEST_F(ReceptionFileTest, FileThatCannotBeCreatedIsRefused) {
    const auto refusal = prepareReceptionFile(ReceptionKind::State, path("missing/folder/s.txt"));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "No se puede abrir el archivo");
    EXPECT_EQ(refusal->title, kTitleError);
}

TEST(ReceptionChoice, KindsGiveTheirRequestsAndReplies) {
    EXPECT_STREQ(receptionChoice(ReceptionKind::Configuration).request, "Leer Configuracion\r\n");
    EXPECT_EQ(receptionChoice(ReceptionKind::Records).reply, ReplyKind::Records);
    EXPECT_STREQ(receptionChoice(ReceptionKind::State).title, "Guardar Información");
}

} // namespace
} // namespace dorva
