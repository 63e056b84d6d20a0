// Pies whose slices wind round the disc and cover one another: a surface may
// leave out what later slices hide, but the pixels must be those of filling
// every slice in its turn, at the first draw and at every redraw.

#include "chartfixture.h"
#include "paintergraphics.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Draws through another context but hands it the slices one by one, as a
// surface that skips nothing gets them.
class OneSliceAtATime final : public Graphics
{
public:
    explicit OneSliceAtATime(Graphics &inner) : inner_(inner) {}

    void ForeColor(const QColor &color) override { inner_.ForeColor(color); }
    void PenWidth(int pixels) override { inner_.PenWidth(pixels); }
    void PenHeight(int pixels) override { inner_.PenHeight(pixels); }
    void TextSize(int pixels) override { inner_.TextSize(pixels); }
    int TextSize() const override { return inner_.TextSize(); }
    QString TextFont() const override { return inner_.TextFont(); }
    int TextHeight() const override { return inner_.TextHeight(); }
    double StringWidth(const QString &text) const override { return inner_.StringWidth(text); }
    int StringHeight(const QString &text, int wrapWidth) const override { return inner_.StringHeight(text, wrapWidth); }
    void DrawString(const QString &text, int x, int y, int wrapWidth, bool condense) override
    {
        inner_.DrawString(text, x, y, wrapWidth, condense);
    }
    void DrawLine(int x1, int y1, int x2, int y2) override { inner_.DrawLine(x1, y1, x2, y2); }
    void DrawRect(int x, int y, int width, int height) override { inner_.DrawRect(x, y, width, height); }
    void FillRect(int x, int y, int width, int height) override { inner_.FillRect(x, y, width, height); }
    void FillOval(int x, int y, int width, int height) override { inner_.FillOval(x, y, width, height); }
    void FillPolygon(const QList<int> &points) override { inner_.FillPolygon(points); }
    int Width() const override { return inner_.Width(); }
    int Height() const override { return inner_.Height(); }

private:
    Graphics &inner_;
};

QString leadingTens(int count)
{
    return repeated(QStringLiteral("10"), count) + QStringLiteral(",-160,4,-2");
}

QImage drawPie(TestChart &chart, qreal ratio, bool sliceBySlice)
{
    QImage image = filledImage(chart.size(), ratio);
    PainterGraphics g(&image);
    if (sliceBySlice) {
        OneSliceAtATime slices(g);
        chart.drawToGraphics(slices);
    } else {
        chart.drawToGraphics(g);
    }
    return image;
}

TEST(PieOverdraw, WindingPiesShowWhatEverySliceDraws)
{
    struct Case
    {
        const char *name;
        QString values;
        QSize size;
    };
    const std::vector<Case> cases = {
        {"fifteen tens, then -160, 4 and -2", leadingTens(15), {400, 300}},
        {"sixteen tens, then -160, 4 and -2", leadingTens(16), {400, 300}},
        {"sixteen tens on a large control", leadingTens(16), {1000, 700}},
        {"slices of 10 and -9 taking turns", repeated(QStringLiteral("10,-9"), 300), {400, 300}},
        {"20,000 values from -100 to 100", counting(20000), {728, 315}},
        {"huge values that nearly cancel out",
         repeated(QStringLiteral("1000000000,-999999999"), 40) + QStringLiteral(",1"), {728, 315}},
        {"26 values adding up to 2",
         QStringLiteral("46,33,99,92,8,30,80,-73,11,30,-67,-83,-80,45,-13,-49,44,-76,-48,-19,23,-15,-86,86,28,-44"),
         {728, 315}},
    };
    for (const Case &c : cases) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << c.name << " at ratio " << ratio);
            auto chart = makeOpenChart(c.size.width(), c.size.height());
            chart->clearValues();
            chart->addSeries(QStringLiteral("S"), c.values);
            chart->chartType = ChartType::pie;
            const QImage every = drawPie(*chart, ratio, true);
            ASSERT_TRUE(drawPie(*chart, ratio, false) == every);
            // Again, from whatever the first draw left cached.
            ASSERT_TRUE(drawPie(*chart, ratio, false) == every);
        }
    }
}

// Sixteen slices of 10 then -160, 4 and -2 add up to 2: the slice of 4 winds
// round the disc twice and the tens five times each, and the tens show
// wherever the 4 leaves them uncovered, as they do with fifteen of them.
TEST(PieOverdraw, SlicesUnderAWindingSliceStillShow)
{
    for (const int tens : {15, 16}) {
        SCOPED_TRACE(testing::Message() << tens << " tens");
        auto chart = makeBareChart(400, 300);
        chart->addSeries(QStringLiteral("S"), leadingTens(tens));
        chart->chartType = ChartType::pie;
        chart->shadowSize = 0;
        const QImage image = drawPie(*chart, 1, false);
        const QColor four = chart->getPaletteColor(tens + 2);
        qsizetype tenPixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                for (int i = 1; i <= tens; ++i)
                    tenPixels += pixel == chart->getPaletteColor(i) && pixel != four ? 1 : 0;
            }
        }
        EXPECT_GT(tenPixels, 1000);
    }
}

} // namespace
