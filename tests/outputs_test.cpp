// The ways a chart leaves the control (drag, clipboard, PNG file, printer)
// and the test pattern on the control's own surface.

#include "outputfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Both points sit on row 170. The first is expected inside a bar drawn in palette colour 1, the
// second on the background next to it, so a picture that is shifted or scaled fails at least one
// probe.
const QPoint inBar(362, 170);
const QPoint besideBar(100, 170);

// Colour names, so that a failure shows which colour was found.
QString colorAt(const QImage &image, const QPoint &at)
{
    // Building the colour from the bare pixel value drops its alpha, so the name is a plain
    // #rrggbb whatever format the picture came in.
    return QColor(image.pixel(at)).name();
}

// Returns true for an image without pixels, so callers also have to check the size.
bool isAllWhite(const QImage &image)
{
    // The conversion gives one 32-bit word per pixel, whatever format the clipboard or the PNG
    // reader delivers, so the scan lines can be read as QRgb.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The mask leaves out the top byte, which carries no colour in this format.
            if ((line[x] & RGB_MASK) != RGB_MASK)
                return false;
        }
    }
    return true;
}

using OutputsTest = HomeTest;

TEST_F(OutputsTest, PicturesAreFreshDrawingsOfTheControlsSize)
{
    struct Case
    {
        const char *output;
        std::function<QImage(CountingChart &)> take;
    };
    const std::vector<Case> cases = {
        {"file",
         [this](CountingChart &chart) {
             // The file is read back from disk. If the save failed, the image is null and the size
             // check in the loop reports it.
             chart.saveChart(QStringLiteral("chart.png"));
             return QImage(inDocuments(QStringLiteral("chart.png")), "png");
         }},
        {"clipboard",
         [](CountingChart &chart) {
             chart.copyChart();
             return QGuiApplication::clipboard()->image();
         }},
        {"drag",
         [](CountingChart &chart) {
             QImage dragged;
             QWidget *source = nullptr;
             // The handler writes to dragged and source by reference, so both are declared before
             // the drag object and outlive it.
             const ScopedDrag drag([&](QWidget *from, const QImage &picture) {
                 source = from;
                 dragged = picture;
             });
             // The press position does not matter: the whole chart is dragged.
             EXPECT_FALSE(chart.MouseDown(700, 5));
             EXPECT_EQ(source, &chart);
             const QScreen *screen = QGuiApplication::primaryScreen();
             // The dragged picture is expected in the depth of the primary screen, or 32 bits when
             // there is none.
             EXPECT_EQ(dragged.depth(), screen ? screen->depth() : 32);
             return dragged;
         }},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.output);
        // A chart of its own for each output lets its list of surfaces start empty.
        auto chart = makeBarChart();
        const QColor bar = chart->getPaletteColor(1);

        const QImage picture = c.take(*chart);

        // The probes below read fixed positions, so a picture of the wrong size ends the test
        // here, before the remaining outputs are tried.
        ASSERT_EQ(picture.size(), QSize(chartW, chartH));
        // Exactly one surface of the chart's size shows that the output made its own drawing and
        // made it once.
        EXPECT_EQ(chart->surfaces, QList<QSize>{QSize(chartW, chartH)});
        EXPECT_EQ(colorAt(picture, inBar), bar.name());
        EXPECT_EQ(colorAt(picture, besideBar), barBackground().name());
        // One probe for each side of the black frame; the last column and row are chartW - 1 and
        // chartH - 1.
        for (const QPoint &edge : {QPoint(0, 170), QPoint(chartW - 1, 170), QPoint(100, 0), QPoint(100, chartH - 1)})
            EXPECT_EQ(colorAt(picture, edge), QStringLiteral("#000000")) << edge.x() << "," << edge.y();
        EXPECT_TRUE(messages_.texts().isEmpty());
    }
}

TEST_F(OutputsTest, WithoutSeriesEveryOutputCompletesOnAWhiteSheet)
{
    auto chart = makeBarChart();
    chart->clearValues();
    // With a black background colour set, a white sheet proves that the colour is not used when
    // there are no series.
    chart->bgcolor = QColor(Qt::black);

    QImage dragged;
    const ScopedDrag drag([&](QWidget *, const QImage &picture) { dragged = picture; });
    const QString pdf = inHome(QStringLiteral("blank.pdf"));
    // Printing is directed to a PDF file, so the test needs no printer.
    const ScopedPrintDialog dialog([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });

    EXPECT_FALSE(chart->MouseDown(0, 0));
    chart->copyChart();
    EXPECT_TRUE(chart->saveChart(QStringLiteral("blank.png")));
    chart->printChart();

    // Drag, clipboard, file and printer each draw on a surface of their own.
    EXPECT_EQ(chart->surfaces.size(), 4);
    const QImage pictures[] = {dragged, QGuiApplication::clipboard()->image(),
                               QImage(inDocuments(QStringLiteral("blank.png")), "png")};
    for (const QImage &picture : pictures) {
        // The size is checked as well because isAllWhite accepts an empty image.
        EXPECT_EQ(picture.size(), QSize(chartW, chartH));
        EXPECT_TRUE(isAllWhite(picture));
    }
    // For the printout the test checks the PDF signature at the start of the file, not what is on
    // the page.
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF"));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(OutputsTest, ControlWithoutPixelsMakesNoPicture)
{
    auto chart = makeBarChart();
    chart->resize(0, 0);
    bool dragStarted = false;
    const ScopedDrag drag([&](QWidget *, const QImage &) { dragStarted = true; });
    // A 4 x 4 marker goes on the clipboard first; finding its size afterwards shows that the copy
    // left the clipboard alone.
    QImage before(4, 4, QImage::Format_RGB32);
    before.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(before);

    EXPECT_FALSE(chart->MouseDown(0, 0));
    chart->copyChart();
    EXPECT_FALSE(chart->saveChart(QStringLiteral("empty.png")));
    chart->TestPattern();

    EXPECT_FALSE(dragStarted);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), before.size());
    // The failed save accounts for the one message; the drag, the copy and the test pattern report
    // nothing.
    EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("Cannot save for IO Error: Image is empty")});
    EXPECT_TRUE(documentsEntries().isEmpty());
}

TEST(TestPattern, DrawsRowsEveryFortyPixelsDownToTheControlsHeight)
{
    struct Case
    {
        int width;
        int height;
        int lineWidth;
        QList<int> rows;
        QList<QPair<int, int>> spans; // the first and last column each line's point passes
    };
    // A line on row y runs from column y to width - y: at width 300, row 50 gives 50 to 250. Rows
    // start at 10 and must be less than the height, so 131 still admits row 130 while 100 stops at
    // 90.
    const std::vector<Case> cases = {
        {300, 100, 1, {10, 50, 90}, {{10, 290}, {50, 250}, {90, 210}}},
        {300, 131, 1, {10, 50, 90, 130}, {{10, 290}, {50, 250}, {90, 210}, {130, 170}}},
        // Past half the width a line runs back to the left; on row 90 it
        // reaches beyond the left edge.
        {60, 100, 1, {10, 50, 90}, {{10, 50}, {10, 50}, {-30, 59}}},
        {300, 100, 3, {10, 50, 90}, {{10, 290}, {50, 250}, {90, 210}}},
    };
    const QColor ink(200, 0, 40);

    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " pen " << c.lineWidth);
        auto chart = makeOpenChart(c.width, c.height);
        chart->titleColor = ink;
        chart->chartLineWidth = c.lineWidth;
        chart->show(); // the own surface takes the control's size when shown

        chart->TestPattern();

        const QImage shown = shownImage(*chart).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(c.width, c.height));
        // Positions outside the image count as not inked, so the checks one pixel beyond each end
        // also work at the edges, where they ask for column -1 or the width.
        const auto inked = [&](int x, int y) { return shown.valid(x, y) && QColor(shown.pixel(x, y)) == ink; };
        QList<int> inkedRows;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (inked(x, y)) {
                    inkedRows.append(y);
                    break;
                }
            }
        }
        // The pen hangs right of and below each point the line passes.
        QList<int> expectedRows;
        for (int i = 0; i < c.rows.size(); ++i) {
            const int row = c.rows[i];
            // A pen of 3 on row 10 inks rows 10, 11 and 12; rows below the control are left out.
            for (int y = row; y < row + c.lineWidth && y < c.height; ++y)
                expectedRows.append(y);
            const auto [first, last] = c.spans[i];
            // The span is cut to the control: -30 becomes 0, and with a pen of 3 a last column of
            // 290 becomes 292.
            const int low = std::max(first, 0);
            const int high = std::min(last + c.lineWidth - 1, c.width - 1);
            EXPECT_TRUE(inked(low, row) && inked(high, row)) << "row " << row;
            EXPECT_FALSE(inked(low - 1, row) || inked(high + 1, row)) << "row " << row;
        }
        // Comparing the whole list also catches ink on rows between the lines.
        EXPECT_EQ(inkedRows, expectedRows);
    }
}

} // namespace
