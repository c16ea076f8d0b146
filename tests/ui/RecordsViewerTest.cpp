// The records viewer on small files: the list, the status panels, the detail, sorting numbers and
// dates by their values and texts with Spanish collation, a faulty file's message, the charts and
// the printed pages.

#include "ProgramFixture.h"
#include "SystemLocale.h"

#include "core/records/RecordPrintLayout.h"
#include "ui/records/RecordsChart.h"
#include "ui/records/RecordsPrinter.h"
#include "ui/records/TFormViewRegistros.h"

#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPrinter>
#include <QTableView>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// The status panels are built from this group: its Fecha, Hora and Nro Serie values become the
// three "Fecha :", "Hora :" and "Nro de Serie :" texts that the first test checks.
const char* kInformation = "[Informacion Sistema]\r\nFecha=14/03/2024\r\nHora=09:30:00\r\nNro Serie=004711\r\n\r\n";
// Thirteen column names, each line ending in a comma, and the data rows below follow the same
// pattern: thirteen values and a trailing comma.
const char* kHeader = "Nro,Fecha,Hora,Descripcion,Tipo,Ir,Is,It,Tr,Ts,Tt,Tc,CR,\r\n";

// Each test gets a new ProgramFixture, so state such as a loaded file, sort order or queued dialog
// answers never carries over from one test to the next.
class RecordsViewer : public ::testing::Test {
protected:
    TFormViewRegistros& viewer() { return *program.windows->dialogs().viewRegistros; }
    // The QFile closes when it goes out of scope at the return, so the bytes are on disk before
    // the caller opens the returned path.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(program.path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // The answer must be queued before Abrir1 fires, because the open action takes its path from
    // the next queued file-dialog answer.
    void open(const QString& path) {
        program.files.answers.push_back(FileChoice{path, 1});
        viewer().Abrir1->trigger();
    }
    QAbstractItemModel& list() { return *viewer().ListViewRegistros->model(); }
    // Reads the display text of a cell in the records list, so these checks see what the table
    // shows and not the stored record.
    QString cell(int row, int column) { return list().index(row, column).data().toString(); }
    // Collects one column top to bottom, which gives the order of the rows after a sort.
    QStringList column(int c) {
        QStringList texts;
        for (int r = 0; r < list().rowCount(); ++r) texts << cell(r, c);
        return texts;
    }
    QString caption(int column) { return list().headerData(column, Qt::Horizontal).toString(); }
    // Gives -1 when nothing is selected, and the first selected row otherwise.
    int selectedRow() {
        const auto rows = viewer().ListViewRegistros->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.front().row();
    }
    // Reads the detail panel's lines in order, one string for each list item.
    QStringList detail() {
        QStringList lines;
        for (int i = 0; i < viewer().ListViewDetalles->count(); ++i)
            lines << viewer().ListViewDetalles->item(i)->text();
        return lines;
    }

    ProgramFixture program;
};

TEST_F(RecordsViewer, OpensAFileIntoListPanelsAndDetail) {
    // Printing stays disabled until a file has been read.
    EXPECT_FALSE(viewer().Imprimir1->isEnabled());
    open(QStringLiteral(DORVA_FIXTURES "/records/registros.csv"));
    EXPECT_TRUE(program.messages.shown.empty());
    // The open request asked the file dialog for CSV files only.
    EXPECT_EQ(program.files.requests.back().filters, QStringList{"Datos separados por coma(*.csv)"});
    EXPECT_EQ(viewer().statusText(1), "Fecha : 14/03/2024");
    EXPECT_EQ(viewer().statusText(2), "Hora : 09:30:00");
    EXPECT_EQ(viewer().statusText(3), "Nro de Serie : 004711");
    EXPECT_TRUE(viewer().Imprimir1->isEnabled());
    EXPECT_TRUE(viewer().ToolButtonImprimir->isEnabled());
    // ASSERT stops the test here, so the cell reads below never index rows that are not there.
    ASSERT_EQ(list().rowCount(), 6);
    EXPECT_EQ(caption(0), "Nro");
    EXPECT_EQ(cell(0, 3), "Apertura interruptor");
    // The description is shown with the file's underscores removed.
    EXPECT_EQ(cell(2, 3), QStringLiteral("Señal DisparoExterno")) << "underscores dropped";

    viewer().ListViewRegistros->selectRow(0);
    const QStringList detail = this->detail();
    // The size is checked first so that detail[0] and the contains checks below read valid
    // entries.
    ASSERT_GE(detail.size(), 8);
    EXPECT_EQ(detail[0], "Registro 1");
    // A failed measurement shows "---" in place of its value; the joined detail is printed when
    // the check fails.
    EXPECT_TRUE(detail.contains("Fase T   :---ms")) << detail.join('|').toStdString();
    EXPECT_TRUE(detail.contains("Contacto :40ms"));
    // The charts are plotted when their tab is shown; they leave out the failed measurements and say how many.
    EXPECT_TRUE(viewer().chart->charts().opening.currents[1].empty());
    // Showing the chart tab is what triggers plotting, so the same series is empty before this
    // line and filled after it.
    viewer().tabs->setCurrentWidget(viewer().chart);
    EXPECT_TRUE(viewer().chart->skippedText().contains("Se omitieron")) << viewer().chart->skippedText().toStdString();
    EXPECT_FALSE(viewer().chart->charts().opening.currents[1].empty());
}

// Descriptions sort by Spanish collation (lower and upper case together); each click on the same
// column turns the order and its mark.
TEST_F(RecordsViewer, SortsByColumnWithSpanishCollation) {
    QByteArray file = kInformation;
    file += kHeader;
    file += "1,01/01/2024,10:00:00,Zeta evento,7,0,0,0,255,255,255,255,0,\r\n";
    file += "2,02/01/2024,10:00:00,alfa evento,7,0,0,0,255,255,255,255,0,\r\n";
    // The expected column below shows this description as "Ñandu evento".
    file += "3,03/01/2024,10:00:00,\xd1" "andu evento,7,0,0,0,255,255,255,255,0,\r\n";
    file += "4,04/01/2024,10:00:00,Nube evento,7,0,0,0,255,255,255,255,0,\r\n\r\n";
    open(write("orden.csv", file));
    // Row 0 holds "Zeta evento" before the sort, and the check below shows the selection following
    // that record.
    viewer().ListViewRegistros->selectRow(0);
    // Calling the signal emits it as a header click would, so the viewer's sort handler runs.
    viewer().ListViewRegistros->horizontalHeader()->sectionClicked(3);
    // The caption reads "Descripción" while the file's header says "Descripcion", so captions come
    // from the viewer and not from the file; " (+)" marks the sorted column.
    EXPECT_EQ(caption(3), QStringLiteral("Descripción (+)"));
    // Only the sorted column carries a mark, so Nro keeps its plain caption.
    EXPECT_EQ(caption(0), "Nro");
    // Case does not split the list: bytewise 'Z' (90) comes before 'a' (97), yet alfa sorts first.
    EXPECT_EQ(column(3), (QStringList{"alfa evento", "Nube evento", QStringLiteral("Ñandu evento"), "Zeta evento"}));
    // The selected record follows its row.
    EXPECT_EQ(selectedRow(), 3);

    // A second click on the same column reverses the order and turns the mark to "(-)".
    viewer().ListViewRegistros->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(caption(3), QStringLiteral("Descripción (-)"));
    EXPECT_EQ(cell(0, 3), "Zeta evento");
    EXPECT_EQ(cell(3, 3), "alfa evento");
}

// Nro sorts as numbers, Fecha and Hora as the record's date and time; the selected record stays
// selected, its detail shown, through every sort.
TEST_F(RecordsViewer, SortsNumbersAndDatesByTheirValues) {
    open(QStringLiteral(DORVA_FIXTURES "/records/registros.csv"));
    viewer().ListViewRegistros->selectRow(2);
    // Row 2 holds Nro 10, chosen because sorting it as text would place it next to "1" and not
    // after "5".
    ASSERT_EQ(cell(2, 0), "10");
    const QStringList shown = detail();
    ASSERT_EQ(shown.value(0), "Registro 10");
    // One header click: the column clicked, the Nro column expected after it, and the caption
    // expected on that column.
    struct Click {
        int column;
        QStringList nros;
        QString caption;
    };
    // The clicks build on each other, so each expected order starts from the order the previous
    // click left; Nro ascending gives 1,2,3,4,5,10, as numbers and not as text.
    const Click clicks[] = {
        {0, {"1", "2", "3", "4", "5", "10"}, "Nro (+)"},
        {1, {"1", "10", "2", "3", "4", "5"}, "Fecha (-)"},
        {2, {"5", "4", "3", "2", "10", "1"}, "Hora (+)"},
    };
    for (const auto& click : clicks) {
        viewer().ListViewRegistros->horizontalHeader()->sectionClicked(click.column);
        EXPECT_EQ(column(0), click.nros) << click.caption.toStdString();
        EXPECT_EQ(caption(click.column), click.caption);
        // selectedRow() gives -1 when nothing is selected, so it is checked before being used as a
        // row index.
        ASSERT_GE(selectedRow(), 0) << click.caption.toStdString();
        EXPECT_EQ(cell(selectedRow(), 0), "10") << click.caption.toStdString();
        // The detail is compared with the lines captured before any sort, which shows that sorting
        // neither rebuilds it for another record nor clears it.
        EXPECT_EQ(detail(), shown) << click.caption.toStdString();
    }
    // The detail still follows the selection.
    viewer().ListViewRegistros->selectRow(0);
    // After the Hora sort row 0 holds Nro 5, so the detail now shows that record.
    EXPECT_EQ(detail().value(0), "Registro 5");
}

// Whatever the system's locale, the detail spells the date in Spanish.
TEST_F(RecordsViewer, SpellsTheDateInSpanishOnAnySystem) {
    open(QStringLiteral(DORVA_FIXTURES "/records/registros.csv"));
    for (const QLocale& system : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        // The SystemLocale object lives for one pass of the loop, one object for each locale
        // tried.
        const SystemLocale locale(system);
        // Selecting row 0 first makes selecting row 4 a real change on every pass, so the detail
        // is rebuilt under that pass's locale and not left from the previous one.
        viewer().ListViewRegistros->selectRow(0);
        viewer().ListViewRegistros->selectRow(4);
        EXPECT_EQ(detail().mid(2, 3), (QStringList{"Dia : jueves 29", "Mes : febrero", QStringLiteral("Año : 2024")}))
            << system.name().toStdString();
    }
}

// The comparator follows strcmp's sign convention: negative when the first text sorts first,
// positive when it sorts after.
TEST(SpanishCollation, PutsAccentsAndCaseWhereSpanishReadersExpectThem) {
    const auto compare = spanishCollation();
    EXPECT_LT(compare("alfa evento", "Zeta evento"), 0);
    EXPECT_LT(compare("Nube", "\xc3\x91" "andu"), 0);
    EXPECT_LT(compare("\xc3\x91" "andu", "Oso"), 0);
    // Case does not decide the order: "Zeta" still sorts after "alfa", though 'Z' comes before 'a'
    // in byte order.
    EXPECT_GT(compare("Zeta", "alfa"), 0);
}

TEST_F(RecordsViewer, FaultyFilesAreReportedAndChangeNothing) {
    // Each case pairs a file's bytes with the message expected and whether printing is enabled
    // afterwards.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
        bool printable;
    };
    // Without the information group the file is rejected and printing stays off; with the group
    // but no header line, reading the records fails, yet printing ends up enabled.
    const Case cases[] = {
        {"sin-grupo.csv", QByteArray(kHeader) + "1,01/01/2024,10:00:00,A,7,0,0,0,255,255,255,255,0,\r\n\r\n",
         "Archivo no válido", false},
        {"sin-cabecera.csv", QByteArray(kInformation) + "nada\r\n", "Falló Lectura de Registros", true},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps one case's document and messages out of the next.
        ProgramFixture fresh;
        TFormViewRegistros& view = *fresh.windows->dialogs().viewRegistros;
        QFile file(fresh.path(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing flushes the bytes before Abrir1 reads the file.
        file.close();
        fresh.files.answers.push_back(FileChoice{file.fileName(), 1});
        view.Abrir1->trigger();
        // ASSERT guards the back() call on the next line.
        ASSERT_FALSE(fresh.messages.shown.empty()) << c.name;
        EXPECT_EQ(fresh.messages.shown.back().text, c.message) << c.name;
        // Neither failure leaves any row in the list.
        EXPECT_EQ(view.ListViewRegistros->model()->rowCount(), 0) << c.name;
        EXPECT_EQ(view.Imprimir1->isEnabled(), c.printable) << c.name;
    }
}

// Printed to PDF: as many pages as the layout gives for the records, each with its footer.
TEST_F(RecordsViewer, PrintsToPdfWithTheExpectedPageCount) {
    QByteArray file = kInformation;
    file += kHeader;
    // 150 records, so that the expected page count below is at least two.
    for (int n = 1; n <= 150; ++n)
        file += QByteArray::number(n) + ",01/01/2024,10:00:00,Evento,0,1.5,2.5,3.5,30,31,32,40,0,\r\n";
    file += "\r\n";
    open(write("muchos.csv", file));
    ASSERT_EQ(viewer().records().size(), 150u);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = program.path("registros.pdf");
    printer.setOutputFileName(pdf);
    // Rows per page are measured for this printer and the list's own font, the same inputs
    // printing uses.
    const PrintMetrics metrics = printerMetrics(printer, viewer().ListViewRegistros->font());
    // The expected count comes from the same layout functions, with nullopt meaning no page range,
    // so the check holds whatever the page size.
    const int expected = pagesToPrint(std::nullopt, printPageMaximum(150, metrics.rowsPerPage)).count();
    ASSERT_GE(expected, 2) << "the test needs more than one page";
    // printTo returns the number of pages it printed, which is checked against the layout and then
    // against the PDF on disk.
    EXPECT_EQ(viewer().printTo(printer), expected);
    EXPECT_EQ(pdfPageCount(pdf), expected);

    // Pages 2 to 2 only.
    QPrinter one(QPrinter::HighResolution);
    one.setOutputFormat(QPrinter::PdfFormat);
    one.setOutputFileName(program.path("pagina2.pdf"));
    // The page range {2, 2} prints only the second page.
    EXPECT_EQ(viewer().printTo(one, std::pair{2, 2}), 1);
    EXPECT_EQ(pdfPageCount(program.path("pagina2.pdf")), 1);
}

// Rows of the list, the detail and the printed page are as high as the font's ascent and descent,
// so underlines and descenders are not cut, even in a large font.
TEST_F(RecordsViewer, RowsAreAsHighAsTheirFont) {
    QFont large = viewer().ListViewRegistros->font();
    // 26 points is large enough that a row sized for a smaller font would cut off the glyphs.
    large.setPointSize(26);
    viewer().ListViewRegistros->setFont(large);
    viewer().ListViewDetalles->setFont(large);
    open(QStringLiteral(DORVA_FIXTURES "/records/registros.csv"));
    viewer().ListViewRegistros->selectRow(0);
    const QFontMetrics metrics(large);
    // The list's row height must cover at least the font's ascent plus descent.
    EXPECT_GE(viewer().ListViewRegistros->rowHeight(0), metrics.ascent() + metrics.descent());
    const QListWidget& detail = *viewer().ListViewDetalles;
    ASSERT_GT(detail.count(), 0);
    EXPECT_GE(detail.visualItemRect(detail.item(0)).height(), metrics.ascent() + metrics.descent());

    QPrinter printer(QPrinter::HighResolution);
    // Metrics built with the printer as the paint device are at printer resolution, matching what
    // printerMetrics works with.
    const QFontMetricsF onPaper(large, &printer);
    EXPECT_GE(printerMetrics(printer, large).lineHeight, onPaper.ascent() + onPaper.descent());
}

// Nro is as wide as its value of the most characters, even one far down a long list, and as its
// caption with the sort mark.
TEST_F(RecordsViewer, NroIsWideEnoughForEveryNumberAndTheSortMark) {
    QByteArray file = kInformation;
    file += kHeader;
    for (int n = 1; n <= 3000; ++n)
        file += (n == 2900 ? QByteArray("98765432109876") : QByteArray::number(n)) +
                ",01/01/2024,10:00:00,Evento,7,0,0,0,0,0,0,0,0,\r\n";
    file += "\r\n";
    open(write("largo.csv", file));
    ASSERT_EQ(viewer().records().size(), 3000u);
    QTableView& view = *viewer().ListViewRegistros;
    EXPECT_GE(view.columnWidth(0), view.fontMetrics().horizontalAdvance("98765432109876"));
    // Calling the click handler directly sorts by Nro and adds " (+)" to its caption.
    viewer().ListViewRegistrosColumnClick(0);
    ASSERT_EQ(caption(0), "Nro (+)");
    // The column must fit the marked caption plus at least 8 pixels.
    EXPECT_GE(view.columnWidth(0), view.horizontalHeader()->fontMetrics().horizontalAdvance("Nro (+)") + 8);
}

TEST_F(RecordsViewer, IsShownFromTheViewMenuAndHiddenBySalir) {
    program.main().actions().registros->trigger();
    EXPECT_TRUE(viewer().isVisible());
    // The viewer opens maximized and modeless, so the main window stays usable behind it.
    EXPECT_TRUE(viewer().windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(viewer().isModal());
    // Salir1 hides the viewer.
    viewer().Salir1->trigger();
    EXPECT_FALSE(viewer().isVisible());
}

} // namespace
} // namespace dorva::ui::test
