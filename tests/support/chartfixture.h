#pragma once

#include "graphlet.h"
#include "platform.h"

#include <QColor>
#include <QImage>
#include <QStringList>

#include <memory>
#include <ostream>
#include <utility>

// Lets GoogleTest print a QString that fails a comparison as its text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A Graphlet with the protected steps of a draw opened up for tests.
class TestChart : public Graphlet
{
public:
    using Graphlet::Graphlet;

    using Graphlet::addValueLabel;
    using Graphlet::barChartBar;
    using Graphlet::drawCenteredString;
    using Graphlet::drawLegend;
    using Graphlet::drawToGraphics;
    using Graphlet::drawValueLabels;
    using Graphlet::legendTextHeight;
    using Graphlet::MouseDown;
    using Graphlet::Palette;
};

// A chart named "GR" of the given size that has been opened, as the example
// window's chart is when it first draws.
std::unique_ptr<TestChart> makeOpenChart(int width = 728, int height = 315);

// An open chart of the given size with no data and nothing around the plot:
// no margins, legend, rules, value labels, captions or totals, so that a
// recorder sees a renderer's own shapes unless a test asks for more.
std::unique_ptr<TestChart> makeBareChart(int width, int height);

// The chart types that draw a plot.
inline constexpr int kPlotTypes[] = {ChartType::bar, ChartType::pie, ChartType::line, ChartType::stackedBar};

// Three series of four values with names, a name with a line break, a title
// and margins shown: every part of a chart has something to draw.
void loadSampleChart(TestChart &chart, int chartType);

// The item count times over, joined by the separator.
QString repeated(const QString &item, int count, QChar separator = QLatin1Char(','));

// Count values that run from -100 to 100 and start again, joined by commas.
QString counting(int count);

// An image of the given size in logical pixels at the device pixel ratio,
// filled with one colour.
QImage filledImage(const QSize &size, qreal ratio, QImage::Format format = QImage::Format_ARGB32_Premultiplied,
                   const QColor &fill = Qt::white);

// What the widget shows, one pixel per logical pixel whatever the screen's
// device pixel ratio: the first device pixel of each. Pixel tests read
// logical geometry from it, so they hold at any scale factor.
QImage shownImage(QWidget &widget);

// Collects the chart's debug-log lines from construction to destruction. The
// test main keeps every line of the chart's category out of the console.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const;
    bool contains(const QString &line) const { return lines().contains(line); }
    int count(const QString &line) const { return int(lines().count(line)); }
};

// Collects the texts of the message boxes shown from construction to
// destruction. The test main replaces the modal box for every test, so no
// test ever blocks on one.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList texts() const;
};

// Each replaces a platform seam for one scope and puts the previous one back,
// even when an assertion leaves the scope early.
class ScopedDrag
{
public:
    explicit ScopedDrag(platform::DragFunction function) : previous_(platform::setDrag(std::move(function))) {}
    ~ScopedDrag() { platform::setDrag(previous_); }
    ScopedDrag(const ScopedDrag &) = delete;
    ScopedDrag &operator=(const ScopedDrag &) = delete;

private:
    platform::DragFunction previous_;
};

class ScopedPrintDialog
{
public:
    explicit ScopedPrintDialog(platform::PrintDialogFunction function)
        : previous_(platform::setPrintDialog(std::move(function)))
    {
    }
    ~ScopedPrintDialog() { platform::setPrintDialog(previous_); }
    ScopedPrintDialog(const ScopedPrintDialog &) = delete;
    ScopedPrintDialog &operator=(const ScopedPrintDialog &) = delete;

private:
    platform::PrintDialogFunction previous_;
};
