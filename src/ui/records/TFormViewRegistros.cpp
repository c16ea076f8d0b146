/*
 * A main window for viewing a records file, with a sortable list, the selected record's detail,
 * lazily built charts, and a status bar. openFile reads a file through the core, shows its status
 * panels and enables printing. When the file has records, it hands them to the model, fits the
 * columns and marks the charts stale. Only tab changes build charts, and only when the chart tab
 * is current. Selection changes rebuild the detail list. Printing the list and the detail goes
 * through the PrintService preview, with pages drawn by RecordsPrinter.
 */
#include "ui/records/TFormViewRegistros.h"

#include "core/records/RecordDetail.h"
#include "core/records/RecordPrintLayout.h"
#include "ui/document/DocumentCommands.h"
#include "ui/platform/DateLocale.h"
#include "ui/platform/FileDialogService.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/MenuItems.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/PrintService.h"
#include "ui/platform/QtText.h"
#include "ui/platform/ScreenDecimal.h"
#include "ui/platform/Services.h"
#include "ui/records/RecordsChart.h"
#include "ui/records/RecordsPrinter.h"
#include "ui/records/RecordsTableModel.h"

#include <QApplication>
#include <QCollator>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace dorva::ui {
namespace {

QAction* addTool(QToolBar* bar, const char* name, QStyle::StandardPixmap icon, const QString& hint, QAction* item) {
    QAction* action = addToolButton(bar, name, icon, hint);
    // The tool button fires its menu item, so each command is handled only on the menu item.
    QObject::connect(action, &QAction::triggered, item, &QAction::trigger);
    return action;
}

} // namespace

TextComparison spanishCollation() {
    // Shared by every copy of the returned function. It compares the texts as Spanish (Spain),
    // returning a negative number, zero or a positive number.
    auto collator = std::make_shared<QCollator>(QLocale(QLocale::Spanish, QLocale::Spain));
    return [collator](std::string_view a, std::string_view b) { return collator->compare(toQ(a), toQ(b)); };
}

TFormViewRegistros::TFormViewRegistros(const Variant& variant, DocumentCommands& commands, Services& services,
                                       QWidget* parent)
    : QMainWindow(parent, Qt::Window), variant_(variant), commands_(commands), services_(services),
      printing_(std::make_unique<PrintService>(services.messages, services.files)),
      panels_(initialRecordsStatusPanels()) {
    setObjectName("TFormViewRegistros");
    setWindowTitle("Registros");
    setHelpTopic(this, 15100);
    QMenu* archivo = menuBar()->addMenu("&Archivo");
    archivo->setObjectName("Archivo1");
    setHelpTopic(archivo->menuAction(), 15200);
    Abrir1 = addMenuItem(archivo, "Abrir1", "&Abrir", 15300, QKeySequence("Ctrl+A"));
    Imprimir1 = addMenuItem(archivo, "Imprimir1", "&Imprimir", 15400);
    ConfigurarImpresora1 = addMenuItem(archivo, "ConfigurarImpresora1", "&Configurar Impresora", 15500);
    archivo->addSeparator();
    Salir1 = addMenuItem(archivo, "Salir1", "&Salir", 15600, QKeySequence("F3"));
    QToolBar* bar = addToolBar("ToolBar1");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    ToolButtonAbrir = addTool(bar, "ToolButtonAbrir", QStyle::SP_DialogOpenButton,
                              "Abrir|Permite Abrir un archivo de Registros", Abrir1);
    ToolButtonImprimir = addTool(bar, "ToolButtonImprimir", QStyle::SP_FileDialogDetailedView,
                                 "Imprimir|Imprime la lista de registros", Imprimir1);
    ToolButtonSalir = addTool(bar, "ToolButtonSalir", QStyle::SP_DialogCloseButton, "Salir|Cierra la ventana", Salir1);
    connect(Abrir1, &QAction::triggered, this, &TFormViewRegistros::ToolButtonAbrirClick);
    connect(Imprimir1, &QAction::triggered, this, &TFormViewRegistros::Imprimir1Click);
    connect(ConfigurarImpresora1, &QAction::triggered, this, &TFormViewRegistros::ConfigurarImpresora1Click);
    connect(Salir1, &QAction::triggered, this, &QWidget::hide);
    // Printing stays off until a file has been opened.
    for (QAction* item : {Imprimir1, ConfigurarImpresora1, ToolButtonImprimir}) item->setEnabled(false);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    model_ = new RecordsTableModel(this);
    ListViewRegistros = new QTableView;
    ListViewRegistros->setObjectName("ListViewRegistros");
    ListViewRegistros->setModel(model_);
    ListViewRegistros->setFont(fixed);
    ListViewRegistros->setShowGrid(true);
    ListViewRegistros->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewRegistros->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewRegistros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewRegistros->setWordWrap(false);
    ListViewRegistros->verticalHeader()->hide();
    // Every row is one line high: the view then never measures rows it does not show.
    ListViewRegistros->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListViewRegistros->horizontalHeader()->setSectionsClickable(true);
    ListViewRegistros->horizontalHeader()->setStretchLastSection(true);
    setHelpTopic(ListViewRegistros, 15700);
    connect(ListViewRegistros->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TFormViewRegistros::ListViewRegistrosColumnClick);
    connect(ListViewRegistros->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormViewRegistros::ListViewRegistrosChange);

    auto* detail = new QGroupBox("Detalle del Registro");
    detail->setObjectName("PanelDetalle");
    setHelpTopic(detail, 15800);
    ListViewDetalles = new QListWidget;
    ListViewDetalles->setObjectName("ListViewDetalles");
    ListViewDetalles->setFont(fixed);
    ButtonImprimirDetalle = new QPushButton(QStringLiteral("Imprimir detalle..."));
    ButtonImprimirDetalle->setObjectName("ButtonImprimirDetalle");
    ButtonImprimirDetalle->setEnabled(false);
    auto* detailLayout = new QVBoxLayout(detail);
    detailLayout->addWidget(ListViewDetalles);
    detailLayout->addWidget(ButtonImprimirDetalle);
    // Printable while the detail shows a record.
    const auto detailShown = [this] { ButtonImprimirDetalle->setEnabled(ListViewDetalles->count() > 0); };
    connect(ListViewDetalles->model(), &QAbstractItemModel::rowsInserted, this, detailShown);
    connect(ListViewDetalles->model(), &QAbstractItemModel::rowsRemoved, this, detailShown);
    connect(ListViewDetalles->model(), &QAbstractItemModel::modelReset, this, detailShown);
    connect(ButtonImprimirDetalle, &QPushButton::clicked, this, &TFormViewRegistros::ButtonImprimirDetalleClick);

    auto* split = new QSplitter;
    split->addWidget(ListViewRegistros);
    split->addWidget(detail);
    // The list takes three parts of the width to the detail's one.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    chart = new RecordsChart(services_.messages, services_.files);
    tabs = new QTabWidget;
    tabs->setObjectName("PageControlRegistros");
    tabs->addTab(split, "Lista");
    tabs->addTab(chart, QStringLiteral("Gráficos"));
    // Each switch of tab gives the charts a chance to be built.
    connect(tabs, &QTabWidget::currentChanged, this, &TFormViewRegistros::showChartsWhenSeen);
    setCentralWidget(tabs);

    statusBar()->setObjectName("StatusBar1");
    setHelpTopic(statusBar(), 15900);
    // Minimum widths of the four status panels. Only the first stretches with the window.
    const std::array<int, 4> widths{200, 95, 85, 85};
    for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
        statusPanels_[i] = new QLabel(toQ(panels_[i]));
        statusPanels_[i]->setObjectName(QString("StatusPanel%1").arg(i));
        statusPanels_[i]->setMinimumWidth(widths[i]);
        statusPanels_[i]->setFrameShape(QFrame::Panel);
        statusPanels_[i]->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(statusPanels_[i], i == 0 ? 1 : 0);
    }
}

TFormViewRegistros::~TFormViewRegistros() = default;

QString TFormViewRegistros::statusText(int panel) const {
    // at() rejects a panel outside the four.
    return statusPanels_.at(static_cast<std::size_t>(panel))->text();
}

void TFormViewRegistros::showViewer() {
    showMaximized();
    raise();
    activateWindow();
}

void TFormViewRegistros::ToolButtonAbrirClick() {
    const FileRequest request{.title = {},
                              .folder = commands_.workingFolder(),
                              .filters = {"Datos separados por coma(*.csv)"},
                              .suffixes = {"csv"},
                              .proposedName = {}};
    if (const auto choice = services_.files.openFile(request)) openFile(choice->path);
}

void TFormViewRegistros::openFile(const QString& path) {
    RecordsFileContent content = openRecordsFile(toStd(path), services_.messages.sink());
    // An unreadable file changes nothing in the window.
    if (!content.valid) return;
    panels_ = content.statusPanels;
    for (std::size_t i = 0; i < statusPanels_.size(); ++i) statusPanels_[i]->setText(toQ(panels_[i]));
    for (QAction* item : {Imprimir1, ConfigurarImpresora1, ToolButtonImprimir}) item->setEnabled(true);
    // A file without records still updates the panels and enables printing, but keeps the current
    // list, detail and charts.
    if (!content.records) return;
    // No detail shown, so the next selection fills the detail again.
    detailShown_ = -1;
    ListViewDetalles->clear();
    model_->setRecords(std::move(*content.records));
    fitListToContents();
    // The charts are now stale. They are built at once only when their tab is showing.
    chartsCurrent_ = false;
    showChartsWhenSeen();
}

// Rows as high as the font's ascent and descent, so underlines and descenders show. The view
// measures a thousand rows for a column's width; Nro is widened to its value of the most
// characters, wherever it lies, and to its caption with the sort mark.
void TFormViewRegistros::fitListToContents() {
    const QFontMetrics text(ListViewRegistros->font());
    // The margin counts the focus frame and 2 more pixels on each side.
    const int margins = 2 * (ListViewRegistros->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2);
    // Minimum 0, so a small font is not raised to the style's minimum row height.
    ListViewRegistros->verticalHeader()->setMinimumSectionSize(0);
    ListViewRegistros->verticalHeader()->setDefaultSectionSize(text.ascent() + text.descent() + 4);
    ListViewRegistros->resizeColumnsToContents();
    QHeaderView* header = ListViewRegistros->horizontalHeader();
    const QString marked = toQ(kRecordColumnCaptions[0]) + QStringLiteral(" (+)");
    // Nro takes the widest of its fitted width, its longest value and its caption with the sort
    // mark.
    const int nro = std::max({header->sectionSize(0),
                              text.horizontalAdvance(toQ(records().longestField(RecordField::Nro))) + margins,
                              header->fontMetrics().horizontalAdvance(marked) + 2 * margins});
    header->resizeSection(0, nro);
}

// Hundreds of thousands of points take seconds and hundreds of megabytes to plot: a file's charts
// are built when their tab is first shown, not with its list.
void TFormViewRegistros::showChartsWhenSeen() {
    // Built once for each file, and only while the chart tab is the current one.
    if (chartsCurrent_ || tabs->currentWidget() != chart) return;
    chart->showRecords(model_->records());
    chartsCurrent_ = true;
}

const RecordTable& TFormViewRegistros::records() const { return model_->records(); }

int TFormViewRegistros::selectedRow() const {
    const auto selected = ListViewRegistros->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void TFormViewRegistros::ListViewRegistrosChange() {
    const int row = selectedRow();
    // No selection, or the same row again, leaves the detail as it is.
    if (row < 0 || row == detailShown_) return;
    detailShown_ = row;
    ListViewDetalles->clear();
    for (const auto& line : recordDetailLines(records().row(static_cast<std::size_t>(row)), screenDecimalSeparator(),
                                              dateCalendarNames()))
        ListViewDetalles->addItem(toQ(line));
}

void TFormViewRegistros::ListViewRegistrosColumnClick(int column) {
    // Only the four shown columns sort.
    if (column < 0 || column > 3) return;
    // A new Spanish collator is made for each sort.
    model_->sortBy(static_cast<RecordColumn>(column), spanishCollation());
    // The selected record stays selected on its new row and its detail stays shown; it is scrolled
    // into view.
    detailShown_ = selectedRow();
    if (detailShown_ >= 0) ListViewRegistros->scrollTo(model_->index(detailShown_, 0));
}

PagedJob TFormViewRegistros::printJob() const {
    return PagedJob{toQ(printJobTitle(variant_, panels_[0])), QPageLayout::Portrait,
                    [this](QPrinter& target, std::optional<std::pair<int, int>> chosenPages) {
                        // The document is made for each printer it is asked for, reading the
                        // records and panels as they are then.
                        return recordsDocument(target, ListViewRegistros->font(), records(), panels_,
                                               screenDecimalSeparator(), chosenPages);
                    }};
}

int TFormViewRegistros::printTo(QPrinter& target, std::optional<std::pair<int, int>> chosenPages) {
    const PagedJob job = printJob();
    target.setDocName(job.title);
    // A negative result of printDocument counts as 0.
    return std::max(printDocument(target, job.layout(target, chosenPages)), 0);
}

void TFormViewRegistros::Imprimir1Click() { printing_->preview(this, printJob()); }

void TFormViewRegistros::ButtonImprimirDetalleClick() {
    QStringList lines;
    for (int i = 0; i < ListViewDetalles->count(); ++i) lines << ListViewDetalles->item(i)->text();
    // The lines are copied now, so the preview prints the detail as it was when the button was
    // pressed.
    const QString title = QStringLiteral("Detalle del Registro  QX4100 ") + toQ(panels_[3]);
    printing_->preview(this, PrintJob{toQ(printJobTitle(variant_, panels_[0])), QPageLayout::Portrait,
                                      [this, title, lines](QPrinter& target) {
                                          return printRecordDetail(target, ListViewDetalles->font(), title, lines);
                                      }});
}

// The PrintService's page setup is shown for this window.
void TFormViewRegistros::ConfigurarImpresora1Click() { printing_->pageSetup(this); }

} // namespace dorva::ui
