// The handlers of the settings tabs. Each writes one chart property from its
// control, or steps one by 1 within its bounds, then updates the captions and
// has the chart redraw.

#include "window1.h"

#include "captiontext.h"
#include "graphlet.h"
#include "steps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QSlider>

#include <climits>

// The slider argument goes unused: GenRandomData, reached through showNewData, reads both count
// sliders itself, so a change to either one draws a whole new set of values for every series.
void Window1::sldSeriesCount_ValueChanged(QSlider *)
{
    showNewData();
}

void Window1::sldValueCount_ValueChanged(QSlider *)
{
    showNewData();
}

void Window1::cboPalette_Change(QComboBox *control)
{
    // The combo box counts from 0 and nPalette from 1, so the first entry gives 1. With no entry
    // selected currentIndex() is -1, which gives 0.
    GR()->nPalette = control->currentIndex() + 1;
    GR()->LoadPalette();
    redrawChart();
}

void Window1::sldNodeSize_ValueChanged(QSlider *control)
{
    GR()->nodeSize = control->value();
    redrawChart();
    showCaption(Caption::NodeSize);
}

// This handler writes rules as 1 or 2, not as a flag: an unchecked box gives 1, a checked one 2.
void Window1::chkRules_Action(QCheckBox *control)
{
    GR()->rules = 1;
    if (control->isChecked())
        GR()->rules = 2;
    redrawChart();
}

void Window1::sldShadow_ValueChanged(QSlider *control)
{
    GR()->shadowSize = control->value();
    redrawChart();
    showCaption(Caption::ShadowSize);
}

// The font size handlers differ only in the member pointer they pass; the shared step methods read
// and write the chart field through it.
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
    redrawChart();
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
    showCaption(Caption::SeriesLabelLocation);
    redrawChart();
}

void Window1::sldLabelValueLocation_ValueChanged(QSlider *control)
{
    GR()->labelValueLocation = control->value();
    showCaption(Caption::LabelValueLocation);
    redrawChart();
}

// A margin's upper bound depends on the opposite margin and on the chart's extent along the same
// axis, so top and bottom go with height, left and right with width. Keep the three arguments
// matched.
void Window1::spnMarginTop_Up(UpDownArrows *)
{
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

// The legend handlers supply the bounds themselves: node size runs from 2 to 20, location from 1
// to 4, and the other three from 1 to 20. The bound in an Up handler and its Down partner must
// stay in step.
void Window1::spnLegendNodeSize_Up(UpDownArrows *)
{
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
    stepLegendValueUp(&Graphlet::legendLocation, 4);
}

void Window1::spnLegendLocation_Down(UpDownArrows *)
{
    stepLegendValueDown(&Graphlet::legendLocation, 1);
}

// GenRandomData only resets and fills the chart, so the redraw has to follow it. The values are
// drawn between nValueMin and nValueMax as last set: after ExampleBar1, moving a count slider
// gives values from -100 to 100.
void Window1::showNewData()
{
    GenRandomData();
    redrawChart();
    // The captions show the new counts, and the controls the settings of the
    // reset chart that the new data came with.
    showChartValues();
}

// Taking the flag as a pointer to member lets the check boxes for plain bool properties share one
// write and redraw.
void Window1::setChartFlag(bool Graphlet::*flag, bool on)
{
    GR()->*flag = on;
    redrawChart();
}

void Window1::stepFontSizeDown(int Graphlet::*size)
{
    // The floor of 1 keeps a size that is stepped down from reaching 0.
    GR()->*size = steps::down(GR()->*size, 1);
    showFontInfo();
}

void Window1::stepFontSizeUp(int Graphlet::*size)
{
    // INT_MAX sets no practical limit; it is the largest value the int field can hold.
    GR()->*size = steps::up(GR()->*size, INT_MAX);
    showFontInfo();
}

void Window1::stepMarginDown(int Graphlet::*margin)
{
    // A margin may shrink to 0, and unlike the upward step this needs neither the opposite margin
    // nor the chart's size.
    GR()->*margin = steps::down(GR()->*margin, 0);
    showMargins();
}

void Window1::stepMarginUp(int Graphlet::*margin, int Graphlet::*opposite, int (QWidget::*extent)() const)
{
    Graphlet *chart = GR();
    // The ceiling is worked out afresh on each step, so it follows a resized chart or a changed
    // opposite margin. The parentheses around chart->*extent are required, because a call binds
    // tighter than ->*.
    chart->*margin = steps::up(chart->*margin, steps::marginCeiling((chart->*extent)(), chart->*opposite));
    showMargins();
}

// The new value is stored before showLegendValues and redrawChart run, so both work from the
// stepped property.
void Window1::stepLegendValueDown(int Graphlet::*value, int floor)
{
    GR()->*value = steps::down(GR()->*value, floor);
    showLegendValues();
    redrawChart();
}

void Window1::stepLegendValueUp(int Graphlet::*value, int ceiling)
{
    GR()->*value = steps::up(GR()->*value, ceiling);
    showLegendValues();
    redrawChart();
}

