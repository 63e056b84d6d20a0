// The chart in a Qt layout: the size a layout gives it, and the smallest one
// it shrinks to, at which a chart still reads.

#include "chartfixture.h"
#include "pixelcount.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The chart above a button in a vertical layout, on a panel inside a window
// that is shown: adjustSize() gives the panel its layout's size, where a
// window's own adjustSize() would keep it within two thirds of the screen.
struct ChartAboveButton
{
    QWidget window;
    QWidget *panel = new QWidget(&window);
    Graphlet *chart = new Graphlet;

    ChartAboveButton()
    {
        auto *layout = new QVBoxLayout(panel);
        layout->addWidget(chart);
        layout->addWidget(new QPushButton(QStringLiteral("Redraw")));
    }
};

TEST(SizeHint, AboveAButtonTheChartTakesTheSizeItIsShownAtInTheExampleWindow)
{
    ChartAboveButton shown;
    shown.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    shown.panel->adjustSize();
    EXPECT_EQ(shown.chart->size(), QSize(728, 315));
}

TEST(SizeHint, ASqueezedWindowKeepsTheChartAtItsMinimum)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *chart = new Graphlet;
    layout->addWidget(chart);
    layout->addWidget(new QPushButton(QStringLiteral("Redraw")));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    window.resize(1, 1);
    const QSize minimum(240, 160);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chart->size() == minimum; }))
        << chart->width() << " x " << chart->height();
}

// At its minimum size a chart with a title, the legend at the side and value
// labels still shows every value position in the plot, in the colour the
// legend names: more pixels of it than the legend's square alone has.
TEST(SizeHint, AtItsMinimumEveryChartTypeShowsEveryValuePosition)
{
    for (const int type : kPlotTypes) {
        SCOPED_TRACE(type);
        auto chart = makeOpenChart();
        chart->resize(chart->minimumSizeHint());
        chart->addSeries(QStringLiteral("North"), QStringLiteral("30,50,70,20"));
        chart->addSeries(QStringLiteral("South\rregion"), QStringLiteral("40,20,60,35"));
        chart->addSeries(QStringLiteral("East"), QStringLiteral("25,45,30,50"));
        chart->addLegend(QStringLiteral("Q1,Q2,Q3,Q4"));
        chart->title = QStringLiteral("Sales by quarter");
        chart->chartType = type;
        chart->redraw();
        const QImage shown = shownImage(*chart);
        for (int position = 1; position <= 4; ++position)
            EXPECT_GT(pixelCount(shown, chart->getPaletteColor(position).rgb()), 40) << "value position " << position;
    }
}

} // namespace
