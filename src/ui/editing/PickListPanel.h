#pragma once
// The drop-down lists that the equation editor and the three pickers offer, each under its caption,
// with the dialog's status bar that describes the entry under a list's highlight before anything is
// chosen. The entries come from the workspace's pick lists, which the board rebuild and the remote
// type changes keep up to date; a dialog copies them each time it opens (it is modal, so they cannot
// change while it is shown).

#include "core/logic/PickLists.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QDialog;
class QGridLayout;
class QLabel;
class QStatusBar;

namespace dorva {
class Workspace;
}

namespace dorva::ui {

class TMyComboBox;

// The frame every one of these dialogs shares: a fixed dialog kept on top, its caption and help topic.
void setUpChoiceWindow(QDialog* dialog, const char* name, const QString& caption, int helpTopic);

class PickListPanel : public QObject {
    Q_OBJECT
public:
    PickListPanel(QDialog& dialog, const Workspace& workspace);

    // Adds `list` in the cell of `layout` at `row`, `column`: its caption (named `labelName`) above
    // the drop-down (named `name`). Lists are numbered in the order they are added; list n answers
    // to bit 2^n of a picker's mask.
    TMyComboBox* addList(QGridLayout* layout, int row, int column, PickList list, const char* name,
                         const char* labelName, const QString& caption);
    // A picker's window: the grid its lists go into, "&Aceptar" (default, and where Enter in a list
    // leads) below it, then the status bar.
    QGridLayout* layOutPicker();

    TMyComboBox* box(std::size_t n) const { return lists_.at(n).box; }
    QStatusBar* statusBar() const { return status_; }

    // Enter in a list moves the focus here instead of reaching the dialog; Escape cancels the dialog.
    void setEnterTarget(QWidget* target) { enterTarget_ = target; }
    // The list that takes the focus first when a picker opens (the first list added unless set).
    void setFirstFocus(std::size_t n) { firstFocus_ = n; }

    // Copies the workspace's entries into every list, none selected, and clears the status bar.
    void refill();
    void clearSelections(const TMyComboBox* except = nullptr);

    // The entry last chosen in a list, which also clears the other lists (a picker's working text,
    // the editor's insertion candidate).
    const QString& choice() const { return choice_; }
    void setChoice(const QString& text) { choice_ = text; }

    // A picker opening on `text` (trimmed) with the lists of `mask`: those are enabled and show the
    // entry equal to the text (an empty text: the empty entry each list begins with), the others are
    // disabled and show none; then the first list takes the focus and after it each list that shows
    // an entry. Returns the working text on Aceptar, nothing when the picker was left by Escape or
    // the close box.
    std::optional<std::string> runPicker(const std::string& text, int mask);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Offered {
        PickList list;
        QLabel* label;
        TMyComboBox* box;
    };
    void describe(const Offered& offered, int index);

    QDialog& dialog_;
    const Workspace& workspace_;
    QStatusBar* status_;
    QWidget* enterTarget_ = nullptr;
    std::size_t firstFocus_ = 0;
    std::vector<Offered> lists_;
    QString choice_;
};

} // namespace dorva::ui
