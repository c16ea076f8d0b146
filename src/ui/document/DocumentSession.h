#pragma once
// The configuration being edited (through the workspace that also judges it) and what the program
// knows of its file: the document name (empty: none open; "Archivo Nuevo": never saved; else the
// file's path) and the document kind.

#include "core/logic/Workspace.h"
#include "core/reports/ErrorReport.h"

#include <functional>

#include <string>

namespace dorva::ui {

inline constexpr const char* kNewDocumentName = "Archivo Nuevo";

enum class DocumentKind { Configuration = 1, ReadBack = 2 };

class DocumentSession {
public:
    DocumentSession(const Variant& variant, char decimalSeparator);

    Workspace& workspace() { return workspace_; }
    ConfigDocument& document() { return workspace_.document(); }
    const ConfigDocument& document() const { return workspace_.document(); }
    const Variant& variant() const { return document().variant(); }

    bool isOpen() const { return !name.empty(); }
    bool isNew() const { return name == kNewDocumentName; }
    // True when the document's text differs from its file's lines; a new document always differs.
    bool isModified() const;

    // The error report of the latest check; it sets the workspace's error-free flag.
    const ErrorReport& errorReport() const { return errorReport_; }
    // Runs after every rebuilt error report (the report window shows it).
    std::function<void(const ErrorReport&)> onErrorReport;

    std::string name;
    DocumentKind kind = DocumentKind::Configuration;

private:
    Workspace workspace_;
    ErrorReport errorReport_;
};

} // namespace dorva::ui
