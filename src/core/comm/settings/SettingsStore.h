#pragma once
// The remembered serial settings: one section of the program's settings ("Parametros Serie"),
// values as text. The windows back it with the platform's settings store; the command line and
// the tests keep it in memory.

#include <optional>
#include <string>
#include <string_view>

namespace dorva {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Whether the section has ever been written.
    virtual bool exists() const = 0;
    // Integers are held as decimal text.
    virtual std::optional<std::string> value(std::string_view name) const = 0;
    virtual void setValue(std::string_view name, const std::string& value) = 0;
};

} // namespace dorva
