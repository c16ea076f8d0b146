#pragma once
// What the windows reach the platform through; real in the programs, scripted in tests.

namespace dorva::ui {

class FileDialogService;
class HelpWindow;
class MessageService;
class ProgramSettings;

struct Services {
    MessageService& messages;
    FileDialogService& files;
    ProgramSettings& settings;
    HelpWindow& help;
};

} // namespace dorva::ui
