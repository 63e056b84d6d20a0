// The README's usage example, built as it stands in README.md: the body of a
// window's constructor that draws its chart before the window is first shown.

#include "chartfixture.h"
#include "pixelcount.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class ReadmeWindow : public QWidget
{
public:
    ReadmeWindow()
    {
#include "readme_example.inc"
    }
};

// The example's chart draws three value positions in the first palette's
// first three colours.
void expectBars(const QImage &picture)
{
    for (const QRgb colour : {qRgb(138, 43, 226), qRgb(186, 85, 211), qRgb(65, 105, 225)})
        EXPECT_GT(pixelCount(picture, colour), 100) << "colour " << QColor(colour).name().toStdString();
}

TEST(ReadmeExample, TheChartShowsItsBarsBeforeAndAfterTheWindowIsFirstShown)
{
    const MessageCapture messages;
    ReadmeWindow window;
    Graphlet *chart = window.findChild<Graphlet *>();
    ASSERT_NE(chart, nullptr);
    {
        SCOPED_TRACE("before the window is shown");
        expectBars(shownImage(*chart));
    }

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    {
        SCOPED_TRACE("once the window is shown");
        expectBars(shownImage(*chart));
    }
    EXPECT_EQ(messages.texts(), QStringList());
}

} // namespace
