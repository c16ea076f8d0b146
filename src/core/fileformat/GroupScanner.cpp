/*
 * Finds a header line in a text, ignoring case, and copies it with the non-empty lines after it
 * into a CollectedGroup, up to the first empty line or the end of the text. Both public functions
 * share one scan, and only collectGroup reports messages and progress.
 */
#include "core/fileformat/GroupScanner.h"

#include <algorithm>

namespace dorva {

std::size_t CollectedGroup::keyLineCount() const {
    if (lines.empty()) return 0;
    // Example: a header, three key lines and the ending empty line make five lines, so 5 - 1 - 1 =
    // 3; without the ending line there are four lines, so 4 - 1 = 3.
    return lines.size() - 1 - (ended ? 1 : 0);
}

namespace {
CollectedGroup scan(const TextLines& lines, std::string_view header, const ReadFeedback* feedback) {
    CollectedGroup group;
    const auto start = std::find_if(lines.begin(), lines.end(),
                                    [&](std::string_view line) { return equalsIgnoreCase(line, header); });
    if (start == lines.end()) {
        if (feedback)
            feedback->show(Message{"Sección de falla : " + std::string(header), kTitleFileRead, MessageIcon::Error});
        return group;
    }
    group.found = true;
    std::size_t i = static_cast<std::size_t>(start - lines.begin());
    do {
        group.lines.emplace_back(lines[i]);
        if (feedback) feedback->step();
        ++i;
    } while (i < lines.size() && !lines[i].empty());
    // Here lines[i] is the empty line that stopped the loop. It is not copied itself, but an empty
    // line is appended in its place.
    if (i < lines.size()) {
        group.ended = true;
        group.lines.emplace_back();
    } else if (feedback) {
        feedback->show(Message{"No se encontro fin del grupo '" + std::string(header) + "'", kTitleFileRead,
                               MessageIcon::Error});
    }
    return group;
}
} // namespace

CollectedGroup collectGroup(const TextLines& lines, std::string_view header, const ReadFeedback& feedback) {
    return scan(lines, header, &feedback);
}

CollectedGroup findGroup(const TextLines& lines, std::string_view header) { return scan(lines, header, nullptr); }

} // namespace dorva
