#pragma once
// The main window: menus, toolbar, the configuration tree beside the page stack, the status bar and
// the 200 ms timer while the link needs it. Title, toolbar and menus follow what the document
// session and the link announce. The pages and the document commands live in their own classes;
// this window assembles them.

#include "core/variant/Variant.h"
#include "core/workbench/InputFields.h"
#include "ui/app/ConfigTree.h"
#include "ui/app/ProgramDialogs.h"
#include "ui/document/DocumentCommands.h"
#include "ui/document/DocumentSession.h"
#include "ui/document/DocumentView.h"
#include "ui/platform/Services.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
class QProgressBar;
class QSplitter;
class QStackedWidget;
class QTimer;

namespace dorva::ui {

class AccessControlPage;
class AnalogIoPage;
class CrossReferenceWindow;
class EquationReviewWindow;
class ConfigPage;
class FileMenuExtras;
class MainActions;
class SignallingPage;
class SimulationWindow;
class SupervisionPage;

class TMainForm : public QMainWindow, private DocumentView {
    Q_OBJECT
public:
    TMainForm(const Variant& variant, Services& services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Hands over the dialogs, created after this window.
    void attachDialogs(const ProgramDialogs& dialogs);

    DocumentSession& session() { return session_; }
    DocumentCommands& commands() { return commands_; }
    MainActions& actions() { return *actions_; }
    FileMenuExtras& fileMenuExtras() { return *fileMenuExtras_; }
    ConfigTree& tree() { return *tree_; }
    QStackedWidget& notebook() { return *notebook_; }
    QString panelText(int panel) const;
    CrossReferenceWindow& crossReference() { return *crossReference_; }
    EquationReviewWindow& equationReview() { return *equationReview_; }
    // Opens the page of a row the tool windows name and selects it.
    void showRow(const RowPlace& place);

    bool linkConnected() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void TreeView1Change(TreePlace place);
    void NotebookConfiguracionPageChanged(int page);
    void Timer1Timer();
    void showTitle();
    void MenuItemDefinirClick();
    void Contents1Click();
    void About1Click();
    void showSimulation();
    // The remote inputs' section with the row of `input` ("InB") selected.
    void showRemoteInput(const std::string& input);

    void showDocumentLook(bool open) override;
    void setPropertiesEnabled(bool enabled) override;
    void beginReading(int lineCount) override;
    void readingStep() override;
    void endReading() override;
    // The document's content changed as a whole: every page shows it again.
    void documentChanged();
    // Pages show the rows and values an edit changed; a change of boards shows everything afresh.
    void showChanges(const DocumentChanges& changes);

    void buildStatusBar();
    void buildPages();
    void connectCommands();
    // The serial link, records and report windows, once they exist.
    void connectWindows();
    void setMenuEnabled(QMenu* menu, bool enabled);

    Services& services_;
    DocumentSession session_;
    DocumentCommands commands_;
    ProgramDialogs dialogs_;
    MainActions* actions_;
    FileMenuExtras* fileMenuExtras_ = nullptr;
    QSplitter* splitter_;
    ConfigTree* tree_;
    QStackedWidget* notebook_;
    std::vector<ConfigPage*> pages_;
    SignallingPage* signalling_ = nullptr;
    AnalogIoPage* analog_ = nullptr;
    SupervisionPage* supervision_ = nullptr;
    AccessControlPage* access_ = nullptr;
    SimulationWindow* simulation_ = nullptr;
    std::array<QLabel*, 3> panels_{};
    QProgressBar* progress_;
    int readSteps_ = 0; // lines read so far; the bar shows them in steps of at most 1/200 of its range
    QTimer* timer1_;
    CrossReferenceWindow* crossReference_ = nullptr;
    EquationReviewWindow* equationReview_ = nullptr;
};

} // namespace dorva::ui
