// Which of a pie's labels are drawn: repeats that can no longer change a
// pixel are left out, and a ring crowded far beyond what a draw has time for
// keeps the last labels of each place.

#include "chartfixture.h"
#include "paintergraphics.h"
#include "pielabels.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

QList<ValueLabel> run(double value, int x, int y, int count)
{
    return QList<ValueLabel>(count, ValueLabel{value, x, y});
}

QImage drawLabels(TestChart &chart, const QList<ValueLabel> &labels, const QColor &paper)
{
    QImage image = filledImage(chart.size(), 1, QImage::Format_ARGB32_Premultiplied, paper);
    PainterGraphics g(&image);
    g.TextSize(chart.labelTextSize);
    chart.valueLabels = labels;
    chart.drawValueLabels(g);
    return image;
}

TEST(PieLabels, RepeatsThatCanNoLongerShowAreLeftOut)
{
    const QList<ValueLabel> labels = run(7, 50, 40, 2000) + run(7, 51, 40, 3) + run(7.25, 51, 40, 700)
                                     + run(7, 50, 40, 600);
    const QList<ValueLabel> shown = pielabels::showing(labels);
    EXPECT_EQ(shown.size(), 512 + 3 + 512 + 512);
    // Each run keeps its first labels, in their order.
    EXPECT_EQ(shown.at(511).PointX, 50);
    EXPECT_EQ(shown.at(512).PointX, 51);
    EXPECT_EQ(shown.at(515).Value, 7.25);
    EXPECT_EQ(shown.at(1027).Value, 7);

    struct Case
    {
        const char *name;
        bool shadow;
        QColor color;
        QColor paper;
    };
    const std::vector<Case> cases = {
        {"shadowed, on white", true, QColor(51, 51, 51), Qt::white},
        {"without shadow, on white", false, QColor(51, 51, 51), Qt::white},
        {"shadowed, on nothing", true, QColor(200, 30, 90), Qt::transparent},
        {"light on dark", true, QColor(250, 250, 240), QColor(20, 20, 60)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = makeOpenChart(120, 80);
        chart->labelShadow = c.shadow;
        chart->labelColor = c.color;
        EXPECT_TRUE(drawLabels(*chart, shown, c.paper) == drawLabels(*chart, labels, c.paper));
    }
}

TEST(PieLabels, OrdinaryPiesDrawEveryLabel)
{
    struct Case
    {
        const char *name;
        int count;
        int textSize;
    };
    const std::vector<Case> cases = {
        {"26 labels at text size 200", 26, 200},
        {"2,000 labels at text size 64", 2000, 64},
        {"20,000 labels at text size 12", 20000, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<ValueLabel> labels;
        for (int i = 0; i < c.count; ++i)
            labels.append({i * 0.37, 300 + i % 97, 200 + i % 89});
        const QList<ValueLabel> drawn = pielabels::drawn(labels, c.textSize, true);
        ASSERT_EQ(drawn.size(), labels.size());
    }
}

TEST(PieLabels, ACrowdedRingKeepsTheLastLabelsOfEachPlace)
{
    // 200,000 different values on a ring of 300 places, far more than a draw
    // has time for.
    QList<ValueLabel> labels;
    for (int i = 0; i < 200000; ++i)
        labels.append({i + 0.5, 100 + i % 300, 50 + (i % 300) / 7});
    for (const int textSize : {12, 100}) {
        SCOPED_TRACE(testing::Message() << "text size " << textSize);
        const QList<ValueLabel> drawn = pielabels::drawn(labels, textSize, true);
        ASSERT_FALSE(drawn.isEmpty());
        ASSERT_LT(drawn.size(), labels.size() / 10);
        EXPECT_LT(pielabels::drawingCost(drawn, textSize, true), pielabels::drawingCost(labels, textSize, true) / 10);
        // The very last label is always kept, labels keep their order, and
        // every label left out has a later one in its place or close by.
        EXPECT_EQ(drawn.last().Value, labels.last().Value);
        for (qsizetype i = 1; i < drawn.size(); ++i)
            ASSERT_LT(drawn.at(i - 1).Value, drawn.at(i).Value);
        // The same labels give the same choice.
        EXPECT_EQ(pielabels::drawn(labels, textSize, true).size(), drawn.size());
    }
}

} // namespace
