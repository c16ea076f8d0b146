/*
 * Assembles the main window around one document session. The constructor builds the page stack,
 * tree, status bar and commands and starts in the closed-document look; attachDialogs must follow,
 * because the serial link, records, report and resource dialogs are created after this window and
 * connectWindows needs them. The tree chooses an area and section, and the stacked notebook shows
 * the page whose index equals that area. Session signals reload or patch the pages. The link's
 * connection starts the 200 ms timer, which stops itself when the link stops counting. Status
 * panel 0 shows reading progress, panel 1 the link state, and panel 2 the status tips.
 */
#include "ui/app/TMainForm.h"

#include "ui/app/AccessControlPage.h"
#include "ui/app/AnalogIoPage.h"
#include "ui/app/BoardTablesEditing.h"
#include "ui/app/CoverPage.h"
#include "ui/app/DigitalIoPage.h"
#include "ui/app/EventsPage.h"
#include "ui/app/FileMenuExtras.h"
#include "ui/app/MainActions.h"
#include "ui/app/OptionsPage.h"
#include "ui/app/PowerOutputsPage.h"
#include "ui/app/RemoteIoEditing.h"
#include "ui/app/RemoteIoPage.h"
#include "ui/app/RowNavigation.h"
#include "ui/app/SignallingPage.h"
#include "ui/app/SupervisionPage.h"
#include "ui/app/TDialogAcercaDe.h"
#include "ui/comm/CommLink.h"
#include "ui/comm/TFormDialogoComunicacion.h"
#include "ui/comm/TFormParametrosSerie.h"
#include "ui/document/TFormRecursos.h"
#include "ui/editing/TDlgEdicionAlias.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/HelpWindow.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/ProgramSettings.h"
#include "ui/platform/QtText.h"
#include "ui/platform/ScreenDecimal.h"
#include "ui/platform/ToolWindow.h"
#include "ui/records/TFormViewRegistros.h"
#include "ui/reports/TFormVistaReporte.h"
#include "ui/workbench/CrossReferenceWindow.h"
#include "ui/workbench/EquationReviewWindow.h"
#include "ui/workbench/SimulationWindow.h"
#include "ui/substation/SubstationWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace dorva::ui {
// Members are built in declaration order, so session_ exists before commands_ and the tree take
// it. dialogs_ stays empty until attachDialogs, and the code below guards the link pointer.
TMainForm::TMainForm(const Variant& variant, Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services), session_(variant, screenDecimalSeparator(), services.messages.sink()),
      commands_(session_, services, *this), actions_(new MainActions(*this)), splitter_(new QSplitter),
      tree_(new ConfigTree(session_.document())), notebook_(new QStackedWidget), progress_(new QProgressBar),
      timer1_(new QTimer(this)) {
    setObjectName("MainForm");
    setHelpTopic(this, 100);
    commands_.setWorkingFolder(services.settings.loadWorkingFolder());

    // buildPages must run before the splitter takes the notebook, and before documentChanged,
    // which walks pages_.
    buildPages();
    splitter_->setObjectName("Splitter1");
    splitter_->addWidget(tree_);
    splitter_->addWidget(notebook_);
    splitter_->setStretchFactor(1, 1);
    // The tree starts 220 pixels wide and the pages 800; only the pages take extra width, because
    // of the stretch factor above.
    splitter_->setSizes({220, 800});
    auto* central = new QStackedWidget;
    central->setObjectName("PanelCentral");
    auto* cover = new CoverPage;
    cover->setObjectName("ImageCaratula");
    // The cover is index 0 of the central stack and the splitter is index 1; showDocumentLook
    // switches between them.
    central->addWidget(cover);
    central->addWidget(splitter_);
    setCentralWidget(central);
    buildStatusBar();
    // Creates the cross-reference and equation-review windows, so they exist before
    // showDocumentLook(false) hides them.
    connectCommands();
    // Small enough for a small screen; the pages scroll, the status panels stay whole.
    setMinimumSize(800, 540);
    fileMenuExtras_ = new FileMenuExtras(*actions_, commands_, session_, services, *this);

    // Starts with no document shown: the cover, document menus off, and the tree collapsed onto
    // its root.
    showDocumentLook(false);
    setPropertiesEnabled(false);
    // Loads every page from the session's document before any file is opened.
    documentChanged();
    showTitle();
    connect(&session_, &DocumentSession::nameChanged, this, &TMainForm::showTitle);

    // Timer1 counts down the transfers' 200 ms counters: from the link's opening until they are done.
    timer1_->setObjectName("Timer1");
    timer1_->setInterval(200);
    connect(timer1_, &QTimer::timeout, this, &TMainForm::Timer1Timer);
}

TMainForm::~TMainForm() = default;

// dialogs_ is assigned first because connectWindows reads it. A single alias dialog serves both
// the board-table and the remote I/O editors.
void TMainForm::attachDialogs(const ProgramDialogs& dialogs) {
    dialogs_ = dialogs;
    commands_.setDialogs(dialogs);
    connectWindows();
    auto* alias = new TDlgEdicionAlias(this);
    new BoardTablesEditing(this, session_, dialogs_, services_.messages, *alias);
    new RemoteIoEditing(this, session_, dialogs_, services_.messages, *alias,
                        [this] { return toStd(commands_.workingFolder()); });
    auto* substation = new SubstationWindow(
        session_,
        {[this] { return commands_.workingFolder(); },
         [this](const std::string& path) {
             // A path ending in .qxc, in any letter case, opens as a read-back; any other path
             // opens as a configuration.
             const bool readBack = QString::fromStdString(path).endsWith(".qxc", Qt::CaseInsensitive);
             commands_.openPath(path, readBack ? DocumentKind::ReadBack : DocumentKind::Configuration);
             // Reports success only when the session now carries that path as its name, so a
             // refused or failed open returns false.
             return session_.name() == path;
         },
         [this](const std::string& input) { showRemoteInput(input); }},
        this);
    actions_->onCommand(actions_->subestacion, substation, [substation] { substation->showWindow(); });
}

// Expands the remote I/O branch and selects its first section. It then finds the remote input
// whose key equals input and uses that row's position in remoteInputTypes as the list's model row.
// When no row matches or the list is missing, only the section stays selected and the window is
// not raised.
void TMainForm::showRemoteInput(const std::string& input) {
    tree_->areaNode(kAreaRemoteIo)->setExpanded(true);
    tree_->setCurrentItem(tree_->sectionNode(kAreaRemoteIo, 0));
    const auto& rows = session_.document().remoteInputTypes.rows;
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.key == input; });
    auto* list = pages_.at(kAreaRemoteIo)->findChild<QAbstractItemView*>("ListViewEntRemTipo");
    if (row == rows.end() || !list) return;
    list->setCurrentIndex(list->model()->index(static_cast<int>(row - rows.begin()), 0));
    list->setFocus();
    raise();
    activateWindow();
}

// Called from attachDialogs, once the dialog pointers are valid.
void TMainForm::connectWindows() {
    MainActions& a = *actions_;
    CommLink* link = dialogs_.link;
    TFormParametrosSerie* settings = dialogs_.parametrosSerie;
    // The communication item is enabled and disabled by the serial settings. setMenuEnabled
    // therefore leaves it alone.
    connect(settings, &TFormParametrosSerie::communicationEnabled, a.comunicacion, &QAction::setEnabled);
    a.onCommand(a.configurar, settings, [settings] { settings->showSettings(); });
    TFormDialogoComunicacion* communication = dialogs_.comunicacion;
    a.onCommand(a.comunicacion, communication, [communication] { communication->exec(); });
    // The link's status text goes straight into panel 1.
    connect(link, &CommLink::statusChanged, panels_[1], &QLabel::setText);
    connect(link, &CommLink::connectionChanged, this, [this](bool connected) {
        // Timer1 starts on connection only if it is idle; Timer1Timer stops it once the link stops
        // counting.
        if (connected && !timer1_->isActive()) timer1_->start();
    });
    connect(link, &CommLink::progressChanged, this, [this](bool shown, int value, int maximum) {
        if (!shown) {
            progress_->hide();
            return;
        }
        // The bar is 120 pixels wide, 5 pixels in from panel 0's right edge and centred
        // vertically. With panel 0 at 200 pixels it starts at x = 75.
        progress_->setGeometry(panels_[0]->width() - 125, (panels_[0]->height() - progress_->sizeHint().height()) / 2, 120,
                               progress_->sizeHint().height());
        progress_->setRange(0, maximum);
        progress_->setValue(value);
        progress_->show();
    });
    TFormViewRegistros* records = dialogs_.viewRegistros;
    a.onCommand(a.registros, records, [records] { records->showViewer(); });
    TFormVistaReporte* report = dialogs_.reporte;
    // Error reports built by the session go to the report window as they are produced.
    session_.onErrorReport = [report](const ErrorReport& errors) { report->errorReportBuilt(errors); };
    a.onCommand(a.reporte, report, [report] { report->MenuItemReporteClick(); });
    a.onCommand(a.general, report, [report] { report->MenuItemReporteGeneralClick(); });
    a.onCommand(a.errores, report, [report] { report->MenuItemReporteErroresClick(); });
}

// False before attachDialogs, while the link pointer is still null.
bool TMainForm::linkConnected() const { return dialogs_.link && dialogs_.link->connected(); }

// std::array::at throws std::out_of_range for any panel outside 0 to 2.
QString TMainForm::panelText(int panel) const { return panels_.at(static_cast<std::size_t>(panel))->text(); }

// The order of pages_ fixes each area's index. pages_.at(area), the notebook index and the tree's
// area numbers all rely on that order. The cover is added after the nine pages.
void TMainForm::buildPages() {
    notebook_->setObjectName("NotebookConfiguracion");
    const ConfigDocument& doc = session_.document();
    // The dialogs are attached after the pages; the pages read them only once the user edits.
    const PageEditing editing{session_, services_.messages, dialogs_};
    signalling_ = new SignallingPage(doc, editing);
    analog_ = new AnalogIoPage(doc);
    supervision_ = new SupervisionPage(doc, editing);
    access_ = new AccessControlPage(doc);
    pages_ = {signalling_,  new PowerOutputsPage(doc), new DigitalIoPage(doc),
              analog_,      new RemoteIoPage(doc),     new EventsPage(doc, editing),
              supervision_, new OptionsPage(doc),      access_};
    // A page taller or wider than the window scrolls, so the window can be made as small as it allows.
    for (ConfigPage* page : pages_) {
        auto* scroller = new QScrollArea;
        scroller->setObjectName(page->objectName() + "Scroll");
        scroller->setWidgetResizable(true);
        scroller->setFrameShape(QFrame::NoFrame);
        // Its page's controls take the focus; the scroller itself would be a stop that shows nothing.
        scroller->setFocusPolicy(Qt::NoFocus);
        scroller->setWidget(page);
        notebook_->addWidget(scroller);
    }
    // Every field edit on every page becomes a session_.apply call, so undo and change signals
    // apply to it.
    for (ConfigPage* page : pages_)
        page->fieldEditing() =
            FieldEditing{&services_.messages, [this](const DocumentEdit& edit) { session_.apply(edit); }};
    notebook_->addWidget(new CoverPage);
    connect(notebook_, &QStackedWidget::currentChanged, this, &TMainForm::NotebookConfiguracionPageChanged);
    // Selecting a tree place switches pages through TreeView1Change.
    connect(tree_, &ConfigTree::placeSelected, this, &TMainForm::TreeView1Change);
    connect(tree_, &ConfigTree::expandRefused, this, [this](const Message& m) { services_.messages.show(m); });
}

// Builds three fixed panels of 200, 200 and 399 pixels. Only the hints panel stretches, and it can
// shrink to 399 / 4 = 99 pixels.
void TMainForm::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(true);
    const std::array<std::pair<const char*, int>, 3> panels{
        {{"Uso General", 200}, {"Estado de la comunicación", 200}, {"Sugerencias", 399}}};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString("StatusPanel%1").arg(i));
        label->setAccessibleName(QString::fromUtf8(panels[i].first));
        label->setFixedWidth(panels[i].second);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // The hints panel gives way in a narrow window.
        const bool hints = i + 1 == panels.size();
        if (hints) {
            label->setMinimumWidth(panels[i].second / 4);
            label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        }
        bar->addWidget(label, hints ? 1 : 0);
        panels_[i] = label;
    }
    // The link's statusChanged later replaces this text.
    panels_[1]->setText("Desconectado ");
    progress_->setObjectName("ProgressBarLeyendo");
    // As a child of panel 0, the bar is positioned in panel 0's coordinates and drawn over that
    // panel's text.
    progress_->setParent(panels_[0]);
    progress_->setRange(0, 100);
    progress_->setTextVisible(false);
    progress_->hide();
}

// Undo and redo start disabled. After that they follow only undoStateChanged, which reads the
// history's current state.
void TMainForm::connectCommands() {
    MainActions& a = *actions_;
    a.onCommand(a.nuevo, this, [this] { commands_.newDocument(); });
    a.onCommand(a.abrir, this, [this] { commands_.open(); });
    a.onCommand(a.guardar, this, [this] { commands_.save(); });
    a.onCommand(a.guardarComo, this, [this] { commands_.saveAs(); });
    a.onCommand(a.cerrar, this, [this] { commands_.close(); });
    a.onCommand(a.propiedades, this, [this] { commands_.showProperties(); });
    // Closing the window rules the field itself (closeEvent), whatever closes it.
    connect(a.salir, &QAction::triggered, this, &QWidget::close);
    QUndoStack& history = session_.history();
    a.onCommand(a.deshacer, &history, [&history] { history.undo(); });
    a.onCommand(a.rehacer, &history, [&history] { history.redo(); });
    connect(&session_, &DocumentSession::undoStateChanged, this, [&a, &history] {
        a.deshacer->setEnabled(history.canUndo());
        a.rehacer->setEnabled(history.canRedo());
    });
    a.deshacer->setEnabled(false);
    a.rehacer->setEnabled(false);
    // An edit patches the pages through showChanges; a reset reloads them all.
    connect(&session_, &DocumentSession::changed, this, &TMainForm::showChanges);
    connect(&session_, &DocumentSession::reset, this, &TMainForm::documentChanged);
    a.onCommand(a.opciones, this, [this] { commands_.programOptions(); });
    a.onCommand(a.definir, this, [this] { MenuItemDefinirClick(); });
    a.onCommand(a.contenido, this, [this] { Contents1Click(); });
    a.onCommand(a.web, this, [] { openMakerAddress(); });
    a.onCommand(a.acercaDe, this, [this] { About1Click(); });
    // The tool windows call showRow to bring a named row into view in this window.
    auto showRow = [this](const RowPlace& place) { this->showRow(place); };
    crossReference_ = new CrossReferenceWindow(session_, showRow, this);
    equationReview_ = new EquationReviewWindow(session_, showRow, [this] { return toStd(commands_.workingFolder()); }, this);
    a.onCommand(a.referencias, crossReference_, [this] { crossReference_->showWindow(); });
    a.onCommand(a.revision, equationReview_, [this] { equationReview_->showWindow(); });
    a.onCommand(a.simulacion, this, [this] { showSimulation(); });
}

// Menus in showDocumentLook go through here, so the communication item is never switched on merely
// because a document opened.
void TMainForm::setMenuEnabled(QMenu* menu, bool enabled) {
    // A disabled menu's shortcuts must not run its items either.
    menu->menuAction()->setEnabled(enabled);
    for (QAction* item : menu->actions())
        if (item != actions_->comunicacion) item->setEnabled(enabled);
}

// Each call, for open or closed, collapses the tree, selects its root and puts the notebook on the
// cover page.
void TMainForm::showDocumentLook(bool open) {
    MainActions& a = *actions_;
    for (QAction* item : {a.guardar, a.guardarComo, a.cerrar})
        item->setEnabled(open);
    for (QMenu* menu : {a.recursos, a.reportes, a.conexion})
        setMenuEnabled(menu, open);
    // The logic tools work on the open document; the substation reads a folder, with or without one.
    for (QAction* item : {a.referencias, a.revision, a.simulacion})
        item->setEnabled(open);
    if (!open) {
        a.propiedades->setEnabled(false);
        // The communication item is switched off on close. On open it keeps the state the serial
        // settings last announced.
        a.comunicacion->setEnabled(false);
        // Closing the file ends a transfer under way, as Parar does.
        if (dialogs_.link) dialogs_.link->fileClosed();
        // The tools show an open document only.
        for (QWidget* tool : {static_cast<QWidget*>(crossReference_), static_cast<QWidget*>(equationReview_)})
            if (tool) tool->hide();
    }
    tree_->collapseAreas();
    // Index 1 is the splitter with tree and pages; index 0 is the cover.
    static_cast<QStackedWidget*>(centralWidget())->setCurrentIndex(open ? 1 : 0);
    notebook_->setCurrentIndex(kCoverPage);
    tree_->setCurrentItem(tree_->root());
}

void TMainForm::setPropertiesEnabled(bool enabled) { actions_->propiedades->setEnabled(enabled); }

// Sizes the bar to the file's line count so each readingStep advances it by one. repaint() paints
// panel 0 at once, without waiting for the event loop, so the message appears before reading
// begins.
void TMainForm::beginReading(int lineCount) {
    panels_[0]->setText("Abriendo Archivo");
    const int height = progress_->sizeHint().height();
    const int width = 120;
    progress_->setGeometry(panels_[0]->width() - 5 - width, (panels_[0]->height() - height) / 2, width, height);
    progress_->setRange(0, lineCount);
    progress_->setValue(0);
    readSteps_ = 0;
    progress_->show();
    panels_[0]->repaint();
}

void TMainForm::readingStep() {
    // A file of millions of lines steps millions of times; the bar is set only when it can look different.
    ++readSteps_;
    const int range = progress_->maximum();
    // The value is set every range / 200 steps, and at least every step. For 10000 lines that is
    // every 50 lines, plus every step from the last line on. For 150 lines, 150 / 200 = 0, so
    // every line sets it.
    if (readSteps_ >= range || readSteps_ % std::max(1, range / 200) == 0) progress_->setValue(readSteps_);
}

void TMainForm::endReading() {
    progress_->setValue(0);
    progress_->hide();
    panels_[0]->setText("");
}

// After a reload, each board-dependent area that the tree would refuse to expand is collapsed, and
// its inner section stack is hidden.
void TMainForm::documentChanged() {
    for (ConfigPage* page : pages_)
        page->reload();
    // A branch whose boards are gone closes, and its page shows no section.
    for (int area : {kAreaPowerOutputs, kAreaDigitalIo, kAreaAnalogIo})
        if (ConfigTree::expandRefusal(area, session_.document())) {
            tree_->areaNode(area)->setExpanded(false);
            if (QStackedWidget* inner = pages_[static_cast<std::size_t>(area)]->innerNotebook()) inner->hide();
        }
}

void TMainForm::showChanges(const DocumentChanges& changes) {
    // A change of boards can add or remove sections, so it takes the full reload, including the
    // collapse check, instead of per-page patches.
    if (changes.boards) {
        documentChanged();
        return;
    }
    for (ConfigPage* page : pages_)
        page->showChanges(changes);
}

void TMainForm::showTitle() {
    setWindowTitle(toQ(session_.variant().windowTitlePrefix) + toQ(session_.name()));
}

// Level 0 is the root and shows the cover. Level 2 selects a section inside the area's page. Level
// 1, or a page without sections, hides the inner stack. The outer notebook index is the area,
// because buildPages adds the pages in area order.
void TMainForm::TreeView1Change(TreePlace place) {
    if (place.level == 0) {
        notebook_->setCurrentIndex(kCoverPage);
        return;
    }
    ConfigPage* page = pages_.at(static_cast<std::size_t>(place.area));
    QStackedWidget* inner = page->innerNotebook();
    if (place.level == 2 && inner) {
        inner->setCurrentIndex(place.section);
        // Three sections open on a particular tab of their page.
        if (place.area == kAreaSignalling && place.section == 2) signalling_->mimicTabs()->setCurrentIndex(0);
        if (place.area == kAreaAnalogIo && place.section == 0) analog_->inputTabs()->setCurrentIndex(0);
        if (place.area == kAreaSupervision && place.section == 2) supervision_->coilTabs()->setCurrentIndex(0);
        inner->show();
    } else if (inner) {
        inner->hide();
    }
    notebook_->setCurrentIndex(place.area);
}

void TMainForm::showRow(const RowPlace& place) {
    const TreePlace node = treePlaceOf(place);
    // A negative area means the row has no place in the tree, and nothing changes.
    if (node.area < 0) return;
    tree_->setCurrentItem(tree_->sectionNode(node.area, node.section));
    selectRow(pages_.at(static_cast<std::size_t>(node.area)), session_.document(), place);
    // Over the tool window that asked, so the row is seen.
    raise();
    activateWindow();
}

void TMainForm::NotebookConfiguracionPageChanged(int page) {
    // Runs the access page's entry step each time its page is shown.
    if (page == kAreaAccess) access_->enterPage();
}

// Runs only after the link has announced a connection, so dialogs_.link is set by then.
void TMainForm::Timer1Timer() {
    CommLink* link = dialogs_.link;
    link->timerTick();
    if (!link->counting()) timer1_->stop();
}

void TMainForm::MenuItemDefinirClick() {
    // A cancelled dialog gives no boards, and nothing is applied. An accepted one becomes a single
    // undoable edit.
    if (const auto boards = dialogs_.recursos->ask(session_.document().boards)) session_.apply(boardsEdit(*boards));
}

void TMainForm::Contents1Click() { services_.help.showContents(); }

void TMainForm::About1Click() { dialogs_.acercaDe->exec(); }

// Created on first use and reused. It is placed beside the main window only while hidden, so a
// window the user moved keeps its place.
void TMainForm::showSimulation() {
    if (!simulation_) simulation_ = new SimulationWindow(session_, services_.files, this);
    if (!simulation_->isVisible()) placeBeside(simulation_, this);
    simulation_->show();
    simulation_->raise();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // When the typed value cannot be taken, mayEnd is not asked and the window stays open.
    if (MainActions::takeTypedValue() && commands_.mayEnd())
        event->accept();
    else
        event->ignore();
}

bool TMainForm::event(QEvent* event) {
    // Status tips go to the hints panel instead of the status bar's temporary message. Returning
    // true stops the base class from handling them too.
    if (event->type() == QEvent::StatusTip) {
        panels_[2]->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

} // namespace dorva::ui
