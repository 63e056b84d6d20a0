#pragma once

#include "platform.h"
#include "testsession.h"

#include <QLoggingCategory>

#include <benchmark/benchmark.h>

// The benchmarks start up as the tests do, so that saves go to a Documents
// folder of their own. The chart's log and the platform seams are turned off
// rather than captured: a capture would collect lines under a lock while the
// benchmarks time.
namespace benchsession {

// Keeps the chart's debug lines out of the console and lets nothing wait for
// a user: the message box shows nothing, the print dialog declines and a drag
// goes nowhere. Needs the application object.
inline void quietSeams()
{
    QLoggingCategory::setFilterRules(QStringLiteral("graphlet.debug=false"));
    platform::setMessageBox([](QWidget *, const QString &) {});
    platform::setPrintDialog([](QPrinter &) { return false; });
    platform::setDrag([](QWidget *, const QImage &) {});
}

// Registers the benchmarks with registerAll inside an application object of
// the given class and runs those the command line asks for.
template <typename Application, typename Register>
int runBenchmarks(int argc, char **argv, Register registerAll)
{
    return testsession::runInSession<Application>(argc, argv, [&registerAll](int &argc, char **argv) {
        quietSeams();
        registerAll();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    });
}

} // namespace benchsession
