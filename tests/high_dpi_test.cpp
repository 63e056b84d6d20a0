// Drawing at a device pixel ratio of 2: laid out exactly as at 1, in logical
// pixels, and drawn with twice the detail.

#include "chartfixture.h"
#include "paintergraphics.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Draws through a PainterGraphics and notes every call and every measure the
// chart takes, so that two draws can be compared step by step.
class NotingGraphics final : public Graphics
{
public:
    explicit NotingGraphics(QPaintDevice *device) : g_(device) {}

    // Colours, pen sizes and the text size pass through without a note. The notes hold only
    // measures and drawing calls.
    void ForeColor(const QColor &color) override { g_.ForeColor(color); }
    void PenWidth(int pixels) override { g_.PenWidth(pixels); }
    void PenHeight(int pixels) override { g_.PenHeight(pixels); }
    void TextSize(int pixels) override { g_.TextSize(pixels); }
    int TextSize() const override { return g_.TextSize(); }
    QString TextFont() const override { return g_.TextFont(); }
    // A measure is noted with its result, because the chart places things by these numbers. If one
    // differs between two draws, its note differs before the calls that depend on it.
    int TextHeight() const override { return note(QStringLiteral("TextHeight"), g_.TextHeight()); }
    double StringWidth(const QString &text) const override
    {
        return note(QStringLiteral("StringWidth ") + text, g_.StringWidth(text));
    }
    int StringHeight(const QString &text, int wrapWidth) const override
    {
        return note(QStringLiteral("StringHeight ") + text, g_.StringHeight(text, wrapWidth));
    }
    // The note leaves out condense, which is only handed on.
    void DrawString(const QString &text, int x, int y, int wrapWidth, bool condense) override
    {
        noteCall(QStringLiteral("DrawString ") + text, {x, y, wrapWidth});
        g_.DrawString(text, x, y, wrapWidth, condense);
    }
    void DrawLine(int x1, int y1, int x2, int y2) override
    {
        noteCall(QStringLiteral("DrawLine"), {x1, y1, x2, y2});
        g_.DrawLine(x1, y1, x2, y2);
    }
    void DrawRect(int x, int y, int width, int height) override
    {
        noteCall(QStringLiteral("DrawRect"), {x, y, width, height});
        g_.DrawRect(x, y, width, height);
    }
    void FillRect(int x, int y, int width, int height) override
    {
        noteCall(QStringLiteral("FillRect"), {x, y, width, height});
        g_.FillRect(x, y, width, height);
    }
    void FillOval(int x, int y, int width, int height) override
    {
        noteCall(QStringLiteral("FillOval"), {x, y, width, height});
        g_.FillOval(x, y, width, height);
    }
    void FillPolygon(const QList<int> &points) override
    {
        noteCall(QStringLiteral("FillPolygon"), points);
        g_.FillPolygon(points);
    }
    int Width() const override { return note(QStringLiteral("Width"), g_.Width()); }
    int Height() const override { return note(QStringLiteral("Height"), g_.Height()); }

    const QStringList &notes() const { return notes_; }

private:
    // Returns the value unchanged, so a measure can be noted and returned in one expression.
    // QString::number writes a double with six significant digits, so smaller differences between
    // two widths don't show.
    template <typename T>
    T note(const QString &what, T value) const
    {
        notes_.append(what + QStringLiteral(" = ") + QString::number(value));
        return value;
    }
    // Writes a call as one string, such as DrawLine(0,10,50,10), so that whole draws compare as
    // string lists.
    void noteCall(const QString &what, const QList<int> &args)
    {
        QStringList numbers;
        for (const int a : args)
            numbers.append(QString::number(a));
        notes_.append(what + QLatin1Char('(') + numbers.join(QLatin1Char(',')) + QLatin1Char(')'));
    }

    PainterGraphics g_;
    // Mutable because the measuring methods are const in Graphics and still have to add a note.
    mutable QStringList notes_;
};

TEST(HighDpi, AChartAtRatio2IsLaidOutAsAtRatio1AndDrawnFiner)
{
    const QSize size(728, 315);
    for (const int type : kPlotTypes) {
        SCOPED_TRACE(type);
        auto chart = makeOpenChart(size.width(), size.height());
        loadSampleChart(*chart, type);

        QImage single = filledImage(size, 1);
        QImage twice = filledImage(size, 2);
        NotingGraphics atOne(&single);
        // The same chart is drawn twice, so equal notes also require that the first draw leaves
        // nothing behind that changes the second.
        chart->drawToGraphics(atOne);
        NotingGraphics atTwo(&twice);
        chart->drawToGraphics(atTwo);

        // Two empty lists would be equal too, so the comparison counts only if something was
        // drawn.
        ASSERT_FALSE(atOne.notes().isEmpty());
        EXPECT_EQ(atTwo.notes(), atOne.notes());

        // The one-pixel frame covers two device pixels on every edge.
        const QImage pixels = twice.convertToFormat(QImage::Format_RGB32);
        // QImage::pixel counts device pixels whatever the ratio. The image is 1456 x 630 of them,
        // so the last two columns are 1454 and 1455 and the last two rows 628 and 629.
        for (const QPoint p : {QPoint(0, 300), QPoint(1, 300), QPoint(1454, 300), QPoint(1455, 300), QPoint(700, 0),
                               QPoint(700, 1), QPoint(700, 628), QPoint(700, 629)})
            EXPECT_EQ(pixels.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
        // The third column must differ, or the frame would be thicker than two device pixels.
        EXPECT_NE(pixels.pixel(2, 300), qRgb(0, 0, 0));

        // Scaled down, the finer drawing is the same picture; only the edges
        // of text and slanted shapes may differ.
        const QImage down = twice.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
        const QImage reference = single.convertToFormat(QImage::Format_RGB32);
        qint64 far = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = down.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                // The three channel differences are summed, up to 765. A pixel that is off by 32
                // in each channel reaches exactly 96 and is not counted.
                if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 96)
                    ++far;
            }
        }
        // Integer division gives 229320 / 100 = 2293, so fewer than one pixel in a hundred may
        // differ that much.
        EXPECT_LT(far, size.width() * size.height() / 100);
    }
}

TEST(HighDpi, ThePicturesOfAChartOnAHighDpiScreenAreTheControlsSizeInPixels)
{
    auto chart = makeOpenChart(300, 200);
    if (chart->devicePixelRatioF() == 1)
        GTEST_SKIP() << "the screen's device pixel ratio is 1, so the own surface and the picture are drawn alike; "
                        "run with QT_SCALE_FACTOR=2";
    loadSampleChart(*chart, ChartType::bar);
    chart->show();
    chart->redraw();
    QImage dragged;
    {
        // The handler receives the picture in place of a real drag and copies it to a variable
        // outside this block, so it outlives the handler. The handler has to exist before
        // MouseDown starts the drag.
        const ScopedDrag drag([&](QWidget *, const QImage &image) { dragged = image; });
        chart->MouseDown(1, 1);
    }
    // The size is in the picture's own pixels. At a ratio of 2, a copy of the screen surface would
    // be 600 x 400.
    EXPECT_EQ(dragged.size(), QSize(300, 200));
    EXPECT_EQ(dragged.devicePixelRatio(), 1.0);
    // The own surface draws at the screen's ratio, the picture at 1, both
    // with the frame on the control's edges.
    const QImage shown = shownImage(*chart);
    EXPECT_EQ(shown.pixelColor(299, 100), QColor(0, 0, 0));
    // Column 299 is the last of 300. QColor built from a QRgb ignores alpha, so only the colour is
    // compared here.
    EXPECT_EQ(QColor(dragged.pixel(299, 100)), QColor(0, 0, 0));
}

} // namespace
