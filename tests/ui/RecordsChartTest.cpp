// The records charts as a user meets them: the plots of a small records file against its dates,
// zoomed with the wheel and a rectangle and reset, a point's tooltip, and the export to PNG and
// PDF.

#include "ProgramFixture.h"

#include "ui/platform/HelpContext.h"
#include "ui/records/RecordsChart.h"
#include "ui/records/RecordsPlot.h"
#include "ui/records/TFormViewRegistros.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QChart>
#include <QDateTimeAxis>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <cmath>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

QDateTime at(const char* text) { return QDateTime::fromString(text, "dd/MM/yyyy HH:mm:ss"); }

class RecordsCharts : public ::testing::Test {
protected:
    void SetUp() override {
        program.files.answers.push_back(FileChoice{QStringLiteral(DORVA_FIXTURES "/records/registros.csv"), 1});
        viewer().Abrir1->trigger();
        viewer().resize(1200, 800);
        viewer().show();
        viewer().tabs->setCurrentWidget(viewer().chart);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer()));
    }
    TFormViewRegistros& viewer() { return *program.windows->dialogs().viewRegistros; }
    RecordsPlot& openingCurrents() { return *viewer().chart->plot(0); }
    static std::pair<QDateTime, QDateTime> range(RecordsPlot& plot) {
        return {plot.timeAxis()->min(), plot.timeAxis()->max()};
    }
    // Where a plotted value lies in the plot's widget.
    static QPoint place(RecordsPlot& plot, const QPointF& value) {
        return plot.mapFromScene(plot.chart()->mapToScene(plot.chart()->mapToPosition(value)));
    }

    ProgramFixture program;
};

// Each plot keeps its title, plots the three phases, and runs along a date-time axis from its
// first record's moment to its last; a plot of one moment spans an hour either side.
TEST_F(RecordsCharts, PlotTheMeasurementsAgainstTheRecordsDates) {
    const std::array<const char*, 4> titles{"Corrientes de apertura", "Tiempos de apertura", "Corrientes de cierre",
                                            "Tiempos de cierre"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        RecordsPlot& plot = *viewer().chart->plot(i);
        EXPECT_EQ(plot.chart()->title(), titles[i]);
        const auto horizontal = plot.chart()->axes(Qt::Horizontal);
        ASSERT_EQ(horizontal.size(), 1);
        EXPECT_NE(qobject_cast<QDateTimeAxis*>(horizontal.front()), nullptr) << titles[i];
        EXPECT_EQ(plot.phaseSeries(0)->name(), "Fase R");
    }
    // Openings: record 1 (14/03) with all currents, record 4 (29/02) with Is and It only.
    EXPECT_EQ(range(openingCurrents()), std::pair(at("29/02/2024 10:20:30"), at("14/03/2024 08:15:02")));
    EXPECT_EQ(openingCurrents().phaseSeries(0)->count(), 1);
    EXPECT_EQ(openingCurrents().phaseSeries(1)->count(), 2);
    EXPECT_EQ(openingCurrents().phaseSeries(1)->at(0),
              QPointF(static_cast<double>(at("29/02/2024 10:20:30").toMSecsSinceEpoch()), 10.5))
        << "earliest first";
    const QDateTime closing = at("13/03/2024 08:16:40");
    EXPECT_EQ(range(*viewer().chart->plot(3)), std::pair(closing.addSecs(-3600), closing.addSecs(3600)));
}

// The wheel narrows the time shown around the pointer, the right button widens it again, a dragged
// rectangle narrows it to the rectangle, and "Restablecer zoom" shows every record again.
TEST_F(RecordsCharts, ZoomAndResetChangeTheTimeShown) {
    RecordsPlot& plot = openingCurrents();
    const auto whole = range(plot);
    const auto span = [](const std::pair<QDateTime, QDateTime>& r) { return r.first.msecsTo(r.second); };
    const QPoint middle = plot.mapFromScene(plot.chart()->plotArea().center());

    QWheelEvent wheel(middle, plot.mapToGlobal(middle), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(plot.viewport(), &wheel);
    const auto zoomed = range(plot);
    EXPECT_LT(span(zoomed), span(whole) * 0.9);
    EXPECT_GT(zoomed.first, whole.first);
    EXPECT_LT(zoomed.second, whole.second);

    viewer().chart->ButtonRestablecerZoom->trigger();
    EXPECT_EQ(range(plot), whole);

    const QRectF area = plot.chart()->plotArea();
    const QPoint from = plot.mapFromScene(QPointF(area.left() + area.width() * 0.25, area.top() + 10));
    const QPoint to = plot.mapFromScene(QPointF(area.left() + area.width() * 0.5, area.bottom() - 10));
    QTest::mousePress(plot.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(plot.viewport(), (from + to) / 2);
    QTest::mouseMove(plot.viewport(), to);
    QTest::mouseRelease(plot.viewport(), Qt::LeftButton, {}, to);
    const auto band = range(plot);
    EXPECT_NEAR(span(band), span(whole) * 0.25, span(whole) * 0.02);
    EXPECT_NEAR(whole.first.msecsTo(band.first), span(whole) * 0.25, span(whole) * 0.02);

    viewer().chart->ButtonRestablecerZoom->trigger();
    EXPECT_EQ(range(plot), whole);
}

// The pointer on a point shows its phase, value, record number and moment; away from the points,
// nothing.
TEST_F(RecordsCharts, APointShowsItsValueRecordAndMoment) {
    RecordsPlot& plot = openingCurrents();
    const QPoint first = place(plot, plot.phaseSeries(1)->at(0));
    const QPoint last = place(plot, plot.phaseSeries(1)->at(1));
    QTest::mouseMove(plot.viewport(), first + QPoint(2, -1));
    EXPECT_EQ(plot.toolTip(), QString("Fase S: %1 A\nRegistro 4\n29/02/2024 10:20:30").arg(QLocale().toString(10.5)));
    QTest::mouseMove(plot.viewport(), (first + last) / 2 + QPoint(0, 30));
    EXPECT_EQ(plot.toolTip(), QString());
    QTest::mouseMove(plot.viewport(), last + QPoint(-1, 0));
    EXPECT_TRUE(plot.toolTip().endsWith("Registro 1\n14/03/2024 08:15:02")) << plot.toolTip().toStdString();
}

// A right click as the platform gives it: the button, and the request for a pop-up menu (which
// the test platform does not send by itself).
void rightClick(QWidget* widget, QPoint at) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &request);
    QTest::mouseClick(widget, Qt::RightButton, {}, at);
}

// The right button zooms out, and opens no help menu on the plots, which the program's help
// context gives every other control.
TEST_F(RecordsCharts, TheRightButtonZoomsOutWithoutAMenu) {
    HelpContext help(program.help);
    qApp->installEventFilter(&help);
    int menus = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&menus] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++menus;
            popup->close();
        }
    });
    closer.start(20);

    RecordsPlot& plot = openingCurrents();
    const auto whole = range(plot);
    const auto span = [](const std::pair<QDateTime, QDateTime>& r) { return r.first.msecsTo(r.second); };
    plot.chart()->zoom(4);
    const auto zoomed = range(plot);
    ASSERT_LT(span(zoomed), span(whole) / 2);
    const QPoint middle = plot.mapFromScene(plot.chart()->plotArea().center());
    rightClick(plot.viewport(), middle);
    EXPECT_GT(span(range(plot)), span(zoomed) * 3 / 2);
    EXPECT_EQ(menus, 0);

    // Elsewhere in the viewer the menu stays.
    rightClick(viewer().chart->findChild<QWidget*>("ToolBarGraficos"), QPoint(5, 5));
    EXPECT_EQ(menus, 1);
    qApp->removeEventFilter(&help);
}

// After a rectangle zoom the value axis counts in round steps (1, 2 or 5 times a power of ten)
// from zero, not from wherever the rectangle began.
TEST_F(RecordsCharts, ValueTicksAreRoundAfterAZoom) {
    RecordsPlot& plot = openingCurrents();
    const QRectF area = plot.chart()->plotArea();
    plot.chart()->zoomIn(QRectF(area.left() + area.width() * 0.1, area.top() + area.height() * 0.137,
                                area.width() * 0.6, area.height() * 0.411));
    const QValueAxis& axis = *plot.valueAxis();
    ASSERT_NE(std::fmod(axis.min(), 1.0), 0.0) << "the zoom leaves an uneven range";
    EXPECT_EQ(axis.tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(axis.tickAnchor(), 0.0);
    const double power = std::pow(10.0, std::floor(std::log10(axis.tickInterval())));
    const double leading = std::round(axis.tickInterval() / power);
    EXPECT_TRUE(leading == 1 || leading == 2 || leading == 5) << axis.tickInterval();
    EXPECT_NEAR(axis.tickInterval() / power, leading, 1e-9);
    const double ticks = (axis.max() - axis.min()) / axis.tickInterval();
    EXPECT_GE(ticks, 2);
    EXPECT_LE(ticks, 10);
}

// Many records at one moment: the pointer on any of them shows that one, not only the first
// of its moment.
TEST(RecordsChartsCrowded, EveryPointOfACrowdedMomentShowsItsTooltip) {
    ProgramFixture program;
    QFile file(program.path("juntos.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Informacion Sistema]\r\nFecha=14/03/2024\r\nHora=09:30:00\r\nNro Serie=004711\r\n\r\n"
               "Nro,Fecha,Hora,Descripcion,Tipo,Ir,Is,It,Tr,Ts,Tt,Tc,CR,\r\n"
               "1,14/03/2024,08:00:00,A,0,10,10,10,30,30,30,40,0,\r\n");
    for (int n = 2; n <= 40; ++n)
        file.write(QByteArray::number(n) + ",14/03/2024,08:00:0" + QByteArray::number(n % 2) + ",A,0," +
                   QByteArray::number(10 + n * 10) + ",10,10,30,30,30,40,0,\r\n");
    file.write("1,15/03/2024,08:00:00,A,0,10,10,10,30,30,30,40,0,\r\n\r\n");
    file.close();
    program.files.answers.push_back(FileChoice{file.fileName(), 1});
    TFormViewRegistros& viewer = *program.windows->dialogs().viewRegistros;
    viewer.Abrir1->trigger();
    viewer.resize(1200, 800);
    viewer.show();
    viewer.tabs->setCurrentWidget(viewer.chart);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    RecordsPlot& plot = *viewer.chart->plot(0);
    const QPointF value(static_cast<double>(at("14/03/2024 08:00:01").toMSecsSinceEpoch()), 280);
    const QPoint where = plot.mapFromScene(plot.chart()->mapToScene(plot.chart()->mapToPosition(value)));
    QTest::mouseMove(plot.viewport(), where);
    EXPECT_TRUE(plot.toolTip().startsWith(QString("Fase R: 280 A\nRegistro 27"))) << plot.toolTip().toStdString();
}

TEST_F(RecordsCharts, ExportToPngAndPdf) {
    const QString png = program.path("graficos.png");
    program.files.answers.push_back(FileChoice{png, 1});
    viewer().chart->ButtonExportarPng->trigger();
    const QImage image(png);
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
    EXPECT_EQ(program.files.requests.back().filters, QStringList{"Imagen PNG(*.png)"});

    const QString pdf = program.path("graficos.pdf");
    program.files.answers.push_back(FileChoice{pdf, 1});
    viewer().chart->ButtonExportarPdf->trigger();
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_TRUE(program.messages.shown.empty());

    // A folder that cannot exist: the user is told, for either format.
    QFile blocker(program.path("archivo"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    program.files.answers = {FileChoice{program.path("archivo/graficos.png"), 1},
                             FileChoice{program.path("archivo/graficos.pdf"), 1}};
    viewer().chart->ButtonExportarPng->trigger();
    viewer().chart->ButtonExportarPdf->trigger();
    ASSERT_EQ(program.messages.shown.size(), 2u);
    EXPECT_NE(program.messages.shown[0].text.find("archivo/graficos.png"), std::string::npos);
    EXPECT_NE(program.messages.shown[1].text.find("No se pudo escribir el archivo PDF"), std::string::npos);
}

} // namespace
} // namespace dorva::ui::test
