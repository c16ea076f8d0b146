#pragma once
// The items of "Archivo" beyond the document commands: "Comparar con archivo..." and the list of
// the configurations opened or saved last.

#include "ui/document/DocumentCommands.h"
#include "ui/document/DocumentSession.h"
#include "ui/platform/Services.h"

#include <QObject>
#include <QStringList>

class QAction;
class QWidget;

namespace dorva::ui {

class ComparisonWindow;
class MainActions;

class FileMenuExtras : public QObject {
    Q_OBJECT
public:
    FileMenuExtras(MainActions& actions, DocumentCommands& commands, DocumentSession& session, Services& services,
                   QWidget& window);

    QAction* comparar() const { return comparar_; }
    // The recent-file items in menu order (hidden past the list's end).
    const std::vector<QAction*>& recentItems() const { return recent_; }

private:
    void compareWithFile();
    void openRecent(std::size_t index);
    void fileUsed(const std::string& path);
    void refreshRecent();

    DocumentCommands& commands_;
    DocumentSession& session_;
    Services& services_;
    QAction* comparar_;
    std::vector<QAction*> recent_;
    QAction* recentSeparator_;
    QStringList files_;
    ComparisonWindow* window_;
};

} // namespace dorva::ui
