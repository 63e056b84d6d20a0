// Times the example window as a user drives it: one click of each example
// button and one step of each kind of settings control, on the real window
// shown on the offscreen platform, against the chart's redraw alone for the
// same data.
//
// A click goes through QTest::mouseClick on the real button, so it pays for
// the button's own press and release repaints as a user's click does. What
// an action leaves for the event loop to paint is painted before the next
// iteration: outside the timing in the "handled" cases, which end when the
// handler returns, inside it in the "shown" cases, which end when the window
// shows the result. A settings step is timed forward and back again, which
// keeps the chart's state the same from one iteration to the next; per_step
// is half of it.
//
// Each click is compared with the redraw of the data its example fills the
// chart with, and a click of a random example also with the redraw of new
// data of its kind. Save and Print act on the data the window opened with,
// which is Bar Chart 1's: theirs is redraw/Bar1. A settings step is compared
// with the redraw of the same data in the states it moves between.
//
// Run: build/release/bench/graphlet_app_bench --benchmark_repetitions=9
//      --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true

#include "app.h"
#include "benchsession.h"
#include "chartexamples2.h"
#include "graphlet.h"
#include "updownarrows.h"
#include "window1.h"
#include "windowdriver.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using Body = std::function<void(benchmark::State &)>;

using windowdriver::click;

void closeWindow(Window1 *window)
{
    const bool deleted = windowdriver::closeAndDelete(window);
    QCoreApplication::processEvents();
    if (!deleted)
        qFatal("a closed window stayed alive");
}

// The main window, opened as the program opens it, and closed (which deletes
// it) when the benchmark is done with it.
class OpenWindow
{
public:
    OpenWindow() : window_(instance::Window1()) { QCoreApplication::processEvents(); }
    ~OpenWindow() { closeWindow(window_); }
    OpenWindow(const OpenWindow &) = delete;
    OpenWindow &operator=(const OpenWindow &) = delete;

    Window1 &operator*() const { return *window_; }
    Window1 *operator->() const { return window_; }

private:
    Window1 *window_;
};

enum class Timing { handled, shown };

const char *suffix(Timing timing)
{
    return timing == Timing::handled ? "/handled" : "/shown";
}

// Lets the window paint what the last action asked for, so that every
// iteration starts from a window with nothing left to paint.
void settle(benchmark::State &state, Timing timing)
{
    if (timing == Timing::shown) {
        QCoreApplication::processEvents();
        return;
    }
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// A user reaches a settings control by its tab first.
void showTabOf(Window1 &window, const QWidget *control)
{
    const int page = windowdriver::pageOf(window.TabPanel1(), control);
    if (page >= 0)
        window.TabPanel1()->setCurrentIndex(page);
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------
// The example buttons.

struct ExampleButton
{
    const char *name;
    QPushButton *(ChartExamples2::*button)() const;
    // The generator of an example whose data is new at every click.
    void (Window1::*generator)() = nullptr;
};

// All but the disabled Copy Chart.
const ExampleButton exampleButtons[] = {
    {"Bar1", &ChartExamples2::cmdBar1, &Window1::GenRandomData},
    {"Bar2", &ChartExamples2::cmdBar2},
    {"Bar3", &ChartExamples2::cmdBar3},
    {"Bar4", &ChartExamples2::cmdBar4, &Window1::GenRandomData},
    {"PieChart", &ChartExamples2::cmdPieChart, &Window1::GenRandomData2},
    {"StackedBar", &ChartExamples2::cmdStackedBar, &Window1::GenRandomData},
    {"Line1", &ChartExamples2::cmdLine1, &Window1::GenRandomData},
    {"LegendOnly", &ChartExamples2::cmdLegendOnly},
    {"Save", &ChartExamples2::cmdSave},
    {"Print", &ChartExamples2::cmdPrint},
};

// Save and Print leave the chart's data as it is.
bool drawsData(const ExampleButton &example)
{
    return example.button != &ChartExamples2::cmdSave && example.button != &ChartExamples2::cmdPrint;
}

Body clickBody(const ExampleButton &example, Timing timing)
{
    return [example, timing](benchmark::State &state) {
        const OpenWindow window;
        QPushButton *button = (window->ChartExamples21()->*example.button)();
        for (auto _ : state) {
            click(button);
            settle(state, timing);
        }
    };
}

// Shows example in window as its click does, untimed, and returns the chart.
Graphlet *showExample(const OpenWindow &window, const ExampleButton &example)
{
    click((window->ChartExamples21()->*example.button)());
    QCoreApplication::processEvents();
    return window->GR();
}

Body redrawBody(const ExampleButton &example, Timing timing)
{
    return [example, timing](benchmark::State &state) {
        const OpenWindow window;
        Graphlet *chart = showExample(window, example);
        for (auto _ : state) {
            chart->redraw();
            settle(state, timing);
        }
    };
}

// A redraw of data drawn before finds its texts and shapes in the chart's
// caches, while a click of a random example draws numbers never drawn before:
// this baseline gives the chart new data of the example's kind, untimed,
// before each redraw.
Body freshRedrawBody(const ExampleButton &example, Timing timing)
{
    return [example, timing](benchmark::State &state) {
        const OpenWindow window;
        Graphlet *chart = showExample(window, example);
        // The generators reset the shadow that the pie and stacked examples
        // take from their slider afterwards.
        const int shadowSize = chart->shadowSize;
        for (auto _ : state) {
            state.PauseTiming();
            ((*window).*example.generator)();
            chart->shadowSize = shadowSize;
            state.ResumeTiming();
            chart->redraw();
            settle(state, timing);
        }
    };
}

// ---------------------------------------------------------------------------
// The settings steps.

// One step of a control, forward and back, with what shows that it happened:
// probe reads a different value after forward and the first one after back.
struct StepActions
{
    QWidget *control;
    std::function<void()> forward;
    std::function<void()> back;
    std::function<int()> probe;
};

struct Step
{
    std::string name;
    std::function<StepActions(Window1 &)> bind;
};

template <typename Control>
using Accessor = Control *(Window1::*)() const;

template <typename Control>
Step rangeStep(const char *name, Accessor<Control> accessor)
{
    return {name, [accessor](Window1 &window) {
                QAbstractSlider *control = (window.*accessor)();
                return StepActions{control,
                                   [control] { control->triggerAction(QAbstractSlider::SliderSingleStepAdd); },
                                   [control] { control->triggerAction(QAbstractSlider::SliderSingleStepSub); },
                                   [control] { return control->value(); }};
            }};
}

Step checkBoxStep(const char *name, Accessor<QCheckBox> accessor)
{
    return {name, [accessor](Window1 &window) {
                QCheckBox *control = (window.*accessor)();
                return StepActions{control, [control] { click(control); }, [control] { click(control); },
                                   [control] { return int(control->isChecked()); }};
            }};
}

// The up arrow, then the down arrow; property is what the arrows step.
Step arrowsStep(const char *name, Accessor<UpDownArrows> accessor, int Graphlet::*property)
{
    return {name, [accessor, property](Window1 &window) {
                UpDownArrows *control = (window.*accessor)();
                Graphlet *chart = window.GR();
                return StepActions{control, [control] { click(control->upButton()); },
                                   [control] { click(control->downButton()); },
                                   [chart, property] { return chart->*property; }};
            }};
}

// The keyboard moves through the pop-up's entries without opening it. The
// pop-up first shows the palette the window opened with, so that the chart
// draws in it as in the redraw it is compared with.
Step paletteStep(const char *name)
{
    return {name, [](Window1 &window) {
                QComboBox *control = window.cboPalette();
                control->setCurrentIndex(window.GR()->nPalette - 1);
                return StepActions{control, [control] { QTest::keyClick(control, Qt::Key_Down); },
                                   [control] { QTest::keyClick(control, Qt::Key_Up); },
                                   [control] { return control->currentIndex(); }};
            }};
}

std::vector<Step> settingsSteps()
{
    using W = Window1;
    return {
        rangeStep("slider/sldNodeSize", &W::sldNodeSize),
        rangeStep("slider/sldShadow", &W::sldShadow),
        rangeStep("slider/sldLabelValueLocation", &W::sldLabelValueLocation),
        rangeStep("scrollbar/scrSeriesValueLocation", &W::scrSeriesValueLocation),
        rangeStep("scrollbar/ScrSeriesLabelLocation", &W::ScrSeriesLabelLocation),
        checkBoxStep("checkbox/chkRules", &W::chkRules),
        checkBoxStep("checkbox/chkLabelValues", &W::chkLabelValues),
        checkBoxStep("checkbox/chkShowLegend", &W::chkShowLegend),
        checkBoxStep("checkbox/chkShowMargins", &W::chkShowMargins),
        paletteStep("popup/cboPalette"),
        arrowsStep("arrows/spnLegendNodeSize", &W::spnLegendNodeSize, &Graphlet::legendNodeSize),
        arrowsStep("arrows/spnTitleFontSize", &W::spnTitleFontSize, &Graphlet::titleTextSize),
        arrowsStep("arrows/spnLabelFontSize", &W::spnLabelFontSize, &Graphlet::labelTextSize),
        arrowsStep("arrows/spnMarginTop", &W::spnMarginTop, &Graphlet::marginTop),
        arrowsStep("arrows/spnMarginLeft", &W::spnMarginLeft, &Graphlet::marginLeft),
        rangeStep("count/sldValueCount", &W::sldValueCount),
    };
}

// Binds step to window's control with the control's tab shown.
StepActions bindShown(const Step &step, Window1 &window)
{
    const StepActions actions = step.bind(window);
    showTabOf(window, actions.control);
    return actions;
}

// An iteration is a step forward and one back.
void countPerStep(benchmark::State &state)
{
    state.counters["per_step"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

Body stepBody(const Step &step, Timing timing)
{
    return [step, timing](benchmark::State &state) {
        const OpenWindow window;
        const StepActions actions = bindShown(step, *window);

        const int before = actions.probe();
        actions.forward();
        const int after = actions.probe();
        actions.back();
        QCoreApplication::processEvents();
        if (after == before || actions.probe() != before) {
            state.SkipWithError("the step does not change its value and back");
            return;
        }

        for (auto _ : state) {
            actions.forward();
            settle(state, timing);
            actions.back();
            settle(state, timing);
        }
        countPerStep(state);
    };
}

// The chart's redraw alone in the two states a step moves between, which draw
// more or less than the window opened with (value labels shown, rules left
// out): the step itself is done untimed before each redraw.
Body stepRedrawBody(const Step &step, Timing timing)
{
    return [step, timing](benchmark::State &state) {
        const OpenWindow window;
        const StepActions actions = bindShown(step, *window);
        Graphlet *chart = window->GR();

        const auto redrawAfter = [&](const std::function<void()> &action) {
            state.PauseTiming();
            action();
            QCoreApplication::processEvents();
            state.ResumeTiming();
            chart->redraw();
            settle(state, timing);
        };
        for (auto _ : state) {
            redrawAfter(actions.forward);
            redrawAfter(actions.back);
        }
        countPerStep(state);
    };
}

// ---------------------------------------------------------------------------
// Opening the window, up to the first example drawn.

void openBody(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Window1 *window = instance::Window1();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        closeWindow(window);
    }
}

void registerAll()
{
    const auto add = [](const std::string &name, const Body &body) {
        return benchmark::RegisterBenchmark(name.c_str(), body)->Unit(benchmark::kMicrosecond)->UseRealTime();
    };
    for (const Timing timing : {Timing::handled, Timing::shown}) {
        for (const ExampleButton &example : exampleButtons) {
            add(std::string("click/") + example.name + suffix(timing), clickBody(example, timing));
            if (drawsData(example))
                add(std::string("redraw/") + example.name + suffix(timing), redrawBody(example, timing));
            if (example.generator)
                add(std::string("redraw_new_data/") + example.name + suffix(timing), freshRedrawBody(example, timing));
        }
        for (const Step &step : settingsSteps()) {
            add("step/" + step.name + suffix(timing), stepBody(step, timing));
            add("step_redraw/" + step.name + suffix(timing), stepRedrawBody(step, timing));
        }
    }
    benchmark::RegisterBenchmark("open/Window1", openBody)->Unit(benchmark::kMillisecond)->UseManualTime();
}

} // namespace

// Save Chart writes into the Documents folder of the session's own home.
int main(int argc, char **argv)
{
    return benchsession::runBenchmarks<App>(argc, argv, registerAll);
}
