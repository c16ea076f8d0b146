/*
 * Runs both directions of a step through DocumentSession::applyNow, keeping each application's
 * inverse; applied_ skips the redo that QUndoStack::push runs at once.
 */
#include "ui/document/EditStep.h"

#include "ui/document/DocumentSession.h"

namespace dorva::ui {

EditStep::EditStep(DocumentSession& session, DocumentEdit edit, DocumentEdit undoEdit)
    : session_(session), forward_(std::move(edit)), backward_(std::move(undoEdit)) {}

void EditStep::redo() {
    if (applied_) return;
    backward_ = session_.applyNow(forward_).undo;
    applied_ = true;
}

void EditStep::undo() {
    forward_ = session_.applyNow(backward_).undo;
    applied_ = false;
}

} // namespace dorva::ui
