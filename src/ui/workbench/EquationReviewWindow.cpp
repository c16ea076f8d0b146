/*
 * Tool window listing the findings of reviewEquations for the open document, one place item per
 * finding, with a status bar that counts them. rebuild runs the review with whatever folder the
 * folder callback returns at that moment, so a change of working folder is picked up on the next
 * check. It rebuilds on a session change or reset only while visible, and showWindow rebuilds
 * before showing. statusText returns the status bar's current message.
 */
#include "ui/workbench/EquationReviewWindow.h"

#include "core/workbench/EquationReview.h"
#include "ui/document/DocumentSession.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"
#include "ui/platform/ToolWindow.h"

#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dorva::ui {

EquationReviewWindow::EquationReviewWindow(DocumentSession& session, ShowRow showRow,
                                           std::function<std::string()> folder, QWidget* parent)
    : QDialog(parent), session_(session), folder_(std::move(folder)),
      findings_(makePlaceList("ListaObservaciones", {"Fila", QStringLiteral("Ecuación"), QStringLiteral("Código"), QStringLiteral("Observación")},
                              showRow)),
      status_(new QStatusBar) {
    setObjectName("TFormRevisionEcuaciones");
    setWindowTitle(QStringLiteral("Revisión de ecuaciones"));
    makeToolWindow(this);
    setHelpTopic(this, kTopicEquationReview);
    // Findings have no children, so the tree draws no expand decorations.
    findings_->setRootIsDecorated(false);
    status_->setObjectName("BarraEstadoRevision");
    status_->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(findings_);
    layout->addWidget(status_);
    resize(720, 420);
    // Hidden, it waits for showWindow.
    auto follow = [this] {
        if (isVisible()) rebuild();
    };
    connect(&session_, &DocumentSession::changed, this, follow);
    connect(&session_, &DocumentSession::reset, this, follow);
}

void EquationReviewWindow::showWindow() {
    rebuild();
    show();
    raise();
    activateWindow();
}

QString EquationReviewWindow::statusText() const { return status_->currentMessage(); }

void EquationReviewWindow::rebuild() {
    // The folder callback is called on every rebuild, not once at construction.
    const std::vector<Finding> findings = reviewEquations(session_.document(), folder_());
    findings_->clear();
    for (const Finding& f : findings)
        new PlaceItem(findings_, {toQ(f.place.row), equationText(f.place), toQ(f.code), toQ(f.text)}, f.place);
    // The count picks singular or plural: no findings gives "Sin observaciones", one gives "1
    // observación", four give "4 observaciones".
    status_->showMessage(findings.empty()     ? QStringLiteral("Sin observaciones")
                         : findings.size() == 1 ? QStringLiteral("1 observación")
                                                : QStringLiteral("%1 observaciones").arg(findings.size()));
}

} // namespace dorva::ui
