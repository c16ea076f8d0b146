#pragma once
// "Registros": the records a unit's log was stored in, listed, sorted by column, one record's
// detail in plain language, charts of the measurements, and the list printed (or to PDF).

#include "core/records/RecordOrdering.h"
#include "core/records/RecordsFile.h"
#include "core/variant/Variant.h"
#include "ui/platform/PrintService.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;
class QTableView;
class QTabWidget;

namespace dorva::ui {

class DocumentCommands;
class RecordsChart;
class RecordsTableModel;
struct Services;

// Spanish collation for the records' texts, whatever locales the system has generated.
TextComparison spanishCollation();

class TFormViewRegistros : public QMainWindow {
    Q_OBJECT
public:
    TFormViewRegistros(const Variant& variant, DocumentCommands& commands, Services& services,
                       QWidget* parent = nullptr);
    ~TFormViewRegistros() override;

    // "&Ver" -> "&Registros": shown maximized, not modal.
    void showViewer();
    void ToolButtonAbrirClick();
    // Reads the file as "&Abrir" does once it is chosen.
    void openFile(const QString& path);
    void ListViewRegistrosColumnClick(int column);
    // Both prints go through a preview, where the user prints or saves a PDF; the list's preview
    // draws its pages as they come into view, and its print and PDF write page after page.
    void Imprimir1Click();
    // The record's detail as the panel shows it.
    void ButtonImprimirDetalleClick();
    void ConfigurarImpresora1Click();
    // Prints the chosen pages (from 1; all when none) on `printer`; the number of pages printed.
    int printTo(QPrinter& printer, std::optional<std::pair<int, int>> chosenPages = std::nullopt);

    // The records in list order.
    const RecordTable& records() const;
    QString statusText(int panel) const;

    QTabWidget* tabs;
    QTableView* ListViewRegistros;
    QListWidget* ListViewDetalles;
    QPushButton* ButtonImprimirDetalle;
    RecordsChart* chart;
    QAction *Abrir1, *Imprimir1, *ConfigurarImpresora1, *Salir1;
    QAction *ToolButtonAbrir, *ToolButtonImprimir, *ToolButtonSalir;

private:
    PagedJob printJob() const;
    void fitListToContents();
    void ListViewRegistrosChange();
    void showChartsWhenSeen();
    int selectedRow() const;

    const Variant& variant_;
    DocumentCommands& commands_;
    Services& services_;
    std::unique_ptr<PrintService> printing_;
    RecordsTableModel* model_;
    RecordsStatusPanels panels_;
    std::array<QLabel*, 4> statusPanels_{};
    int detailShown_ = -1; // the row whose detail is shown
    bool chartsCurrent_ = true; // the charts show the records of the list
};

} // namespace dorva::ui
