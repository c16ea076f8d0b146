// dorva-open FILE: starts the program whose generation wrote the file, Dorva2 when the file does
// not tell (unreadable, no version group, an unknown version). Both programs use the .qx2
// extension and the version text sits at the end of the file, so a file manager cannot tell them
// apart by itself.
//
// The program runs directly with "--" and the file's full path; no shell sees the path, and no name
// can read as an option.

#include "core/fileformat/ProgramOfFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The program installed beside this launcher, else the one found on the PATH.
int start(const char* program, const std::string& file) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    std::vector<std::string> args{program, "--", file};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    if (!error) {
        const fs::path sibling = self.parent_path() / program;
        if (access(sibling.c_str(), X_OK) == 0) execv(sibling.c_str(), argv.data());
    }
    execvp(program, argv.data());
    std::fprintf(stderr, "dorva-open: no se puede iniciar %s: %s\n", program, std::strerror(errno));
    return 127;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("dorva-open %s\n", DORVA_VERSION);
        return 0;
    }
    const bool which = args.size() == 2 && args[0] == "--which";
    if (args.size() != 1 + (which ? 1 : 0) || (!which && args[0].starts_with("-"))) {
        std::fprintf(stderr,
                     "uso: dorva-open [--which] ARCHIVO\n"
                     "  inicia dorva1 o dorva2 según la versión que guarda el archivo; --which solo la nombra\n");
        return 2;
    }
    // A full path never reads as an option to the program.
    std::error_code error;
    const fs::path file = fs::absolute(std::string(args.back()), error);
    if (error) return 2;
    const char* program = dorva::programOfFile(file.string());
    if (which) {
        std::printf("%s\n", program);
        return 0;
    }
    return start(program, file.string());
}
