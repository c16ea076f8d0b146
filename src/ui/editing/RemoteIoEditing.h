#pragma once
// Edits the remote pages: the type of a remote output, the type and link of a remote input, the
// descriptions of the selected input's variables and the associations of the selected output's
// variables. Every accepted change is one step of the session; the detail views follow the
// selection and every change.

#include <QObject>

#include <functional>
#include <string>

class QLabel;
class QWidget;

namespace dorva::ui {

class DocumentSession;
class MessageService;
class RemoteIoPage;
class ReportListView;
class TDlgEdicionAlias;
class TFormDialogTipoVariableRemota;
class TFormSelectEntRed;
struct ProgramDialogs;

class RemoteIoEditing : public QObject {
    Q_OBJECT
public:
    RemoteIoEditing(QWidget* window, DocumentSession& session, const ProgramDialogs& dialogs,
                    MessageService& messages, TDlgEdicionAlias& aliasDialog,
                    std::function<std::string()> workingFolder);

private:
    void ListViewTiposSalRedClick(int position);
    void ListViewEntRemTipoClick(int position);
    void ListViewEntRemDescripcionClick(int position);
    void ListViewEntAsocRedClick(int position);
    // The detail views for the selected remote input and output.
    void rebuildDescriptionView();
    void rebuildAssociationView();
    int selectedGroup(ReportListView* view) const;

    DocumentSession& session_;
    const ProgramDialogs& dialogs_;
    TDlgEdicionAlias& alias_;
    std::function<std::string()> workingFolder_;
    TFormDialogTipoVariableRemota* typeDialog_;
    TFormSelectEntRed* linkDialog_;
    RemoteIoPage* page_ = nullptr;
    ReportListView* inputs_ = nullptr;
    ReportListView* outputs_ = nullptr;
    ReportListView* descriptions_ = nullptr;
    ReportListView* associations_ = nullptr;
    QLabel* descriptionTitle_ = nullptr;
    QLabel* associationTitle_ = nullptr;
};

} // namespace dorva::ui
