/*
 * Keeps the report as a list of paragraphs whose last one is always open for writing. write splits
 * text at line ends into styled runs. openBlock pushes a mark of the current position onto a
 * stack, and keepBlock or deleteBlock pops the innermost mark. That lets a caller decide after
 * writing a section whether to keep it, and give it tab stops, or to roll it back. A close with no
 * open block does nothing.
 */
#include "core/reports/ReportDocument.h"

#include <utility>

namespace dorva {

std::string ReportParagraph::text() const {
    std::string out;
    for (const auto& run : runs) out += run.text;
    return out;
}

// Starts with one empty, unended paragraph, so back() is valid from the first write on.
ReportDocument::ReportDocument() : paragraphs_(1) {}

void ReportDocument::write(ReportStyle style, std::string_view text) {
    // Every write resets the alignment of the paragraph it starts in, so the last write into a
    // paragraph decides its alignment.
    paragraphs_.back().centred = styleFormat(style).centred;
    while (!text.empty()) {
        const auto lineEnd = text.find('\n');
        std::string_view piece = text.substr(0, lineEnd);
        // A CR is dropped only when an LF follows it: "ab\r\n" gives the run "ab", but a trailing
        // "ab\r" with no LF keeps its CR.
        if (!piece.empty() && piece.back() == '\r' && lineEnd != std::string_view::npos) piece.remove_suffix(1);
        if (!piece.empty()) paragraphs_.back().runs.push_back(ReportRun{style, std::string(piece)});
        if (lineEnd == std::string_view::npos) break;
        ReportParagraph& ended = paragraphs_.back();
        ended.ended = true;
        // The paragraph that follows takes the alignment and tab stops but no runs, and stays open
        // until another line end arrives.
        ReportParagraph next{ended.centred, ended.tabStops, {}, false};
        paragraphs_.push_back(std::move(next));
        text.remove_prefix(lineEnd + 1);
    }
}

void ReportDocument::setTabStops(std::vector<int> tabStops) { paragraphs_.back().tabStops = std::move(tabStops); }

void ReportDocument::openBlock() {
    const ReportParagraph& current = paragraphs_.back();
    blocks_.push_back(BlockMark{paragraphs_.size() - 1, current.runs.size(), current.centred, current.tabStops});
}

void ReportDocument::keepBlock(const std::vector<int>& tabStops) {
    if (blocks_.empty()) return;
    const BlockMark mark = blocks_.back();
    blocks_.pop_back();
    if (tabStops.empty()) return;
    // The paragraph after a block that ended with a line end holds none of its text.
    std::size_t last = paragraphs_.size() - 1;
    // Example: a block opened in paragraph 3 writes "x\r\n", leaving paragraph 3 ended and
    // paragraph 4 empty; last drops back to 3, so paragraph 4 keeps its own tab stops.
    if (last > mark.paragraph && paragraphs_.back().runs.empty()) --last;
    for (std::size_t i = mark.paragraph; i <= last; ++i) paragraphs_[i].tabStops = tabStops;
}

void ReportDocument::deleteBlock() {
    if (blocks_.empty()) return;
    const BlockMark mark = blocks_.back();
    blocks_.pop_back();
    // Drops every paragraph started inside the block, then trims the marked paragraph back to its
    // earlier run count. It also clears ended, since the line end that closed it was written
    // inside the block.
    paragraphs_.resize(mark.paragraph + 1);
    ReportParagraph& paragraph = paragraphs_.back();
    paragraph.runs.resize(mark.runs, ReportRun{ReportStyle::Plain, {}});
    paragraph.centred = mark.centred;
    paragraph.tabStops = mark.tabStops;
    paragraph.ended = false;
}

std::string ReportDocument::plainText() const {
    std::string out;
    for (const auto& paragraph : paragraphs_) {
        out += paragraph.text();
        // The last, still open paragraph gets no CR LF.
        if (paragraph.ended) out += "\r\n";
    }
    return out;
}

} // namespace dorva
