#pragma once
// The tool windows (the logic tools, the substation, the simulation): windows of their own beside
// the main window. A dialog is kept above the window that owns it by the window system, so the main
// window could never come to the front over a tool window that asks it to show a row.

class QWidget;

namespace dorva::ui {

// From now on `window` is an ordinary window, not kept above its parent's window.
void makeToolWindow(QWidget* window);

// Places `window` at the size its contents ask for (within the screen), beside `owner`'s window
// where the screen has room, else against the screen's side that covers the least of it.
void placeBeside(QWidget* window, const QWidget* owner);

} // namespace dorva::ui
