#pragma once
// "Simulación lógica": the open document's logic run offline. Every input a toggle button, grouped
// as the pickers group them; every equation with its row, text, live value, the time left on its
// running timer and the unit's delays; the record log. Time runs in real time, with pause, a step
// of a chosen length and a reset; a scenario file can be run against the document as it stands.
// The simulation is rebuilt from the document on every edit, undo included, inputs kept.

#include "core/workbench/LogicSimulator.h"

#include <QDialog>
#include <QElapsedTimer>

#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class QVBoxLayout;
class QWidget;

namespace dorva::ui {

class DocumentSession;
class FileDialogService;

class SimulationWindow : public QDialog {
    Q_OBJECT
public:
    SimulationWindow(DocumentSession& session, FileDialogService& files, QWidget* parent = nullptr);
    ~SimulationWindow() override;

    // Runs the time on by `ms` at once, as the step button does.
    void step(int ms);
    const LogicSimulator* simulator() const { return simulator_.get(); }

private:
    void rebuild();
    void buildInputs();
    void buildEquations();
    void showState();
    void toggle(int input, bool on);
    void tick();
    void runScenarioFile();

    DocumentSession& session_;
    FileDialogService& files_;
    std::unique_ptr<LogicSimulator> simulator_;
    std::vector<QPushButton*> inputButtons_;
    QWidget* inputsPanel_;
    QVBoxLayout* inputsLayout_;
    QTableWidget* equations_;
    QTableWidget* log_;
    QPlainTextEdit* scenarioResult_;
    QLabel* time_;
    QPushButton* pause_;
    QSpinBox* stepLength_;
    QTimer* clock_;
    QElapsedTimer realTime_;
    std::size_t shownEvents_ = 0;
};

} // namespace dorva::ui
