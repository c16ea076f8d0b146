/*
 * Loads a configuration file as UTF-8 lines and saves lines back to disk. Loading reads the bytes,
 * converts them from Windows-1252 and splits them into lines. Saving converts each line back to
 * Windows-1252 and hands the whole text to an atomic save.
 */
#include "core/fileformat/ConfigFile.h"

#include "core/text/Cp1252.h"

namespace dorva {

std::optional<TextLines> loadText(const std::string& path, std::size_t maxBytes, std::string* problem) {
    auto bytes = loadFileBytes(path, maxBytes, problem);
    if (!bytes) return std::nullopt;
    std::string text = cp1252ToUtf8(*bytes);
    bytes.reset(); // the file's bytes and its UTF-8 text are never held together with the line starts
    return TextLines::split(std::move(text));
}

std::optional<Lines> loadTextLines(const std::string& path, std::size_t maxBytes, std::string* problem) {
    const auto text = loadText(path, maxBytes, problem);
    if (!text) return std::nullopt;
    return text->toLines();
}

bool saveTextLines(const std::string& path, const Lines& lines, std::string* error) {
    std::string text;
    for (const auto& line : lines) {
        // Every line, the last one included, is followed by CR LF, so three lines give three line
        // ends and no bare final line.
        text += utf8ToCp1252(line);
        text += "\r\n";
    }
    return saveBytesAtomically(path, text, error);
}

} // namespace dorva
