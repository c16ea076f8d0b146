#pragma once
// Edits the rows of the board-built tables: each list's row editor opens the row's dialog and
// applies what it accepts as one step of the session (row, slot store, then the table's check).

#include <QObject>

class QWidget;

namespace dorva::ui {

class DocumentSession;
class MessageService;
class TDlgEdicionAlias;
class TFormDialogSalidasDigitales;
class TFormFiltroEntrada;
class TFormMonoestable;
class TFormSalPotEcuMan;
class TFormSeleccIdentKNP;
struct ProgramDialogs;

class BoardTablesEditing : public QObject {
    Q_OBJECT
public:
    // The lists are found by name among the children of `window`; the dialogs are made once here.
    BoardTablesEditing(QWidget* window, DocumentSession& session, const ProgramDialogs& dialogs,
                       MessageService& messages, TDlgEdicionAlias& aliasDialog);

private:
    void ListViewSalPotEcuyMandoClick(int position);
    void ListViewMonoestablesClick(int position);
    void ListViewMemoriayCapturaClick(int position);
    void ListViewEntradasDigitalesClick(int position);
    void ListViewSalDigEcuValDefClick(int position);
    void ListViewEntradasAnalogicasClick(int position);
    void ListViewSalidasAnalogicasClick(int position);

    DocumentSession& session_;
    const ProgramDialogs& dialogs_;
    TDlgEdicionAlias& alias_;
    TFormSalPotEcuMan* powerOutput_;
    TFormMonoestable* monostable_;
    TFormSeleccIdentKNP* wearBoard_;
    TFormFiltroEntrada* filter_;
    TFormDialogSalidasDigitales* digitalOutput_;
};

} // namespace dorva::ui
