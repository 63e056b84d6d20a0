// Every caption of the settings tabs shows its whole text, in the platform's
// font, in every state that the controls reach, and overlaps no other
// control of its page.

#include "appfixture.h"

#include "captionlayout.h"
#include "captiontext.h"
#include "chartexamples2.h"
#include "graphlet.h"
#include "updownarrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <cstring>

namespace {

using G = Graphlet;

enum class Walk { Range, Check, Rows, Arrows };

// How a walk reaches every state of one control, both ends included.
struct WalkCase
{
    const char *control;
    Walk walk;
    // What the arrows step, and between which bounds. A margin's ceiling is
    // the chart's extent less the opposite margin and one pixel; the font
    // sizes have none, and the walk goes well past what their labels hold.
    int Graphlet::*property = nullptr;
    int floor = 0;
    int ceiling = 0;
    int Graphlet::*opposite = nullptr;
    bool vertical = false;
};

const WalkCase walkCases[] = {
    {"sldSeriesCount", Walk::Range},
    {"sldValueCount", Walk::Range},
    {"cboPalette", Walk::Rows},
    {"sldNodeSize", Walk::Range},
    {"chkRules", Walk::Check},
    {"sldShadow", Walk::Range},
    {"spnTitleFontSize", Walk::Arrows, &G::titleTextSize, 1, 40},
    {"spnLabelFontSize", Walk::Arrows, &G::labelTextSize, 1, 40},
    {"scrSeriesValueLocation", Walk::Range},
    {"chkSeriesValues", Walk::Check},
    {"ScrSeriesLabelLocation", Walk::Range},
    {"chkLabelSeries", Walk::Check},
    {"chkLabelShadow", Walk::Check},
    {"chkLabelValues", Walk::Check},
    {"sldLabelValueLocation", Walk::Range},
    {"spnMarginTop", Walk::Arrows, &G::marginTop, 0, 0, &G::marginBottom, true},
    {"spnMarginLeft", Walk::Arrows, &G::marginLeft, 0, 0, &G::marginRight, false},
    {"spnMarginBottom", Walk::Arrows, &G::marginBottom, 0, 0, &G::marginTop, true},
    {"spnMarginRight", Walk::Arrows, &G::marginRight, 0, 0, &G::marginLeft, false},
    {"chkShowMargins", Walk::Check},
    {"chkShowLegend", Walk::Check},
    {"spnLegendNodeSize", Walk::Arrows, &G::legendNodeSize, 2, 20},
    {"spnLegendPadding", Walk::Arrows, &G::legendPadding, 1, 20},
    {"spnLegendLineSpacing", Walk::Arrows, &G::legendLineSpacing, 1, 20},
    {"spnLegendTextSize", Walk::Arrows, &G::legendTextSize, 1, 20},
    {"spnLegendLocation", Walk::Arrows, &G::legendLocation, 1, 4},
    {"chkLegendBorder", Walk::Check},
};

// Beyond this many steps a walk starts near its end, set by code.
constexpr int longWalk = 30;

class CaptionsTest : public WindowTest
{
protected:
    // Every label of the current page shows its whole text and overlaps no
    // other control of the page; every check box shows its whole caption.
    void expectCaptionsWholeAndAlone()
    {
        const QWidget *page = window->TabPanel1()->currentWidget();
        for (const QLabel *label : page->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const QString name = label->objectName();
            const QRect shown = label->contentsRect();
            EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()), shown.width())
                << name.toStdString() << " cuts \"" << label->text().toStdString() << "\"";
            EXPECT_LE(QFontMetrics(label->font()).height(), shown.height())
                << name.toStdString() << " cuts \"" << label->text().toStdString() << "\" at size "
                << label->font().pixelSize();
            for (const QWidget *other : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (other != label && other->isVisible()) {
                    EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                        << name.toStdString() << " overlaps " << other->objectName().toStdString();
                }
            }
        }
        for (const QCheckBox *box : page->findChildren<QCheckBox *>(Qt::FindDirectChildrenOnly))
            EXPECT_LE(box->sizeHint().width(), box->width()) << box->objectName().toStdString();
    }

    void expectEveryPageWhole()
    {
        for (int page = 2; page <= 7; ++page) {
            SCOPED_TRACE(::testing::Message() << "page " << page);
            chooseTab(page);
            expectCaptionsWholeAndAlone();
        }
    }

    void walkRange(QAbstractSlider *control)
    {
        press(control, Qt::Key_Home);
        expectCaptionsWholeAndAlone();
        while (control->value() < control->maximum()) {
            press(control, Qt::Key_Right);
            expectCaptionsWholeAndAlone();
        }
    }

    void walkArrows(const WalkCase &c)
    {
        auto *arrows = control<UpDownArrows>(c.control);
        Graphlet *gr = window->GR();
        const int ceiling = c.opposite ? (c.vertical ? gr->height() : gr->width()) - gr->*c.opposite - 1 : c.ceiling;

        gr->*c.property = c.floor;
        clickDown(arrows);
        ASSERT_EQ(gr->*c.property, c.floor);
        expectCaptionsWholeAndAlone();
        if (ceiling - c.floor > longWalk)
            gr->*c.property = ceiling - longWalk;
        while (gr->*c.property < ceiling) {
            clickUp(arrows);
            expectCaptionsWholeAndAlone();
        }
        if (c.opposite) {
            clickUp(arrows);
            EXPECT_EQ(gr->*c.property, ceiling);
            expectCaptionsWholeAndAlone();
        }
        if (ceiling - c.floor > longWalk)
            gr->*c.property = c.floor + longWalk;
        while (gr->*c.property > c.floor) {
            clickDown(arrows);
            expectCaptionsWholeAndAlone();
        }
    }
};

TEST_F(CaptionsTest, EveryCaptionShowsWholeAndAloneAsEveryControlWalksItsRange)
{
    expectEveryPageWhole();
    for (const WalkCase &c : walkCases) {
        SCOPED_TRACE(c.control);
        switch (c.walk) {
        case Walk::Range:
            walkRange(control<QAbstractSlider>(c.control));
            break;
        case Walk::Check:
            for (int i = 0; i < 2; ++i) {
                click(control<QCheckBox>(c.control));
                expectCaptionsWholeAndAlone();
            }
            break;
        case Walk::Rows: {
            auto *menu = control<QComboBox>(c.control);
            chooseTabOf(menu);
            for (int row = 1; row < menu->count(); ++row) {
                QTest::keyClick(menu, Qt::Key_Down);
                expectCaptionsWholeAndAlone();
            }
            break;
        }
        case Walk::Arrows:
            walkArrows(c);
            break;
        }
        expectEveryPageWhole();
    }

    // A font size far past any the arrows reach in a session still names
    // itself whole.
    window->GR()->titleTextSize = 99998;
    clickUp(window->spnTitleFontSize());
    EXPECT_EQ(window->lblTitleTextSize()->text(), QStringLiteral("titleTextSize: 99999"));
    expectCaptionsWholeAndAlone();

    // The examples change what the captions show.
    for (const ButtonRow &button : buttonTable()) {
        SCOPED_TRACE(button.name);
        click(control<QAbstractButton>(button.name));
        expectEveryPageWhole();
    }
}

TEST(CaptionTextTest, EachCaptionIsItsLiteralAndItsValue)
{
    for (std::size_t i = 0; i < captionTable().size(); ++i)
        EXPECT_EQ(std::size_t(captionTable()[i].caption), i) << "in the order of Caption";

    const std::tuple<Caption, int, const char *> texts[] = {
        {Caption::ShadowSize, 10, "shadowSize: 10"},
        {Caption::SeriesLabelLocation, 4, "Series Label Loc: 4"},
        {Caption::LabelValueLocation, 3, "labelValueLocation: 3 (Center Vertically)"},
        {Caption::LabelValueLocation, 0, "labelValueLocation: "},
        {Caption::ChartWidth, -5, "chartWidth: -5"},
        {Caption::LegendLocation, 3, "legendLocation: 3: Bottom (TBD)"},
        {Caption::LegendLocation, 9, "legendLocation: "},
        {Caption::NodeSize, 20, "Line Chart :: nodeSize: 20"},
    };
    for (const auto &[caption, value, text] : texts)
        EXPECT_EQ(captionText(caption, value), QLatin1String(text));

    EXPECT_EQ(captionOfLabel("lblPalette"), nullptr) << "keeps its design text";
    ASSERT_NE(captionOfLabel("lblShadow"), nullptr);
    EXPECT_EQ(captionOfLabel("lblShadow")->caption, Caption::ShadowSize);
}

TEST(CaptionLayoutTest, ALabelIsAsWideAsAnyValueItCanShow)
{
    // Over a long range the label holds every number between the ends,
    // whatever the font; over a short one, every value.
    for (const int pixels : {9, 14, 31}) {
        SCOPED_TRACE(pixels);
        QFont font;
        font.setPixelSize(pixels);
        const int width = fittedLabelRect(tableRow("lblChartWidth"), font).width();
        for (const int value : {-31999, -10000, -7, 0, 4041, 11111, 28080, 31999})
            EXPECT_LE(textWidth(font, captionText(Caption::ChartWidth, value)), width) << value;
        const int shadow = fittedLabelRect(tableRow("lblShadow"), font).width();
        for (int value = 0; value <= 10; ++value)
            EXPECT_LE(textWidth(font, captionText(Caption::ShadowSize, value)), shadow) << value;
    }
}

TEST(CaptionLayoutTest, ALabelTakesTheWidthItsTextsNeedAsFarAsItsPageHasRoom)
{
    QFont font;
    font.setPixelSize(12);
    // Its texts fit as designed.
    EXPECT_EQ(fittedLabelRect(tableRow("lblMarginTop"), font), tableRow("lblMarginTop").rect);

    // "labelValueLocation: 3 (Center Vertically)" needs more than designed.
    const ControlRow &location = tableRow("lbllabelValueLocation");
    const QRect wide = fittedLabelRect(location, font);
    EXPECT_EQ(wide.topLeft(), location.rect.topLeft());
    EXPECT_EQ(wide.height(), location.rect.height());
    EXPECT_EQ(wide.width(), textWidth(font, QStringLiteral("labelValueLocation: 3 (Center Vertically)")));

    // A font too large for the room stops at the next control on its rows:
    // marginTop's caption at the left margin's arrows.
    font.setPixelSize(60);
    const ControlRow &top = tableRow("lblMarginTop");
    EXPECT_EQ(fittedLabelRect(top, font).right() + 1, tableRow("spnMarginLeft").rect.left());
    // Or at the end of the page's content.
    EXPECT_EQ(fittedLabelRect(tableRow("lblLegendLocation"), font).right() + 1,
              tableRow("ChartExamples21").rect.right() + 1);
}

TEST(CaptionLayoutTest, AFontCaptionTakesTheLargestSizeUpToItsOwnThatItsRoomHolds)
{
    QFont font;
    const QString text = QStringLiteral("titleTextSize: 40");
    const auto holds = [&](int size, const QSize &room) {
        QFont sized = font;
        sized.setPixelSize(size);
        return QFontMetrics(sized).height() <= room.height() && textWidth(sized, text) <= room.width();
    };
    const std::pair<QSize, int> cases[] = {
        {QSize(241, 20), 12}, {QSize(241, 20), 40}, {QSize(60, 20), 40},
        {QSize(241, 200), 40}, {QSize(241, 200), 1000}, {QSize(3, 3), 40},
    };
    for (const auto &[room, wanted] : cases) {
        SCOPED_TRACE(::testing::Message() << room.width() << "x" << room.height() << " for " << wanted);
        const int size = fittedTextSize(font, text, room, wanted);
        EXPECT_GE(size, 1);
        EXPECT_LE(size, wanted);
        if (size > 1) {
            EXPECT_TRUE(holds(size, room));
        }
        if (size < wanted) {
            EXPECT_FALSE(holds(size + 1, room));
        }
    }
    EXPECT_EQ(fittedTextSize(font, text, QSize(241, 20), 12), 12);
    EXPECT_EQ(fittedTextSize(font, text, QSize(3, 3), 40), 1);
}

} // namespace
