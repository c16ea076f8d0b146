// Feeds arbitrary bytes as one unit's file of a substation folder, read the way the folder model
// reads each (generation, location, the full check, published outputs, input links), then checked
// as a folder holding it under its own name, so its links may name itself, and written out in
// every form the command gives.

#include "core/substation/FolderText.h"
#include "core/text/Cp1252.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace dorva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string name = (data[0] & 1) ? "a.qxc" : "a.qx2";
    TextLines lines =
        TextLines::split(cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)));

    FolderReport report;
    report.units.push_back(readUnitLines(std::move(lines), name));
    checkLinks(report);
    folderLines(report);
    folderJson(report);
    folderDot(report);
    return 0;
}
