#include "ui/platform/HelpWindow.h"

#include "ui/platform/HelpTopics.h"

#include <QTextBrowser>
#include <QVBoxLayout>

// The help pages live in the resources of a static library, which the linker keeps only when
// their registration is called.
static void registerHelpPages() { Q_INIT_RESOURCE(dorva); }

namespace dorva::ui {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    registerHelpPages();
    setObjectName("HelpWindow");
    setWindowTitle(tr("Ayuda"));
    // An open help window does not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_->setObjectName("HelpBrowser");
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 520);
}

void HelpWindow::showTopic(int topic) { open(helpAddress(topic)); }

void HelpWindow::showContents() { open(helpContentsAddress()); }

QUrl HelpWindow::currentAddress() const { return browser_->source(); }

void HelpWindow::open(const QUrl& address) {
    browser_->setSource(address);
    show();
    raise();
    activateWindow();
}

} // namespace dorva::ui
