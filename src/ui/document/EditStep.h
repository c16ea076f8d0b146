#pragma once
// One step of the undo history: the edit that makes the change and the one that takes it back,
// each applied through the same core operation. Each application gives the edit for the other
// direction, so a redo after an undo writes exactly what the undo found.

#include "core/editing/DocumentEdit.h"

#include <QUndoCommand>

namespace dorva::ui {

class DocumentSession;

class EditStep : public QUndoCommand {
public:
    // `edit` has just been applied and `undoEdit` takes it back; the stack's first redo finds the
    // change made already.
    EditStep(DocumentSession& session, DocumentEdit edit, DocumentEdit undoEdit);

    void redo() override;
    void undo() override;

private:
    DocumentSession& session_;
    DocumentEdit forward_;
    DocumentEdit backward_;
    bool applied_ = true;
};

} // namespace dorva::ui
