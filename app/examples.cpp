// The chart actions and the examples that the buttons of the first tab run.

#include "window1.h"

#include "graphlet.h"
#include "platform.h"

#include <QDate>
#include <QPointer>
#include <QSlider>

namespace {

const QColor green(0, 128, 0);

// One series of a fixed example. The values stay a comma-separated text, such as "0.1,-0.2,0.7",
// which is passed to addSeries() as it is.
struct FixedSeries
{
    const char *caption;
    const char *values;
};

// There is no July.
const FixedSeries salesByMonth[] = {
    {"January", "1,2,3"}, {"February", "4,5,6"}, {"March", "7,8,9"},     {"April", "0,9,8"},
    {"May", "7,6,5"},     {"June", "4,3,2"},     {"August", "1,0,1"},    {"September", "2,3,4"},
    {"October", "5,6,7"}, {"November", "8,9,0"}, {"December", "9,8,7"},
};

const FixedSeries guitarists[] = {
    {"Zorvath", "0.1,-0.2,0.7"}, {"Velt", "0.4,-0.5,0.6"},       {"Kromm", "0.3,0.8,-0.2"},
    {"Pellacund", "0.7,0.3,0.8"}, {"Quenlow", "-0.7,0.2,0.5"},
};

// N is deduced from the array, so tables of 11 and 5 rows both work without a count. Rows are
// added in table order.
template <std::size_t N>
void addFixedSeries(Graphlet *chart, const FixedSeries (&rows)[N])
{
    for (const FixedSeries &row : rows)
        chart->addSeries(QString::fromUtf8(row.caption), QString::fromUtf8(row.values));
}

// The start of the two fixed bar examples and of the large-value one.
void startBarExample(Graphlet *chart)
{
    // Reset and clearing come first so that they can't undo the type and palette set below.
    // Callers add their data and title afterwards and call redraw() themselves.
    chart->resetChart();
    chart->clearValues();
    chart->chartType = ChartType::bar;
    chart->nPalette = 6;
}

} // namespace

// The chart's outputs and the message boxes run event loops of their own, in
// which this window may be closed and deleted: each action checks that it
// still exists before it goes on, and ends with its message.

void Window1::ChartCopy()
{
    const QPointer<Window1> alive(this);
    GR()->copyChart();
    if (!alive)
        return;
    platform::showMessage(this, QStringLiteral("Your chart should be in the Clipboard now.  Try pasting it into "
                                               "another document."));
}

void Window1::ChartPrint()
{
    GR()->printChart();
}

void Window1::ChartSave()
{
    const QPointer<Window1> alive(this);
    const QString fileName =
        QStringLiteral("Graphlet_") + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".png");
    QString savedName;
    // A failed save has shown its own message already.
    if (!GR()->saveChart(fileName, &savedName) || !alive)
        return;
    platform::showMessage(this,
                          QStringLiteral("Your chart should now be saved in the DOCUMENTS folder: ") + savedName);
}

void Window1::ExampleBar1()
{
    nValueMax = 100;
    nValueMin = -100;
    GenRandomData();
    GR()->legendShow = true;
    GR()->chartType = ChartType::bar;
    GR()->redraw();
    showChartValues();
}

void Window1::ExampleBar2()
{
    Graphlet *chart = GR();
    startBarExample(chart);
    addFixedSeries(chart, salesByMonth);
    chart->title = QStringLiteral("Sales by Month");
    chart->titleColor = green;
    chart->redraw();
    showChartValues();
}

void Window1::ExampleBar3()
{
    Graphlet *chart = GR();
    startBarExample(chart);
    addFixedSeries(chart, guitarists);
    chart->addLegend(QStringLiteral("Made,Up,Data"));
    chart->title = QStringLiteral("Best Hard Rock Guitarists");
    chart->titleColor = green;
    chart->redraw();
    chart->legendShow = true;
    chart->chartType = ChartType::bar;
    chart->redraw();
    showChartValues();
}

void Window1::ExampleBar4()
{
    startBarExample(GR());
    nValueMax = 1000000;
    nValueMin = -100000;
    GenRandomData();
    GR()->legendShow = true;
    GR()->redraw();
    showChartValues();
}

void Window1::ExampleLegendOnly()
{
    Graphlet *chart = GR();
    chart->clearValues();
    chart->clearChart();
    chart->legendLocation = 2;
    chart->addLegend(QStringLiteral("Apples,Bananas,Carrots,Donuts"));
    chart->autoScaleLegend = true;
    chart->calcLegendScale();
    chart->drawLegend();
    showChartValues();
}

void Window1::ExampleLine1()
{
    GenRandomData();
    GR()->chartType = ChartType::line;
    GR()->redraw();
    showChartValues();
}

void Window1::ExamplePie1()
{
    GenRandomData2();
    GR()->chartType = ChartType::pie;
    GR()->shadowSize = sldShadow()->value();
    GR()->redraw();
    showChartValues();
}

void Window1::ExampleStackedBar()
{
    GenRandomData();
    GR()->chartType = ChartType::stackedBar;
    GR()->shadowSize = sldShadow()->value();
    GR()->redraw();
    showChartValues();
}
