// The README's list of commands and `dorva-cli --help` name the same commands, each once.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <unistd.h>

namespace dorva::test {
namespace {

// The second word of every line that starts with `prefix` (the command after "dorva-cli").
std::vector<std::string> commandsListed(const std::string& text, const std::string& prefix) {
    std::vector<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        std::istringstream words(line.substr(prefix.size()));
        std::string name;
        words >> name;
        names.push_back(name);
    }
    return names;
}

// The text of a README section, from its heading to the next one of its level.
std::string sectionOf(const std::string& readme, const std::string& heading) {
    const std::size_t start = readme.find("\n" + heading + "\n");
    if (start == std::string::npos) return {};
    const std::size_t end = readme.find("\n## ", start + 1);
    return readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(CommandList, TheReadmeListsEveryCommandOfHelpOnOneLineEach) {
    const std::string readme = bytesOf(std::filesystem::path(DORVA_SOURCE_DIR) / "README.md");
    std::vector<std::string> documented =
        commandsListed(sectionOf(readme, "## The command line: `dorva-cli`"), "    dorva-cli ");

    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("cli-command-list-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    const Outcome help = run(scratch, DORVA_CLI_PATH, {"--help"});
    std::filesystem::remove_all(scratch);
    ASSERT_EQ(help.exit, 0) << help.err;
    std::vector<std::string> offered = commandsListed(help.out, "  dorva-cli ");

    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(std::adjacent_find(offered.begin(), offered.end()), offered.end());
    std::sort(documented.begin(), documented.end());
    EXPECT_EQ(std::adjacent_find(documented.begin(), documented.end()), documented.end())
        << "a command on two lines of the README";
    EXPECT_EQ(documented, offered);
    for (const char* command : {"check", "xref", "lint", "simulate", "folder"})
        EXPECT_NE(std::find(offered.begin(), offered.end(), command), offered.end()) << command;
}

} // namespace
} // namespace dorva::test
