// Real pixels: PainterGraphics drawing on QImages, and the control's surface.

#include "controlsurface.h"
#include "paintergraphics.h"
#include "textwrap.h"

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QRegion>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Opaque white and pure red differ fully in the green channel, 255 against 0, which is what
// coverage() reads.
constexpr QRgb kPaper = 0xffffffff;
constexpr QRgb kInk = 0xffff0000;

QImage paper(int width, int height)
{
    // The constructor leaves the pixels uninitialised, so the fill has to come before any drawing.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(kPaper);
    return image;
}

// The pixels that differ from the paper.
QList<QPoint> inked(const QImage &image)
{
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kPaper)
                points.append(QPoint(x, y));
        }
    }
    return points;
}

QRect inkBounds(const QImage &image)
{
    // Starts as a null rectangle, which a union ignores, so an image without ink gives an empty
    // result that callers can test with isEmpty().
    QRect bounds;
    for (const QPoint &p : inked(image))
        bounds |= QRect(p, QSize(1, 1));
    return bounds;
}

// True when exactly the pixels of area carry the full ink colour and no
// other pixel changed.
::testing::AssertionResult inkedExactly(const QImage &image, const QRegion &area)
{
    // An empty area therefore asks for untouched paper. The first wrong pixel, row by row, ends
    // the search and is reported as hexadecimal ARGB.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = area.contains(QPoint(x, y)) ? kInk : kPaper;
            if (image.pixel(x, y) != want)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << image.pixel(x, y);
        }
    }
    return ::testing::AssertionSuccess();
}

// How much of a pixel the ink covers, read from red ink blended on white.
double coverage(QRgb pixel)
{
    // Full ink has green 0 and gives 1, paper has green 255 and gives 0, and a green of 128 gives
    // about 0.5.
    return 1.0 - qGreen(pixel) / 255.0;
}

::testing::AssertionResult nearlyEqual(const QImage &a, const QImage &b)
{
    // Walks the size of a and reads b at the same places, so b must be at least as large.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // The tolerance of 0.02 lets green differ by up to 5 of 255 levels.
            if (std::abs(coverage(a.pixel(x, y)) - coverage(b.pixel(x, y))) > 0.02)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
        }
    }
    return ::testing::AssertionSuccess();
}

// Runs draw with red ink and a pen equally wide and high. The context is gone when this returns,
// so callers read the image after drawing has ended.
void withInk(QImage &image, int pen, const std::function<void(Graphics &)> &draw)
{
    PainterGraphics g(&image);
    g.ForeColor(QColor::fromRgb(kInk));
    g.PenWidth(pen);
    g.PenHeight(pen);
    draw(g);
}

TEST(PainterGraphicsRects, FillRectCoversExactlyItsPixels)
{
    struct Case
    {
        const char *name;
        int x, y, width, height;
        QRegion expected;
    };
    // Coordinates may lie outside the 40 x 30 paper. From -5 a width of 10 leaves columns 0 to 4.
    // INT_MIN + INT_MAX is -1, so that rectangle ends before column 0. From row 29 a height of
    // INT_MAX ends beyond the int range, yet must still ink the last row.
    const std::vector<Case> cases = {
        {"inside", 3, 4, 5, 6, QRegion(3, 4, 5, 6)},
        {"over the top-left corner", -5, -5, 10, 10, QRegion(0, 0, 5, 5)},
        {"over the bottom-right corner", 36, 26, 10, 10, QRegion(36, 26, 4, 4)},
        {"zero width", 2, 2, 0, 5, QRegion()},
        {"negative height", 2, 2, 5, -3, QRegion()},
        {"ends just before the device", INT_MIN, INT_MIN, INT_MAX, INT_MAX, QRegion()},
        {"reaches far past the device", -10, 29, INT_MAX, INT_MAX, QRegion(0, 29, 40, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = paper(40, 30);
        withInk(image, 1, [&](Graphics &g) { g.FillRect(c.x, c.y, c.width, c.height); });
        EXPECT_TRUE(inkedExactly(image, c.expected));
    }
}

TEST(PainterGraphicsRects, OutlineLiesInsideTheRectangle)
{
    struct Case
    {
        const char *name;
        int penWidth;
        int penHeight;
        QRect rect;
        QRect hole; // the untouched inside; empty when the pen fills it
    };
    // The hole is the rectangle less the pen on both sides: with a pen of 3, x is 10 + 3 = 13 and
    // the width 20 - 2 * 3 = 14. Twice a pen of 5 uses up a width of 10, so nothing is left open,
    // and twice INT_MAX no longer fits an int.
    const std::vector<Case> cases = {
        {"one-pixel frame of the whole device", 1, 1, QRect(0, 0, 40, 30), QRect(1, 1, 38, 28)},
        {"thick pen", 3, 3, QRect(10, 8, 20, 16), QRect(13, 11, 14, 10)},
        {"sides wide, top and bottom thin", 4, 2, QRect(10, 8, 20, 16), QRect(14, 10, 12, 12)},
        {"pen below 1 draws as 1", 0, -3, QRect(5, 5, 6, 6), QRect(6, 6, 4, 4)},
        {"pen of half the width fills", 5, 1, QRect(5, 5, 10, 10), QRect()},
        {"huge pen fills", INT_MAX, INT_MAX, QRect(5, 5, 10, 10), QRect()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = paper(40, 30);
        {
            // withInk() sets one size for both pen directions, so this test, which varies them
            // separately, makes its own context.
            PainterGraphics g(&image);
            g.ForeColor(QColor::fromRgb(kInk));
            g.PenWidth(c.penWidth);
            g.PenHeight(c.penHeight);
            g.DrawRect(c.rect.x(), c.rect.y(), c.rect.width(), c.rect.height());
        }
        // Subtracting an empty hole leaves the whole rectangle, which is how the filled cases are
        // expressed.
        EXPECT_TRUE(inkedExactly(image, QRegion(c.rect).subtracted(QRegion(c.hole))));
    }

    // Rectangles without width or height draw nothing, not even a line as thick as the pen.
    QImage image = paper(40, 30);
    withInk(image, 1, [](Graphics &g) {
        g.DrawRect(5, 5, 0, 10);
        g.DrawRect(5, 5, 10, -1);
    });
    EXPECT_TRUE(inked(image).isEmpty());
}

TEST(PainterGraphicsLines, StraightLinesCoverBothEndsWithThePenHangingRightAndDown)
{
    struct Case
    {
        const char *name;
        int pen;
        QLine line;
        QRect expected;
    };
    // Both end points are inked, so columns 2 to 8 make 7 pixels. A pen of 3 adds 2 more to the
    // right and 2 rows below, giving 9 x 3. The direction of drawing makes no difference, and the
    // line over the whole int range, longer than an int can hold, is cut to the 20 columns of the
    // paper.
    const std::vector<Case> cases = {
        {"horizontal, pen 1", 1, QLine(2, 5, 8, 5), QRect(2, 5, 7, 1)},
        {"horizontal drawn backwards", 1, QLine(8, 5, 2, 5), QRect(2, 5, 7, 1)},
        {"vertical, pen 1", 1, QLine(4, 2, 4, 9), QRect(4, 2, 1, 8)},
        {"horizontal, pen 3", 3, QLine(2, 5, 8, 5), QRect(2, 5, 9, 3)},
        {"vertical drawn upwards, pen 3", 3, QLine(4, 9, 4, 2), QRect(4, 2, 3, 10)},
        {"a single point", 2, QLine(6, 6, 6, 6), QRect(6, 6, 2, 2)},
        {"pen 0 draws as 1", 0, QLine(2, 5, 8, 5), QRect(2, 5, 7, 1)},
        {"from far left to far right", 1, QLine(INT_MIN, 3, INT_MAX, 3), QRect(0, 3, 20, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = paper(20, 15);
        // The line is passed by its end points; the differences QLine offers would overflow for
        // the INT_MIN to INT_MAX case.
        withInk(image, c.pen, [&](Graphics &g) { g.DrawLine(c.line.x1(), c.line.y1(), c.line.x2(), c.line.y2()); });
        EXPECT_TRUE(inkedExactly(image, QRegion(c.expected)));
    }
}

TEST(PainterGraphicsLines, SlantedLinesAreAntialiasedAndClipSafely)
{
    QImage shortLine = paper(20, 20);
    // Both ends lie off the 20 x 20 paper, so the shape of the line's ends does not influence the
    // pixels compared below.
    withInk(shortLine, 1, [](Graphics &g) { g.DrawLine(-10, -10, 30, 30); });
    // Antialiased: the pixels the line crosses are partly inked, their
    // neighbours less so.
    EXPECT_GT(coverage(shortLine.pixel(10, 10)), 0.4);
    EXPECT_LT(coverage(shortLine.pixel(10, 10)), 1.0);
    EXPECT_LT(coverage(shortLine.pixel(11, 10)), 0.5);
    // Pixels seven places off the diagonal must keep the exact paper colour, without a trace of
    // antialiasing.
    EXPECT_EQ(shortLine.pixel(10, 3), kPaper);
    EXPECT_EQ(shortLine.pixel(3, 10), kPaper);

    // The same line from the ends of the int range must land on the same
    // pixels once clipped (up to the rasterizer's subpixel rounding).
    QImage longLine = paper(20, 20);
    withInk(longLine, 1, [](Graphics &g) { g.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX); });
    EXPECT_TRUE(nearlyEqual(longLine, shortLine));

    // The band runs along the hanging pen's centre, (x + 2.5, y + 2.5), and is
    // 5 pixels across.
    QImage thick = paper(40, 40);
    withInk(thick, 5, [](Graphics &g) { g.DrawLine(0, 0, 30, 30); });
    // Half the band is 2.5 pixels. Pixel (15, 17) has its centre 1.41 from the middle line and its
    // farthest corner 2.12, so it is fully inked; the nearest corner of (12, 17) is 2.83 away, so
    // it stays paper.
    EXPECT_EQ(thick.pixel(17, 17), kInk);
    EXPECT_EQ(thick.pixel(15, 17), kInk);
    EXPECT_EQ(thick.pixel(12, 17), kPaper);
    // This pixel lies before the line's starting centre at (2.5, 2.5), so it is inked only if the
    // band extends past its end point.
    EXPECT_EQ(thick.pixel(1, 1), kInk);
}

TEST(PainterGraphicsShapes, FillPolygonSkipsElementZero)
{
    // Element 0 is a filler; the x and y pairs start at element 1. Vertices are pixel corners, so
    // 2 to 12 covers pixels 2 to 11, ten each way.
    const QList<int> square = {999, 2, 2, 12, 2, 12, 12, 2, 12};
    QImage image = paper(16, 16);
    withInk(image, 1, [&](Graphics &g) { g.FillPolygon(square); });
    EXPECT_TRUE(inkedExactly(image, QRegion(2, 2, 10, 10)));

    QImage odd = paper(16, 16);
    withInk(odd, 1, [&](Graphics &g) { g.FillPolygon(QList<int>(square) << 0); });
    EXPECT_EQ(odd, image) << "a trailing odd element is ignored";

    // The last list holds two full vertices and half of a third, which must not be counted as a
    // triangle.
    QImage none = paper(16, 16);
    withInk(none, 1, [](Graphics &g) {
        g.FillPolygon({});
        g.FillPolygon({0});
        g.FillPolygon({0, 1, 1, 9, 9});
        g.FillPolygon({0, 1, 1, 9, 9, 5});
    });
    EXPECT_TRUE(inked(none).isEmpty()) << "fewer than three vertices draw nothing";
}

// Texts and shapes that the surface once drew wrongly, each against what it
// must look like.
TEST(PainterGraphicsPictures, LineFeedsAndSelfCrossingShapes)
{
    const auto rowsInked = [](const QImage &image) {
        const QRect ink = inkBounds(image);
        return ink.isEmpty() ? 0 : ink.height();
    };
    // The text's baseline is on row 30, and a wrap width of 0 turns wrapping off, so any second
    // line comes from a break in the text.
    const auto drawText = [](const QString &text) {
        QImage image = paper(200, 120);
        withInk(image, 1, [&](Graphics &g) {
            g.TextSize(20);
            g.DrawString(text, 5, 30, 0, false);
        });
        return image;
    };
    // A context without a device still measures text, so the line height needs no image.
    PainterGraphics measure(nullptr);
    measure.TextSize(20);
    const int line = measure.TextHeight();
    // A line feed is no line break: one line of ink, as wide as the words
    // with a space between them.
    const QImage lineFeed = drawText(QStringLiteral("Sales\nEast"));
    const QImage spaced = drawText(QStringLiteral("Sales East"));
    const QImage twoLines = drawText(QStringLiteral("Sales\rEast"));
    const QImage crlf = drawText(QStringLiteral("Sales\r\nEast"));
    EXPECT_LE(rowsInked(lineFeed), line);
    // Comparing whole images checks the width and the place of the words as well as the number of
    // lines.
    EXPECT_EQ(lineFeed, spaced);
    EXPECT_GT(rowsInked(twoLines), line);
    EXPECT_EQ(crlf, twoLines) << "a CRLF pair is one break";

    // A bow-tie encloses no signed area, yet covers two triangles.
    const QList<int> bowTie = {0, 2, 2, 20, 14, 20, 2, 2, 14};
    QImage filled = paper(24, 16);
    withInk(filled, 1, [&](Graphics &g) { g.FillPolygon(bowTie); });
    QImage plain = paper(24, 16);
    {
        // The reference is drawn with QPainter directly. The braces end the painter before the
        // image is read.
        QPainter painter(&plain);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(kInk));
        painter.drawPolygon(QPolygon({QPoint(2, 2), QPoint(20, 14), QPoint(20, 2), QPoint(2, 14)}));
    }
    // The two triangles meet at (11, 8) and cover 54 pixels each, 108 together, so this makes sure
    // that the reference is not blank.
    EXPECT_GT(inked(plain).size(), 100);
    EXPECT_EQ(inked(filled).size(), inked(plain).size());
    EXPECT_EQ(filled, plain);

    // Shapes on one straight line cover no pixel and are skipped.
    QImage flat = paper(24, 16);
    // The points lie on a diagonal, all in one place, and along row 7.
    withInk(flat, 1, [](Graphics &g) {
        g.FillPolygon({0, 1, 1, 5, 5, 9, 9, 3, 3});
        g.FillPolygon({0, 4, 4, 4, 4, 4, 4});
        g.FillPolygon({0, 2, 7, 22, 7, 10, 7, 2, 7});
    });
    EXPECT_TRUE(inked(flat).isEmpty());
}

TEST(PainterGraphicsShapes, FillOvalIsInscribedAndStaysExactWhenHuge)
{
    QImage image = paper(30, 20);
    // The oval's box spans columns 4 to 23 and rows 2 to 13. Its centre is inked, while the box's
    // corner pixels stay paper.
    withInk(image, 1, [](Graphics &g) { g.FillOval(4, 2, 20, 12); });
    EXPECT_EQ(image.pixel(14, 8), kInk);
    EXPECT_EQ(image.pixel(4, 2), kPaper);
    EXPECT_EQ(image.pixel(23, 13), kPaper);
    EXPECT_TRUE(QRect(4, 2, 20, 12).contains(inkBounds(image)));

    // A circle of radius 10^9 whose rightmost point is (10, 10): on this
    // small device its edge is the straight line x = 10.
    const int r = 1000000000;
    QImage edge = paper(20, 20);
    // The box starts at x = 10 - 2r and y = 10 - r, and its sides of 2,000,000,000 still fit an
    // int. Ten rows from the middle the edge is off x = 10 by 10 * 10 / (2r), about 0.00000005
    // pixels, so columns 0 to 9 must be fully inked with no partial pixels.
    withInk(edge, 1, [&](Graphics &g) { g.FillOval(10 - 2 * r, 10 - r, 2 * r, 2 * r); });
    EXPECT_TRUE(inkedExactly(edge, QRegion(0, 0, 10, 20)));
}

TEST(PainterGraphicsText, DrawStringSitsOnTheBaselineAndWraps)
{
    const QString text = QStringLiteral("Sales Total Area");
    QImage oneLine = paper(300, 80);
    int lineHeight = 0;
    {
        PainterGraphics g(&oneLine);
        g.TextSize(20);
        lineHeight = g.TextHeight();
        g.DrawString(text, 10, 30, 0, false);
    }
    const QRect ink = inkBounds(oneLine);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.bottom(), 30) << "no descender in the text, so no ink below the baseline";
    EXPECT_GE(ink.top(), 30 - lineHeight);
    EXPECT_GE(ink.left(), 10);
    // The first letter may start slightly right of x = 10 because glyphs have some space of their
    // own on the left.
    EXPECT_LE(ink.left(), 13);

    QImage wrapped = paper(300, 80);
    {
        PainterGraphics g(&wrapped);
        g.TextSize(20);
        // The width is cut to an int, so 1 is added to make sure that the first two words fit; the
        // third word does not.
        g.DrawString(text, 10, 30, int(g.StringWidth(QStringLiteral("Sales Total"))) + 1, false);
    }
    const QRect wrappedInk = inkBounds(wrapped);
    EXPECT_GT(wrappedInk.bottom(), 30 + lineHeight / 2) << "the rest goes on a second line";
    // The second baseline is one line height below the first, at 30 + lineHeight, and again no
    // letter descends below it.
    EXPECT_LE(wrappedInk.bottom(), 30 + lineHeight);
    EXPECT_LT(wrappedInk.width(), ink.width());
}

TEST(PainterGraphicsText, StringHeightCountsLineBreaksAndWrappedLines)
{
    PainterGraphics g(nullptr);
    g.TextSize(16);
    const int line = g.TextHeight();
    // Wide enough for two words but not three, with 1 added against the loss from cutting to an
    // int.
    const int fitsTwoWords = int(g.StringWidth(QStringLiteral("alpha beta"))) + 1;
    struct Case
    {
        const char *name;
        QString text;
        int wrap;
        int lines;
    };
    // A wrap of 0 means no wrapping. Breaks are taken first and each part is wrapped by itself: in
    // the last case the first part makes 2 lines and the second 1, so 3.
    const std::vector<Case> cases = {
        {"one line", QStringLiteral("alpha beta gamma"), 0, 1},
        {"wide enough", QStringLiteral("alpha beta gamma"), INT_MAX, 1},
        {"wrapped", QStringLiteral("alpha beta gamma"), fitsTwoWords, 2},
        {"carriage return", QStringLiteral("a\rb"), 0, 2},
        {"a lone line feed is no break", QStringLiteral("a\nb"), 0, 1},
        {"CRLF is one break", QStringLiteral("a\r\nb"), 0, 2},
        {"empty line between", QStringLiteral("a\r\rb"), 0, 3},
        {"breaks and wrapping", QStringLiteral("alpha beta gamma\ralpha"), fitsTwoWords, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(g.StringHeight(c.text, c.wrap), c.lines * line);
    }

    // The width of a text with breaks is that of its widest line, here the middle one.
    EXPECT_EQ(g.StringWidth(QStringLiteral("ab\rabcd\r\nabc")), g.StringWidth(QStringLiteral("abcd")));
    // A line feed inside a line measures as the space it is drawn as.
    EXPECT_EQ(g.StringWidth(QStringLiteral("ab\rabcd\nabc")), g.StringWidth(QStringLiteral("abcd abc")));
    g.TextSize(32);
    EXPECT_GT(g.TextHeight(), line);
}

// The lines of one QTextLayout over the whole text, the reference for the
// windowed wrap.
QList<TextPiece> wholeLayout(const QString &text, const QFont &font, int width)
{
    // Gives the start and length of each line as Qt itself breaks the text, so a test can compare
    // them piece by piece.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<TextPiece> lines;
    layout.beginLayout();
    // createLine() returns an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before start and
        // length are read.
        line.setLineWidth(width);
        lines.append(TextPiece{line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return lines;
}

TEST(TextWrap, LongTextsBreakWhereOneLayoutOfTheWholeTextWould)
{
    QFont font;
    font.setPixelSize(14);
    const QStringList words = {QStringLiteral("North"), QStringLiteral("of"), QStringLiteral("the"),
                               QStringLiteral("extraordinarily"), QStringLiteral("a"), QStringLiteral("region,"),
                               QStringLiteral("Sales-2024"), QStringLiteral("x")};
    QString prose;
    // The index arithmetic gives a varied but repeatable order, beginning with words 0, 7, 6 and
    // 6. After every eleventh word come two spaces, so runs of spaces also fall at line ends.
    for (int i = 0; prose.size() < 3000; ++i)
        prose += words.at((i * 7 + i / 3) % words.size()) + (i % 11 == 10 ? QStringLiteral("  ") : QStringLiteral(" "));
    // Puts 1500 letters without a break opportunity between two stretches of prose, so wrapping
    // has to go from breaking at words to breaking anywhere and back.
    const QString mixed = prose.left(1000) + QString(1500, QLatin1Char('m')) + prose.left(700);
    for (const QString &text : {prose, mixed, QString(2000, QLatin1Char('W'))}) {
        // The widths range from less than a letter, where words are broken apart, to lines that
        // hold many words.
        for (const int width : {1, 7, 40, 150, 333, 1000}) {
            SCOPED_TRACE(testing::Message() << text.size() << " characters at " << width);
            EXPECT_EQ(textwrap::wrap(text, font, nullptr, width), wholeLayout(text, font, width));
        }
    }
}

TEST(TextWrap, AHugeUnbreakableWordWrapsInLinearTime)
{
    QFont font;
    font.setPixelSize(2000);
    const QString word(20000, QLatin1Char('W'));
    QElapsedTimer timer;
    timer.start();
    const QList<TextPiece> lines = textwrap::wrap(word, font, nullptr, 728);
    // The limit is generous for slow machines, yet a wrap that laid out the rest of the word again
    // for each of its 20,000 lines would be far more work.
    EXPECT_LT(timer.elapsed(), 5000);
    // Each letter is wider than the line, so each takes a line of its own.
    ASSERT_EQ(lines.size(), word.size());
    // The last piece starts at index 19,999 and holds one letter, so nothing is lost or counted
    // twice at the end.
    EXPECT_EQ(lines.last(), (TextPiece{word.size() - 1, 1}));
}

// Qt adds text advances in fixed point, which holds some 33 million pixels:
// about 17,000 'W' at text size 2000.
TEST(PainterGraphicsText, LinesWiderThanQtsFixedPointMeasureAndWrapAsTheyAre)
{
    PainterGraphics g(nullptr);
    g.TextSize(2000);
    // One letter measured alone is well within the fixed-point range and serves as the unit for
    // the long lines.
    const double letter = g.StringWidth(QStringLiteral("W"));
    ASSERT_GT(letter, 728) << "every letter takes a line of its own at the wrap width below";
    // The lengths lie just below the limit, about at it, and well beyond it.
    for (const int letters : {16000, 17000, 30000, 70000}) {
        SCOPED_TRACE(letters);
        const QString line(letters, QLatin1Char('W'));
        // The tolerance grows with the line, one millionth of its width, because rounding adds up
        // over the letters.
        EXPECT_NEAR(g.StringWidth(line), letters * letter, letters * letter * 1e-6);
        EXPECT_NEAR(g.StringWidth(QStringLiteral("Sales ") + line), g.StringWidth(QStringLiteral("Sales ")) + letters * letter,
                    letters * letter * 1e-6);
    }
    const QString word(30000, QLatin1Char('W'));
    // One letter fits on each line, so the height is 30,000 lines.
    EXPECT_EQ(g.StringHeight(word, 728), 30000 * g.TextHeight());

    // Drawn unwrapped, the line shows its first letters where a short line
    // of them would, and letters far along it where they lie, in no more
    // time than the letters on the device take.
    const auto draw = [](const QString &text, int x) {
        QImage image = paper(300, 400);
        QElapsedTimer timer;
        timer.start();
        withInk(image, 1, [&](Graphics &g) {
            g.TextSize(2000);
            g.DrawString(text, x, 380, 0, false);
        });
        EXPECT_LT(timer.elapsed(), 1000);
        return image;
    };
    // The letters are so wide that two of them already fill the 300-pixel paper, so the rest of
    // the long line must not change a pixel.
    EXPECT_EQ(draw(word, 0), draw(QStringLiteral("WW"), 0));
    // Even at 728 pixels a letter the line would be over 21 million pixels long, so a start 2
    // million to the left still leaves letters on the paper.
    EXPECT_FALSE(inked(draw(word, -2000000)).isEmpty());
}

TEST(PainterGraphicsText, DeviceWithoutPixelsDrawsNothingButMeasures)
{
    QImage reference = paper(10, 10);
    // A context on a real image supplies the measurements that the contexts without pixels must
    // match exactly.
    PainterGraphics onPaper(&reference);
    onPaper.TextSize(14);

    QImage nullImage;
    std::vector<std::pair<const char *, QPaintDevice *>> devices = {{"null image", &nullImage}, {"no device", nullptr}};
    for (const auto &[name, device] : devices) {
        SCOPED_TRACE(name);
        PainterGraphics g(device);
        g.TextSize(14);
        EXPECT_EQ(g.Width(), 0);
        EXPECT_EQ(g.Height(), 0);
        EXPECT_EQ(g.TextHeight(), onPaper.TextHeight());
        EXPECT_EQ(g.StringWidth(QStringLiteral("Sales")), onPaper.StringWidth(QStringLiteral("Sales")));
        EXPECT_GT(g.StringWidth(QStringLiteral("Sales")), 0);
        EXPECT_FALSE(g.TextFont().isEmpty());
        // These calls would leave ink on a real image; here each of them simply has to return.
        g.FillRect(0, 0, 10, 10);
        g.DrawRect(0, 0, 10, 10);
        g.DrawLine(0, 0, 10, 7);
        g.FillOval(0, 0, 10, 10);
        g.FillPolygon({0, 0, 0, 10, 0, 5, 9});
        g.DrawString(QStringLiteral("Sales"), 0, 10, 0, false);
    }
    EXPECT_TRUE(nullImage.isNull());
}

TEST(PainterGraphicsExtremes, AnyIntArgumentIsSafe)
{
    // Anything means that the pixels are not compared: the case has to return and keep the
    // measurements valid.
    enum class Expect { Untouched, Covered, Anything };
    struct Case
    {
        const char *name;
        int pen;
        int textSize;
        std::function<void(Graphics &)> draw;
        Expect expect;
    };
    const int big = 1000000000;
    // Many sums of these arguments leave the int range, and a wrapped result would bring far
    // shapes onto the 30 x 20 paper or lose those that cover it. The bound big is 1,000,000,000 so
    // that 2 * big still fits an int. The oval from (0, 0) shows nothing because the paper lies in
    // the corner of its box, which the curve does not reach.
    const std::vector<Case> cases = {
        {"fill from INT_MIN", 1, 12, [](Graphics &g) { g.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, Expect::Untouched},
        {"fill at INT_MAX", 1, 12, [](Graphics &g) { g.FillRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX); }, Expect::Untouched},
        {"fill over everything", 1, 12, [](Graphics &g) { g.FillRect(-5, -5, INT_MAX, INT_MAX); }, Expect::Covered},
        {"outline far away", INT_MAX, 12, [](Graphics &g) { g.DrawRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, Expect::Untouched},
        {"outline with INT_MIN pen", INT_MIN, 12, [](Graphics &g) { g.DrawRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, Expect::Untouched},
        {"outline round the device, huge pen", INT_MAX, 12, [](Graphics &g) { g.DrawRect(-10, -10, INT_MAX, INT_MAX); }, Expect::Covered},
        {"slanted line, huge pen", INT_MAX, 12, [](Graphics &g) { g.DrawLine(INT_MIN, INT_MAX, INT_MAX, INT_MIN); }, Expect::Anything},
        {"slanted line wider than the device", INT_MAX, 12, [=](Graphics &g) { g.DrawLine(-big, -big, big, big); }, Expect::Covered},
        {"slanted line far off", 3, 12, [](Graphics &g) { g.DrawLine(INT_MIN, INT_MIN, INT_MIN + 7, INT_MAX); }, Expect::Untouched},
        {"straight line, huge pen", INT_MAX, 12, [](Graphics &g) { g.DrawLine(INT_MIN, -3, INT_MAX, -3); }, Expect::Covered},
        {"oval far away", 1, 12, [](Graphics &g) { g.FillOval(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, Expect::Untouched},
        {"oval covering the device", 1, 12, [=](Graphics &g) { g.FillOval(-big, -big, 2 * big, 2 * big); }, Expect::Covered},
        {"device in the corner outside a huge oval", 1, 12, [](Graphics &g) { g.FillOval(0, 0, INT_MAX, INT_MAX); }, Expect::Untouched},
        {"polygon round the device", 1, 12,
         [](Graphics &g) { g.FillPolygon({0, INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX}); },
         Expect::Covered},
        {"polygon far off", 1, 12, [](Graphics &g) { g.FillPolygon({0, INT_MIN, INT_MIN, INT_MIN, INT_MAX, INT_MIN + 5, 0}); }, Expect::Untouched},
        {"text far away", 1, 12,
         [](Graphics &g) {
             g.DrawString(QStringLiteral("abc"), INT_MIN, INT_MIN, 0, false);
             g.DrawString(QStringLiteral("abc"), INT_MAX, INT_MAX, INT_MAX, false);
             g.DrawString(QStringLiteral("abc"), 2, INT_MAX, INT_MIN, false);
             // Here the baseline is on the paper and x alone is far away, so skipping by height is
             // not enough.
             g.DrawString(QStringLiteral("abc"), INT_MIN, 10, 0, false);
         },
         Expect::Untouched},
        {"text many lines above", 1, 12,
         [](Graphics &g) { g.DrawString(QStringLiteral("x\r").repeated(20000), 0, INT_MIN, 0, false); }, Expect::Untouched},
        {"text size 0", 1, 0, [](Graphics &g) { g.DrawString(QStringLiteral("Sales"), 0, 15, 30, false); }, Expect::Anything},
        {"text size INT_MIN", 1, INT_MIN, [](Graphics &g) { g.DrawString(QStringLiteral("Sales"), 0, 15, 30, false); }, Expect::Anything},
        {"text size INT_MAX", 1, INT_MAX, [](Graphics &g) { g.DrawString(QStringLiteral("Sales"), -5, 15, 1, false); }, Expect::Anything},
        {"wrap of one pixel", 1, 12, [](Graphics &g) { g.DrawString(QStringLiteral("Sales 2024"), 0, 12, 1, false); }, Expect::Anything},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = paper(30, 20);
        {
            // The context ends with this block, before the pixels are examined.
            PainterGraphics g(&image);
            g.ForeColor(QColor::fromRgb(kInk));
            g.PenWidth(c.pen);
            g.PenHeight(c.pen);
            g.TextSize(c.textSize);
            c.draw(g);
            // Text sizes of 0 and INT_MIN must still give a positive line height.
            EXPECT_GT(g.TextHeight(), 0);
            // The break alone makes two lines; wrapping at 1 pixel may add more, hence at least.
            EXPECT_GE(g.StringHeight(QStringLiteral("Sales\rSales"), 1), 2 * g.TextHeight());
            EXPECT_GE(g.StringWidth(QStringLiteral("Sales")), 0);
        }
        ASSERT_EQ(image.size(), QSize(30, 20));
        if (c.expect == Expect::Untouched) {
            EXPECT_TRUE(inked(image).isEmpty());
        } else if (c.expect == Expect::Covered) {
            EXPECT_TRUE(inkedExactly(image, QRegion(0, 0, 30, 20)));
        }
    }
}

// Each block opens a context and lets it go at its end, before the surface is opened again.
TEST(ControlSurface, SettingsCarryOverFromOneUseToTheNext)
{
    ControlSurface surface;
    surface.resize(QSize(12, 12));
    {
        const auto g = surface.open();
        ASSERT_TRUE(g);
        g->ForeColor(QColor::fromRgb(kInk));
        g->PenWidth(3);
        g->PenHeight(3);
        g->TextSize(30);
    }
    {
        const auto g = surface.open();
        ASSERT_TRUE(g);
        EXPECT_EQ(g->TextSize(), 30);
        // No colour is set in this block, so red ink here proves that the colour was kept.
        g->FillRect(0, 0, 12, 12);
        g->ForeColor(QColor::fromRgb(kPaper));
        // With the kept pen of 3, the line from column 2 to 6 on row 4 clears 5 + 2 = 7 columns
        // and 3 rows, the area taken out below.
        g->DrawLine(2, 4, 6, 4);
    }
    EXPECT_TRUE(inkedExactly(surface.image().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                             QRegion(0, 0, 12, 12).subtracted(QRegion(2, 4, 7, 3))));

    // A context of its own starts from black, whatever the surface holds.
    QImage image = paper(4, 4);
    // A temporary context that sets no colour, so the fill shows what a new one starts with.
    PainterGraphics(&image).FillRect(0, 0, 4, 4);
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
}

TEST(ControlSurface, ResizingKeepsEverythingDrawnAndDrawsOnlyTheControlsPart)
{
    ControlSurface surface;
    surface.resize(QSize(10, 8));
    {
        const auto g = surface.open();
        g->ForeColor(QColor::fromRgb(kInk));
        g->FillRect(0, 0, 10, 8);
    }
    surface.resize(QSize(20, 15));
    const QImage &grown = surface.image();
    ASSERT_EQ(grown.size(), QSize(20, 15));
    EXPECT_EQ(grown.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(grown.pixel(0, 0), kInk);
    EXPECT_EQ(grown.pixel(9, 7), kInk);
    // The pixels just right of and just below the old 10 x 8 drawing are transparent: the added
    // area is not filled.
    EXPECT_EQ(qAlpha(grown.pixel(10, 7)), 0);
    EXPECT_EQ(qAlpha(grown.pixel(9, 8)), 0);

    // Shrunk, the surface draws on the control's part alone, and keeps the
    // rest for when the control grows again.
    surface.resize(QSize(4, 3));
    {
        const auto g = surface.open();
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Width(), 4);
        EXPECT_EQ(g->Height(), 3);
        // Painting in the paper colour makes any overreach visible as missing ink. All three
        // shapes extend far beyond the 4 x 3 control.
        g->ForeColor(QColor::fromRgb(kPaper));
        g->FillRect(0, 0, 20, 15);
        g->DrawLine(0, 0, 19, 14);
        g->FillOval(-10, -10, 40, 40);
    }
    surface.resize(QSize(0, 0));
    // A surface without pixels gives no context, so callers have to test the pointer before
    // drawing.
    EXPECT_EQ(surface.open(), nullptr);
    surface.resize(QSize(20, 15));
    QRegion ink(0, 0, 10, 8);
    // Back at the larger size, the old ink is complete except for the 4 x 3 corner painted over,
    // so passing through size 0 lost nothing either.
    EXPECT_TRUE(inkedExactly(surface.image().convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(0, 0, 10, 8),
                             ink.subtracted(QRegion(0, 0, 4, 3))));
}

TEST(ControlSurface, DrawsAtTheScreensPixelRatioInLogicalPixels)
{
    ControlSurface surface;
    // The second argument is the pixel ratio: 10 x 8 logical pixels become 20 x 16 in the image,
    // while the context still reports 10 x 8.
    surface.resize(QSize(10, 8), 2);
    ASSERT_EQ(surface.image().size(), QSize(20, 16));
    {
        const auto g = surface.open();
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Width(), 10);
        EXPECT_EQ(g->Height(), 8);
        g->ForeColor(QColor::fromRgb(kInk));
        g->FillRect(2, 3, 4, 2);
    }
    const QImage pixels = surface.image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 20; ++x) {
            // The logical rectangle at (2, 3) of 4 x 2 doubles to (4, 6) and 8 x 4. At a whole
            // ratio its edges fall between pixels, so each pixel is either full ink or none.
            const bool inRect = QRect(4, 6, 8, 4).contains(x, y);
            EXPECT_EQ(pixels.pixel(x, y) == kInk, inRect) << x << "," << y;
        }
    }

    // A move to a screen of ratio 1 keeps the drawing at its logical place.
    surface.resize(QSize(10, 8), 1);
    ASSERT_EQ(surface.image().size(), QSize(10, 8));
    // The rectangle's first and last logical pixels are inked again, and the one to its right is
    // still empty.
    EXPECT_EQ(surface.image().pixel(2, 3), kInk);
    EXPECT_EQ(surface.image().pixel(5, 4), kInk);
    EXPECT_EQ(qAlpha(surface.image().pixel(6, 4)), 0);
}

TEST(ControlSurface, GrowingAtAFractionalRatioDrawsOnTheWholeControl)
{
    // At these ratios the image made for the first width holds pixels that
    // round to the second width, yet too few to draw it.
    struct Case
    {
        qreal ratio;
        int first;
        int second;
    };
    // 801 * 1.25 = 1001.25 takes 1002 whole pixels, and 1002 / 1.25 = 801.6 rounds to 802. Yet 802
    // * 1.25 = 1002.5 needs 1003, so judging by the rounded width would keep an image one pixel
    // short.
    const std::vector<Case> cases = {{1.25, 801, 802}, {1.25, 1, 2}, {1.1, 3, 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second << " at " << c.ratio);
        ControlSurface surface;
        surface.resize(QSize(c.first, 4), c.ratio);
        surface.resize(QSize(c.second, 4), c.ratio);
        {
            const auto g = surface.open();
            ASSERT_TRUE(g);
            EXPECT_EQ(g->Width(), c.second);
            g->ForeColor(QColor::fromRgb(kInk));
            g->FillRect(0, 0, c.second, 4);
        }
        // The surface is shown on paper of ratio 1, one pixel for each logical pixel, so a missing
        // last column would show up as paper.
        QImage shown = paper(c.second, 4);
        {
            // The braces end the painter before the picture is examined.
            QPainter painter(&shown);
            surface.show(painter, shown.rect());
        }
        EXPECT_TRUE(inkedExactly(shown, QRegion(shown.rect())));
    }
}

} // namespace
