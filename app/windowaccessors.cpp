// The main window's control accessors: each looks its control up by name
// afresh and returns it as its kind.

#include "window1.h"

#include "chartexamples2.h"
#include "graphlet.h"
#include "updownarrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

// Finds the window's controls by searching its tree of children at the moment of the call, so no
// pointer is stored here that could go stale. The search goes down through all levels, which is
// how it reaches controls on the tab pages as well as those directly on the central widget. A
// control can be found only after createControl has given it a parent and an object name, and both
// that name and the requested type must match. Otherwise the caller receives null.
Graphlet *Window1::GR() const
{
    return findChild<Graphlet *>(QStringLiteral("GR"));
}

// parentFor calls this while the controls are still being built, so the panel must be created
// before any control that sits on one of its pages. Table pages count from 1 and panel pages from
// 0: a row with page 2 goes on widget(1), while page 0 means the central widget.
QTabWidget *Window1::TabPanel1() const
{
    return findChild<QTabWidget *>(QStringLiteral("TabPanel1"));
}

QLabel *Window1::lblSeries() const
{
    return findChild<QLabel *>(QStringLiteral("lblSeries"));
}

// A bound slider handler hangs on valueChanged, so setting a different value through this pointer
// runs it just as a drag does. The design value does not, because createControl applies it before
// binding.
QSlider *Window1::sldSeriesCount() const
{
    return findChild<QSlider *>(QStringLiteral("sldSeriesCount"));
}

QLabel *Window1::lblPalette() const
{
    return findChild<QLabel *>(QStringLiteral("lblPalette"));
}

// The entry index is one less than the chart's nPalette: palette 3 is entry 2. A bound handler
// also runs when code changes the index.
QComboBox *Window1::cboPalette() const
{
    return findChild<QComboBox *>(QStringLiteral("cboPalette"));
}

QLabel *Window1::lblLineChartNodeSize() const
{
    return findChild<QLabel *>(QStringLiteral("lblLineChartNodeSize"));
}

QSlider *Window1::sldNodeSize() const
{
    return findChild<QSlider *>(QStringLiteral("sldNodeSize"));
}

// Check box handlers are bound to clicked, which setChecked does not emit. Code that changes the
// tick through this pointer must update the chart itself.
QCheckBox *Window1::chkRules() const
{
    return findChild<QCheckBox *>(QStringLiteral("chkRules"));
}

QLabel *Window1::lblShadow() const
{
    return findChild<QLabel *>(QStringLiteral("lblShadow"));
}

QSlider *Window1::sldShadow() const
{
    return findChild<QSlider *>(QStringLiteral("sldShadow"));
}

// The type matters as much as the name: QScrollBar and QSlider share only the base
// QAbstractSlider, so asking for a QSlider here would give null.
QScrollBar *Window1::scrSeriesValueLocation() const
{
    return findChild<QScrollBar *>(QStringLiteral("scrSeriesValueLocation"));
}

QCheckBox *Window1::chkSeriesValues() const
{
    return findChild<QCheckBox *>(QStringLiteral("chkSeriesValues"));
}

QCheckBox *Window1::chkLabelSeries() const
{
    return findChild<QCheckBox *>(QStringLiteral("chkLabelSeries"));
}

QCheckBox *Window1::chkLabelShadow() const
{
    return findChild<QCheckBox *>(QStringLiteral("chkLabelShadow"));
}

QCheckBox *Window1::chkLabelValues() const
{
    return findChild<QCheckBox *>(QStringLiteral("chkLabelValues"));
}

QCheckBox *Window1::chkShowLegend() const
{
    return findChild<QCheckBox *>(QStringLiteral("chkShowLegend"));
}

QLabel *Window1::lblLabelTextSize() const
{
    return findChild<QLabel *>(QStringLiteral("lblLabelTextSize"));
}

// The arrows report Up and Down as separate signals, each bound by its own row. The number they
// step is a field of the chart, here labelTextSize.
UpDownArrows *Window1::spnLabelFontSize() const
{
    return findChild<UpDownArrows *>(QStringLiteral("spnLabelFontSize"));
}

UpDownArrows *Window1::spnTitleFontSize() const
{
    return findChild<UpDownArrows *>(QStringLiteral("spnTitleFontSize"));
}

QLabel *Window1::lblMarginTop() const
{
    return findChild<QLabel *>(QStringLiteral("lblMarginTop"));
}

QLabel *Window1::lblMarginLeft() const
{
    return findChild<QLabel *>(QStringLiteral("lblMarginLeft"));
}

QLabel *Window1::lblMarginBottom() const
{
    return findChild<QLabel *>(QStringLiteral("lblMarginBottom"));
}

QLabel *Window1::lblMarginRight() const
{
    return findChild<QLabel *>(QStringLiteral("lblMarginRight"));
}

QLabel *Window1::lblChartWidth() const
{
    return findChild<QLabel *>(QStringLiteral("lblChartWidth"));
}

UpDownArrows *Window1::spnMarginTop() const
{
    return findChild<UpDownArrows *>(QStringLiteral("spnMarginTop"));
}

UpDownArrows *Window1::spnMarginLeft() const
{
    return findChild<UpDownArrows *>(QStringLiteral("spnMarginLeft"));
}

UpDownArrows *Window1::spnMarginBottom() const
{
    return findChild<UpDownArrows *>(QStringLiteral("spnMarginBottom"));
}

UpDownArrows *Window1::spnMarginRight() const
{
    return findChild<UpDownArrows *>(QStringLiteral("spnMarginRight"));
}

QLabel *Window1::lblChartHeight() const
{
    return findChild<QLabel *>(QStringLiteral("lblChartHeight"));
}

QCheckBox *Window1::chkShowMargins() const
{
    return findChild<QCheckBox *>(QStringLiteral("chkShowMargins"));
}

// The capital S is part of the object name. The match is case-sensitive, so the spelling must stay
// the same as in the control's row.
QScrollBar *Window1::ScrSeriesLabelLocation() const
{
    return findChild<QScrollBar *>(QStringLiteral("ScrSeriesLabelLocation"));
}

QLabel *Window1::lblTitleTextSize() const
{
    return findChild<QLabel *>(QStringLiteral("lblTitleTextSize"));
}

QLabel *Window1::lblValues() const
{
    return findChild<QLabel *>(QStringLiteral("lblValues"));
}

// With tracking off in the control's row, valueChanged waits until a drag ends; with it on, it
// follows the drag.
QSlider *Window1::sldValueCount() const
{
    return findChild<QSlider *>(QStringLiteral("sldValueCount"));
}

QLabel *Window1::lblLegendNodeSize() const
{
    return findChild<QLabel *>(QStringLiteral("lblLegendNodeSize"));
}

UpDownArrows *Window1::spnLegendNodeSize() const
{
    return findChild<UpDownArrows *>(QStringLiteral("spnLegendNodeSize"));
}

QLabel *Window1::lblLegendPadding() const
{
    return findChild<QLabel *>(QStringLiteral("lblLegendPadding"));
}

UpDownArrows *Window1::spnLegendPadding() const
{
    return findChild<UpDownArrows *>(QStringLiteral("spnLegendPadding"));
}

QLabel *Window1::lblLegendLineSpacing() const
{
    return findChild<QLabel *>(QStringLiteral("lblLegendLineSpacing"));
}

UpDownArrows *Window1::spnLegendLineSpacing() const
{
    return findChild<UpDownArrows *>(QStringLiteral("spnLegendLineSpacing"));
}

QLabel *Window1::lblLegendTextSize() const
{
    return findChild<QLabel *>(QStringLiteral("lblLegendTextSize"));
}

UpDownArrows *Window1::spnLegendTextSize() const
{
    return findChild<UpDownArrows *>(QStringLiteral("spnLegendTextSize"));
}

QLabel *Window1::lblLegendLocation() const
{
    return findChild<QLabel *>(QStringLiteral("lblLegendLocation"));
}

UpDownArrows *Window1::spnLegendLocation() const
{
    return findChild<UpDownArrows *>(QStringLiteral("spnLegendLocation"));
}

QLabel *Window1::lblSeriesLabelLocation() const
{
    return findChild<QLabel *>(QStringLiteral("lblSeriesLabelLocation"));
}

// The object name carries a final 1 that the class name lacks. The example buttons are reached
// through the returned container's own accessors.
ChartExamples2 *Window1::ChartExamples21() const
{
    return findChild<ChartExamples2 *>(QStringLiteral("ChartExamples21"));
}

QCheckBox *Window1::chkLegendBorder() const
{
    return findChild<QCheckBox *>(QStringLiteral("chkLegendBorder"));
}

// The second l is lower case, unlike the L in sldLabelValueLocation, and the lookup depends on
// that difference.
QLabel *Window1::lbllabelValueLocation() const
{
    return findChild<QLabel *>(QStringLiteral("lbllabelValueLocation"));
}

QSlider *Window1::sldLabelValueLocation() const
{
    return findChild<QSlider *>(QStringLiteral("sldLabelValueLocation"));
}
