#pragma once
// A styled report: paragraphs of runs, each run in one of the report styles, each paragraph with
// its alignment and tab stops. Text is written at the end; a block records what was written since
// it was opened, so that it can be deleted when it turned out empty, or kept and given tab stops.

#include "core/reports/ReportStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace dorva {

struct ReportRun {
    ReportStyle style;
    std::string text; // UTF-8, tabs kept, no line ends
    bool operator==(const ReportRun&) const = default;
};

struct ReportParagraph {
    bool centred = false;
    std::vector<int> tabStops; // absolute positions in points
    std::vector<ReportRun> runs;
    bool ended = false; // closed by a line end

    std::string text() const;
    bool operator==(const ReportParagraph&) const = default;
};

class ReportDocument {
public:
    ReportDocument();

    // Appends text in a style; "\r\n" (or a lone "\n") ends the paragraph. The style sets the
    // alignment of the paragraph it starts in; a new paragraph takes over the alignment and tab
    // stops of the one before, as a rich-text editor does.
    void write(ReportStyle style, std::string_view text);
    // Tab stops of the paragraph being written.
    void setTabStops(std::vector<int> tabStops);

    // Blocks nest; each close acts on the innermost open block.
    void openBlock();
    // Gives the block's paragraphs these tab stops (when any) and moves past it.
    void keepBlock(const std::vector<int>& tabStops = {});
    // Removes everything written since the block was opened.
    void deleteBlock();

    const std::vector<ReportParagraph>& paragraphs() const { return paragraphs_; }
    // Every paragraph's text, each closed paragraph followed by CR LF.
    std::string plainText() const;

private:
    struct BlockMark {
        std::size_t paragraph, runs;
        bool centred;               // the paragraph's attributes when the block began
        std::vector<int> tabStops;
    };
    std::vector<ReportParagraph> paragraphs_;
    std::vector<BlockMark> blocks_;
};

} // namespace dorva
