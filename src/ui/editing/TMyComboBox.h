#pragma once
// A drop-down list that tells which entry lies under the highlight while its list is open, so a
// dialog can describe that entry before anything is chosen. It reports the current entry again
// when it takes the focus or a key moves it, and forgets what it reported when it loses the focus.

#include <QComboBox>

namespace dorva::ui {

class TMyComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TMyComboBox(QWidget* parent = nullptr);
    ~TMyComboBox() override;

    // The index last reported; -1 after losing the focus.
    int reportedIndex() const { return indice_; }
    void hidePopup() override;

signals:
    // The entry under the highlight changed to `IndiceActual` (-1: none).
    void OnListIndexChange(TMyComboBox* sender, int IndiceActual);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void IndiceHaCambiado(int index);

    int indice_ = -1;
};

} // namespace dorva::ui
