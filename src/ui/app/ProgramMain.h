#pragma once
// The entry of both desktop programs; they differ only in their variant.

#include "core/variant/Variant.h"

namespace dorva::ui {

// Options: --exit-when-ready prints the milliseconds from entry to a shown, idle main window and
// ends; --screenshot FOLDER FILE opens FILE and saves pictures of the main window, the resources
// dialog and the equation editor into FOLDER, answering every question itself.
int runProgram(const Variant& variant, int argc, char** argv);

} // namespace dorva::ui
