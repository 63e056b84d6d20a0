// The handlers of the settings tabs and the helpers that write the captions
// showing the chart's values. Each handler writes one chart property from
// its control, or steps one by 1 within its bounds, then updates the
// captions and has the chart redraw.

#include "window1.h"

#include "graphlet.h"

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
    return int(std::clamp<qint64>(sum, INT_MIN, INT_MAX));
}

// One Down click: a step of 1, then the floor.
void stepDown(int &property, int floor)
{
    property = clampedSum(qint64(property) - 1);
    if (property < floor)
        property = floor;
}

// One Up click: a step of 1, then the ceiling. A ceiling below the floor of
// the Down step is stored as it is.
void stepUp(int &property, int ceiling = INT_MAX)
{
    property = clampedSum(qint64(property) + 1);
    if (property > ceiling)
        property = ceiling;
}

// The most a margin may be: the chart's own extent less the opposite margin
// and one pixel.
int marginCeiling(int extent, int oppositeMargin)
{
    return clampedSum(qint64(extent) - oppositeMargin - 1);
}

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

void setCaption(QLabel *label, const QString &literal, int value)
{
    label->setText(literal + QString::number(value));
}

// Qt draws no text below one pixel.
void setTextSize(QLabel *label, int pixels)
{
    QFont font = label->font();
    font.setPixelSize(std::max(pixels, 1));
    label->setFont(font);
}

} // namespace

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
    stepUp(GR()->titleTextSize);
    showFontInfo();
}

void Window1::spnTitleFontSize_Down(UpDownArrows *)
{
    stepDown(GR()->titleTextSize, 1);
    showFontInfo();
}

void Window1::spnLabelFontSize_Up(UpDownArrows *)
{
    stepUp(GR()->labelTextSize);
    showFontInfo();
}

void Window1::spnLabelFontSize_Down(UpDownArrows *)
{
    stepDown(GR()->labelTextSize, 1);
    showFontInfo();
}

void Window1::scrSeriesValueLocation_ValueChanged(QScrollBar *control)
{
    GR()->seriesValueLocation = control->value();
    GR()->redraw();
}

void Window1::chkSeriesValues_Action(QCheckBox *control)
{
    GR()->seriesValues = control->isChecked();
    GR()->redraw();
}

void Window1::chkLabelSeries_Action(QCheckBox *control)
{
    GR()->labelSeries = control->isChecked();
    GR()->redraw();
}

void Window1::chkLabelShadow_Action(QCheckBox *control)
{
    GR()->labelShadow = control->isChecked();
    GR()->redraw();
}

void Window1::chkLabelValues_Action(QCheckBox *control)
{
    GR()->labelValues = control->isChecked();
    GR()->redraw();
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
    lbllabelValueLocation()->setText(QStringLiteral("labelValueLocation: ")
                                     + labelValueLocationName(GR()->labelValueLocation));
    GR()->redraw();
}

void Window1::spnMarginTop_Up(UpDownArrows *)
{
    Graphlet *chart = GR();
    stepUp(chart->marginTop, marginCeiling(chart->height(), chart->marginBottom));
    showMargins();
}

void Window1::spnMarginTop_Down(UpDownArrows *)
{
    stepDown(GR()->marginTop, 0);
    showMargins();
}

void Window1::spnMarginLeft_Up(UpDownArrows *)
{
    Graphlet *chart = GR();
    stepUp(chart->marginLeft, marginCeiling(chart->width(), chart->marginRight));
    showMargins();
}

void Window1::spnMarginLeft_Down(UpDownArrows *)
{
    stepDown(GR()->marginLeft, 0);
    showMargins();
}

void Window1::spnMarginBottom_Up(UpDownArrows *)
{
    Graphlet *chart = GR();
    stepUp(chart->marginBottom, marginCeiling(chart->height(), chart->marginTop));
    showMargins();
}

void Window1::spnMarginBottom_Down(UpDownArrows *)
{
    stepDown(GR()->marginBottom, 0);
    showMargins();
}

void Window1::spnMarginRight_Up(UpDownArrows *)
{
    Graphlet *chart = GR();
    stepUp(chart->marginRight, marginCeiling(chart->width(), chart->marginLeft));
    showMargins();
}

void Window1::spnMarginRight_Down(UpDownArrows *)
{
    stepDown(GR()->marginRight, 0);
    showMargins();
}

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
    stepUp(GR()->legendNodeSize, 20);
    showLegendValues();
    GR()->redraw();
}

void Window1::spnLegendNodeSize_Down(UpDownArrows *)
{
    stepDown(GR()->legendNodeSize, 2);
    showLegendValues();
    GR()->redraw();
}

void Window1::spnLegendPadding_Up(UpDownArrows *)
{
    stepUp(GR()->legendPadding, 20);
    showLegendValues();
    GR()->redraw();
}

void Window1::spnLegendPadding_Down(UpDownArrows *)
{
    stepDown(GR()->legendPadding, 1);
    showLegendValues();
    GR()->redraw();
}

void Window1::spnLegendLineSpacing_Up(UpDownArrows *)
{
    stepUp(GR()->legendLineSpacing, 20);
    showLegendValues();
    GR()->redraw();
}

void Window1::spnLegendLineSpacing_Down(UpDownArrows *)
{
    stepDown(GR()->legendLineSpacing, 1);
    showLegendValues();
    GR()->redraw();
}

void Window1::spnLegendTextSize_Up(UpDownArrows *)
{
    stepUp(GR()->legendTextSize, 20);
    showLegendValues();
    GR()->redraw();
}

void Window1::spnLegendTextSize_Down(UpDownArrows *)
{
    stepDown(GR()->legendTextSize, 1);
    showLegendValues();
    GR()->redraw();
}

void Window1::spnLegendLocation_Up(UpDownArrows *)
{
    stepUp(GR()->legendLocation, 4);
    showLegendValues();
    GR()->redraw();
}

void Window1::spnLegendLocation_Down(UpDownArrows *)
{
    stepDown(GR()->legendLocation, 1);
    showLegendValues();
    GR()->redraw();
}

void Window1::LoadColorPalettes()
{
    QComboBox *menu = cboPalette();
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
    setTextSize(lblTitleTextSize(), GR()->titleTextSize);
    setTextSize(lblLabelTextSize(), GR()->labelTextSize);
}

void Window1::showLegend()
{
    GR()->legendShow = chkShowLegend()->isChecked();
    GR()->redraw();
}

void Window1::showLegendBorder()
{
    GR()->legendBorder = chkLegendBorder()->isChecked();
    GR()->redraw();
}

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
    GR()->showMargins = chkShowMargins()->isChecked();
    GR()->clearChart();
    GR()->redraw();
    showMarginValues();
}

void Window1::showMarginValues()
{
    const Graphlet *chart = GR();
    setCaption(lblMarginTop(), QStringLiteral("marginTop: "), chart->marginTop);
    setCaption(lblMarginLeft(), QStringLiteral("marginLeft: "), chart->marginLeft);
    setCaption(lblMarginBottom(), QStringLiteral("marginBottom: "), chart->marginBottom);
    setCaption(lblMarginRight(), QStringLiteral("marginRight: "), chart->marginRight);
    setCaption(lblChartWidth(), QStringLiteral("chartWidth: "), chart->chartWidth);
    setCaption(lblChartHeight(), QStringLiteral("chartHeight: "), chart->chartHeight);
}
