#pragma once
// The entry of both desktop programs; they differ only in their variant.

#include "core/variant/Variant.h"

#include <QString>
#include <QStringList>

namespace dorva::ui {

// A FILE argument is opened once the main window shows; --version prints the program and its
// version text and ends. Options: --exit-when-ready prints the milliseconds from entry to a shown,
// idle main window and ends; --screenshot FOLDER FILE [RECORDS] opens FILE and saves pictures of the
// main window, the resources dialog, the equation editor, an item dialog, the communication dialog
// and (given RECORDS) the records viewer into FOLDER, answering every question itself.
int runProgram(const Variant& variant, int argc, char** argv);

// What the command line of a window program asks for. Options: --exit-when-ready, --screenshot
// FOLDER FILE [RECORDS]; "--" ends the options; at most one FILE. Qt's own options are taken out
// by the application before this sees the arguments.
struct ProgramArguments {
    QString file; // the configuration to open once the main window shows; empty for none
    bool exitWhenReady = false;
    QStringList screenshot; // FOLDER FILE [RECORDS] when given
    QString error;          // an unknown option, a missing value or a second file: the program does not start
};
ProgramArguments parseProgramArguments(const QStringList& args);

class TMainForm;
// Opens `file` as "Abrir" does (a `.qxc` as a configuration read from a unit); nothing when empty.
void openFileArgument(TMainForm& main, const QString& file);

} // namespace dorva::ui
