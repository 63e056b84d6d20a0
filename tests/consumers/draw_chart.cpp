// A program that takes the chart in as any other would: it draws a bar chart
// before any window is shown and checks that the bars came out in the
// palette's colours. Exit status 0 when they did.

#include <graphlet.h>

#include "../support/pixelcount.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdio>

// The chart's headers need C++20, which linking the chart brings to this
// program although its project asks for C++17.
static_assert(__cplusplus >= 202002L, "linking Graphlet::graphlet did not bring C++20");

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    Graphlet chart;
    chart.resize(chart.sizeHint());
    chart.open();
    chart.addSeries(QStringLiteral("North"), QStringLiteral("10,20,35"));
    chart.addSeries(QStringLiteral("South"), QStringLiteral("-5,15,25"));
    chart.addLegend(QStringLiteral("Q1,Q2,Q3"));
    chart.title = QStringLiteral("Sales");
    chart.redraw();

    const QImage picture = chart.grab().toImage();
    // The first palette's first three colours, one for each value position.
    const QRgb barColours[] = {qRgb(138, 43, 226), qRgb(186, 85, 211), qRgb(65, 105, 225)};
    int missing = 0;
    for (const QRgb colour : barColours) {
        const int pixels = pixelCount(picture, colour);
        if (pixels < 100) {
            std::fprintf(stderr, "draw_chart: only %d pixels of the bar colour %s\n", pixels,
                         qPrintable(QColor(colour).name()));
            ++missing;
        }
    }
    if (missing == 0)
        std::puts("draw_chart: the chart drew its bars");
    return missing == 0 ? 0 : 1;
}
