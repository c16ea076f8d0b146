#pragma once
// Printing the records list: the page arithmetic and what goes where on each page, in printer
// pixels. The windows measure texts and draw what this lays out.

#include "core/records/RecordsFile.h"
#include "core/variant/Variant.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dorva {

struct PrintMetrics {
    int lineHeight = 1;
    int linesPerPage = 0;
    int rowsPerPage = 1;   // records on one page
};

// The list font's point size on a printer of `verticalDpi` dots per inch whose page is
// `pageHeight` pixels high. A line is 1.4 font heights, and never lower than `fontHeight` (the
// font's ascent plus descent on that printer), so descenders and underlines are not cut; four
// lines go to the page's title and margins and four more to the table's head and footer. Never
// less than one pixel per line and one record per page, however small the page or the font.
PrintMetrics printMetrics(int fontPointSize, int verticalDpi, int pageHeight, int fontHeight = 0);

// The highest page number the print dialog offers: one more than the full pages, so an exact
// multiple gives a last page with only its frame.
int printPageMaximum(std::size_t recordCount, int rowsPerPage);

struct PageSpan {
    int first = 0;   // page indices from 0, both included
    int last = 0;
    int count() const { return last - first + 1; }
};

// The chosen page numbers (from 1) brought within 1..maximum, or every page when none were chosen.
PageSpan pagesToPrint(std::optional<std::pair<int, int>> chosenPages, int maximum);

// The records [first, second) printed on the page of that index.
std::pair<std::size_t, std::size_t> recordsOnPage(int pageIndex, int rowsPerPage, std::size_t recordCount);

std::string printJobTitle(const Variant& variant, const std::string& fullName);

struct PrintText {
    int x = 0;
    int y = 0;   // top of the text
    std::string text;
    int width = 0; // the room of its column; a text wider than that is cut short, never run on
    bool operator==(const PrintText&) const = default;
};

struct PrintRule {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const PrintRule&) const = default;
};

// A line of text centred between left and right in a band starting at top.
struct PrintBand {
    std::string text;
    int left = 0;
    int right = 0;
    int top = 0;
    int height = 0;
    bool operator==(const PrintBand&) const = default;
};

struct PrintedPage {
    PrintBand title;                 // in the list font made bold and italic, 1.4 times higher
    std::vector<PrintText> texts;    // column titles and values
    std::vector<PrintRule> rules;    // the table's frame
    PrintBand footer;
};

using TextWidth = std::function<int(std::string_view)>;

struct PrintRequest {
    PrintMetrics metrics;
    int pageWidth = 0;
    int pageHeight = 0;
    PageSpan pages;
    RecordsStatusPanels statusPanels;
    char decimalSeparator = '.';
};

// One page of the job, by its index in the list (from 0, within request.pages): title, table of
// the page's records (in list order), footer with its number in the job and the job's page count.
// Pages are laid out one at a time, so a job of any size holds one page at once. Each column is
// as wide as its title and its widest value on the page, with a gap of at least a blank on either
// side; only the values of the most characters are measured. A table wider than the page narrows
// its Descripción column, down to its title.
PrintedPage layoutRecordsPage(const RecordTable& records, const PrintRequest& request, int pageIndex,
                              const TextWidth& textWidth);

} // namespace dorva
