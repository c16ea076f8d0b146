#pragma once
// "Subestación": every unit's file of a folder read at once in a worker thread (progress, cancel),
// the units and the links with their statuses, and the network drawn. Double-clicks open a unit
// or a link's input through the main window; "Actualizar descripciones" refreshes the open unit's
// stale descriptions as one edit of the session.

#include "core/substation/FolderModel.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSvgWidget;
class QTableWidget;
class QThread;

namespace dorva::ui {

class DocumentSession;

// What the window asks of the main window.
struct SubstationHooks {
    // The folder the window starts with.
    std::function<QString()> workingFolder;
    // Opens the file as Open does (asking to save the open one first); true when it is then open.
    std::function<bool(const std::string& path)> openFile;
    // Shows the remote input `input` ("InB") of the open document, its row selected.
    std::function<void(const std::string& input)> showRemoteInput;
};

class SubstationWindow : public QDialog {
    Q_OBJECT
public:
    SubstationWindow(DocumentSession& session, SubstationHooks hooks, QWidget* parent = nullptr);
    ~SubstationWindow() override;

    // Shows the window and reads the working folder the first time.
    void showWindow();
    // Reads `folder` in the worker; a reading under way is cancelled first.
    void readFolder(const QString& folder);
    bool reading() const { return worker_ != nullptr; }
    const FolderReport& report() const { return report_; }
    // Whether the network of the latest reading is drawn.
    bool networkDrawn() const;

private:
    struct Result;
    void finished(const std::shared_ptr<Result>& result);
    void cancelReading();
    void chooseFolder();
    void showReport();
    void fillLinks();
    void openUnit(int row);
    void openLink(int row);
    void refreshDescriptions();
    // The index of the open document among the units, when it is a file of the folder read.
    std::optional<std::size_t> openUnitIndex() const;
    void updateRefreshButton();

    DocumentSession& session_;
    SubstationHooks hooks_;
    QLineEdit* folder_;
    QPushButton *choose_, *read_, *cancel_, *refresh_;
    QProgressBar* progress_;
    QLabel* summary_;
    QTableWidget *units_, *links_;
    QComboBox* filter_;
    QSvgWidget* network_;
    QThread* worker_ = nullptr;
    std::atomic<bool> cancelFlag_{false};
    QString readFolder_; // the folder of report_
    FolderReport report_;
};

} // namespace dorva::ui
