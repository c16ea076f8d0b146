#pragma once
// Every window of the program, each created once at start in the program's fixed order: the main
// window first, then the dialogs, which it receives once they exist.

#include "core/variant/Variant.h"
#include "ui/app/ProgramDialogs.h"
#include "ui/platform/Services.h"

#include <memory>

namespace dorva::ui {

class TMainForm;

class ProgramWindows {
public:
    ProgramWindows(const Variant& variant, Services& services);
    ~ProgramWindows();

    TMainForm& main() { return *main_; }
    const ProgramDialogs& dialogs() const { return dialogs_; }

private:
    std::unique_ptr<TMainForm> main_;
    ProgramDialogs dialogs_; // owned by the main window as their parent
};

} // namespace dorva::ui
