#include "ui/document/DocumentSession.h"

#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/reports/ErrorReportHook.h"
#include "ui/document/EditStep.h"

namespace dorva::ui {

DocumentSession::DocumentSession(const Variant& variant, char decimalSeparator)
    : workspace_(variant, decimalSeparator) {
    installErrorReport(workspace_, [this](const ErrorReport& report) {
        errorReport_ = report;
        if (onErrorReport) onErrorReport(report);
    });
}

bool DocumentSession::isModified() const {
    if (isNew()) return true;
    // A file that cannot be read gives no lines, so the document counts as modified.
    return loadText(name).value_or(TextLines{}) != writeConfiguration(document(), false);
}

void DocumentSession::startAfresh() {
    history_.clear();
    emit reset();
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
    return applied;
}

} // namespace dorva::ui
