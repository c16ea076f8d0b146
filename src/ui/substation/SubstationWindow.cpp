/*
 * A non-modal tool window that reads a folder of unit files on a worker thread and shows the
 * result in three tabs: units, links between inputs and outputs, and a Graphviz drawing of the
 * network. readFolder starts the worker, which reports progress and its result back to the GUI
 * thread through queued calls. finished then stores the report and the SVG, and showReport fills
 * the tables and the summary. Only one reading runs at a time, and a cancelled reading keeps the
 * previous one on screen. Double-clicks open a unit, or a link's input, through the hooks, and the
 * refresh button edits the open document when it is one of the units read.
 */
#include "ui/substation/SubstationWindow.h"

#include "core/substation/DescriptionRefresh.h"
#include "core/substation/FolderText.h"
#include "core/text/Utf8.h"
#include "ui/document/DocumentSession.h"
#include "ui/document/TDialogoSeleccionDirectorio.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"
#include "ui/platform/ResultTable.h"
#include "ui/platform/ToolWindow.h"
#include "ui/substation/NetworkDrawing.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace dorva::ui {
namespace {

// This order is the order of the filter's status entries: filter index 2 is Ok and index 8 is
// Unlinked.
constexpr LinkStatus kStatuses[]{LinkStatus::Ok,         LinkStatus::NoFile,           LinkStatus::OtherLocation,
                                 LinkStatus::UntypedOutput, LinkStatus::OtherType, LinkStatus::StaleDescription,
                                 LinkStatus::Unlinked};
// The filter's first two entries; then one per status.
constexpr int kFilterAll = 0, kFilterNotOk = 1;

// Ok, Unlinked and StaleDescription each get their own icon; every other status shows the critical
// one.
QIcon statusIcon(LinkStatus status) {
    QStyle* style = QApplication::style();
    switch (status) {
    case LinkStatus::Ok: return style->standardIcon(QStyle::SP_DialogApplyButton);
    case LinkStatus::Unlinked: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case LinkStatus::StaleDescription: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    default: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    }
}

// Texts from the report go through shownText before they become cells.
QTableWidgetItem* cell(const std::string& text) { return new QTableWidgetItem(toQ(shownText(text))); }

// "1 vínculo", "2 vínculos".
QString counted(int count, const QString& one, const QString& many) {
    // Only a count of exactly 1 takes the singular, so 0 reads "0 vínculos".
    return QString::number(count) + ' ' + (count == 1 ? one : many);
}

} // namespace

// What the worker hands back: the folder report and, when a drawing was made, the network's SVG.
struct SubstationWindow::Result {
    FolderReport report;
    QByteArray svg;
};

SubstationWindow::SubstationWindow(DocumentSession& session, SubstationHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)), folder_(new QLineEdit),
      choose_(new QPushButton(QStringLiteral("Elegir..."))), read_(new QPushButton("Leer")),
      cancel_(new QPushButton("Cancelar")), refresh_(new QPushButton("Actualizar descripciones")),
      progress_(new QProgressBar), summary_(new QLabel),
      units_(makeResultTable("TableUnidades", {"Archivo", "Location", QStringLiteral("Generación"), "Estado",
                                         "Salidas publicadas", "Entradas vinculadas"})),
      links_(makeResultTable("TableVinculos", {"Estado", "Archivo", "Entrada", "Origen", "Location", "Archivo vinculado"})),
      filter_(new QComboBox), network_(new QSvgWidget) {
    setObjectName("FormSubestacion");
    setWindowTitle(QStringLiteral("Subestación"));
    makeToolWindow(this);
    setHelpTopic(this, kTopicSubstation);
    setHelpTopic(refresh_, kTopicDescriptionRefresh);
    setModal(false);
    folder_->setObjectName("EditCarpeta");
    choose_->setObjectName("ButtonElegir");
    read_->setObjectName("ButtonLeer");
    cancel_->setObjectName("ButtonCancelar");
    refresh_->setObjectName("ButtonActualizarDescripciones");
    progress_->setObjectName("ProgressLectura");
    summary_->setObjectName("LabelResumen");
    filter_->setObjectName("ComboFiltro");
    network_->setObjectName("SvgRed");

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel("Carpeta:"));
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(choose_);
    folderRow->addWidget(read_);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(cancel_);

    // The two fixed entries come first, so the status at position i in kStatuses sits at filter
    // index i + 2, which fillLinks relies on.
    filter_->addItems({"Todos", "Con problemas"});
    for (const LinkStatus status : kStatuses) filter_->addItem(statusIcon(status), linkStatusName(status));
    auto* linksPage = new QWidget;
    auto* linksLayout = new QVBoxLayout(linksPage);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel("Mostrar:"));
    filterRow->addWidget(filter_);
    filterRow->addStretch(1);
    filterRow->addWidget(refresh_);
    linksLayout->addLayout(filterRow);
    linksLayout->addWidget(links_);

    auto* networkArea = new QScrollArea;
    networkArea->setObjectName("ScrollRed");
    networkArea->setWidget(network_);
    networkArea->setAlignment(Qt::AlignCenter);

    auto* tabs = new QTabWidget;
    tabs->setObjectName("TabsSubestacion");
    tabs->addTab(units_, "Unidades");
    tabs->addTab(linksPage, QStringLiteral("Vínculos"));
    tabs->addTab(networkArea, "Red");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addLayout(progressRow);
    layout->addWidget(tabs, 1);
    layout->addWidget(summary_);
    resize(900, 600);

    // Progress and Cancel stay hidden until a reading starts; refresh stays off until
    // updateRefreshButton finds a stale description in the open unit.
    progress_->hide();
    cancel_->hide();
    refresh_->setEnabled(false);
    connect(choose_, &QPushButton::clicked, this, &SubstationWindow::chooseFolder);
    connect(read_, &QPushButton::clicked, this, [this] { readFolder(folder_->text()); });
    // Return in the folder field clicks "Leer", which does nothing while the button is disabled
    // during a reading.
    connect(folder_, &QLineEdit::returnPressed, read_, &QPushButton::click);
    connect(cancel_, &QPushButton::clicked, this, &SubstationWindow::cancelReading);
    // Changing the filter only refilters the report already held; nothing is read again.
    connect(filter_, &QComboBox::currentIndexChanged, this, &SubstationWindow::fillLinks);
    connect(units_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openUnit(row); });
    connect(links_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openLink(row); });
    connect(refresh_, &QPushButton::clicked, this, &SubstationWindow::refreshDescriptions);
    // A session reset can change which document is open, so the refresh button is checked again.
    connect(&session_, &DocumentSession::reset, this, &SubstationWindow::updateRefreshButton);
}

// The worker uses this window's fields, so it is told to cancel and is joined before those fields
// go.
SubstationWindow::~SubstationWindow() {
    if (worker_) {
        cancelFlag_ = true;
        worker_->wait();
    }
}

void SubstationWindow::showWindow() {
    // Only a showing with an empty folder field, and no reading under way, starts a read of the
    // working folder; later showings keep the last reading.
    if (folder_->text().isEmpty() && !reading()) {
        folder_->setText(hooks_.workingFolder());
        readFolder(folder_->text());
    }
    show();
    raise();
    activateWindow();
}

void SubstationWindow::readFolder(const QString& folder) {
    // A call made during a reading is ignored and leaves the folder field untouched.
    if (worker_) return;
    folder_->setText(folder);
    cancelFlag_ = false;
    // A 0..0 range shows a busy bar until the first progress call sets the real range.
    progress_->setRange(0, 0);
    progress_->show();
    cancel_->show();
    cancel_->setEnabled(true);
    read_->setEnabled(false);
    choose_->setEnabled(false);
    summary_->setText("Leyendo la carpeta...");
    const std::string path = toStd(folder);
    // The path is converted before the thread starts; the worker reaches the widgets only through
    // queued calls back to this window.
    worker_ = QThread::create([this, path] {
        auto result = std::make_shared<Result>();
        FolderReading reading;
        // dorva::readFolder receives cancelFlag_ by pointer; cancelReading and the destructor are
        // what set it.
        reading.cancel = &cancelFlag_;
        reading.progress = [this](int done, int all) {
            // The bar is set on the GUI thread: with 3 of 10 files done, its range becomes 0..10
            // and its value 3.
            QMetaObject::invokeMethod(this, [this, done, all] {
                progress_->setRange(0, all);
                progress_->setValue(done);
            }, Qt::QueuedConnection);
        };
        result->report = dorva::readFolder(path, reading);
        // Laid out here too: a large network takes Graphviz a while.
        if (result->report.problem.empty() && !result->report.cancelled)
            result->svg = networkSvg(folderDot(result->report));
        // The shared_ptr keeps the result alive until the queued call to finished runs.
        QMetaObject::invokeMethod(this, [this, result] { finished(result); }, Qt::QueuedConnection);
    });
    // With the window as its parent, the thread object is deleted along with the window.
    worker_->setParent(this);
    worker_->start();
}

// An SVG that failed to load, or an empty one, leaves the renderer invalid.
bool SubstationWindow::networkDrawn() const { return network_->renderer()->isValid(); }

void SubstationWindow::cancelReading() {
    // This only asks the reading to stop; the worker ends on its own, and finished then restores
    // the buttons.
    cancelFlag_ = true;
    cancel_->setEnabled(false);
    summary_->setText("Cancelando...");
}

void SubstationWindow::finished(const std::shared_ptr<Result>& result) {
    // finished is queued from inside the thread's function, so wait joins the thread's last
    // moments before deleteLater.
    worker_->wait();
    worker_->deleteLater();
    worker_ = nullptr;
    progress_->hide();
    cancel_->hide();
    read_->setEnabled(true);
    choose_->setEnabled(true);
    // A cancelled reading leaves report_, readFolder_ and the drawing as they were.
    if (result->report.cancelled) {
        summary_->setText(QStringLiteral("Lectura cancelada; se muestra la lectura anterior."));
        return;
    }
    // readFolder_ records where the shown report came from; openUnit and openUnitIndex resolve
    // files against it rather than against the editable field.
    readFolder_ = folder_->text();
    report_ = std::move(result->report);
    network_->load(result->svg);
    // The widget takes the SVG's own size, so the scroll area can scroll over a large network.
    network_->resize(network_->sizeHint());
    showReport();
    // A report with a problem shows only that problem, so the drawing note is added only to good
    // readings.
    if (report_.problem.empty() && !networkDrawn())
        summary_->setText(summary_->text() + QStringLiteral("; la red no se pudo dibujar (Graphviz)"));
}

void SubstationWindow::chooseFolder() {
    TDialogoSeleccionDirectorio dialog(this);
    if (const auto folder = dialog.ask(folder_->text())) readFolder(*folder);
}

void SubstationWindow::showReport() {
    // A folder-level problem empties both tables and puts its text in the summary.
    if (!report_.problem.empty()) {
        summary_->setText(toQ(shownText(report_.problem)));
        units_->setRowCount(0);
        links_->setRowCount(0);
        updateRefreshButton();
        return;
    }
    // A unit is marked when its file appears in any group of files that share a location.
    std::vector<bool> repeated(report_.units.size(), false);
    for (const RepeatedLocation& same : report_.repeatedLocations)
        for (std::size_t u = 0; u < report_.units.size(); ++u)
            if (std::find(same.files.begin(), same.files.end(), report_.units[u].file) != same.files.end())
                repeated[u] = true;
    QStyle* style = QApplication::style();
    units_->setRowCount(static_cast<int>(report_.units.size()));
    for (std::size_t u = 0; u < report_.units.size(); ++u) {
        const UnitFile& unit = report_.units[u];
        // The state is the problem when the file could not be read, otherwise the error count,
        // such as "2 errores", or "sin errores".
        QString state = !unit.read()        ? toQ(shownText(unit.problem))
                        : unit.errors > 0   ? QStringLiteral("%1 errores").arg(unit.errors)
                                            : QStringLiteral("sin errores");
        if (repeated[u]) state += " · location-repetida";
        // A repeated location alone is enough to give a unit the critical icon, even with no
        // errors.
        const bool bad = !unit.read() || unit.errors > 0 || repeated[u];
        auto* stateItem = new QTableWidgetItem(
            style->standardIcon(bad ? QStyle::SP_MessageBoxCritical : QStyle::SP_DialogApplyButton), state);
        const int row = static_cast<int>(u);
        units_->setItem(row, 0, cell(unit.file));
        units_->setItem(row, 1, cell(unit.location));
        units_->setItem(row, 2, new QTableWidgetItem(unit.read() ? QString::number(unit.generation) : QString()));
        units_->setItem(row, 3, stateItem);
        units_->setItem(row, 4, new QTableWidgetItem(QString::number(unit.outputs.size())));
        // Only inputs whose link names an origin count as linked.
        units_->setItem(row, 5, new QTableWidgetItem(QString::number(std::count_if(
                                    unit.inputs.begin(), unit.inputs.end(),
                                    [](const InputLink& in) { return !in.link.origin.empty(); }))));
    }
    units_->resizeColumnsToContents();
    fillLinks();
    const FolderSummary& s = report_.summary;
    // A typed input with no link is information, not a problem: the count agrees with the filter
    // "Con problemas".
    const auto problems = std::count_if(report_.links.begin(), report_.links.end(),
                                        [](const LinkCheck& link) { return !link.sound(); });
    // For example: "3 unidades, 1 con errores; 1 vínculo, 0 con problemas; 0 locations repetidas".
    summary_->setText(counted(s.units, "unidad", "unidades") + QStringLiteral(", %1 con errores; ").arg(s.unitsWithErrors) +
                      counted(s.links, QStringLiteral("vínculo"), QStringLiteral("vínculos")) +
                      QStringLiteral(", %1 con problemas; ").arg(problems) +
                      counted(s.repeatedLocations, "location repetida", "locations repetidas"));
    updateRefreshButton();
}

void SubstationWindow::fillLinks() {
    // The table is rebuilt from scratch each time. Each row keeps its index into report_.links in
    // UserRole, because filtered row numbers differ from link numbers.
    const int filter = filter_->currentIndex();
    links_->setRowCount(0);
    for (std::size_t l = 0; l < report_.links.size(); ++l) {
        const LinkCheck& check = report_.links[l];
        const auto& statuses = check.statuses;
        const bool shown = filter == kFilterAll || (filter == kFilterNotOk && !check.sound()) ||
                           (filter > kFilterNotOk &&
                            std::find(statuses.begin(), statuses.end(), kStatuses[filter - 2]) != statuses.end());
        if (!shown) continue;
        const UnitFile& unit = report_.units[check.unit];
        const InputLink& in = unit.inputs[check.input];
        QStringList names;
        for (const LinkStatus status : statuses) names << linkStatusName(status);
        // The stale variable's name is appended to the last status name.
        if (!check.staleVariable.empty()) names.last() += " (" + toQ(check.staleVariable) + ")";
        const int row = links_->rowCount();
        links_->insertRow(row);
        // The first status chooses the icon, while the text lists every status.
        auto* state = new QTableWidgetItem(statusIcon(statuses.front()), names.join(", "));
        state->setData(Qt::UserRole, static_cast<qulonglong>(l));
        links_->setItem(row, 0, state);
        links_->setItem(row, 1, cell(unit.file));
        links_->setItem(row, 2, cell(in.input));
        links_->setItem(row, 3, cell(in.link.origin));
        links_->setItem(row, 4, cell(in.link.location));
        links_->setItem(row, 5, cell(in.link.file));
    }
    links_->resizeColumnsToContents();
}

void SubstationWindow::openUnit(int row) {
    if (row < 0 || row >= static_cast<int>(report_.units.size())) return;
    const UnitFile& unit = report_.units[static_cast<std::size_t>(row)];
    // The unit that is already open is not opened again; the path joins readFolder_ with the
    // unit's file name.
    if (openUnitIndex() != static_cast<std::size_t>(row))
        hooks_.openFile(toStd(QDir(readFolder_).filePath(toQ(unit.file))));
    updateRefreshButton();
}

void SubstationWindow::openLink(int row) {
    // The UserRole value is the link's index in report_.links, so it stays correct whatever the
    // filter.
    const std::size_t l = links_->item(row, 0)->data(Qt::UserRole).toULongLong();
    const LinkCheck& check = report_.links.at(l);
    const std::string input = report_.units[check.unit].inputs[check.input].input;
    openUnit(static_cast<int>(check.unit));
    // The remote input is shown only when opening left that unit as the open document.
    if (openUnitIndex() == check.unit) hooks_.showRemoteInput(input);
}

std::optional<std::size_t> SubstationWindow::openUnitIndex() const {
    // No unit matches when no document is open, when it has never been saved, or when no folder
    // has been read.
    if (!session_.isOpen() || session_.isNew() || readFolder_.isEmpty()) return std::nullopt;
    const QFileInfo open(toQ(session_.name()));
    // The open file must lie in the folder that was read; the directories are compared through
    // QFileInfo, and then the file name picks the unit.
    if (QFileInfo(open.absolutePath()) != QFileInfo(readFolder_)) return std::nullopt;
    for (std::size_t u = 0; u < report_.units.size(); ++u)
        if (toQ(report_.units[u].file) == open.fileName()) return u;
    return std::nullopt;
}

void SubstationWindow::updateRefreshButton() {
    const auto unit = openUnitIndex();
    // Refresh is enabled only when the open document is a unit that was read and one of its links
    // has a stale description.
    refresh_->setEnabled(unit && std::any_of(report_.links.begin(), report_.links.end(), [&](const LinkCheck& l) {
                             return l.unit == *unit && std::find(l.statuses.begin(), l.statuses.end(),
                                                                 LinkStatus::StaleDescription) != l.statuses.end();
                         }));
}

void SubstationWindow::refreshDescriptions() {
    const auto unit = openUnitIndex();
    if (!unit) return;
    // The edit applies only to the open document; the files on disk and report_ stay as they were
    // read.
    session_.apply(descriptionRefreshEdit(session_.document(), report_, *unit));
    summary_->setText(QStringLiteral("Descripciones actualizadas en el documento abierto; guárdelo para que la "
                                     "carpeta las tenga."));
}

} // namespace dorva::ui
