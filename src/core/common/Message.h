#pragma once
// Messages are data: the core reports what the user must be told, the windows show it as a modal
// box and the command line prints it. Titles and texts are the program's own, in UTF-8.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace dorva {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel };

struct Message {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The line of the file (counted from 1) that a reading message is about; 0 when none.
    std::size_t line = 0;

    bool operator==(const Message&) const = default;
};

inline constexpr const char* kTitleWarning = "Advertencia";
inline constexpr const char* kTitleError = "Error";
inline constexpr const char* kTitleFileRead = "Error al leer el archivo";

// Where a core operation puts the messages it meets, in the order it meets them.
using MessageSink = std::function<void(const Message&)>;

// A sink that keeps every message, for callers that show them afterwards and for tests.
struct MessageLog {
    std::vector<Message> messages;
    MessageSink sink() {
        return [this](const Message& m) { messages.push_back(m); };
    }
};

} // namespace dorva
