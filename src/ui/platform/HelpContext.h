#pragma once
// F1 and the "¿Que es esto?" pop-up item, for every window of the program: both open the topic
// of the nearest widget (or the highlighted menu item) that has one. Widgets that take their right
// button for themselves (context menu policy Qt::PreventContextMenu) get no pop-up menu.

#include <QObject>

namespace dorva::ui {

class HelpWindow;

class HelpContext : public QObject {
    Q_OBJECT
public:
    explicit HelpContext(HelpWindow& help, QObject* parent = nullptr);
    // Opens the topic for `widget`; false when neither it nor a parent has one.
    bool openFor(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpWindow& help_;
};

} // namespace dorva::ui
