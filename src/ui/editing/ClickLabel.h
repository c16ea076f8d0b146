#pragma once
// A read-only sunken label drawn with the hand cursor that opens an editor or picker when clicked:
// the equation, input and command fields of the item dialogs and pages.

#include <QLabel>

namespace dorva::ui {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& name, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace dorva::ui
