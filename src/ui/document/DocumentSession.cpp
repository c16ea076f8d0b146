#include "ui/document/DocumentSession.h"

#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"
#include "core/logic/EquationAcceptance.h"
#include "core/reports/ErrorReportHook.h"
#include "ui/document/EditStep.h"
#include "ui/platform/QtText.h"

#include <QMetaMethod>

namespace dorva::ui {

DocumentSession::DocumentSession(const Variant& variant, char decimalSeparator, MessageSink sink)
    : workspace_(variant, decimalSeparator) {
    workspace_.setMessageSink(std::move(sink));
    installErrorReport(workspace_, [this](const ErrorReport& report) {
        errorReport_ = report;
        if (onErrorReport) onErrorReport(report);
    });
    connect(&history_, &QUndoStack::canUndoChanged, this, &DocumentSession::undoStateChanged);
    connect(&history_, &QUndoStack::canRedoChanged, this, &DocumentSession::undoStateChanged);
}

void DocumentSession::setName(std::string name) {
    if (name == name_) return;
    name_ = std::move(name);
    emit nameChanged(toQ(name_));
}

bool DocumentSession::isModified() const {
    if (!isOpen()) return false;
    if (isNew()) return true;
    // A file that cannot be read gives no lines, so the document counts as modified.
    return loadText(name_).value_or(TextLines{}) != writeConfiguration(document(), false);
}

void DocumentSession::announceModified() {
    // The comparison writes the whole document and reads its file: only for someone listening.
    if (!isSignalConnected(QMetaMethod::fromSignal(&DocumentSession::modifiedChanged))) return;
    const bool modified = isModified();
    if (modified == modified_) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

EquationCheck DocumentSession::bookEquation(int equation, std::string_view typed) {
    return acceptEquation(workspace_.document(), workspace_.interpreter(), workspace_.checker(), equation, typed);
}

void DocumentSession::fillNew(const std::optional<std::string>& location, const FittedBoards& boards) {
    ConfigDocument& doc = workspace_.document();
    if (location) doc.location = *location;
    doc.boards = boards;
    workspace_.rebuildBoards();
}

bool DocumentSession::read(const OpenedFile& file, const std::string& path, const ReadFeedback& feedback) {
    return readOpenedFile(workspace_.document(), file, path, feedback, readHooks(workspace_));
}

void DocumentSession::startAfresh() {
    history_.clear();
    emit reset();
    announceModified();
}

void DocumentSession::apply(const DocumentEdit& edit) {
    AppliedEdit applied = applyNow(edit);
    // A change that changes nothing is no step, and pushing one would drop what Rehacer could redo.
    // Nor is a check run alone: the states it mends follow from the document, there is no text to
    // give back.
    const bool writes = edit.boards || edit.stores || !edit.rows.empty() || !edit.values.empty();
    if (applied.changes.empty() || !writes) return;
    history_.push(new EditStep(*this, edit, std::move(applied.undo)));
}

AppliedEdit DocumentSession::applyNow(const DocumentEdit& edit) {
    AppliedEdit applied = applyEdit(workspace_, edit);
    emit changed(applied.changes);
    if (!applied.changes.empty()) announceModified();
    return applied;
}

} // namespace dorva::ui
