// Times whole chart draws onto a 728 x 315 picture, at a device pixel ratio of
// 1 and of 2, and through the control's own redraw(), against baselines that
// draw the same primitives straight with QPainter at the same ratio.
//
// Qt's raster engine hands every blend of 96 or more rows to a thread pool and
// waits for it when it runs on the application's main thread, which costs a
// fraction of a millisecond each time; inside a pool thread it blends inline.
// Every case is therefore timed twice, on the main thread (what users get)
// and inside a pool thread, and the chart and its baseline always share one.
//
// Run: build/release/bench/graphlet_bench --benchmark_enable_random_interleaving=true
//      --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include "benchsession.h"
#include "graphlet.h"
#include "paintergraphics.h"
#include "recordinggraphics.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QStandardPaths>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <random>

namespace {

constexpr int kWidth = 728;
constexpr int kHeight = 315;

class BenchChart : public Graphlet
{
public:
    using Graphlet::drawToGraphics;
};

// What a draw lands on: a picture at a ratio of 1 (the outputs), one at 2 (a
// high-DPI screen), or the control's own surface through redraw().
enum class Target { picture, picture2x, ownSurface };

QString randomSeries(std::mt19937 &random, int count, int low, int high)
{
    std::uniform_int_distribution<int> value(low, high);
    QStringList fields;
    fields.reserve(count);
    for (int i = 0; i < count; ++i)
        fields.append(QString::number(value(random)));
    return fields.join(QLatin1Char(','));
}

// A chart as the example window has it after opening: 728 x 315, palette 5.
std::unique_ptr<BenchChart> makeChart(int chartType)
{
    auto chart = std::make_unique<BenchChart>();
    chart->setObjectName(QStringLiteral("GR"));
    chart->resize(kWidth, kHeight);
    chart->open();
    chart->nPalette = 5;
    chart->LoadPalette();
    chart->chartType = chartType;
    chart->legendShow = true;
    chart->labelValues = true;
    return chart;
}

// (a): 5 series of 5 values from -100 to 100, title, five legend names.
std::unique_ptr<BenchChart> salesChart(int chartType)
{
    auto chart = makeChart(chartType);
    std::mt19937 random(5);
    chart->clearValues();
    for (int i = 1; i <= 5; ++i)
        chart->addSeries(QStringLiteral("Series %1").arg(i), randomSeries(random, 5, -100, 100));
    chart->title = QStringLiteral("Sales");
    chart->addLegend(QStringLiteral("Alpha,Beta,Gamma,Delta,Epsilon"));
    return chart;
}

std::unique_ptr<BenchChart> gridChart(int chartType, int seriesCount, int valueCount, bool labels)
{
    auto chart = makeChart(chartType);
    std::mt19937 random(26);
    chart->clearValues();
    for (int i = 1; i <= seriesCount; ++i)
        chart->addSeries(QStringLiteral("S%1").arg(i), randomSeries(random, valueCount, -100, 100));
    chart->title = QStringLiteral("Sales");
    chart->labelValues = labels;
    return chart;
}

std::unique_ptr<BenchChart> pieChart(int sliceCount)
{
    auto chart = makeChart(ChartType::pie);
    std::mt19937 random(2);
    chart->clearValues();
    chart->addSeries(QStringLiteral("Pie"), randomSeries(random, sliceCount, 1, 100));
    chart->title = QStringLiteral("Sales");
    return chart;
}

QImage newPicture(qreal ratio = 1)
{
    QImage picture(QSize(kWidth, kHeight) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    return picture;
}

// The primitives of one draw, as the chart made them.
QList<RecordedCall> recordDraw(BenchChart &chart)
{
    RecordingGraphics recorder(kWidth, kHeight);
    chart.drawToGraphics(recorder);
    return recorder.calls();
}

// Draws recorded primitives straight with QPainter: the least any chart
// drawing them could cost.
void replay(QPainter &painter, const QList<RecordedCall> &calls)
{
    QFont font = QApplication::font();
    for (const RecordedCall &call : calls) {
        const QList<int> &a = call.args;
        if (call.op == QLatin1String("FillRect")) {
            painter.fillRect(QRect(a[0], a[1], a[2], a[3]), call.color);
        } else if (call.op == QLatin1String("DrawRect")) {
            painter.setPen(QPen(call.color, call.penWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(a[0], a[1], a[2] - 1, a[3] - 1);
        } else if (call.op == QLatin1String("DrawLine")) {
            painter.setPen(QPen(call.color, call.penWidth));
            painter.drawLine(a[0], a[1], a[2], a[3]);
        } else if (call.op == QLatin1String("DrawString")) {
            font.setPixelSize(qMax(1, call.textSize));
            painter.setFont(font);
            painter.setPen(call.color);
            painter.drawText(a[0], a[1], call.text);
        } else if (call.op == QLatin1String("FillOval")) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(call.color);
            painter.drawEllipse(a[0], a[1], a[2], a[3]);
        } else if (call.op == QLatin1String("FillPolygon")) {
            QPolygon polygon;
            for (int i = 1; i + 1 < a.size(); i += 2)
                polygon << QPoint(a[i], a[i + 1]);
            painter.setPen(Qt::NoPen);
            painter.setBrush(call.color);
            painter.drawPolygon(polygon);
        }
    }
}

using Body = std::function<void(benchmark::State &)>;

// Runs the whole timing loop inside a pool thread, where Qt blends inline.
void onPoolThread(benchmark::State &state, const Body &body)
{
    QThreadPool::globalInstance()->start([&] { body(state); });
    QThreadPool::globalInstance()->waitForDone();
}

void registerBoth(const std::string &name, const Body &body)
{
    benchmark::RegisterBenchmark((name + "/main").c_str(), body)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "/pool").c_str(),
                                 [body](benchmark::State &state) { onPoolThread(state, body); })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

Body drawBody(std::function<std::unique_ptr<BenchChart>()> make, Target target)
{
    return [make, target](benchmark::State &state) {
        const auto chart = make();
        if (target == Target::ownSurface) {
            for (auto _ : state)
                chart->redraw();
            return;
        }
        QImage picture = newPicture(target == Target::picture2x ? 2 : 1);
        for (auto _ : state) {
            PainterGraphics g(&picture);
            chart->drawToGraphics(g);
        }
    };
}

Body baselineBody(std::function<std::unique_ptr<BenchChart>()> make, qreal ratio)
{
    return [make, ratio](benchmark::State &state) {
        const auto chart = make();
        const QList<RecordedCall> calls = recordDraw(*chart);
        QImage picture = newPicture(ratio);
        for (auto _ : state) {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            replay(painter, calls);
        }
    };
}

void registerDraws()
{
    struct Case
    {
        std::string name;
        std::function<std::unique_ptr<BenchChart>()> make;
        bool everyTarget; // also at a ratio of 2 and through redraw(), each beside its baseline
    };
    const std::vector<Case> cases = {
        {"bar_5x5", [] { return salesChart(ChartType::bar); }, true},
        {"bar_26x26", [] { return gridChart(ChartType::bar, 26, 26, true); }, false},
        {"bar_1x10000", [] { return gridChart(ChartType::bar, 1, 10000, false); }, false},
        {"bar_1x100000", [] { return gridChart(ChartType::bar, 1, 100000, false); }, false},
        {"stacked_5x5", [] { return salesChart(ChartType::stackedBar); }, true},
        {"line_5x5", [] { return salesChart(ChartType::line); }, true},
        {"pie_5x5", [] { return salesChart(ChartType::pie); }, true},
        {"pie_26", [] { return pieChart(26); }, false},
        {"pie_10000", [] { return pieChart(10000); }, false},
    };
    for (const Case &c : cases) {
        registerBoth("draw/" + c.name, drawBody(c.make, Target::picture));
        if (!c.everyTarget)
            continue;
        registerBoth("baseline/" + c.name, baselineBody(c.make, 1));
        registerBoth("draw2x/" + c.name, drawBody(c.make, Target::picture2x));
        registerBoth("baseline2x/" + c.name, baselineBody(c.make, 2));
        registerBoth("redraw/" + c.name, drawBody(c.make, Target::ownSurface));
    }
}

void registerSaves()
{
    registerBoth("save/saveChart", [](benchmark::State &state) {
        const auto chart = salesChart(ChartType::bar);
        const QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        for (auto _ : state) {
            QString savedName;
            chart->saveChart(QStringLiteral("Graphlet_bench.png"), &savedName);
            // A save never replaces a file: each takes its file away again,
            // so that the next one writes under the same name.
            state.PauseTiming();
            QFile::remove(folder.filePath(savedName));
            state.ResumeTiming();
        }
    });
    registerBoth("save/straight", [](benchmark::State &state) {
        const auto chart = salesChart(ChartType::bar);
        const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(QStringLiteral("Graphlet_straight.png"));
        for (auto _ : state) {
            // The same 32-bit picture saveChart draws.
            QImage picture(kWidth, kHeight, QImage::Format_RGB32);
            picture.fill(Qt::white);
            {
                PainterGraphics g(&picture);
                chart->drawToGraphics(g);
            }
            picture.save(path, "PNG");
        }
    });
}

} // namespace

// Saves go to the Documents folder of the session's own home.
int main(int argc, char **argv)
{
    return benchsession::runBenchmarks<QApplication>(argc, argv, [] {
        registerDraws();
        registerSaves();
    });
}
