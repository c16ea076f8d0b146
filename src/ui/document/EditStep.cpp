#include "ui/document/EditStep.h"

#include "ui/document/DocumentSession.h"

namespace dorva::ui {

EditStep::EditStep(DocumentSession& session, DocumentEdit edit) : session_(session), forward_(std::move(edit)) {}

void EditStep::redo() {
    const AppliedEdit applied = session_.applyNow(forward_);
    backward_ = applied.undo;
    // The first application decides whether there is anything to undo at all.
    if (!done_ && applied.changes.empty()) setObsolete(true);
    done_ = true;
}

void EditStep::undo() { forward_ = session_.applyNow(backward_).undo; }

} // namespace dorva::ui
