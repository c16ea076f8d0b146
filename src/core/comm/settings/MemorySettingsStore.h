#pragma once
// A settings section held in memory, for the command line and the tests.

#include "core/comm/settings/SettingsStore.h"

#include <map>

namespace dorva {

class MemorySettingsStore : public SettingsStore {
public:
    bool exists() const override { return !values_.empty(); }
    std::optional<std::string> value(std::string_view name) const override {
        const auto it = values_.find(name);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void setValue(std::string_view name, const std::string& value) override { values_[std::string(name)] = value; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace dorva
