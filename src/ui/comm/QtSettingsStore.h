#pragma once
// The remembered serial settings in the program's settings store, section "Parametros Serie".

#include "core/comm/settings/SettingsStore.h"

namespace dorva::ui {

class QtSettingsStore : public SettingsStore {
public:
    bool exists() const override;
    std::optional<std::string> value(std::string_view name) const override;
    void setValue(std::string_view name, const std::string& value) override;
};

} // namespace dorva::ui
