#include "captiontext.h"

#include <array>
#include <cstring>

namespace {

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

// A margin reaches the chart's own extent less one pixel, and the chart can
// be as large as the window's content; the plot size can come out negative
// when the margins and the legend leave no room.
constexpr int largestExtent = 32000;
// No font caption steps down below 1; up, the arrows have no ceiling, and the
// label shows a large size smaller than it names.
constexpr int unbounded = 2147483647;

using C = Caption;

const std::array<CaptionRow, 19> rows = {
    CaptionRow{C::SeriesCount, "lblSeries", "Series Count: ", 2, 26},
    CaptionRow{C::ValueCount, "lblValues", "Value Count: ", 2, 26},
    CaptionRow{C::NodeSize, "lblLineChartNodeSize", "Line Chart :: nodeSize: ", 2, 20},
    CaptionRow{C::ShadowSize, "lblShadow", "shadowSize: ", 0, 10},
    CaptionRow{C::SeriesLabelLocation, "lblSeriesLabelLocation", "Series Label Loc: ", 1, 4},
    CaptionRow{C::LabelValueLocation, "lbllabelValueLocation", "labelValueLocation: ", 1, 3, labelValueLocationName},
    CaptionRow{C::TitleTextSize, "lblTitleTextSize", "titleTextSize: ", 1, unbounded},
    CaptionRow{C::LabelTextSize, "lblLabelTextSize", "labelTextSize: ", 1, unbounded},
    CaptionRow{C::MarginTop, "lblMarginTop", "marginTop: ", 0, largestExtent},
    CaptionRow{C::MarginLeft, "lblMarginLeft", "marginLeft: ", 0, largestExtent},
    CaptionRow{C::MarginBottom, "lblMarginBottom", "marginBottom: ", 0, largestExtent},
    CaptionRow{C::MarginRight, "lblMarginRight", "marginRight: ", 0, largestExtent},
    CaptionRow{C::ChartWidth, "lblChartWidth", "chartWidth: ", -largestExtent, largestExtent},
    CaptionRow{C::ChartHeight, "lblChartHeight", "chartHeight: ", -largestExtent, largestExtent},
    CaptionRow{C::LegendNodeSize, "lblLegendNodeSize", "legendNodeSize: ", 2, 20},
    CaptionRow{C::LegendPadding, "lblLegendPadding", "legendPadding: ", 1, 20},
    CaptionRow{C::LegendLineSpacing, "lblLegendLineSpacing", "legendLineSpacing: ", 1, 20},
    CaptionRow{C::LegendTextSize, "lblLegendTextSize", "legendTextSize: ", 1, 20},
    CaptionRow{C::LegendLocation, "lblLegendLocation", "legendLocation: ", 1, 4, legendLocationName},
};

} // namespace

std::span<const CaptionRow> captionTable()
{
    return rows;
}

const CaptionRow &captionRow(Caption caption)
{
    return rows[std::size_t(caption)];
}

QString captionText(Caption caption, int value)
{
    const CaptionRow &row = captionRow(caption);
    return QLatin1String(row.literal) + (row.valueText ? row.valueText(value) : QString::number(value));
}

const CaptionRow *captionOfLabel(const char *label)
{
    for (const CaptionRow &row : rows)
        if (std::strcmp(row.label, label) == 0)
            return &row;
    return nullptr;
}
