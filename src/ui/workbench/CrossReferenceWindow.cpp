/*
 * Builds the cross-reference tool window: a filter field over two place lists, one of identifiers
 * with their uses and one of identifiers and empty equations used nowhere. rebuild asks
 * crossReference for the open document and the workspace pick lists, refills both lists from
 * scratch, and then reapplies the filter, so the filter text survives every refill. While the
 * window is visible, each change or reset of the session calls rebuild. While it is hidden nothing
 * happens until showWindow rebuilds before showing. Activating an item that carries a place hands
 * that place to the showRow callback given at construction.
 */
#include "ui/workbench/CrossReferenceWindow.h"

#include "core/workbench/CrossReference.h"
#include "core/workbench/EquationTree.h"
#include "ui/document/DocumentSession.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"
#include "ui/platform/ToolWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dorva::ui {

CrossReferenceWindow::CrossReferenceWindow(DocumentSession& session, ShowRow showRow, QWidget* parent)
    : QDialog(parent), session_(session), filter_(new QLineEdit), tabs_(new QTabWidget),
      uses_(makePlaceList("ListaUsos", {"Identificador", QStringLiteral("Ecuación"), "Fila", QStringLiteral("Página"), "Texto"},
                          showRow)),
      unused_(makePlaceList("ListaSinUso", {"Identificador", QStringLiteral("Ecuación"), "Fila", QStringLiteral("Página"), "Texto"},
                            showRow)) {
    setObjectName("TFormReferenciasCruzadas");
    setWindowTitle("Referencias cruzadas");
    makeToolWindow(this);
    setHelpTopic(this, kTopicCrossReference);
    auto* layout = new QVBoxLayout(this);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel("Filtro"));
    filter_->setObjectName("EditFiltro");
    filter_->setClearButtonEnabled(true);
    filter_->setPlaceholderText("Identificador, fila o página");
    filterRow->addWidget(filter_);
    layout->addLayout(filterRow);
    tabs_->setObjectName("PaginasReferencias");
    tabs_->addTab(uses_, "Usos");
    tabs_->addTab(unused_, "Sin uso");
    layout->addWidget(tabs_);
    // From the filter Tab goes to the list it narrows, then to the tabs.
    setTabOrder(filter_, uses_);
    setTabOrder(uses_, unused_);
    setTabOrder(unused_, tabs_->tabBar());
    resize(720, 480);

    connect(filter_, &QLineEdit::textChanged, this, &CrossReferenceWindow::applyFilter);
    // Hidden, it waits for showWindow.
    auto follow = [this] {
        if (isVisible()) rebuild();
    };
    connect(&session_, &DocumentSession::changed, this, follow);
    connect(&session_, &DocumentSession::reset, this, follow);
}

void CrossReferenceWindow::showWindow() {
    rebuild();
    show();
    raise();
    activateWindow();
}

void CrossReferenceWindow::rebuild() {
    // Computed anew on each rebuild, and both lists are cleared, so the selection is lost on every
    // refill and expansion is set again by expandAll.
    const CrossReference xref = crossReference(session_.document(), session_.workspace().pickLists());
    uses_->clear();
    unused_->clear();
    for (const IdentifierUses& id : xref.identifiers) {
        // An identifier with no uses goes to the unused list only when exists is set; one that
        // neither exists nor is used is dropped from both lists.
        if (id.uses.empty()) {
            if (id.exists) new QTreeWidgetItem(unused_, {toQ(id.identifier)});
            continue;
        }
        // A top-level use item is a plain item with no place, so activating it shows nothing; its
        // second column holds the use count, e.g. "3" for three uses.
        auto* top = new QTreeWidgetItem(uses_, {toQ(id.identifier), QString::number(id.uses.size())});
        for (const InputUse& use : id.uses)
            new PlaceItem(top, {toQ(id.identifier), equationText(use.place), toQ(use.place.row), toQ(use.place.page),
                                toQ(toolEquationText(session_.variant(), use.text))},
                          use.place);
    }
    // Empty equations share the unused list with unused identifiers, as placed items with a blank
    // identifier column, so activating one opens its row.
    for (const InputUse& empty : xref.emptyEquations)
        new PlaceItem(unused_, {QString(), equationText(empty.place), toQ(empty.place.row), toQ(empty.place.page),
                                QStringLiteral("ecuación vacía: ") + toQ(empty.text)},
                      empty.place);
    // Every use row is made visible before the filter hides the ones that do not match.
    uses_->expandAll();
    // Reapplied because the refill creates every item visible, whatever the current filter text
    // is.
    applyFilter();
}

// A top item shows when the filter is empty, when one of its columns matches, or when one of its
// children matches; a child shows when it or its parent matches.
void CrossReferenceWindow::applyFilter() {
    const QString text = filter_->text().trimmed();
    auto matches = [&text](const QTreeWidgetItem* item) {
        for (int c = 0; c < item->columnCount(); ++c)
            if (item->text(c).contains(text, Qt::CaseInsensitive)) return true;
        return false;
    };
    for (QTreeWidget* list : {uses_, unused_})
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = list->topLevelItem(i);
            // For example, with the filter "12", the top item "InA" and children on rows 12 and 30
            // (and no other column containing 12), only InA and the row-12 child stay shown.
            bool any = text.isEmpty() || matches(top);
            for (int u = 0; u < top->childCount(); ++u) {
                const bool shown = text.isEmpty() || matches(top) || matches(top->child(u));
                top->child(u)->setHidden(!shown);
                any = any || shown;
            }
            top->setHidden(!any);
        }
}

} // namespace dorva::ui
