/*
 * Tells the generations apart by testing the text against the first generation's version. Any
 * other text, or a file that cannot be read, goes to "dorva2".
 */
#include "core/fileformat/ProgramOfFile.h"

#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigReader.h"

namespace dorva {

const char* programOfText(const TextLines& lines) {
    return checkFileVersion(Variant::dorva1(), lines) ? "dorva1" : "dorva2";
}

const char* programOfFile(const std::string& path) {
    const auto lines = loadText(path);
    return lines ? programOfText(*lines) : "dorva2";
}

} // namespace dorva
