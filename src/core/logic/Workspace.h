#pragma once
// The configuration being edited together with what judges it: the document, the interpreter's
// function blocks, the checker's element places, the pickers' lists and the error-free flag.
// The windows and the command line work through this one object.

#include "core/common/Subscribers.h"
#include "core/document/ConfigDocument.h"
#include "core/logic/BoardRebuild.h"
#include "core/logic/Interprete.h"
#include "core/logic/PickLists.h"
#include "core/logic/Supervision.h"

namespace dorva {

class Workspace {
public:
    explicit Workspace(const Variant& variant, char decimalSeparator);
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    ConfigDocument& document() { return document_; }
    const ConfigDocument& document() const { return document_; }
    Interprete& interpreter() { return interpreter_; }
    const Interprete& interpreter() const { return interpreter_; }
    Supervision& checker() { return checker_; }
    const Supervision& checker() const { return checker_; }
    const PickLists& pickLists() const { return pickLists_; }
    const BoardTablesShown& tablesShown() const { return tablesShown_; }

    // Document reset, every owner's function blocks released, every element place freed, the remote
    // pick lists left with their empty entry.
    void resetToDefaults();
    // Rows and lists from the fitted boards, then the coil check and the check of every table.
    void rebuildBoards();
    void rebuildRemotePickLists();
    // Every function block and element place given back, the document left as it is (the reader
    // resets the document itself before filling it).
    void releaseAllocations();

    // Checks one table (or all), clears the error-free flag and announces afterCheck.
    void checkTable(int code);
    bool errorFree() const { return errorFree_; }
    void setErrorFree(bool on) { errorFree_ = on; }
    // Heard after every check, in the order of subscription; the error report subscribes here and
    // sets the error-free flag.
    Subscribers<Workspace&> afterCheck;

    // Where messages of decoding stored codes during a rebuild go.
    void setMessageSink(MessageSink sink) { sink_ = std::move(sink); }

private:
    ConfigDocument document_;
    Interprete interpreter_;
    Supervision checker_;
    PickLists pickLists_;
    BoardTablesShown tablesShown_;
    bool errorFree_ = false;
    MessageSink sink_;
};

} // namespace dorva
