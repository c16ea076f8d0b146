#pragma once
// Taking one bracketed group out of a configuration text.

#include "core/common/Message.h"
#include "core/text/Lines.h"
#include "core/text/TextLines.h"

#include <functional>
#include <string_view>

namespace dorva {

// What a reading operation reports as it goes: messages in order, and one progress step per line
// taken (the caller sized the progress bar to the number of lines).
struct ReadFeedback {
    MessageSink message;
    std::function<void()> progressStep;
    // Told each time a value the file holds is taken otherwise (a control character blanked, a text
    // cut to its width, a number that is none left at its default), so that a rewrite in place can
    // refuse to lose what the file held.
    std::function<void()> valueChanged;
    // Told with the message of a group that runs to the end of the text without some of its keys:
    // the text was cut there, and what followed is lost, unlike a group that only lacks its ending
    // empty line.
    std::function<void()> groupCut;

    void show(Message m) const {
        if (message) message(m);
    }
    void step() const {
        if (progressStep) progressStep();
    }
    void changed() const {
        if (valueChanged) valueChanged();
    }
    void cut() const {
        if (groupCut) groupCut();
    }
};

struct CollectedGroup {
    Lines lines;          // header, key lines and, when ended by an empty line, one empty line
    bool found = false;
    bool ended = false;   // ended by an empty line rather than by the end of the text

    std::string value(std::string_view key) const { return valueOfKey(lines, key); }
    bool has(std::string_view key) const { return hasKey(lines, key); }
    // The key lines, without the header and the ending empty line.
    std::size_t keyLineCount() const;
};

// Finds the header (case ignored) and copies its group. A missing header gives
// "Sección de falla : " + header, a group running to the end of the text
// "No se encontro fin del grupo '" + header + "'", both titled "Error al leer el archivo".
CollectedGroup collectGroup(const TextLines& lines, std::string_view header, const ReadFeedback& feedback);

// The same without any message or progress, for the tests that only look.
CollectedGroup findGroup(const TextLines& lines, std::string_view header);

} // namespace dorva
