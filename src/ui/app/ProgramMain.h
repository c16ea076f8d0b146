#pragma once
// The entry of both desktop programs; they differ only in their variant.

#include "core/variant/Variant.h"

#include <QStringList>

namespace dorva::ui {

// A FILE argument is opened once the main window shows; --version prints the program and its
// version text and ends. Options: --exit-when-ready prints the milliseconds from entry to a shown,
// idle main window and ends; --screenshot FOLDER FILE [RECORDS] opens FILE and saves pictures of the
// main window, the resources dialog, the equation editor, an item dialog, the communication dialog
// and (given RECORDS) the records viewer into FOLDER, answering every question itself.
int runProgram(const Variant& variant, int argc, char** argv);

class TMainForm;
// Opens the configuration named by the first argument that is no option as "Abrir" does (a `.qxc`
// as a configuration read from a unit); nothing when no argument names a file.
void openFileArgument(TMainForm& main, const QStringList& args);

} // namespace dorva::ui
