#pragma once
// Runs a time field's rule every time the field loses the focus (also when its text did not
// change), shows what the rule says, puts the focus back on a refusal and moves it on with Enter.
// commit() runs the rule on demand, so Aceptar takes only an accepted text.

#include "core/logic/fields/TickRounding.h"

#include <QObject>
#include <QString>

class QLineEdit;

namespace dorva::ui {

class MessageService;

class TimeFieldGuard : public QObject {
    Q_OBJECT
public:
    TimeFieldGuard(QLineEdit* field, const Variant& variant, TickSpec timing, MessageService& messages);
    // The rule on the field's text now; false when it refused (the focus is then on the field).
    bool commit();
    // The same, unless the text is the one the rule accepted last (Aceptar after leaving the field).
    bool commitUnlessAccepted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field_;
    const Variant& variant_;
    TickSpec timing_;
    MessageService& messages_;
    bool running_ = false;
    QString accepted_;
    bool hasAccepted_ = false;
};

} // namespace dorva::ui
