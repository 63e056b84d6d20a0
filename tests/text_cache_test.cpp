// The text measures and layouts a chart keeps from one draw to the next.

#include "chartfixture.h"
#include "paintergraphics.h"
#include "textcache.h"

#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

QImage drawPicture(TestChart &chart)
{
    QImage image = filledImage(chart.size(), 1);
    {
        // The inner scope destroys g before the image is returned, so no graphics object still
        // refers to it.
        PainterGraphics g(&image);
        chart.drawToGraphics(g);
    }
    return image;
}

TEST(TextCache, TextsShapedInOneDrawAreNotShapedAgainInTheNext)
{
    for (const int type : kPlotTypes) {
        SCOPED_TRACE(type);
        auto chart = makeOpenChart(500, 300);
        loadSampleChart(*chart, type);
        // Holding the cache for the whole pass keeps one counter alive, so the counts read below
        // can be compared.
        const std::shared_ptr<TextCache> texts = TextCache::forThisThread();

        // A text is laid out for drawing on its second use, so two draws
        // shape everything the chart shows.
        const QImage first = drawPicture(*chart);
        drawPicture(*chart);
        const qint64 shaped = texts->shapedTexts();
        // Without this check, a counter stuck at 0 would satisfy the equalities that follow.
        EXPECT_GT(shaped, 0);
        const QImage again = drawPicture(*chart);
        EXPECT_EQ(texts->shapedTexts(), shaped) << "a picture";
        EXPECT_EQ(again, first) << "the same pixels from the kept layouts";

        // The chart's own surface may have another pixel ratio than the pictures, so it gets two
        // warming draws of its own before the count is taken; the third must add nothing.
        chart->redraw();
        chart->redraw();
        const qint64 onSurface = texts->shapedTexts();
        chart->redraw();
        chart->calcLegendScale();
        EXPECT_EQ(texts->shapedTexts(), onSurface) << "the own surface and the legend measure";
        if (chart->devicePixelRatioF() == 1) {
            EXPECT_EQ(onSurface, shaped) << "at a ratio of 1 the own surface shares the pictures' measures";
        }

        // "Revenue" occurs nowhere in the sample data, so no kept layout can serve it and the
        // counter has to move.
        chart->title = QStringLiteral("Revenue");
        drawPicture(*chart);
        EXPECT_GT(texts->shapedTexts(), onSurface) << "a new text is shaped";
    }
}

TEST(TextCache, EachThreadHasItsOwnAndItGoesWithItsLastHolder)
{
    const std::shared_ptr<TextCache> mine = TextCache::forThisThread();
    EXPECT_EQ(TextCache::forThisThread(), mine);

    std::shared_ptr<TextCache> theirs;
    bool sameWhileHeld = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        // A weak pointer watches the cache without keeping it alive, so within the inner scope g
        // is what holds it.
        std::weak_ptr<TextCache> first;
        {
            QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
            PainterGraphics g(&image);
            g.DrawString(QStringLiteral("Sales"), 0, 15, 0, false);
            first = TextCache::forThisThread();
            sameWhileHeld = first.lock() == TextCache::forThisThread();
        }
        // Nothing holds it any more, so it is gone, with its fonts.
        EXPECT_TRUE(first.expired());
        // Kept beyond the thread's end so that the comparison with mine is between two live
        // caches; a freed one's address could be used again.
        theirs = TextCache::forThisThread();
    }));
    thread->start();
    // Waiting for the thread to finish makes it safe to read sameWhileHeld and theirs here.
    thread->wait();
    EXPECT_TRUE(sameWhileHeld);
    EXPECT_NE(theirs, mine);
    theirs.reset();
}

} // namespace
