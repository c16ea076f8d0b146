#include "ui/app/AccessControlPage.h"

#include "ui/app/ReadOnlyChoices.h"
#include "ui/app/ReportListView.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace dorva::ui {

AccessControlPage::AccessControlPage(ConfigDocument& doc, QWidget* parent)
    : ConfigPage("PageControlAcceso", "Control de Acceso", doc, parent) {
    auto* body = new QWidget(this);
    body->setObjectName("NotebookContAcceso");
    setHelpTopic(body, 9600);
    auto* row = new QHBoxLayout(body);
    auto* users = new QWidget(body);
    new QVBoxLayout(users);
    addListView(users, "ListViewClavesUsuarios", &doc.users, {"Usuario"});
    row->addWidget(users, 1);

    auto* panel = new QWidget(body);
    panel->setObjectName("PanelOpcionesUsuarios");
    setHelpTopic(panel, 9900);
    auto* panelLayout = new QVBoxLayout(panel);
    userTitle_ = makeTitlePanel("PanelNombreUsuario", "Habilitaciones ", panel);
    QStringList options;
    for (const char* caption : kUserOptionCaptions)
        options << toQ(caption);
    permissions_ = makeCheckList("ListViewOpcionesUsuarios", options, panel);
    permissions_->setMaximumHeight(QWIDGETSIZE_MAX);
    panelLayout->addWidget(userTitle_);
    panelLayout->addWidget(permissions_, 1);
    row->addWidget(panel, 1);
    pageLayout()->addWidget(body, 1);
    enterPage();
}

void AccessControlPage::enterPage() {
    userTitle_->setText("Habilitaciones ");
    permissions_->hide();
}

} // namespace dorva::ui
