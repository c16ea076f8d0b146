/*
 * Interactive logic simulation of the open document. It offers a checkable button per input, a
 * table of the evaluated equations with their value, pending timer and unit delay, an event log,
 * and a scenario runner. A LogicSimulator is rebuilt from the document on every session change or
 * reset, and the inputs that were on stay on. Each button action or clock tick then alters or
 * advances that simulator and calls showState, which pushes its time, inputs, values and new
 * events into the widgets. A 100 ms timer advances simulated time by the real time elapsed, unless
 * the window is paused or hidden.
 */
#include "ui/workbench/SimulationWindow.h"

#include "core/fileformat/FileAccess.h"
#include "core/workbench/ScenarioRun.h"
#include "ui/document/DocumentSession.h"
#include "ui/platform/FileDialogService.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"
#include "ui/platform/ResultTable.h"
#include "ui/platform/ToolWindow.h"

#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <map>

namespace dorva::ui {
namespace {

// Column indices of the equations table, in the order of its headers; kColumns is their count.
enum EquationColumn { kPage, kRow, kText, kValue, kRemaining, kUnitDelay, kColumns };
constexpr int kClockMs = 100;
constexpr int kButtonsPerLine = 4;

QString timeText(std::int64_t ms) {
    // Milliseconds shown as seconds with a comma and three decimals, e.g. 12345 gives "12,345 s"
    // and 5 gives "0,005 s".
    return QStringLiteral("%1,%2 s").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QTableWidgetItem* cell(const QString& text) { return new QTableWidgetItem(text); }

} // namespace

SimulationWindow::SimulationWindow(DocumentSession& session, FileDialogService& files, QWidget* parent)
    : QDialog(parent), session_(session), files_(files), inputsPanel_(new QWidget), inputsLayout_(new QVBoxLayout(inputsPanel_)),
      equations_(makeResultTable("SimulationEquations", {QStringLiteral("Página"), QStringLiteral("Fila"), QStringLiteral("Ecuación"),
                                                   QStringLiteral("Valor"), QStringLiteral("Resta"),
                                                   QStringLiteral("Retardo en la unidad")})),
      log_(makeResultTable("SimulationLog", {QStringLiteral("Tiempo"), QStringLiteral("Registro"), QStringLiteral("Texto")})),
      scenarioResult_(new QPlainTextEdit), time_(new QLabel), pause_(new QPushButton(QStringLiteral("Pausa"))),
      stepLength_(new QSpinBox), clock_(new QTimer(this)) {
    setObjectName("SimulationWindow");
    setWindowTitle(QStringLiteral("Simulación lógica"));
    makeToolWindow(this);
    setHelpTopic(this, kTopicSimulation);

    time_->setObjectName("SimulationTime");
    pause_->setObjectName("SimulationPause");
    pause_->setCheckable(true);
    stepLength_->setObjectName("SimulationStepLength");
    // A step can be anywhere from 1 ms to one hour.
    stepLength_->setRange(1, 3'600'000);
    stepLength_->setValue(100);
    stepLength_->setSuffix(QStringLiteral(" ms"));
    auto* stepButton = new QPushButton(QStringLiteral("Paso"));
    stepButton->setObjectName("SimulationStep");
    auto* resetButton = new QPushButton(QStringLiteral("Reiniciar"));
    resetButton->setObjectName("SimulationReset");
    auto* scenarioButton = new QPushButton(QStringLiteral("Ejecutar escenario..."));
    scenarioButton->setObjectName("SimulationRunScenario");
    setHelpTopic(scenarioButton, kTopicScenario);
    auto* controls = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{time_, pause_, stepLength_, stepButton, resetButton, scenarioButton})
        controls->addWidget(w);
    // The stretch after the time label pushes the buttons to the right edge.
    controls->insertStretch(1);

    auto* inputsScroll = new QScrollArea;
    inputsScroll->setWidgetResizable(true);
    inputsScroll->setWidget(inputsPanel_);
    scenarioResult_->setObjectName("SimulationScenarioResult");
    scenarioResult_->setReadOnly(true);
    scenarioResult_->setPlaceholderText(QStringLiteral("Resultado del escenario"));
    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(equations_);
    right->addWidget(log_);
    right->addWidget(scenarioResult_);
    right->setSizes({400, 150, 80});
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(inputsScroll);
    split->addWidget(right);
    split->setSizes({430, 850});

    auto* rules = new QLabel(toQ(simulationRules()));
    rules->setObjectName("SimulationRules");
    rules->setWordWrap(true);
    auto* rulesBox = new QGroupBox(QStringLiteral("Reglas de la simulación"));
    auto* rulesLayout = new QVBoxLayout(rulesBox);
    rulesLayout->addWidget(rules);
    // The rules start collapsed, and checking the box shows them.
    rulesBox->setCheckable(true);
    rulesBox->setChecked(false);
    rules->setVisible(false);
    connect(rulesBox, &QGroupBox::toggled, rules, &QWidget::setVisible);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(split, 1);
    layout->addWidget(rulesBox);

    connect(pause_, &QPushButton::toggled, this, [this](bool paused) {
        pause_->setText(paused ? QStringLiteral("Continuar") : QStringLiteral("Pausa"));
        // Restarting here drops the real time since the last tick, so the part of the pause before
        // the next tick is never simulated.
        realTime_.restart();
    });
    connect(stepButton, &QPushButton::clicked, this, [this] { step(stepLength_->value()); });
    connect(resetButton, &QPushButton::clicked, this, [this] {
        // Calls reset without the held inputs that rebuild passes; the log and the count of shown
        // events start over with it.
        simulator_->reset();
        shownEvents_ = 0;
        log_->setRowCount(0);
        showState();
    });
    connect(scenarioButton, &QPushButton::clicked, this, &SimulationWindow::runScenarioFile);
    // Unlike the cross-reference and review windows, this one rebuilds on every change even while
    // hidden.
    connect(&session_, &DocumentSession::changed, this, &SimulationWindow::rebuild);
    connect(&session_, &DocumentSession::reset, this, [this] {
        // When the document is closed the window is hidden, and it is still rebuilt.
        if (!session_.isOpen()) hide();
        rebuild();
    });
    connect(clock_, &QTimer::timeout, this, &SimulationWindow::tick);
    // The clock runs from construction on; tick skips advancing while the window is hidden or
    // paused.
    clock_->start(kClockMs);
    realTime_.start();
    // Building here means simulator_ is set before any other method dereferences it.
    rebuild();
}

SimulationWindow::~SimulationWindow() = default;

void SimulationWindow::rebuild() {
    // The inputs keep their values across an edit; the time starts again from them.
    std::map<std::string, bool> held;
    // On the first rebuild, from the constructor, there is no simulator yet, so nothing is held.
    if (simulator_)
        for (std::size_t i = 0; i < simulator_->inputs().size(); ++i)
            held[simulator_->inputs()[i].name] = simulator_->input(static_cast<int>(i));
    simulator_ = std::make_unique<LogicSimulator>(session_.document());
    std::vector<int> restored;
    for (std::size_t i = 0; i < simulator_->inputs().size(); ++i)
        if (const auto it = held.find(simulator_->inputs()[i].name); it != held.end() && it->second)
            restored.push_back(static_cast<int>(i));
    // Inputs held through an edit are where the new run starts, not changes at its time 0.
    simulator_->reset(restored);
    shownEvents_ = 0;
    log_->setRowCount(0);
    buildInputs();
    buildEquations();
    showState();
}

void SimulationWindow::buildInputs() {
    // Deletes every group box with its buttons; the trailing stretch has no widget, and deleting
    // its null widget does nothing.
    while (QLayoutItem* item = inputsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Buttons are pushed in input order, so an index in inputButtons_ is the simulator's input
    // index.
    inputButtons_.clear();
    QGridLayout* grid = nullptr;
    std::string group;
    int placed = 0;
    const auto& inputs = simulator_->inputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // A new box starts whenever the group differs from the previous input's group, so groups
        // A, A, B, A give three boxes: A, B, A.
        if (!grid || inputs[i].group != group) {
            group = inputs[i].group;
            auto* box = new QGroupBox(toQ(group));
            grid = new QGridLayout(box);
            inputsLayout_->addWidget(box);
            placed = 0;
        }
        auto* button = new QPushButton(toQ(inputs[i].name));
        button->setObjectName(toQ("Input_" + inputs[i].name));
        button->setCheckable(true);
        const int index = static_cast<int>(i);
        connect(button, &QPushButton::toggled, this, [this, index](bool on) { toggle(index, on); });
        grid->addWidget(button, placed / kButtonsPerLine, placed % kButtonsPerLine);
        ++placed;
        inputButtons_.push_back(button);
    }
    inputsLayout_->addStretch(1);
    // The buttons show whole, beside the room a scroll bar takes.
    if (auto* scroll = findChild<QScrollArea*>())
        scroll->setMinimumWidth(inputsPanel_->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() +
                                2 * scroll->frameWidth());
}

void SimulationWindow::buildEquations() {
    const auto& rows = simulator_->rows();
    equations_->setRowCount(0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const EquationRow& row = rows[r];
        // Rows the simulator does not evaluate are left out, so table lines and simulator rows
        // differ; the simulator row is stored in the row cell's UserRole for showState.
        if (!simulator_->evaluated(static_cast<int>(r))) continue;
        const int line = equations_->rowCount();
        equations_->insertRow(line);
        equations_->setItem(line, kPage, cell(toQ(row.page)));
        equations_->setItem(line, kRow, cell(toQ(rowLabel(row))));
        equations_->setItem(line, kText, cell(toQ(toolEquationText(session_.variant(), row.text))));
        // Value and remaining time start empty, and showState fills them.
        equations_->setItem(line, kValue, cell({}));
        equations_->setItem(line, kRemaining, cell({}));
        equations_->setItem(line, kUnitDelay, cell(toQ(unitDelaysText(*row.tree))));
        equations_->item(line, kRow)->setData(Qt::UserRole, static_cast<int>(r));
        if (row.tree->mixesAndOr())
            equations_->item(line, kRow)->setToolTip(
                QStringLiteral("Mezcla & y # en un nivel sin paréntesis: la unidad podría leerla de otro modo"));
    }
    equations_->resizeColumnsToContents();
}

void SimulationWindow::showState() {
    time_->setText(QStringLiteral("Tiempo: ") + timeText(simulator_->now()));
    for (std::size_t i = 0; i < inputButtons_.size(); ++i) {
        // Blocking signals keeps setChecked from calling toggle, which would feed the shown state
        // back into the simulator.
        const QSignalBlocker quiet(inputButtons_[i]);
        inputButtons_[i]->setChecked(simulator_->input(static_cast<int>(i)));
    }
    for (int line = 0; line < equations_->rowCount(); ++line) {
        // The UserRole value set in buildEquations maps the table line back to its simulator row.
        const int row = equations_->item(line, kRow)->data(Qt::UserRole).toInt();
        const bool on = simulator_->value(row);
        QTableWidgetItem* value = equations_->item(line, kValue);
        value->setText(on ? QStringLiteral("1") : QStringLiteral("0"));
        value->setBackground(on ? QColor(120, 220, 120) : QColor(235, 235, 235));
        const auto left = simulator_->timerRemaining(row);
        // Remaining time shows only while a timer runs, e.g. "250 ms"; otherwise the cell is
        // cleared.
        equations_->item(line, kRemaining)->setText(left ? QString::number(*left) + QStringLiteral(" ms") : QString());
    }
    for (const RecordEvent& e : simulator_->eventsSince(shownEvents_)) {
        // The log shows as many records as the simulation keeps.
        if (log_->rowCount() >= static_cast<int>(kKeptEvents)) log_->removeRow(0);
        // e.row indexes all of the simulator's rows, not the table lines; the log text comes from
        // that row's record.
        const EquationRow& row = simulator_->rows()[static_cast<std::size_t>(e.row)];
        const int line = log_->rowCount();
        log_->insertRow(line);
        log_->setItem(line, 0, cell(timeText(e.timeMs)));
        log_->setItem(line, 1, cell(toQ(row.id)));
        log_->setItem(line, 2, cell(toQ(row.record->text)));
    }
}

void SimulationWindow::toggle(int input, bool on) {
    simulator_->setInput(input, on);
    showState();
}

void SimulationWindow::step(int ms) {
    // A step advances by the chosen length even while the simulation is paused.
    simulator_->advanceTo(simulator_->now() + ms);
    showState();
}

void SimulationWindow::tick() {
    // The clock restarts on every tick, paused or hidden, so time spent paused or hidden is
    // discarded instead of simulated in one jump on resume.
    const qint64 elapsed = realTime_.restart();
    if (pause_->isChecked() || !isVisible()) return;
    // With ticks about 100 ms apart, each tick advances simulated time by roughly 100 ms.
    simulator_->advanceTo(simulator_->now() + elapsed);
    showState();
}

void SimulationWindow::runScenarioFile() {
    FileRequest request;
    request.title = QStringLiteral("Ejecutar escenario");
    request.filters = {QStringLiteral("Escenario (*.txt)"), QStringLiteral("Todos los archivos (*)")};
    request.suffixes = {QStringLiteral("txt"), QString()};
    const auto choice = files_.openFile(request);
    if (!choice) return;
    std::string problem;
    // The read is capped at kMaxScenarioBytes; on failure, problem holds the reason, which is
    // shown after the path.
    const auto text = loadFileBytes(toStd(choice->path), kMaxScenarioBytes, &problem);
    if (!text) {
        scenarioResult_->setPlainText(choice->path + QStringLiteral(": ") + toQ(problem));
        return;
    }
    // The scenario runs against the document itself, not the interactive simulator, so its inputs
    // and time are untouched.
    const ScenarioResult result = runScenario(session_.document(), readScenario(*text));
    QString shown;
    // Each result line ends with a newline, including the last.
    for (const std::string& line : resultLines(result)) shown += toQ(line) + QLatin1Char('\n');
    scenarioResult_->setPlainText(shown);
}

} // namespace dorva::ui
