#pragma once
// The codes of a chosen analog input ("type,index;" pairs closed by "2,0;") and of a chosen
// command (pairs closed by the program's command end), and their display texts.

#include "core/common/Message.h"
#include "core/variant/Variant.h"

#include <string>
#include <string_view>

namespace dorva {

inline constexpr int kAnalogInputKnc = 0;
inline constexpr int kAnalogInputRemote = 1;
inline constexpr int kAnalogInputEnd = 2;

// "IaI" + (index + 1) for a KNC-25 input, "In" + letter + "01" for a remote analog input, whatever
// index the code holds; both programs read it alike.
std::string decodeInputCode(const Variant& variant, std::string_view code, const MessageSink& sink);

// "In" + letter + variable in two digits + one blank per command, the variable shown as held even
// past the group's last; nothing for a group past the last letter, nor from the end pair on.
std::string decodeCommandCode(const Variant& variant, std::string_view code, const MessageSink& sink);

std::string encodeInputCode(int type, int index);
std::string encodeCommandCode(const Variant& variant, int group, int variable);

} // namespace dorva
