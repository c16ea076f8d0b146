#pragma once
// Enter in a control moves the focus to the next one instead of reaching the dialog's default
// button.

#include <QObject>

class QWidget;

namespace dorva::ui {

class EnterMovesOn : public QObject {
    Q_OBJECT
public:
    explicit EnterMovesOn(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace dorva::ui
