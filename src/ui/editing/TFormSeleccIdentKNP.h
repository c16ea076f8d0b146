#pragma once
// Which fitted KNP-23 board the breaker-wear calculation uses. The list holds an empty entry and the
// slot letters of the fitted boards; Aceptar gives the entry picked last (empty when none was),
// even after the list was rebuilt, as long as that board is still fitted and the document the same.

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QStatusBar;

namespace dorva::ui {

class TFormSeleccIdentKNP : public QDialog {
    Q_OBJECT
public:
    explicit TFormSeleccIdentKNP(QWidget* parent = nullptr);
    // The remembered pick on Aceptar; nothing when the window is closed or Escape pressed.
    std::optional<std::string> ask(const std::vector<std::string>& slotLetters);
    // Another document: the list and the remembered pick are emptied.
    void forget();
    // The fitted boards changed: a pick whose board was removed is dropped.
    void boardsChanged(const std::vector<std::string>& slotLetters);

private:
    QComboBox* slots_;
    std::vector<std::string> shown_;
    std::string picked_;
};

} // namespace dorva::ui
