// Large texts, which Qt fills as outlines: drawn glyph by glyph from kept
// patches, with the glyphs that later texts hide left out, they must give
// the pixels of drawing every text afresh with QPainter::drawText.

#include "chartfixture.h"
#include "paintergraphics.h"

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct Text
{
    QString text;
    int x;
    int y;
    QColor color;
};

// Labels, words and letters that kern, in many colours, scattered over the
// device and past its edges, so that later ones cover earlier ones.
std::vector<Text> scatter(int count, QSize device, int size, unsigned seed)
{
    const QStringList words = {QStringLiteral("-57.23"), QStringLiteral("100"), QStringLiteral("8"),
                               QStringLiteral("Sales"), QStringLiteral("AV Ty"), QStringLiteral("1,234.5"),
                               QStringLiteral("Quartz"), QStringLiteral("%&@")};
    std::mt19937 random(seed);
    std::vector<Text> texts;
    for (int i = 0; i < count; ++i) {
        const int x = int(random() % unsigned(device.width() + 2 * size)) - 2 * size;
        const int y = int(random() % unsigned(device.height() + 2 * size)) - size / 2;
        // A few colours again and again, as the labels of a chart have.
        const QColor color = QColor::fromHsv(int(random() % 4) * 90, 200, 180 + int(random() % 2) * 60);
        texts.push_back(Text{words.at(int(random() % unsigned(words.size()))), x, y, color});
    }
    return texts;
}

QImage background(QSize size, qreal ratio)
{
    QImage image = filledImage(size, ratio, QImage::Format_ARGB32_Premultiplied, QColor(250, 245, 230));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 120, 200));
    painter.drawEllipse(QRectF(30, 20, size.width() / 2.0, size.height() / 1.5));
    return image;
}

QImage drawnDirectly(const std::vector<Text> &texts, QSize size, qreal ratio, int textSize)
{
    QImage image = background(size, ratio);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(textSize);
    painter.setFont(font);
    for (const Text &t : texts) {
        painter.setPen(t.color);
        painter.drawText(QPointF(t.x, t.y), t.text);
    }
    return image;
}

QImage drawnByContext(const std::vector<Text> &texts, QSize size, qreal ratio, int textSize)
{
    QImage image = background(size, ratio);
    PainterGraphics g(&image);
    g.TextSize(textSize);
    for (const Text &t : texts) {
        g.ForeColor(t.color);
        g.DrawString(t.text, t.x, t.y, 0, false);
    }
    return image;
}

TEST(LargeText, ManyLargeTextsGiveThePixelsOfDrawingEachAfresh)
{
    struct Case
    {
        qreal ratio;
        int textSize;
        QSize device;
        int count;
    };
    const std::vector<Case> cases = {
        {1, 70, QSize(300, 200), 40},   {1, 150, QSize(728, 315), 400}, {1, 200, QSize(1200, 1100), 600},
        {1, 400, QSize(700, 600), 120}, {2, 40, QSize(400, 300), 300},  {2, 120, QSize(500, 400), 200},
    };
    const auto chart = makeOpenChart(100, 100); // holds the thread's caches
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.textSize << " at ratio " << c.ratio << ", " << c.count
                                        << " texts");
        const std::vector<Text> texts = scatter(c.count, c.device, c.textSize, unsigned(c.textSize));
        const QImage direct = drawnDirectly(texts, c.device, c.ratio, c.textSize);
        for (int draw = 1; draw <= 3; ++draw) {
            SCOPED_TRACE(testing::Message() << "draw " << draw);
            EXPECT_TRUE(drawnByContext(texts, c.device, c.ratio, c.textSize) == direct);
        }
    }
}

// Qt rounds a glyph's outline alike only within one power of two of its
// coordinates: a glyph that crosses 512 must not take the patch of the same
// glyph a little to the left, at the same sub-pixel phase.
TEST(LargeText, AGlyphAcrossAPowerOfTwoIsNotTakenFromOneBeside)
{
    std::vector<Text> texts;
    for (int i = 0; i < 80; ++i)
        texts.push_back(Text{QStringLiteral("B"), 393, 184, QColor(30, 30, 120)});
    texts.push_back(Text{QStringLiteral("B"), 425, 184, QColor(30, 30, 120)});
    const auto chart = makeOpenChart(100, 100);
    const QSize device(700, 300);
    EXPECT_TRUE(drawnByContext(texts, device, 1, 181) == drawnDirectly(texts, device, 1, 181));
}

TEST(LargeText, ARunOfLargeLabelsDrawsFarFasterThanFilledOneByOne)
{
    const QSize device(728, 315);
    const std::vector<Text> texts = scatter(4000, device, 150, 7);
    const auto chart = makeOpenChart(100, 100);
    QElapsedTimer timer;
    timer.start();
    const QImage direct = drawnDirectly(texts, device, 1, 150);
    const qint64 directly = timer.restart();
    const QImage drawn = drawnByContext(texts, device, 1, 150);
    const qint64 byContext = timer.elapsed();
    EXPECT_TRUE(drawn == direct);
    EXPECT_LT(byContext, directly);
}

} // namespace
