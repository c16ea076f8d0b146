#pragma once
// Enter in a watched field is not passed on: the focus moves to `target`, or to the next control
// of the window when there is none.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace dorva::ui {

class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    // Watches `field` (and the line edit inside it, for an editable combo box).
    static void install(QWidget* field, QWidget* target = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EnterMovesFocus(QWidget* field, QWidget* target);
    QWidget* field_;
    QPointer<QWidget> target_;
};

} // namespace dorva::ui
