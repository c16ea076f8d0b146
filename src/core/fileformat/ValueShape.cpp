#include "core/fileformat/ValueShape.h"

#include "core/document/ConfigDocument.h"
#include "core/logic/CodeReader.h"
#include "core/logic/EquationCode.h"
#include "core/logic/PickCodes.h"
#include "core/text/Lines.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <vector>

namespace dorva {
namespace {

// The analog inputs of the current acquisition board, IaI1 .. IaI3.
constexpr int kKncInputs = static_cast<int>(std::tuple_size_v<decltype(SlotStores::analogInputAliases)>);

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from `pos` on, `pos` moved past them; whether there was one at least.
bool skipDigits(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return pos > start;
}

// "-12", "0.40", "1,200E+04": what a number field holds, the decimal mark either the file's point
// or the separator a document held it with.
bool isNumber(std::string_view text) {
    std::size_t pos = !text.empty() && text[0] == '-' ? 1 : 0;
    if (!skipDigits(text, pos)) return false;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',') && !skipDigits(text, ++pos)) return false;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        if (!skipDigits(text, pos)) return false;
    }
    return pos == text.size();
}

std::vector<std::string_view> choicesOf(const Variant& variant, ChoiceList list) {
    auto texts = [](std::span<const char* const> items) {
        return std::vector<std::string_view>(items.begin(), items.end());
    };
    switch (list) {
    case ChoiceList::LedModes:
        return {variant.ledModes.begin(), variant.ledModes.end()};
    case ChoiceList::OutputDefaults:
        return texts(kOutputDefaults);
    case ChoiceList::RemoteTypes:
        return texts(kRemoteTypes);
    case ChoiceList::Diagrams:
        return texts(kDiagrams);
    case ChoiceList::YesNo:
        break;
    }
    return texts(kYesNo);
}

std::string listed(const std::vector<std::string_view>& choices) {
    std::string text;
    for (const std::string_view choice : choices)
        text += (text.empty() ? "\"" : ", \"") + std::string(choice) + "\"";
    return text;
}

// Pairs as the pickers write them: each group "kind,value;", none of them blank or signed.
std::string written(const std::vector<NumberGroup<2>>& groups) {
    std::string text;
    for (const auto& [kind, value] : groups)
        text += std::to_string(kind) + ',' + std::to_string(value) + ';';
    return text;
}

// An analog input or command code that reads as its picker wrote it: its pairs, each naming an
// input (or command) there is, then the end pair and nothing more.
bool pairCodeReads(const Variant& variant, std::string_view code, bool command) {
    bool unreadable = false;
    const MessageSink flag = [&unreadable](const Message&) { unreadable = true; };
    const int end = command ? variant.commandEndKind : kAnalogInputEnd;
    const auto groups = readNumberGroups<2>(code, kAllGroups, end, flag);
    if (unreadable || groups.empty() || groups.back() != NumberGroup<2>{end, 0} || written(groups) != code)
        return false;
    for (std::size_t g = 0; g + 1 < groups.size(); ++g) {
        const auto [kind, value] = groups[g];
        if (kind < 0 || value < 0) return false;
        const bool known = command ? kind < variant.remoteGroups
                                   : (kind == kAnalogInputKnc && value < kKncInputs) ||
                                         (kind == kAnalogInputRemote && value < variant.remoteGroups);
        if (!known) return false;
    }
    return true;
}

// An equation code that reads as the editor wrote it: tokens the language knows, then the end.
bool equationCodeReads(const Variant& variant, std::string_view code) {
    bool unreadable = false;
    std::vector<Token> tokens = readEquationCode(code, [&unreadable](const Message&) { unreadable = true; });
    if (unreadable || tokens.empty() || tokens.back().kind != kTokenEnd) return false;
    tokens.pop_back();
    for (const Token& t : tokens)
        if (t.slot < 0 || t.index < 0 || tokenText(variant, t).empty()) return false;
    return encodeEquation(tokens) == code;
}

} // namespace

std::optional<std::string> valueFault(const Variant& variant, const ValueShape& shape, std::string_view value) {
    switch (shape.form) {
    case ValueForm::EquationCode:
        if (!equationCodeReads(variant, value)) return "no es un código de ecuación válido";
        break;
    case ValueForm::InputCode:
        if (!pairCodeReads(variant, value, false)) return "no es un código de entrada válido";
        break;
    case ValueForm::CommandCode:
        if (!pairCodeReads(variant, value, true)) return "no es un código de mando válido";
        break;
    case ValueForm::Choice: {
        const auto choices = choicesOf(variant, shape.choices);
        if (std::find(choices.begin(), choices.end(), value) == choices.end())
            return "no es ninguno de los valores " + listed(choices);
        break;
    }
    case ValueForm::Integer: {
        const auto number = parseInteger(value);
        if (!number || std::to_string(*number) != value || *number < shape.min || *number > shape.max)
            return "no es un número entero entre " + std::to_string(shape.min) + " y " + std::to_string(shape.max);
        break;
    }
    case ValueForm::Number:
        if (!isNumber(value)) return "no es un número";
        break;
    case ValueForm::Text:
        for (const unsigned char c : value)
            if (c < ' ' || c > '~') return "tiene un carácter que no es de texto imprimible";
        if (value.size() > static_cast<std::size_t>(shape.width))
            return "tiene más de " + std::to_string(shape.width) + " caracteres";
        break;
    case ValueForm::Free:
        for (const unsigned char c : value)
            if (c < ' ' || c == 0x7f) return "tiene un carácter de control";
        break;
    }
    return std::nullopt;
}

} // namespace dorva
