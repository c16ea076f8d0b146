#pragma once
// The configuration being edited (through the workspace that also judges it) and what the program
// knows of its file: the document name (empty: none open; "Archivo Nuevo": never saved; else the
// file's path) and the document kind. Every accepted change goes through apply(), which makes it
// one step of the undo history and announces what changed.

#include "core/editing/DocumentEdit.h"
#include "core/logic/Workspace.h"
#include "core/reports/ErrorReport.h"

#include <QObject>
#include <QUndoStack>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dorva {
struct EquationCheck;
struct OpenedFile;
struct ReadFeedback;
} // namespace dorva

namespace dorva::ui {

namespace test {
class ProgramFixture;
}

inline constexpr const char* kNewDocumentName = "Archivo Nuevo";

enum class DocumentKind { Configuration = 1, ReadBack = 2 };

class DocumentSession : public QObject {
    Q_OBJECT
public:
    // `sink` hears the messages of decoding stored codes during a rebuild.
    DocumentSession(const Variant& variant, char decimalSeparator, MessageSink sink);

    // The windows read the document; they change it only through apply().
    const Workspace& workspace() const { return workspace_; }
    const ConfigDocument& document() const { return workspace_.document(); }
    const Variant& variant() const { return document().variant(); }

    const std::string& name() const { return name_; }
    // New, Open, Save As and Close name the document; `nameChanged` tells.
    void setName(std::string name);
    bool isOpen() const { return !name_.empty(); }
    bool isNew() const { return name_ == kNewDocumentName; }
    // True when the document's text differs from its file's lines; a new document always differs,
    // and no document open never does.
    bool isModified() const;
    // The document's file was written (Save, Save As): `modifiedChanged` tells if it no longer differs.
    void fileWritten() { announceModified(); }

    // Applies an accepted change as one undoable step; a change that left everything as it was
    // makes no step. `changed` tells what moved, on the step and on its undo and redo.
    void apply(const DocumentEdit& edit);
    QUndoStack& history() { return history_; }
    // New, Open and Close end here, once the document is what it will be: the history starts afresh
    // and `reset` tells every view to show the document anew.
    void startAfresh();
    // The equation editor's acceptance check of `typed` as equation `equation`: it books the
    // equation's function blocks and element places and writes no cell.
    EquationCheck bookEquation(int equation, std::string_view typed);

    // The error report of the latest check; it sets the workspace's error-free flag.
    const ErrorReport& errorReport() const { return errorReport_; }
    // Runs after every rebuilt error report (the report window shows it).
    std::function<void(const ErrorReport&)> onErrorReport;

    DocumentKind kind = DocumentKind::Configuration;

    // What the windows hear; nothing of the session is polled.
signals:
    void changed(const dorva::DocumentChanges& changes);
    // The document was replaced or closed as a whole (New, Open, Close).
    void reset();
    void nameChanged(const QString& name);
    // Whether the document differs from its file, each time that changes by an edit, its undo or
    // redo, a reset or a write of the file.
    void modifiedChanged(bool modified);
    // Deshacer or Rehacer became possible or impossible.
    void undoStateChanged();

private:
    friend class EditStep;
    // The document commands alone replace the document as a whole (New, Open), outside the edit
    // path and its history, through these three.
    friend class DocumentCommands;
    void resetToDefaults() { workspace_.resetToDefaults(); }
    // A new document: the location when one was given, the fitted boards and the tables they build.
    void fillNew(const std::optional<std::string>& location, const FittedBoards& boards);
    // Reads an opened file into the reset document; whether it held system information.
    bool read(const OpenedFile& file, const std::string& path, const ReadFeedback& feedback);
    // The tests prepare documents directly.
    friend class test::ProgramFixture;

    // Applies without making a step; the steps call it on redo and undo.
    AppliedEdit applyNow(const DocumentEdit& edit);
    void announceModified();

    Workspace workspace_;
    ErrorReport errorReport_;
    QUndoStack history_;
    std::string name_;
    bool modified_ = false; // as last announced
};

} // namespace dorva::ui
