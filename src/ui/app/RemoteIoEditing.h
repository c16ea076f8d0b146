#pragma once
// Edits the remote pages: the type of a remote output, the type and link of a remote input, the
// descriptions of the selected input's variables and the associations of the selected output's
// variables. Every accepted change is one step of the session; the detail views follow the
// selection and every change.

#include "core/editing/DocumentValue.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QWidget;

namespace dorva::ui {

class DocumentSession;
class MessageService;
class RemoteIoPage;
class PageTableListView;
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
    int selectedGroup(PageTableListView* view) const;
    // After a description or association dialog, accepted or not: writes the text if one was
    // taken, then runs the table's check.
    void applyAndCheck(const ValueRef& value, const std::optional<std::string>& text, int check);

    DocumentSession& session_;
    const ProgramDialogs& dialogs_;
    TDlgEdicionAlias& alias_;
    std::function<std::string()> workingFolder_;
    TFormDialogTipoVariableRemota* typeDialog_;
    TFormSelectEntRed* linkDialog_;
    RemoteIoPage* page_ = nullptr;
    PageTableListView* inputs_ = nullptr;
    PageTableListView* outputs_ = nullptr;
    PageTableListView* descriptions_ = nullptr;
    PageTableListView* associations_ = nullptr;
    QLabel* descriptionTitle_ = nullptr;
    QLabel* associationTitle_ = nullptr;
};

} // namespace dorva::ui
