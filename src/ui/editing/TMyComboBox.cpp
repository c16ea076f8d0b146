#include "ui/editing/TMyComboBox.h"

#include <QFocusEvent>

namespace dorva::ui {

TMyComboBox::TMyComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // The open list moves its highlight without changing the current entry; this is the one
    // place that reports it.
    connect(this, &QComboBox::highlighted, this, &TMyComboBox::IndiceHaCambiado);
}

TMyComboBox::~TMyComboBox() {
    // The base class still moves the highlight while it takes its list down; nobody may hear of it.
    disconnect(this, &QComboBox::highlighted, this, nullptr);
}

void TMyComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    IndiceHaCambiado(currentIndex());
}

void TMyComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening the list hands the focus to the list for a while; the control keeps it all the same.
    if (event->reason() != Qt::PopupFocusReason) indice_ = -1;
}

void TMyComboBox::keyPressEvent(QKeyEvent* event) {
    QComboBox::keyPressEvent(event);
    IndiceHaCambiado(currentIndex());
}

void TMyComboBox::hidePopup() {
    QComboBox::hidePopup();
    // Closing the list puts the highlight back on the current entry.
    IndiceHaCambiado(currentIndex());
}

void TMyComboBox::IndiceHaCambiado(int index) {
    if (index == indice_) return;
    indice_ = index;
    emit OnListIndexChange(this, index);
}

} // namespace dorva::ui
