// The drawing routine: its order of steps, the dispatch on the chart type,
// the no-data exits, the background, margin outline, title and frame, and the
// centred multi-line text.

#include "chartfixture.h"
#include "paintergraphics.h"
#include "recordinggraphics.h"

#include <QCoreApplication>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A chart whose steps and renderers report that they ran, so the order of a
// draw shows without depending on what the renderers draw. Each renderer
// records one value label and notes the text size it was handed.
class StepChart : public TestChart
{
public:
    using TestChart::drawLegend;

    // Names in call order. The overrides add to it, and makeStepChart empties it once the chart is
    // open, so a test sees only what its own draw did.
    QStringList steps;
    // Stays at -1 until a renderer runs, so a real text size here also proves that one was
    // dispatched.
    int textSizeAtRenderer = -1;

    // Each overridden step notes its name before it hands on to the base, so a step that calls
    // another would stand ahead of it in the list. The base still does its real work, which the
    // tests of the recorded calls rely on.
    void LoadPalette() override
    {
        steps << QStringLiteral("LoadPalette");
        TestChart::LoadPalette();
    }
    void calcLegendScale() override
    {
        steps << QStringLiteral("calcLegendScale");
        TestChart::calcLegendScale();
    }
    // Unlike the other steps, the four renderers do not call the base. Nothing they would draw can
    // then mix with the calls a test looks at.
    void barChart(Graphics &g) override { render(QStringLiteral("barChart"), g); }
    void pieChart(Graphics &g) override { render(QStringLiteral("pieChart"), g); }
    void lineChart(Graphics &g) override { render(QStringLiteral("lineChart"), g); }
    void stackedBarChart(Graphics &g) override { render(QStringLiteral("stackedBarChart"), g); }
    void drawMargins(Graphics &g) override
    {
        steps << QStringLiteral("drawMargins");
        TestChart::drawMargins(g);
    }
    void drawTitle(Graphics &g) override
    {
        steps << QStringLiteral("drawTitle");
        TestChart::drawTitle(g);
    }
    // Overriding one overload hides the others of the same name in C++; the using-declaration at
    // the top of the class keeps them callable on a StepChart.
    void drawLegend(Graphics &g) override
    {
        steps << QStringLiteral("drawLegend");
        TestChart::drawLegend(g);
    }

private:
    // Stands in for a whole renderer. The size is read from the surface and not from the chart, so
    // it shows what the draw had set by the time of the dispatch. The label's 7.5 is a value the
    // tests can tell from one left behind earlier.
    void render(const QString &name, Graphics &g)
    {
        steps << name;
        textSizeAtRenderer = g.TextSize();
        addValueLabel(7.5, 11, 22);
    }
};

// The order matters: the palette is set after open(), so it is the one in force when the test
// draws, and the list is cleared last, so that nothing from the set-up counts as a step.
std::unique_ptr<StepChart> makeStepChart(int width, int height)
{
    auto chart = std::make_unique<StepChart>();
    chart->setObjectName(QStringLiteral("GR"));
    chart->resize(width, height);
    chart->open();
    // A usable palette, so that only a test that takes it away sees a load.
    chart->Palette = std::make_shared<const PaletteTable>(PaletteTable{QColor(1, 2, 3)});
    chart->steps.clear();
    return chart;
}

// Replaces all series. An empty list leaves the chart without any series, while an empty string
// adds a series that holds no values; the draw tells these two apart. Every series gets the same
// name, so tests must go by position.
void setSeries(Graphlet &chart, const QStringList &texts)
{
    chart.clearValues();
    for (const QString &text : texts)
        chart.addSeries(QStringLiteral("S"), text);
}

// One expected line of text, with the x and y that DrawString should receive for it.
struct Text
{
    QString text;
    int x;
    int y;
};

} // namespace

// Compares the whole list of steps for known and unknown chart types. An unknown type (0, 7 or -1)
// only skips the renderer: margins, title and legend still follow. calcLegendScale is expected
// even when the legend is off, and LoadPalette never, because the helper supplies a usable
// palette.
TEST(DrawPipeline, RunsTheStepsInOrderAndDispatchesOnTheChartType)
{
    struct Case
    {
        int chartType;
        bool legendShow;
        QString renderer; // empty: no renderer runs
    };
    const std::vector<Case> cases = {
        {ChartType::bar, true, QStringLiteral("barChart")},
        {ChartType::pie, true, QStringLiteral("pieChart")},
        {ChartType::line, false, QStringLiteral("lineChart")},
        {ChartType::stackedBar, true, QStringLiteral("stackedBarChart")},
        {0, true, QString()},
        {7, false, QString()},
        {-1, true, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chartType);
        auto chart = makeStepChart(200, 100);
        setSeries(*chart, {QStringLiteral("1,2,3")});
        chart->addLegend(QStringLiteral("a,b,c"));
        chart->chartType = c.chartType;
        chart->legendShow = c.legendShow;
        // Differs from the 12 that the draw uses by default, so the size seen by the renderer must
        // come from this field.
        chart->labelTextSize = 13;
        chart->bgcolor = QColor(10, 20, 30);
        // The draw has to empty the list itself, before the renderer adds to it. Where no renderer
        // runs the list must end up empty, so the clearing cannot be left to the renderers.
        chart->valueLabels.append(ValueLabel{99, 1, 1}); // left over from an earlier draw

        // Larger than the 200 x 100 chart on purpose: the background fill is then seen to take the
        // control's size and the closing frame the surface's.
        RecordingGraphics g(300, 150);
        chart->drawToGraphics(g);

        QStringList expected = {QStringLiteral("calcLegendScale")};
        if (!c.renderer.isEmpty())
            expected << c.renderer;
        expected << QStringLiteral("drawMargins") << QStringLiteral("drawTitle");
        if (c.legendShow)
            expected << QStringLiteral("drawLegend");
        EXPECT_EQ(chart->steps, expected);

        // The list holds exactly what this draw's renderer recorded.
        if (c.renderer.isEmpty()) {
            EXPECT_TRUE(chart->valueLabels.isEmpty());
        } else {
            // An assertion and not an expectation, because at(0) below needs an element to be
            // there.
            ASSERT_EQ(chart->valueLabels.size(), 1);
            EXPECT_EQ(chart->valueLabels.at(0).Value, 7.5);
            EXPECT_EQ(chart->textSizeAtRenderer, 13);
        }

        // Guards first() and last(), and makes sure that the fill and the frame are two separate
        // calls.
        ASSERT_GE(g.calls().size(), 2);
        const RecordedCall &first = g.calls().first();
        EXPECT_EQ(first.op, QStringLiteral("FillRect"));
        EXPECT_EQ(first.args, (QList<int>{0, 0, 200, 100}));
        EXPECT_EQ(first.color, QColor(10, 20, 30));

        // The frame comes after everything else, so no other step can paint over it. Its pen is
        // set to black and 1 x 1 whatever colour and width the earlier steps left.
        const RecordedCall &last = g.calls().last();
        EXPECT_EQ(last.op, QStringLiteral("DrawRect"));
        EXPECT_EQ(last.args, (QList<int>{0, 0, 300, 150}));
        EXPECT_EQ(last.color, QColor(0, 0, 0));
        EXPECT_EQ(last.penWidth, 1);
        EXPECT_EQ(last.penHeight, 1);
    }
}

// Only the first series decides. Values in the second do not help an empty first one, and an empty
// second one does not stop the draw.
TEST(DrawPipeline, DrawsOnlyWhenTheFirstSeriesHoldsValues)
{
    struct Case
    {
        QStringList series;
        QString logLine; // empty: the chart is drawn
    };
    const std::vector<Case> cases = {
        {{}, QStringLiteral("GR :: No series found. Not drawing chart.")},
        {{QString(), QStringLiteral("4,5")}, QStringLiteral("GR :: No values found in the first series. Not drawing chart.")},
        {{QStringLiteral("4,5"), QString()}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.series.join(QLatin1Char('|')).toStdString());
        auto chart = makeStepChart(200, 100);
        setSeries(*chart, c.series);
        // A type without a renderer is enough here, since the check for data comes before the
        // dispatch.
        chart->chartType = 0;
        // Created after the set-up, just before the draw, because the lines are compared as a
        // whole further down.
        LogCapture log;
        RecordingGraphics g(200, 100);
        chart->drawToGraphics(g);

        // A chart that is drawn also logs about its title, so here the log is only searched for
        // the refusal. A refused draw must log its one line and nothing more.
        if (c.logLine.isEmpty()) {
            EXPECT_EQ(g.calls().last().args, (QList<int>{0, 0, 200, 100}));
            EXPECT_TRUE(log.lines().filter(QStringLiteral("Not drawing chart")).isEmpty());
        } else {
            EXPECT_TRUE(g.calls().isEmpty());
            // The exit comes before calcLegendScale, and without a single call on the surface, so
            // not even the background is filled.
            EXPECT_TRUE(chart->steps.isEmpty());
            EXPECT_EQ(log.lines(), QStringList{c.logLine});
        }
    }
}

// A null pointer and a table without colours both count as unusable. One colour is enough to keep
// the caller's palette.
TEST(DrawPipeline, LoadsAPaletteFirstWhenNoneIsUsable)
{
    struct Case
    {
        std::shared_ptr<const PaletteTable> palette;
        bool loads;
    };
    const std::vector<Case> cases = {
        {nullptr, true},
        {std::make_shared<const PaletteTable>(), true},
        {std::make_shared<const PaletteTable>(PaletteTable{QColor(9, 9, 9)}), false},
    };
    for (const Case &c : cases) {
        auto chart = makeStepChart(200, 100);
        chart->Palette = c.palette;
        setSeries(*chart, {}); // the palette comes before the check for data
        RecordingGraphics g(200, 100);
        chart->drawToGraphics(g);
        EXPECT_EQ(chart->steps.contains(QStringLiteral("LoadPalette")), c.loads);
    }
}

// drawTitle does not set a colour of its own, so it writes in whatever the surface holds. After
// the fill that is the background colour; the margin outline, when shown, changes it to
// titleColor. With a chart type of 0 no renderer comes between to set another.
TEST(DrawPipeline, WithoutARendererTheTitleTakesTheColourLeftBeforeIt)
{
    struct Case
    {
        bool showMargins;
        QColor titleInk;
    };
    const QColor background(200, 0, 0);
    const QColor ink(0, 0, 150);
    const std::vector<Case> cases = {{false, background}, {true, ink}};
    for (const Case &c : cases) {
        auto chart = makeStepChart(200, 100);
        setSeries(*chart, {QStringLiteral("1")});
        chart->chartType = 0;
        chart->legendShow = false;
        chart->title = QStringLiteral("T");
        chart->bgcolor = background;
        chart->titleColor = ink;
        chart->showMargins = c.showMargins;
        LogCapture log;
        RecordingGraphics g(200, 100);
        chart->drawToGraphics(g);

        const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
        // Holds because the title is a single line and both the renderer and the legend, which
        // could add text, are out of play.
        ASSERT_EQ(strings.size(), 1);
        EXPECT_EQ(strings.at(0).color, c.titleInk);
        EXPECT_EQ(log.count(QStringLiteral("GR :: ShowMargins is set to FALSE so not drawing margins.")),
                  c.showMargins ? 0 : 1);
        // The size logged is the label size the draw set before the renderer.
        EXPECT_EQ(log.count(QStringLiteral("GR :: titleFont: RecordingSans; titleFontSize: 12")), 1);
    }
}

// Location 2 takes the legend's 40 pixels off the left and location 1 off the right; 3, 4 and a
// hidden legend take nothing. With margins 5, 7, 25 and 2 and the legend at 2, x is 40 + 5 = 45,
// the width 200 - 40 - 5 - 7 = 148 and the height 100 - 25 - 2 = 73.
TEST(DrawMargins, OutlinesThePlotLessTheLegendColumn)
{
    struct Case
    {
        bool legendShow;
        int legendLocation;
        int marginLeft, marginRight, marginTop, marginBottom;
        // Sums must be formed in a wider type and cut to the int range only at the end. In the
        // extreme case the width, 160 less twice INT_MAX, ends at INT_MIN instead of wrapping to
        // 162, and the height, 100 - INT_MIN - INT_MAX, is exactly 101. Cutting after each
        // subtraction would give 0 for that height.
        QList<int> rect;
    };
    const std::vector<Case> cases = {
        {true, 2, 0, 0, 0, 0, {40, 0, 160, 100}},
        {false, 2, 0, 0, 0, 0, {0, 0, 200, 100}},
        {true, 1, 0, 0, 0, 0, {0, 0, 160, 100}},
        {true, 3, 0, 0, 0, 0, {0, 0, 200, 100}},
        {true, 4, 0, 0, 0, 0, {0, 0, 200, 100}},
        {true, 2, 5, 7, 25, 2, {45, 25, 148, 73}},
        {true, 1, INT_MAX, INT_MAX, INT_MIN, INT_MAX, {INT_MAX, INT_MIN, INT_MIN, 101}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.legendShow << " at " << c.legendLocation << ", left margin "
                                        << c.marginLeft);
        auto chart = makeOpenChart(200, 100);
        chart->showMargins = true;
        chart->legendShow = c.legendShow;
        chart->legendLocation = c.legendLocation;
        chart->legendWidth = 40;
        chart->marginLeft = c.marginLeft;
        chart->marginRight = c.marginRight;
        chart->marginTop = c.marginTop;
        chart->marginBottom = c.marginBottom;
        chart->titleColor = QColor(1, 2, 3);
        // Not the 1 of the outer frame, so the outline is seen to take its pen from the chart.
        chart->chartLineWidth = 3;
        // The control's size counts, not the surface's.
        RecordingGraphics g(500, 400);
        chart->drawMargins(g);

        const QList<RecordedCall> rects = g.calls(QStringLiteral("DrawRect"));
        ASSERT_EQ(rects.size(), 1);
        EXPECT_EQ(rects.at(0).args, c.rect);
        EXPECT_EQ(rects.at(0).color, QColor(1, 2, 3));
        EXPECT_EQ(rects.at(0).penWidth, 3);
        EXPECT_EQ(rects.at(0).penHeight, 3);
    }
}

TEST(DrawPipeline, APageLargerThanTheControlIsFilledControlSizedButFramedWhole)
{
    auto chart = makeOpenChart(200, 100);
    setSeries(*chart, {QStringLiteral("1,2")});
    chart->chartType = 0;
    chart->legendShow = false;
    chart->showMargins = true;
    // Without margins or legend the outline covers the control exactly, so it can be compared with
    // the fill directly.
    chart->marginLeft = chart->marginRight = chart->marginTop = chart->marginBottom = 0;
    RecordingGraphics page(800, 600);
    chart->drawToGraphics(page);

    const QList<RecordedCall> rects = page.calls(QStringLiteral("DrawRect"));
    // The margin outline comes first and the frame last; the checks below go by that order.
    ASSERT_EQ(rects.size(), 2);
    EXPECT_EQ(page.calls(QStringLiteral("FillRect")).at(0).args, (QList<int>{0, 0, 200, 100}));
    EXPECT_EQ(rects.at(0).args, (QList<int>{0, 0, 200, 100}));
    EXPECT_EQ(rects.at(1).args, (QList<int>{0, 0, 800, 600}));
}

// Each line starts at the centre less half its own width, and the first lies at the text height
// plus 2. On 728 pixels the centre is 364: "Sales" is 5 x 8 = 40 wide and starts at 344, with y at
// 22. "East region" is 88 wide and starts at 320, one text height lower at 42. An empty line still
// gets its own call and takes up a line's height.
TEST(DrawTitle, CentresEachCarriageReturnLineOnTheMiddleOfTheSurface)
{
    struct Case
    {
        QString title;
        int surfaceWidth;
        int titleTextSize;
        std::vector<Text> lines;
    };
    // Recorder metrics: TextHeight 20 and 8 pixels a character at size 16.
    const std::vector<Case> cases = {
        {QStringLiteral("Sales"), 728, 16, {{QStringLiteral("Sales"), 344, 22}}},
        {QStringLiteral("Sales\rEast region"), 728, 16,
         {{QStringLiteral("Sales"), 344, 22}, {QStringLiteral("East region"), 320, 42}}},
        {QStringLiteral("A\r\rB"), 728, 16, {{QStringLiteral("A"), 360, 22}, {QString(), 364, 42}, {QStringLiteral("B"), 360, 62}}},
        // A line feed does not break the line; it is one of its characters.
        {QStringLiteral("A\nBC"), 728, 16, {{QStringLiteral("A\nBC"), 348, 22}}},
        // An odd width: the centre is cut to 50; 15 + 2 at size 12.
        {QStringLiteral("ab"), 101, 12, {{QStringLiteral("ab"), 44, 17}}},
        {QString(), 728, 16, {}},
        // A line wider than the surface starts at its left edge and wraps
        // there; the lines around it stay centred.
        {QString(100, QLatin1Char('w')), 728, 16, {{QString(100, QLatin1Char('w')), 0, 22}}},
        {QStringLiteral("Sales\r") + QString(100, QLatin1Char('w')) + QStringLiteral("\rEast"), 728, 16,
         {{QStringLiteral("Sales"), 344, 22},
          {QString(100, QLatin1Char('w')), 0, 42},
          {QStringLiteral("East"), 348, 62}}},
        // One pixel wider than the surface: no longer centred at -1.
        {QString(13, QLatin1Char('w')), 103, 16, {{QString(13, QLatin1Char('w')), 0, 22}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        auto chart = makeOpenChart(200, 100);
        chart->title = c.title;
        chart->titleTextSize = c.titleTextSize;
        LogCapture log;
        RecordingGraphics g(c.surfaceWidth, 300);
        // Differs from every title size in the cases. The log line is expected to show this 9, so
        // it must be written before drawTitle switches to titleTextSize, while the strings must
        // carry the new size.
        g.TextSize(9);
        chart->drawTitle(g);

        // Expected once per call, however many lines the title has, and for an empty title too.
        EXPECT_EQ(log.lines(), QStringList{QStringLiteral("GR :: titleFont: RecordingSans; titleFontSize: 9")});
        const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
        ASSERT_EQ(strings.size(), qsizetype(c.lines.size()));
        for (qsizetype i = 0; i < strings.size(); ++i) {
            const Text &want = c.lines.at(std::size_t(i));
            EXPECT_EQ(strings.at(i).text, want.text);
            // The third argument is the surface's full width for every line, centred or not.
            EXPECT_EQ(strings.at(i).args, (QList<int>{want.x, want.y, c.surfaceWidth, 0}));
            EXPECT_EQ(strings.at(i).textSize, c.titleTextSize);
        }
    }
}

// The recorder starts at size 12, where a line is 15 high. The second line lies at INT_MAX - 20 +
// 15 = INT_MAX - 5; a third would pass the int range and is held at INT_MAX.
TEST(DrawCenteredString, StepsLinesByTheTextHeightWithoutOverflowing)
{
    auto chart = makeOpenChart(200, 100);
    RecordingGraphics g(100, 100);
    chart->drawCenteredString(QStringLiteral("ab\rcd\ref"), 0, INT_MAX - 20, g);

    const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
    ASSERT_EQ(strings.size(), 3);
    EXPECT_EQ(strings.at(0).args.at(1), INT_MAX - 20);
    EXPECT_EQ(strings.at(1).args.at(1), INT_MAX - 5);
    EXPECT_EQ(strings.at(2).args.at(1), INT_MAX);
    // Two characters are 12 wide, so centring on 0 gives -6. A line narrower than the surface
    // keeps a negative start.
    EXPECT_EQ(strings.at(0).args.at(0), -6);
}

// Captions, totals and labels go through the same rule as the title: only a
// line wider than the surface leaves its centre for the left edge.
TEST(DrawCenteredString, OnlyALineWiderThanTheSurfaceStartsAtItsLeftEdge)
{
    struct Case
    {
        int x;
        QString text;
        // Expected x of each line. Twenty characters are 120 wide, over the 100 available, so they
        // start at 0 whatever x was asked for. Ten are 60 wide and stay centred even when they run
        // off an edge: 95 - 30 = 65 and 10 - 30 = -20. Each line is judged alone, so "ab" keeps 30
        // - 6 = 24 above a wide one.
        QList<int> lefts;
    };
    // 6 pixels a character at size 12 on a surface 100 pixels wide.
    const QString wide(20, QLatin1Char('m'));
    const std::vector<Case> cases = {
        {90, wide, {0}},
        {-50, wide, {0}},
        {95, QStringLiteral("abcdefghij"), {65}},
        {10, QStringLiteral("abcdefghij"), {-20}},
        {30, QStringLiteral("ab\r") + wide, {24, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.toStdString() << " at " << c.x);
        auto chart = makeOpenChart(200, 100);
        RecordingGraphics g(100, 100);
        chart->drawCenteredString(c.text, c.x, 50, g);

        const QList<RecordedCall> strings = g.calls(QStringLiteral("DrawString"));
        ASSERT_EQ(strings.size(), c.lefts.size());
        for (qsizetype i = 0; i < strings.size(); ++i) {
            EXPECT_EQ(strings.at(i).args.at(0), c.lefts.at(i));
            EXPECT_EQ(strings.at(i).args.at(2), 100);
        }
    }
}

// The title on a real image: its first line starts at x 0, so the
// first word shows exactly as it does drawn alone at the left edge.
TEST(DrawTitle, AWideTitlesFirstWordShowsOnARealImage)
{
    auto chart = makeOpenChart(400, 100);
    chart->title = QStringLiteral("Quarterly sales of every branch office in the northern and southern regions");
    chart->titleTextSize = 16;
    // Both pictures start from the same white page, size and ink, so they can differ only in what
    // paint draws.
    const auto draw = [&](const std::function<void(PainterGraphics &)> &paint) {
        QImage image(400, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        PainterGraphics g(&image);
        g.ForeColor(QColor(0, 0, 160));
        paint(g);
        return image;
    };

    // Filled while the title is drawn, because the font's metrics are known only on a live
    // surface. The titled picture must therefore be made before the one with the single word,
    // which needs the baseline.
    int baseline = 0;
    int wordWidth = 0;
    int lineHeight = 0;
    const QImage titled = draw([&](PainterGraphics &g) {
        chart->drawTitle(g);
        // Read after drawTitle and so at the size it leaves set. The sum repeats its rule for the
        // first line: text height plus 2.
        baseline = g.TextHeight() + 2;
        lineHeight = g.TextHeight();
        wordWidth = int(g.StringWidth(QStringLiteral("Quarterly")));
        // The test means something only if the title really is too wide in the font in use. A
        // failure here leaves just this lambda; the checks below still run.
        ASSERT_GT(g.StringWidth(chart->title), 400);
    });
    const QImage word = draw([&](PainterGraphics &g) {
        g.TextSize(16);
        g.DrawString(QStringLiteral("Quarterly"), 0, baseline, 400, false);
    });

    // Runs from one line height above the baseline down to the baseline's own row, which is why
    // one is added to the height. With a height of 20 that is rows 2 to 22.
    const QRect firstWord(0, baseline - lineHeight, wordWidth, lineHeight + 1);
    EXPECT_EQ(titled.copy(firstWord), word.copy(firstWord));
    // The wrapped rest of the line shows on the line below.
    bool below = false;
    // Looks along one row, half a line height below the first baseline, and stops at the first
    // pixel that is not white.
    for (int x = 0; x < 400 && !below; ++x)
        below = titled.pixelColor(x, baseline + lineHeight / 2) != QColor(Qt::white);
    EXPECT_TRUE(below);
}

// With no series a redraw that gets as far as drawing logs exactly one line, so the log shows
// whether it ran without looking at pixels.
TEST(OwnSurface, RedrawDrawsOnlyWhileTheControlIsVisible)
{
    auto chart = makeOpenChart(200, 100);
    chart->show();
    setSeries(*chart, {});

    chart->hide();
    {
        LogCapture log;
        chart->redraw();
        EXPECT_TRUE(log.lines().isEmpty());
    }
    chart->show();
    {
        LogCapture log;
        chart->redraw();
        EXPECT_EQ(log.lines(), QStringList{QStringLiteral("GR :: No series found. Not drawing chart.")});
    }
}

TEST(OwnSurface, RedrawAndClearChartPaintTheControl)
{
    auto chart = makeOpenChart(60, 40);
    chart->show();
    setSeries(*chart, {QStringLiteral("1")});
    chart->chartType = 0;
    chart->legendShow = false;
    // Keeps text away from the middle of this small control, where the background colour is
    // sampled.
    chart->title.clear();
    chart->bgcolor = QColor(0, 200, 0);
    chart->redraw();

    QImage shown = shownImage(*chart);
    // Opposite corners of the 60 x 40 control: both are black only if the frame covers it exactly.
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(shown.pixelColor(59, 39), QColor(0, 0, 0));
    EXPECT_EQ(shown.pixelColor(30, 20), QColor(0, 200, 0));

    // The background fill alone paints over the frame.
    chart->bgcolor = QColor(0, 0, 200);
    chart->clearChart();
    shown = shownImage(*chart);
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 0, 200));
    EXPECT_EQ(shown.pixelColor(30, 20), QColor(0, 0, 200));
}

// The three calls together leave one line. redraw has a series with values here, yet it logs
// neither the problem again nor the lines about margins or title that a draw produces.
TEST(OwnSurface, AControlWithoutPixelsLogsTheFillProblemAndDrawsNothing)
{
    auto chart = makeOpenChart(0, 0);
    chart->show();
    setSeries(*chart, {QStringLiteral("1,2")});
    LogCapture log;
    chart->clearChart();
    chart->redraw();
    chart->drawLegend();
    const QStringList lines = log.lines();
    ASSERT_EQ(lines.size(), 1);
    // Only the start is compared, so the details that follow it may differ.
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("GR :: Problem in clearChart method. ")));
}

// The counterpart to the hidden chart above: hide() stops a redraw, but merely not having been
// shown yet does not.
TEST(OwnSurface, AChartInAWindowThatWasNeverShownStillDraws)
{
    QWidget window;
    // Owned by the window as its parent, which deletes it when the test ends, so it must not be
    // deleted here as well.
    auto *chart = new TestChart(&window);
    chart->setObjectName(QStringLiteral("GR"));
    chart->resize(80, 50);
    chart->open();
    setSeries(*chart, {QStringLiteral("1")});
    chart->chartType = 0;
    chart->bgcolor = QColor(0, 200, 0);
    chart->redraw();

    const QImage shown = shownImage(*chart);
    EXPECT_EQ(shown.size(), QSize(80, 50));
    EXPECT_EQ(shown.pixelColor(40, 25), QColor(0, 200, 0));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 0, 0));
}

namespace {

// A chart with a green background and no legend, whose frame shows where the
// last draw took the control's edges to be.
std::unique_ptr<TestChart> makeFramedChart(int width, int height)
{
    auto chart = makeOpenChart(width, height);
    setSeries(*chart, {QStringLiteral("10,20,30"), QStringLiteral("5,-5,15")});
    chart->chartType = ChartType::bar;
    chart->legendShow = false;
    chart->title = QStringLiteral("Sales");
    // Stands out clearly from the black frame, so one pixel is enough to tell edge from
    // background.
    chart->bgcolor = QColor(0, 200, 0);
    return chart;
}

// For controls that are already shown. Running the event loop lets pending resize and paint events
// finish before the caller looks at the picture.
void resizeShown(QWidget &widget, int width, int height)
{
    widget.resize(width, height);
    QCoreApplication::processEvents();
}

} // namespace

// What was drawn last here is not a whole chart, so a resize must not draw it anew. The picture is
// cut to the smaller size on show, but the pixels outside it must survive until the control grows
// back.
TEST(OwnSurface, ShrinkingAndGrowingBackKeepsWhatWasDrawn)
{
    struct Case
    {
        const char *name;
        std::function<void(TestChart &)> draw;
    };
    const std::vector<Case> cases = {
        {"background", [](TestChart &c) { c.clearChart(); }},
        {"legend alone",
         [](TestChart &c) {
             // The legend needs its entries before its scale is worked out, and the scale before
             // it is drawn, the same order a full draw follows.
             c.addLegend(QStringLiteral("North,South,East"));
             c.clearChart();
             c.calcLegendScale();
             c.drawLegend();
         }},
        {"test pattern", [](TestChart &c) { c.TestPattern(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = makeFramedChart(300, 200);
        chart->show();
        // A whole chart comes first on purpose. The partial drawing that follows must end the
        // redrawing on resize, or the chart would reappear in place of it.
        chart->redraw();
        c.draw(*chart);
        // Taken before the first resize; both later pictures are measured against it.
        const QImage drawn = shownImage(*chart);

        resizeShown(*chart, 120, 80);
        EXPECT_EQ(shownImage(*chart), drawn.copy(0, 0, 120, 80)) << "the part that fits, as it was drawn";
        resizeShown(*chart, 300, 200);
        EXPECT_EQ(shownImage(*chart), drawn);
    }
}

// After a redraw the chart follows the control, smaller, larger and back to the starting size.
// Cutting or padding the old picture would leave the frame off the new edges.
TEST(OwnSurface, AWholeChartIsDrawnAgainAtEachNewSize)
{
    auto chart = makeFramedChart(300, 200);
    chart->show();
    chart->redraw();
    const QImage first = shownImage(*chart);

    for (const QSize size : {QSize(120, 80), QSize(400, 260), QSize(300, 200)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        resizeShown(*chart, size.width(), size.height());
        const QImage followed = shownImage(*chart);
        ASSERT_EQ(followed.size(), size);
        const int right = size.width() - 1;
        const int bottom = size.height() - 1;
        EXPECT_EQ(followed.pixelColor(right, size.height() / 2), QColor(0, 0, 0)) << "frame on the new right edge";
        EXPECT_EQ(followed.pixelColor(size.width() / 2, bottom), QColor(0, 0, 0)) << "frame on the new bottom edge";
        // Two pixels inside the right edge and near the top, clear of the centred title, so only
        // background belongs here.
        EXPECT_EQ(followed.pixelColor(right - 2, 8), QColor(0, 200, 0));
        // The plot is measured anew as well, not just the picture. With margins of 2 on both sides
        // and no legend, a width of 400 gives 396.
        EXPECT_EQ(chart->chartWidth, size.width() - chart->marginLeft - chart->marginRight);

        chart->redraw();
        EXPECT_EQ(shownImage(*chart), followed) << "as a redraw at that size draws it";
    }
    // The result depends only on the size, not on the sizes passed through on the way.
    EXPECT_EQ(shownImage(*chart), first);
}

// The same following for a chart inside a window. The control goes from 300 x 200 to 500 x 300
// while the window grows by the same amount, so it stays 10 pixels from each side.
TEST(OwnSurface, AChartInAResizedWindowFollowsItsEdges)
{
    QWidget window;
    window.resize(320, 220);
    auto *chart = new TestChart(&window);
    chart->setObjectName(QStringLiteral("GR"));
    chart->open();
    chart->setGeometry(10, 10, 300, 200);
    setSeries(*chart, {QStringLiteral("10,20,30")});
    chart->chartType = ChartType::bar;
    chart->legendShow = false;
    chart->bgcolor = QColor(0, 200, 0);
    window.show();
    chart->redraw();

    // What a layout that locks the chart to the window's edges does.
    window.resize(520, 320);
    chart->setGeometry(10, 10, 500, 300);
    // The picture is read only after the events of both resizes have run; no further redraw is
    // called for.
    QCoreApplication::processEvents();

    const QImage shown = shownImage(*chart);
    ASSERT_EQ(shown.size(), QSize(500, 300));
    // Last column and last row of the new size, 500 - 1 and 300 - 1, each sampled at the middle of
    // its edge.
    EXPECT_EQ(shown.pixelColor(499, 150), QColor(0, 0, 0));
    EXPECT_EQ(shown.pixelColor(250, 299), QColor(0, 0, 0));
    EXPECT_EQ(shown.pixelColor(497, 8), QColor(0, 200, 0));
    EXPECT_EQ(shown.pixelColor(250, 8), QColor(0, 200, 0));
}
