// Dialogs that outlive the window of their chart: code (or a desktop
// log-out) closes the window while the print dialog or a message box is open,
// and the chart's call must come back without touching the freed chart or
// freeing a box twice. The sanitizer build catches any such use.

#include "modalwatch.h"
#include "outputfixture.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPrinter>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A window that is deleted when it is closed, holding a chart.
struct ChartWindow
{
    ChartWindow() : window(new QWidget)
    {
        window->setAttribute(Qt::WA_DeleteOnClose);
        std::unique_ptr<CountingChart> made = makeBarChart();
        made->setParent(window);
        chart = made.release();
        window->show();
    }
    ~ChartWindow() { delete window.data(); }
    ChartWindow(const ChartWindow &) = delete;
    ChartWindow &operator=(const ChartWindow &) = delete;

    QPointer<QWidget> window;
    QPointer<CountingChart> chart;
};

// Closes window from code and lets its deletion happen at once.
void closeNow(QWidget *window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using DialogLifetimeTest = HomeTest;

TEST_F(DialogLifetimeTest, APrintDialogWhoseWindowClosedReturnsIntoNothing)
{
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed ? "confirmed" : "cancelled");
        ChartWindow w;
        const QString pdf = inHome(QStringLiteral("chart.pdf"));
        const ScopedPrintDialog dialog([&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            closeNow(w.window);
            return confirmed;
        });

        w.chart->printChart();

        EXPECT_TRUE(w.window.isNull());
        EXPECT_TRUE(w.chart.isNull());
        EXPECT_FALSE(QFileInfo::exists(pdf));
        EXPECT_TRUE(messages_.texts().isEmpty());
    }
}

TEST_F(DialogLifetimeTest, AMessageBoxWhoseWindowClosedIsFreedOnceAndTheChartsCallReturns)
{
    struct Case
    {
        const char *name;
        std::function<void(CountingChart &)> fail; // a chart call that shows its failure
        QString text;
        std::function<void(QPointer<QWidget> &)> end; // how the window goes while the box is open
    };
    const QString noDocuments = QStringLiteral("Cannot save: the Documents folder %1 does not exist")
                                    .arg(QDir::toNativeSeparators(documents_));
    const QString noArea = QStringLiteral("Cannot print: the page has no printable area");
    const auto save = [](CountingChart &chart) { EXPECT_FALSE(chart.saveChart(QStringLiteral("chart.png"))); };
    const auto print = [](CountingChart &chart) { chart.printChart(); };
    // A window closed from code is deleted inside the box's event loop.
    const auto close = [](QPointer<QWidget> &window) { window->close(); };
    const auto remove = [](QPointer<QWidget> &window) { delete window.data(); };
    const std::vector<Case> cases = {
        {"a failed save, window closed", save, noDocuments, close},
        {"a failed save, window deleted", save, noDocuments, remove},
        {"a failed print, window closed", print, noArea, close},
    };
    ASSERT_TRUE(QDir(documents_).removeRecursively());
    const ScopedPrintDialog dialog([](QPrinter &printer) {
        printer.setPageSize(QPageSize(QSizeF(1, 1), QPageSize::Millimeter));
        return true;
    });
    const ScopedRealMessageBox realBox;

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ChartWindow w;
        const WhenMessageBoxOpens whileOpen([&] { c.end(w.window); });

        c.fail(*w.chart);

        EXPECT_EQ(whileOpen.text(), c.text);
        EXPECT_FALSE(whileOpen.outlivedAct()) << "the box goes with its window";
        EXPECT_TRUE(w.window.isNull());
        EXPECT_TRUE(w.chart.isNull());
        EXPECT_EQ(messageBoxesLeft(), 0);
    }
}

} // namespace
