#pragma once
// Which boards sit in which slots. The ticks follow the slot rules and the seven-board limit as
// they are clicked; Aceptar hands them over, Cancelar and the close box leave them as they were.

#include "core/document/Boards.h"
#include "core/variant/Variant.h"

#include <QDialog>

#include <array>
#include <optional>

class QListWidget;
class QListWidgetItem;
class QTabWidget;

namespace dorva::ui {

class MessageService;

class TFormRecursos : public QDialog {
    Q_OBJECT
public:
    TFormRecursos(const Variant& variant, MessageService& messages, QWidget* parent = nullptr);

    // Shows `boards` as ticks; the new ticks when accepted.
    std::optional<FittedBoards> ask(const FittedBoards& boards);
    QListWidget* list(BoardKind kind) const { return lists_[static_cast<std::size_t>(kind)]; }
    const FittedBoards& ticks() const { return ticks_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tick of `slot` in list `kind` was changed by the user.
    void CheckListBoxClickCheck(BoardKind kind, QListWidgetItem* item);
    void showTicks();

    const Variant& variant_;
    MessageService& messages_;
    QTabWidget* pages_;
    std::array<QListWidget*, 5> lists_{};
    FittedBoards ticks_;
};

} // namespace dorva::ui
