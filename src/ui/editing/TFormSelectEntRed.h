#pragma once
// Types a remote input and links it to a remote output of another unit, found in the configuration
// files of the working folder. Aceptar builds the description lines of the linked variables from
// that unit's file.

#include "core/common/Message.h"
#include "core/editing/RemoteEdits.h"
#include "core/variant/Variant.h"

#include <QDialog>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace dorva::ui {

class MessageService;

struct RemoteLinkChoice {
    RemoteLink link;
    // One per variable of the linked output; none when its file could not be read.
    std::vector<std::string> descriptions;
};

class TFormSelectEntRed : public QDialog {
    Q_OBJECT
public:
    TFormSelectEntRed(const Variant& variant, MessageService& messages, QWidget* parent = nullptr);
    // The type and link on Aceptar; nothing on Cancelar, Escape or closing. The folder is scanned
    // afresh each time.
    std::optional<RemoteLinkChoice> ask(const std::string& identifier, const RemoteLink& current,
                                        const std::string& workingFolder);

    void ComboBoxTipoVarRedChange();
    void ButtonVinculoClick();

private:
    QTreeWidget* groupList(int tab) const { return groups_.at(static_cast<std::size_t>(tab)); }
    int typeTab() const; // 0 .. 2 for a typed choice, 3 for none
    void setLinkPanelOpen(bool open);
    void selectCurrentLink();
    void ListViewNivelesClick(QTreeWidgetItem* item);
    void showDetails(QTreeWidgetItem* item);
    // Group messages of one file shown once per showing of the dialog, not once per hover.
    MessageSink onceSink();

    const Variant& variant_;
    MessageService& messages_;
    std::string folder_;
    QComboBox* types_;
    QPushButton* link_;
    QWidget* panel_;
    QTabWidget* tabs_;
    std::array<QTreeWidget*, 3> groups_{};
    QTreeWidget* details_;
    QLabel* origin_;
    QLabel* location_;
    QLabel* file_;
    std::set<std::string> shownMessages_;
};

} // namespace dorva::ui
