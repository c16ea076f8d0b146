#pragma once
// An LED row: its equation, edited in the equation editor, and its operating mode.

#include "core/variant/Variant.h"

#include <QDialog>

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

namespace dorva::ui {

class ClickLabel;
class MessageService;
class TFormEditorEcuaciones;

struct LedValues {
    std::string equation, mode, code;
    bool operator==(const LedValues&) const = default;
};

class TFormModoEcuLeds : public QDialog {
    Q_OBJECT
public:
    TFormModoEcuLeds(const Variant& variant, MessageService& messages, TFormEditorEcuaciones& editor,
                     QWidget* parent = nullptr);

    // The LED at row `position`; on Aceptar the equation, the mode list's text and the code.
    std::optional<LedValues> ask(int position, const LedValues& current);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StaticText1Click();
    // The mode list's text must be one of its items; false (focus back) when not.
    bool ComboBoxModoExit();

    const Variant& variant_;
    MessageService& messages_;
    TFormEditorEcuaciones& editor_;
    QLabel* title_;
    ClickLabel* StaticText1;
    QComboBox* ComboBoxModo;
    int position_ = 0;
    LedValues values_;
};

} // namespace dorva::ui
