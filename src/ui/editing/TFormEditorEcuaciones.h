#pragma once
// The equation editor: the typed equation, tool buttons that insert operators and digits, the four
// input lists whose chosen entry ButtonInsertar inserts, and the acceptance check, which reads the
// text, compiles it against the free function blocks and books its element places. Aceptar is
// enabled only by a successful check and disabled again by any change of the text.
//
// Keys: Enter in the field runs the check; Enter in a list moves to ButtonInsertar; Escape,
// Cancelar and the close box leave without a result.

#include "core/logic/PickerResults.h"
#include "ui/platform/Services.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace dorva {
class Workspace;
}

namespace dorva::ui {

class DocumentSession;
class MessageService;
class PickListPanel;

class TFormEditorEcuaciones : public QDialog {
    Q_OBJECT
public:
    TFormEditorEcuaciones(DocumentSession& session, const Services& services, QWidget* parent = nullptr);

    // What the buttons and lists build: any equation, or one input that is not remote, negated or
    // not (what a level remote output publishes). The typed text is not restricted either way.
    enum class Building { Equation, SingleLocalInput };

    // Opens on equation number `equation` showing `text`; on Aceptar the canonical text and the
    // equation code of the last successful check (its blocks and element places stay booked with
    // the equation number, also when the editor is then cancelled), nothing otherwise.
    std::optional<PickedValue> ask(int equation, const std::string& text, Building building = Building::Equation);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolButtons(QHBoxLayout* row);
    void enableCombining(bool enabled);
    void ButtonACEPTARClick();
    void ButtonInsertarClick();
    void Edit1Change();
    void Edit1DblClick(const QPoint& where);

    DocumentSession& session_; // for the booking check only
    const Workspace& workspace_;
    MessageService& messages_;
    PickListPanel* panel_;
    QLineEdit* Edit1;
    QPushButton* ButtonInsertar;
    QPushButton* Button1;
    // The remote-input list with its caption, AND, OR, TIMER and the digits: what combines inputs.
    std::vector<QWidget*> combining_;
    int equation_ = 0;
    std::optional<PickedValue> working_; // the last successful check
};

} // namespace dorva::ui
