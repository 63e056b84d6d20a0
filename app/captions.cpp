// The display helpers of the settings tabs: the palette pop-up menu, the
// captions that show the chart's values and the controls that show its
// settings.

#include "window1.h"

#include "captionlayout.h"
#include "captiontext.h"
#include "graphlet.h"
#include "textsize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Shows value in control without raising its handler.
void showValue(QAbstractSlider *control, int value)
{
    const QSignalBlocker quiet(control);
    control->setValue(value);
}

void showChecked(QCheckBox *control, bool checked)
{
    const QSignalBlocker quiet(control);
    control->setChecked(checked);
}

} // namespace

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
    redrawChart();
    showFontCaptions();
}

void Window1::showLegend()
{
    setChartFlag(&Graphlet::legendShow, chkShowLegend()->isChecked());
}

void Window1::showLegendBorder()
{
    setChartFlag(&Graphlet::legendBorder, chkLegendBorder()->isChecked());
}

void Window1::showLegendValues()
{
    const Graphlet *chart = GR();
    showCaption(Caption::LegendLocation, chart->legendLocation);
    showCaption(Caption::LegendNodeSize, chart->legendNodeSize);
    showCaption(Caption::LegendPadding, chart->legendPadding);
    showCaption(Caption::LegendLineSpacing, chart->legendLineSpacing);
    showCaption(Caption::LegendTextSize, chart->legendTextSize);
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
    showCaption(Caption::MarginTop, chart->marginTop);
    showCaption(Caption::MarginLeft, chart->marginLeft);
    showCaption(Caption::MarginBottom, chart->marginBottom);
    showCaption(Caption::MarginRight, chart->marginRight);
    showPlotSize();
}

void Window1::showChartValues()
{
    const Graphlet *chart = GR();
    showValue(sldNodeSize(), chart->nodeSize);
    showChecked(chkRules(), chart->rules == 2);
    showValue(sldShadow(), chart->shadowSize);
    showValue(scrSeriesValueLocation(), chart->seriesValueLocation);
    showChecked(chkSeriesValues(), chart->seriesValues);
    showChecked(chkLabelSeries(), chart->labelSeries);
    showChecked(chkLabelShadow(), chart->labelShadow);
    showChecked(chkLabelValues(), chart->labelValues);
    showValue(ScrSeriesLabelLocation(), chart->labelSeriesLocation);
    showValue(sldLabelValueLocation(), chart->labelValueLocation);
    showChecked(chkShowMargins(), chart->showMargins);
    showChecked(chkShowLegend(), chart->legendShow);
    showChecked(chkLegendBorder(), chart->legendBorder);

    // The counts are the random examples' own, not the chart's.
    showCaption(Caption::SeriesCount, sldSeriesCount()->value());
    showCaption(Caption::ValueCount, sldValueCount()->value());
    showCaption(Caption::NodeSize, chart->nodeSize);
    showCaption(Caption::ShadowSize, chart->shadowSize);
    showCaption(Caption::SeriesLabelLocation, chart->labelSeriesLocation);
    showCaption(Caption::LabelValueLocation, chart->labelValueLocation);
    showFontCaptions();
    showMarginValues();
    showLegendValues();
}

void Window1::redrawChart()
{
    GR()->redraw();
    showPlotSize();
}

void Window1::showCaption(Caption caption, int value)
{
    findChild<QLabel *>(QLatin1String(captionRow(caption).label))->setText(captionText(caption, value));
}

void Window1::showPlotSize()
{
    showCaption(Caption::ChartWidth, GR()->chartWidth);
    showCaption(Caption::ChartHeight, GR()->chartHeight);
}

// Each font caption is shown at the size it names, or as large as its label
// can hold the whole text when that is smaller.
void Window1::showFontCaptions()
{
    const std::pair<QLabel *, int> fonts[] = {{lblTitleTextSize(), GR()->titleTextSize},
                                              {lblLabelTextSize(), GR()->labelTextSize}};
    showCaption(Caption::TitleTextSize, GR()->titleTextSize);
    showCaption(Caption::LabelTextSize, GR()->labelTextSize);
    for (const auto &[label, size] : fonts)
        setTextSize(label, fittedTextSize(label->font(), label->text(), label->contentsRect().size(), size));
}
