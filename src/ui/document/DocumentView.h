#pragma once
// What the document commands change in the main window.

namespace dorva::ui {

class DocumentView {
public:
    virtual ~DocumentView() = default;
    // The look with a document (tree, pages, document menus) or without one (cover page).
    virtual void showDocumentLook(bool open) = 0;
    virtual void setPropertiesEnabled(bool enabled) = 0;
    // "Abriendo Archivo" with the progress bar sized to the file's lines, one step per line read.
    virtual void beginReading(int lineCount) = 0;
    virtual void readingStep() = 0;
    virtual void endReading() = 0;
    // Whether the serial link to a unit is connected.
    virtual bool linkConnected() const = 0;
};

} // namespace dorva::ui
