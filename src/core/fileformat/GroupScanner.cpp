#include "core/fileformat/GroupScanner.h"

namespace dorva {

std::size_t CollectedGroup::keyLineCount() const {
    if (lines.empty()) return 0;
    return lines.size() - 1 - (ended ? 1 : 0);
}

namespace {
CollectedGroup scan(const Lines& lines, std::string_view header, const ReadFeedback* feedback) {
    CollectedGroup group;
    const auto start = findLine(lines, header);
    if (!start) {
        if (feedback)
            feedback->show(Message{"Sección de falla : " + std::string(header), kTitleFileRead, MessageIcon::Error});
        return group;
    }
    group.found = true;
    std::size_t i = *start;
    do {
        group.lines.push_back(lines[i]);
        if (feedback) feedback->step();
        ++i;
    } while (i < lines.size() && !lines[i].empty());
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

CollectedGroup collectGroup(const Lines& lines, std::string_view header, const ReadFeedback& feedback) {
    return scan(lines, header, &feedback);
}

CollectedGroup findGroup(const Lines& lines, std::string_view header) { return scan(lines, header, nullptr); }

} // namespace dorva
