#pragma once
// A label that acts when clicked (hand cursor), as the item dialogs' equation and command texts do.

#include <QObject>

#include <functional>

class QWidget;

namespace dorva::ui {

class ClickFilter : public QObject {
    Q_OBJECT
public:
    ClickFilter(QWidget* widget, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> action_;
};

} // namespace dorva::ui
