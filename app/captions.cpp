// The display helpers of the settings tabs: the palette pop-up menu, the
// captions that show the chart's values and the controls that show its
// settings.

#include "window1.h"

#include "captionlayout.h"
#include "captiontext.h"
#include "controltable.h"
#include "graphlet.h"
#include "textsize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

namespace {

// The controls of the settings tabs found on their own page: a search of a
// dozen controls rather than of the whole window, for the helpers that show
// many values at every click.
class Pages
{
public:
    explicit Pages(const QTabWidget *panel) : panel_(panel) {}

    template <typename Control>
    Control *find(const char *name) const
    {
        return panel_->widget(controlPage(name) - 1)
            ->findChild<Control *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

private:
    const QTabWidget *panel_;
};

// The controls that show a chart setting, with the setting they show.
struct RangeSetting
{
    const char *control;
    int Graphlet::*property;
};

const RangeSetting rangeSettings[] = {
    {"sldNodeSize", &Graphlet::nodeSize},
    {"sldShadow", &Graphlet::shadowSize},
    {"scrSeriesValueLocation", &Graphlet::seriesValueLocation},
    {"ScrSeriesLabelLocation", &Graphlet::labelSeriesLocation},
    {"sldLabelValueLocation", &Graphlet::labelValueLocation},
};

struct FlagSetting
{
    const char *control;
    bool Graphlet::*property;
};

const FlagSetting flagSettings[] = {
    {"chkSeriesValues", &Graphlet::seriesValues}, {"chkLabelSeries", &Graphlet::labelSeries},
    {"chkLabelShadow", &Graphlet::labelShadow},   {"chkLabelValues", &Graphlet::labelValues},
    {"chkShowMargins", &Graphlet::showMargins},   {"chkShowLegend", &Graphlet::legendShow},
    {"chkLegendBorder", &Graphlet::legendBorder},
};

const Caption marginCaptions[] = {Caption::MarginTop, Caption::MarginLeft, Caption::MarginBottom,
                                  Caption::MarginRight};
const Caption legendCaptions[] = {Caption::LegendLocation, Caption::LegendNodeSize, Caption::LegendPadding,
                                  Caption::LegendLineSpacing, Caption::LegendTextSize};
const Caption fontCaptions[] = {Caption::TitleTextSize, Caption::LabelTextSize};

bool isFontCaption(Caption caption)
{
    return caption == Caption::TitleTextSize || caption == Caption::LabelTextSize;
}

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

// What caption shows: a value of the chart's, or a count of the random
// examples'.
int captionValue(Caption caption, const Graphlet &chart, const Pages &pages)
{
    switch (caption) {
    case Caption::SeriesCount:
        return pages.find<QSlider>("sldSeriesCount")->value();
    case Caption::ValueCount:
        return pages.find<QSlider>("sldValueCount")->value();
    case Caption::NodeSize:
        return chart.nodeSize;
    case Caption::ShadowSize:
        return chart.shadowSize;
    case Caption::SeriesLabelLocation:
        return chart.labelSeriesLocation;
    case Caption::LabelValueLocation:
        return chart.labelValueLocation;
    case Caption::TitleTextSize:
        return chart.titleTextSize;
    case Caption::LabelTextSize:
        return chart.labelTextSize;
    case Caption::MarginTop:
        return chart.marginTop;
    case Caption::MarginLeft:
        return chart.marginLeft;
    case Caption::MarginBottom:
        return chart.marginBottom;
    case Caption::MarginRight:
        return chart.marginRight;
    case Caption::ChartWidth:
        return chart.chartWidth;
    case Caption::ChartHeight:
        return chart.chartHeight;
    case Caption::LegendNodeSize:
        return chart.legendNodeSize;
    case Caption::LegendPadding:
        return chart.legendPadding;
    case Caption::LegendLineSpacing:
        return chart.legendLineSpacing;
    case Caption::LegendTextSize:
        return chart.legendTextSize;
    case Caption::LegendLocation:
        return chart.legendLocation;
    }
    return 0;
}

void showCaption(Caption caption, const Graphlet &chart, const Pages &pages)
{
    pages.find<QLabel>(captionRow(caption).label)->setText(captionText(caption, captionValue(caption, chart, pages)));
}

// Each font caption is shown at the size it names, or as large as its label
// can hold the whole text when that is smaller. Its label keeps its size, so
// the same text keeps the same size.
void showFontCaptions(const Graphlet &chart, const Pages &pages)
{
    for (const Caption caption : fontCaptions) {
        auto *label = pages.find<QLabel>(captionRow(caption).label);
        const int size = captionValue(caption, chart, pages);
        const QString text = captionText(caption, size);
        if (label->text() == text)
            continue;
        label->setText(text);
        setTextSize(label, fittedTextSize(label->font(), text, label->contentsRect().size(), size));
    }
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
    const Pages pages(TabPanel1());
    for (const Caption caption : legendCaptions)
        ::showCaption(caption, *GR(), pages);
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
    const Pages pages(TabPanel1());
    for (const Caption caption : marginCaptions)
        ::showCaption(caption, *GR(), pages);
    showPlotSize();
}

void Window1::showChartValues()
{
    const Graphlet *chart = GR();
    const Pages pages(TabPanel1());
    for (const RangeSetting &setting : rangeSettings)
        showValue(pages.find<QAbstractSlider>(setting.control), chart->*setting.property);
    for (const FlagSetting &setting : flagSettings)
        showChecked(pages.find<QCheckBox>(setting.control), chart->*setting.property);
    showChecked(pages.find<QCheckBox>("chkRules"), chart->rules == 2);

    for (const CaptionRow &row : captionTable())
        if (!isFontCaption(row.caption))
            ::showCaption(row.caption, *chart, pages);
    ::showFontCaptions(*chart, pages);
}

void Window1::redrawChart()
{
    GR()->redraw();
    showPlotSize();
}

void Window1::showCaption(Caption caption)
{
    ::showCaption(caption, *GR(), Pages(TabPanel1()));
}

void Window1::showPlotSize()
{
    const Pages pages(TabPanel1());
    ::showCaption(Caption::ChartWidth, *GR(), pages);
    ::showCaption(Caption::ChartHeight, *GR(), pages);
}

void Window1::showFontCaptions()
{
    ::showFontCaptions(*GR(), Pages(TabPanel1()));
}
