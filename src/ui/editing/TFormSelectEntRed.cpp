/*
 * Edits the type of a remote input and its link to another unit's remote output. ask resets each
 * group list to one blank row, fills the lists with outputs scanned from the working folder, loads
 * the current link into three value panels and runs the dialog. The type combo decides which tab
 * is visible, and the Vínculo button shows or hides the tabs and details. A click or Enter on a
 * row copies it into the panels, while merely changing the current row, hover included, only
 * refreshes the details. On Aceptar the panels form the link, and a typed, linked choice also gets
 * description lines from the linked file.
 */
#include "ui/editing/TFormSelectEntRed.h"

#include "core/editing/RemoteLinkFiles.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dorva::ui {
namespace {

// Tab index equals the index into this array; tab 3 is the empty "Sin Tipo" page added after
// these.
constexpr RemoteKind kTabKinds[]{RemoteKind::Level, RemoteKind::Command, RemoteKind::Analog};

QTreeWidget* makeList(const QString& name, const QStringList& headers, int helpTopic) {
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(headers);
    // Without mouse tracking, itemEntered fires only while a button is held, so hover selection
    // would not work.
    list->setMouseTracking(true);
    setHelpTopic(list, helpTopic);
    return list;
}

QLabel* valuePanel(const QString& name) {
    auto* panel = new QLabel;
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

} // namespace

TFormSelectEntRed::TFormSelectEntRed(const Variant& variant, MessageService& messages, QWidget* parent)
    : QDialog(parent), variant_(variant), messages_(messages), types_(new QComboBox),
      link_(new QPushButton(QStringLiteral("&Vínculo >>"))), panel_(new QWidget), tabs_(new QTabWidget),
      details_(makeList("ListViewDetalles", {"Salida", "Ent. Asoc.", "Alias de la entrada asociada"}, 16800)),
      origin_(valuePanel("PanelOrigen")), location_(valuePanel("PanelLocation")), file_(valuePanel("PanelArchivo")) {
    setObjectName("TFormSelectEntRed");
    setWindowTitle(QStringLiteral("Selección de tipos de entradas de red"));
    setHelpTopic(this, 16500);
    auto* layout = new QVBoxLayout(this);

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel("Tipo de Entrada Remota"));
    types_->setObjectName("ComboBoxTipoVarRed");
    // A type that remoteKindOf does not map to a kind selects tab 3.
    for (const char* type : kRemoteTypes) types_->addItem(toQ(type));
    setHelpTopic(types_, 16600);
    typeRow->addWidget(types_);
    link_->setObjectName("ButtonVinculo");
    setHelpTopic(link_, 16700);
    typeRow->addWidget(link_);
    layout->addLayout(typeRow);

    panel_->setObjectName("Panel1");
    auto* panelLayout = new QVBoxLayout(panel_);
    tabs_->setObjectName("PageControlListaGrupos");
    setHelpTopic(tabs_, 16900);
    const char* listNames[]{"ListViewNiveles", "ListViewMandos", "ListViewAnalogicas"};
    const QString captions[]{"Nivel", "Mando", QStringLiteral("Analógica")};
    for (int tab = 0; tab < 3; ++tab) {
        QTreeWidget* list = makeList(listNames[tab], {"Loc. Str.", "Grupo", "Archivo"}, 16800);
        groups_.at(static_cast<std::size_t>(tab)) = list;
        tabs_->addTab(list, captions[tab]);
        // Hovering moves the current item, so the details follow the pointer while the chosen link
        // changes only on a click or Enter.
        connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { showDetails(item); });
        connect(list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ListViewNivelesClick(item); });
        // Enter acts as a click; hovering selects the row under the pointer.
        connect(list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { ListViewNivelesClick(item); });
        connect(list, &QTreeWidget::itemEntered, list, [list](QTreeWidgetItem* item) { list->setCurrentItem(item); });
    }
    // This page holds no list and is shown for a type with no kind.
    tabs_->addTab(new QWidget, "Sin Tipo");
    panelLayout->addWidget(tabs_);
    panelLayout->addWidget(details_);
    layout->addWidget(panel_);

    auto* information = new QGroupBox(QStringLiteral("Información de la salida remota seleccionada"));
    information->setObjectName("PanelInformacion");
    setHelpTopic(information, 17200);
    auto* grid = new QGridLayout(information);
    grid->addWidget(new QLabel("Salida"), 0, 0);
    grid->addWidget(new QLabel("Location String"), 0, 1);
    grid->addWidget(new QLabel("Archivo"), 0, 2);
    grid->addWidget(origin_, 1, 0);
    grid->addWidget(location_, 1, 1);
    grid->addWidget(file_, 1, 2);
    layout->addWidget(information);
    const DialogButtons buttons = addDialogButtons(this, layout, "&Cancelar");
    setHelpTopic(buttons.accept, 17000);
    setHelpTopic(buttons.cancel, 17100);

    connect(types_, &QComboBox::activated, this, [this] { ComboBoxTipoVarRedChange(); });
    connect(link_, &QPushButton::clicked, this, [this] { ButtonVinculoClick(); });
    openCentredOnScreen(this);
}

int TFormSelectEntRed::typeTab() const {
    const auto kind = remoteKindOf(toStd(types_->currentText()));
    // Example: the command type maps to RemoteKind::Command, so the loop returns tab 1.
    if (!kind) return 3;
    for (int tab = 0; tab < 3; ++tab)
        if (kTabKinds[tab] == *kind) return tab;
    return 3;
}

MessageSink TFormSelectEntRed::onceSink() {
    return [this](const Message& m) {
        // insert reports true only the first time a text is seen; ask clears the set, so a message
        // can appear once per showing.
        if (shownMessages_.insert(m.text).second) messages_.show(m);
    };
}

void TFormSelectEntRed::setLinkPanelOpen(bool open) {
    panel_->setVisible(open);
    link_->setText(open ? QStringLiteral("<< &Vínculo") : QStringLiteral("&Vínculo >>"));
    // The window is resized to fit the panel as it appears or disappears.
    adjustSize();
}

void TFormSelectEntRed::selectCurrentLink() {
    const int tab = typeTab();
    // Only the current type's tab is visible, so lists of other kinds cannot be browsed.
    for (int t = 0; t < 4; ++t) tabs_->setTabVisible(t, t == tab);
    tabs_->setCurrentIndex(tab);
    if (tab == 3) return;
    QTreeWidget* list = groupList(tab);
    // Row 0 is the blank row from ask and is kept when no row matches the panels' location and
    // origin.
    QTreeWidgetItem* chosen = list->topLevelItem(0);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->text(0) == location_->text() && item->text(1) == origin_->text()) {
            chosen = item;
            break;
        }
    }
    // The blocker stops currentItemChanged from reading the linked file; details are filled
    // explicitly, and only while the panel is shown.
    const QSignalBlocker quiet(list);
    list->setCurrentItem(chosen);
    if (panel_->isVisible()) {
        showDetails(chosen);
        list->setFocus();
    }
}

void TFormSelectEntRed::ComboBoxTipoVarRedChange() {
    link_->setEnabled(typeTab() != 3);
    // An untyped choice cannot be linked, so an open panel is closed.
    if (typeTab() == 3 && panel_->isVisible()) setLinkPanelOpen(false);
    selectCurrentLink();
    // Another type drops the current link unless a row is chosen again.
    for (QLabel* panel : {origin_, location_, file_}) panel->clear();
}

void TFormSelectEntRed::ButtonVinculoClick() {
    const bool open = !panel_->isVisible();
    setLinkPanelOpen(open);
    if (open) selectCurrentLink();
}

// Column 1 is the output, 0 the location and 2 the file; clicking the blank row empties all three,
// which removes the link.
void TFormSelectEntRed::ListViewNivelesClick(QTreeWidgetItem* item) {
    if (!item) return;
    origin_->setText(item->text(1));
    location_->setText(item->text(0));
    file_->setText(item->text(2));
}

void TFormSelectEntRed::showDetails(QTreeWidgetItem* item) {
    details_->clear();
    // The blank row, an untyped choice or an unreadable file leaves the details empty.
    if (!item || item->text(0).isEmpty() || typeTab() == 3) return;
    // folder_ is the working folder set by the last ask.
    const auto lines = readLinkedFile(folder_, toStd(item->text(2)));
    if (!lines) return;
    for (const LinkedVariable& v :
         linkedVariables(variant_, *lines, toStd(item->text(1)), kTabKinds[typeTab()], onceSink()))
        new QTreeWidgetItem(details_, {toQ(v.variable), toQ(v.input), toQ(v.alias)});
}

std::optional<RemoteLinkChoice> TFormSelectEntRed::ask(const std::string& identifier, const RemoteLink& current,
                                                       const std::string& workingFolder) {
    folder_ = workingFolder;
    shownMessages_.clear();
    for (QTreeWidget* list : groups_) {
        const QSignalBlocker quiet(list);
        list->clear();
        // Each list starts with an empty row so "no link" can be chosen; the blocker keeps clear()
        // from triggering showDetails.
        new QTreeWidgetItem(list, {QString(), QString(), QString()});
    }
    details_->clear();
    // Each offer goes only into the list whose kind matches; an offer of any other kind is not
    // shown.
    for (const RemoteOutputOffer& offer : scanRemoteOutputs(workingFolder, variant_.remoteGroups))
        for (int tab = 0; tab < 3; ++tab)
            if (kTabKinds[tab] == offer.kind)
                new QTreeWidgetItem(groupList(tab), {toQ(offer.location), toQ(offer.output), toQ(offer.file)});

    setLinkPanelOpen(false);
    // An unknown stored type gives -1 from findText, which is raised to 0 so the first type is
    // selected.
    types_->setCurrentIndex(std::max(0, types_->findText(toQ(current.type), Qt::MatchExactly)));
    // The panels must hold the current link before selectCurrentLink runs inside
    // ComboBoxTipoVarRedChange, so the matching row becomes current.
    origin_->setText(toQ(current.origin));
    location_->setText(toQ(current.location));
    file_->setText(toQ(current.file));
    ComboBoxTipoVarRedChange();
    setWindowTitle(QStringLiteral("Entrada ") + toQ(identifier));
    // ComboBoxTipoVarRedChange just emptied the panels; they are set again so the current link
    // survives the opening.
    origin_->setText(toQ(current.origin));
    location_->setText(toQ(current.location));
    file_->setText(toQ(current.file));
    if (exec() != QDialog::Accepted) return std::nullopt;

    RemoteLinkChoice choice{{toStd(types_->currentText()), toStd(origin_->text()), toStd(location_->text()),
                             toStd(file_->text())},
                            {}};
    const auto kind = remoteKindOf(choice.link.type);
    // Descriptions are built only for a typed choice with an origin and a readable file; otherwise
    // the list stays empty. Messages already shown while hovering are not repeated.
    if (kind && !choice.link.origin.empty())
        if (const auto lines = readLinkedFile(folder_, choice.link.file))
            choice.descriptions = descriptionLines(
                choice.link.location, linkedVariables(variant_, *lines, choice.link.origin, *kind, onceSink()));
    return choice;
}

} // namespace dorva::ui
