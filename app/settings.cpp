// The handlers of the settings tabs and the helpers that write the captions
// showing the chart's values. Each handler writes one chart property from
// its control, or steps one by 1 within its bounds, then updates the
// captions and has the chart redraw.

#include "window1.h"

#include "graphlet.h"
#include "textsize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>
#include <climits>

namespace {

// Sums held inside the int range: a property that code set near a limit
// steps no further instead of overflowing.
int clampedSum(qint64 sum)
{
    // The sum arrives in 64 bits, so INT_MAX + 1 is still exact here and comes back as INT_MAX.
    return int(std::clamp<qint64>(sum, INT_MIN, INT_MAX));
}

// One Down click: a step of 1, then the floor.
void stepDown(int &property, int floor)
{
    // The floor is applied after the step: with a floor of 2, a value of 2 goes to 1 and back to
    // 2, and a value of -10 set by code goes straight to 2.
    property = clampedSum(qint64(property) - 1);
    if (property < floor)
        property = floor;
}

// One Up click: a step of 1, then the ceiling. A ceiling below the floor of
// the Down step is stored as it is.
void stepUp(int &property, int ceiling = INT_MAX)
{
    // A value already above the ceiling is pulled down to it: with a ceiling of 20, 19 becomes 20,
    // 20 stays, and 35 becomes 20 on an Up click.
    property = clampedSum(qint64(property) + 1);
    if (property > ceiling)
        property = ceiling;
}

// The most a margin may be: the chart's own extent less the opposite margin
// and one pixel.
int marginCeiling(int extent, int oppositeMargin)
{
    // With an extent of 300 and an opposite margin of 40 the ceiling is 259, which leaves one
    // pixel between the two margins. The widening to 64 bits comes before the subtraction, so that
    // extreme margins cannot overflow it.
    return clampedSum(qint64(extent) - oppositeMargin - 1);
}

// A location outside 1 to 3 gives the empty text, so the caption then shows its prefix alone.
QString labelValueLocationName(int location)
{
    switch (location) {
    case 1:
        return QStringLiteral("1 (Top)");
    case 2:
        return QStringLiteral("2 (Bottom)");
    case 3:
        return QStringLiteral("3 (Center Vertically)");
    default:
        return QString();
    }
}

QString legendLocationName(int location)
{
    switch (location) {
    case 1:
        return QStringLiteral("1: Right");
    case 2:
        return QStringLiteral("2: Left");
    case 3:
        return QStringLiteral("3: Bottom (TBD)");
    case 4:
        return QStringLiteral("4: Top (TBD)");
    default:
        return QString();
    }
}

// The literal brings its own colon and blank; nothing is put between it and the number.
void setCaption(QLabel *label, const QString &literal, int value)
{
    label->setText(literal + QString::number(value));
}

} // namespace

// GenRandomData reads both count sliders itself, so the control serves only the caption here. It
// replaces the chart's data without drawing, which is why the redraw has to follow.
void Window1::sldSeriesCount_ValueChanged(QSlider *control)
{
    GenRandomData();
    setCaption(lblSeries(), QStringLiteral("Series Count: "), control->value());
    GR()->redraw();
}

void Window1::sldValueCount_ValueChanged(QSlider *control)
{
    GenRandomData();
    setCaption(lblValues(), QStringLiteral("Value Count: "), control->value());
    GR()->redraw();
}

void Window1::cboPalette_Change(QComboBox *control)
{
    // The pop-up menu counts from 0 and nPalette from 1: the first entry, index 0, stores 1.
    GR()->nPalette = control->currentIndex() + 1;
    GR()->LoadPalette();
    GR()->redraw();
}

void Window1::sldNodeSize_ValueChanged(QSlider *control)
{
    GR()->nodeSize = control->value();
    GR()->redraw();
    setCaption(lblLineChartNodeSize(), QStringLiteral("Line Chart :: nodeSize: "), control->value());
}

void Window1::chkRules_Action(QCheckBox *control)
{
    // The property holds 1 for off and 2 for on, not 0 and 1, so it cannot go through
    // setChartFlag.
    GR()->rules = 1;
    if (control->isChecked())
        GR()->rules = 2;
    GR()->redraw();
}

void Window1::sldShadow_ValueChanged(QSlider *control)
{
    GR()->shadowSize = control->value();
    GR()->redraw();
    setCaption(lblShadow(), QStringLiteral("shadowSize: "), control->value());
}

void Window1::spnTitleFontSize_Up(UpDownArrows *)
{
    stepFontSizeUp(&Graphlet::titleTextSize);
}

void Window1::spnTitleFontSize_Down(UpDownArrows *)
{
    stepFontSizeDown(&Graphlet::titleTextSize);
}

void Window1::spnLabelFontSize_Up(UpDownArrows *)
{
    stepFontSizeUp(&Graphlet::labelTextSize);
}

void Window1::spnLabelFontSize_Down(UpDownArrows *)
{
    stepFontSizeDown(&Graphlet::labelTextSize);
}

void Window1::scrSeriesValueLocation_ValueChanged(QScrollBar *control)
{
    GR()->seriesValueLocation = control->value();
    GR()->redraw();
}

void Window1::chkSeriesValues_Action(QCheckBox *control)
{
    setChartFlag(&Graphlet::seriesValues, control->isChecked());
}

void Window1::chkLabelSeries_Action(QCheckBox *control)
{
    setChartFlag(&Graphlet::labelSeries, control->isChecked());
}

void Window1::chkLabelShadow_Action(QCheckBox *control)
{
    setChartFlag(&Graphlet::labelShadow, control->isChecked());
}

void Window1::chkLabelValues_Action(QCheckBox *control)
{
    setChartFlag(&Graphlet::labelValues, control->isChecked());
}

void Window1::ScrSeriesLabelLocation_ValueChanged(QScrollBar *control)
{
    GR()->labelSeriesLocation = control->value();
    setCaption(lblSeriesLabelLocation(), QStringLiteral("Series Label Loc: "), control->value());
    GR()->redraw();
}

void Window1::sldLabelValueLocation_ValueChanged(QSlider *control)
{
    GR()->labelValueLocation = control->value();
    // The name is chosen from the value read back from the chart, so the caption follows the
    // property and not the slider.
    lbllabelValueLocation()->setText(QStringLiteral("labelValueLocation: ")
                                     + labelValueLocationName(GR()->labelValueLocation));
    GR()->redraw();
}

void Window1::spnMarginTop_Up(UpDownArrows *)
{
    // Each margin is limited by the one across from it: top and bottom share the chart's height,
    // left and right its width. The three arguments must therefore be changed together.
    stepMarginUp(&Graphlet::marginTop, &Graphlet::marginBottom, &QWidget::height);
}

void Window1::spnMarginTop_Down(UpDownArrows *)
{
    stepMarginDown(&Graphlet::marginTop);
}

void Window1::spnMarginLeft_Up(UpDownArrows *)
{
    stepMarginUp(&Graphlet::marginLeft, &Graphlet::marginRight, &QWidget::width);
}

void Window1::spnMarginLeft_Down(UpDownArrows *)
{
    stepMarginDown(&Graphlet::marginLeft);
}

void Window1::spnMarginBottom_Up(UpDownArrows *)
{
    stepMarginUp(&Graphlet::marginBottom, &Graphlet::marginTop, &QWidget::height);
}

void Window1::spnMarginBottom_Down(UpDownArrows *)
{
    stepMarginDown(&Graphlet::marginBottom);
}

void Window1::spnMarginRight_Up(UpDownArrows *)
{
    stepMarginUp(&Graphlet::marginRight, &Graphlet::marginLeft, &QWidget::width);
}

void Window1::spnMarginRight_Down(UpDownArrows *)
{
    stepMarginDown(&Graphlet::marginRight);
}

// The control is not needed: showMargins looks the check box up itself, because the margin arrows
// call it too.
void Window1::chkShowMargins_Action(QCheckBox *)
{
    showMargins();
}

void Window1::chkShowLegend_Action(QCheckBox *)
{
    showLegend();
}

void Window1::chkLegendBorder_Action(QCheckBox *)
{
    showLegendBorder();
}

void Window1::spnLegendNodeSize_Up(UpDownArrows *)
{
    // The bounds of a legend value stand in its pair of handlers, here 2 to 20. Nothing else in
    // these handlers enforces them, so code that sets the property directly can go beyond them
    // until the next click.
    stepLegendValueUp(&Graphlet::legendNodeSize, 20);
}

void Window1::spnLegendNodeSize_Down(UpDownArrows *)
{
    stepLegendValueDown(&Graphlet::legendNodeSize, 2);
}

void Window1::spnLegendPadding_Up(UpDownArrows *)
{
    stepLegendValueUp(&Graphlet::legendPadding, 20);
}

void Window1::spnLegendPadding_Down(UpDownArrows *)
{
    stepLegendValueDown(&Graphlet::legendPadding, 1);
}

void Window1::spnLegendLineSpacing_Up(UpDownArrows *)
{
    stepLegendValueUp(&Graphlet::legendLineSpacing, 20);
}

void Window1::spnLegendLineSpacing_Down(UpDownArrows *)
{
    stepLegendValueDown(&Graphlet::legendLineSpacing, 1);
}

void Window1::spnLegendTextSize_Up(UpDownArrows *)
{
    stepLegendValueUp(&Graphlet::legendTextSize, 20);
}

void Window1::spnLegendTextSize_Down(UpDownArrows *)
{
    stepLegendValueDown(&Graphlet::legendTextSize, 1);
}

void Window1::spnLegendLocation_Up(UpDownArrows *)
{
    // The range 1 to 4 matches the cases of legendLocationName. The arrows stop at its ends and do
    // not wrap round.
    stepLegendValueUp(&Graphlet::legendLocation, 4);
}

void Window1::spnLegendLocation_Down(UpDownArrows *)
{
    stepLegendValueDown(&Graphlet::legendLocation, 1);
}

// The flag is a pointer to a member of Graphlet, so one body serves all the yes-or-no properties;
// the chart is looked up at the time of the call.
void Window1::setChartFlag(bool Graphlet::*flag, bool on)
{
    GR()->*flag = on;
    GR()->redraw();
}

void Window1::stepFontSizeDown(int Graphlet::*size)
{
    // A font size goes no lower than 1. The redraw is left to showFontInfo, so none is needed
    // here.
    stepDown(GR()->*size, 1);
    showFontInfo();
}

void Window1::stepFontSizeUp(int Graphlet::*size)
{
    // No ceiling is passed, so only the int range limits the size.
    stepUp(GR()->*size);
    showFontInfo();
}

void Window1::stepMarginDown(int Graphlet::*margin)
{
    stepDown(GR()->*margin, 0);
    showMargins();
}

// The ceiling is worked out afresh on each click from the chart's present size and opposite
// margin, so it follows a resized window. The extent is passed as a QWidget getter, either width
// or height.
void Window1::stepMarginUp(int Graphlet::*margin, int Graphlet::*opposite, int (QWidget::*extent)() const)
{
    Graphlet *chart = GR();
    stepUp(chart->*margin, marginCeiling((chart->*extent)(), chart->*opposite));
    showMargins();
}

void Window1::stepLegendValueDown(int Graphlet::*value, int floor)
{
    stepDown(GR()->*value, floor);
    // Unlike showFontInfo and showMargins, showLegendValues writes captions only, so the redraw
    // must be called separately.
    showLegendValues();
    GR()->redraw();
}

void Window1::stepLegendValueUp(int Graphlet::*value, int ceiling)
{
    stepUp(GR()->*value, ceiling);
    showLegendValues();
    GR()->redraw();
}

void Window1::LoadColorPalettes()
{
    QComboBox *menu = cboPalette();
    // Emptying the menu first lets this run again without listing palettes twice.
    menu->clear();
    // The count is read again on every pass.
    for (int i = 1; i <= GR()->PaletteList.size(); ++i)
        menu->addItem(GR()->PaletteList.value(i));
    menu->setCurrentIndex(0);
}

void Window1::showFontInfo()
{
    GR()->redraw();
    setCaption(lblTitleTextSize(), QStringLiteral("titleTextSize: "), GR()->titleTextSize);
    setCaption(lblLabelTextSize(), QStringLiteral("labelTextSize: "), GR()->labelTextSize);
    // Each of the two captions is itself set in the size it reports and so serves as a sample.
    // setTextSize raises anything below 1 to one pixel, while the caption still shows the stored
    // number.
    setTextSize(lblTitleTextSize(), GR()->titleTextSize);
    setTextSize(lblLabelTextSize(), GR()->labelTextSize);
}

void Window1::showLegend()
{
    // The state is taken from the check box and not from the chart, so a legendShow value set by
    // code is overwritten here.
    setChartFlag(&Graphlet::legendShow, chkShowLegend()->isChecked());
}

void Window1::showLegendBorder()
{
    setChartFlag(&Graphlet::legendBorder, chkLegendBorder()->isChecked());
}

// Only reads the chart and neither steps nor draws, so the window's Open can also use it to fill
// the captions at the start.
void Window1::showLegendValues()
{
    const Graphlet *chart = GR();
    lblLegendLocation()->setText(QStringLiteral("legendLocation: ") + legendLocationName(chart->legendLocation));
    setCaption(lblLegendNodeSize(), QStringLiteral("legendNodeSize: "), chart->legendNodeSize);
    setCaption(lblLegendPadding(), QStringLiteral("legendPadding: "), chart->legendPadding);
    setCaption(lblLegendLineSpacing(), QStringLiteral("legendLineSpacing: "), chart->legendLineSpacing);
    setCaption(lblLegendTextSize(), QStringLiteral("legendTextSize: "), chart->legendTextSize);
}

void Window1::showMargins()
{
    // Every margin step passes through here, so each one also stores the check box's present state
    // in the chart.
    GR()->showMargins = chkShowMargins()->isChecked();
    GR()->clearChart();
    GR()->redraw();
    // The captions come after the redraw, so they show the values as the drawing leaves them.
    showMarginValues();
}

void Window1::showMarginValues()
{
    const Graphlet *chart = GR();
    setCaption(lblMarginTop(), QStringLiteral("marginTop: "), chart->marginTop);
    setCaption(lblMarginLeft(), QStringLiteral("marginLeft: "), chart->marginLeft);
    setCaption(lblMarginBottom(), QStringLiteral("marginBottom: "), chart->marginBottom);
    setCaption(lblMarginRight(), QStringLiteral("marginRight: "), chart->marginRight);
    // The handlers here do not set chartWidth and chartHeight; they are only shown. A caption
    // stays as it is until this method runs again.
    setCaption(lblChartWidth(), QStringLiteral("chartWidth: "), chart->chartWidth);
    setCaption(lblChartHeight(), QStringLiteral("chartHeight: "), chart->chartHeight);
}
