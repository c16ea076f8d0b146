#pragma once
// What the pages need to edit the document: the session every accepted change goes through, the
// message boxes, and the dialogs (filled in once they exist, after the pages).

namespace dorva::ui {

class DocumentSession;
class MessageService;
struct ProgramDialogs;

struct PageEditing {
    DocumentSession& session;
    MessageService& messages;
    const ProgramDialogs& dialogs;
};

} // namespace dorva::ui
