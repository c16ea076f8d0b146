#pragma once
// Where the program's dialogs open: centred on the screen, at the same place every time, whatever
// the window system did with them the time before or where the main window stands.

class QDialog;

namespace dorva::ui {

// From now on `dialog` opens with its window centred on the screen of the window that owns it.
void openCentredOnScreen(QDialog* dialog);

// A dialog window of fixed size, kept on top, that opens centred on the screen. Call it once the
// dialog's layout and caption are set: the layout keeps the dialog at the size its contents ask
// for, and at least wide enough for the caption.
void makeFixedDialog(QDialog* dialog);

} // namespace dorva::ui
