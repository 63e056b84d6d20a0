// Printing the chart: one draw on the page the print dialog leaves.

#include "outputfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

using PrintTest = HomeTest;

TEST_F(PrintTest, PrintDrawsOncePageSizedAtScreenResolution)
{
    const QString pdf = inHome(QStringLiteral("chart.pdf"));
    QSize page;
    int resolution = 0;
    QPageLayout layout;
    const ScopedPrintDialog dialog([&](QPrinter &printer) {
        resolution = printer.resolution();
        layout = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        page = QSize(printer.width(), printer.height());
        return true;
    });
    auto chart = makeBarChart();
    const QPageLayout landscapeA5(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
    chart->pageSetup = landscapeA5;

    chart->printChart();

    EXPECT_EQ(resolution, QPrinter(QPrinter::ScreenResolution).resolution());
    EXPECT_TRUE(layout.isEquivalentTo(landscapeA5));
    EXPECT_EQ(chart->surfaces, QList<QSize>{page});
    EXPECT_NE(page, QSize(chartW, chartH));
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF"));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(PrintTest, CancelledPrintDialogDrawsAndReportsNothing)
{
    const QString pdf = inHome(QStringLiteral("chart.pdf"));
    const ScopedPrintDialog dialog([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    });
    auto chart = makeBarChart();

    chart->printChart();

    EXPECT_TRUE(chart->surfaces.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

} // namespace
