/*
 * Holds the main window's design as data: the controls with their places, the tab captions, the
 * event handlers and the chart's starting values. The tables refer to each other by control name
 * only, so a name must be spelled alike, case included, in the control rows, the bindings and the
 * code that looks a control up. The accessors hand out views of constant tables that last as long
 * as the program. The chart's values are written by a separate function, which assigns fields and
 * leaves drawing to others.
 */
#include "controltable.h"

#include "graphlet.h"
#include "window1.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace {

// Only the chart and the example container are locked to all four edges, and the tab panel to all
// but the top; the other rows are locked to the left and one of top or bottom.
constexpr Qt::Edges LB = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges LT = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges LRB = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges LTRB = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

// The same shade that applyChartDesignValues gives the chart's labelColor.
constexpr QRgb grey = qRgb(51, 51, 51);

using K = ControlKind;

// One maker per kind, so that each row names only what its kind has.
ControlRow label(const char *name, int page, QRect rect, Qt::Edges locks, int tabIndex, const char *text,
                 int textSize = 0, QRgb textColor = qRgb(0, 0, 0), bool transparent = false)
{
    // The values are positional, so a change in the order of ControlRow's members has to be
    // followed in all four makers and in the rows written out in full.
    return {name, K::Label, page, rect, locks, tabIndex, false, text, textSize, textColor, transparent};
}

ControlRow checkBox(const char *name, int page, QRect rect, Qt::Edges locks, int tabIndex, const char *caption,
                    bool checked)
{
    return {name, K::CheckBox, page, rect, locks, tabIndex, true, caption, 0, qRgb(0, 0, 0), false, checked};
}

ControlRow ranged(const char *name, ControlKind kind, int page, QRect rect, Qt::Edges locks, int tabIndex,
                  RangeValues range)
{
    // Ranged controls carry no text, hence the null pointer; the values between it and the range
    // are fillers that keep the range in its position.
    return {name, kind, page, rect, locks, tabIndex, true, nullptr, 0, qRgb(0, 0, 0), false, false, range};
}

ControlRow arrows(const char *name, int page, QRect rect, Qt::Edges locks, int tabIndex)
{
    // The members after the last value given keep their defaults.
    return {name, K::UpDownArrows, page, rect, locks, tabIndex, true};
}

// Every range but the node size's raises ValueChanged only on release; only
// the shadow slider shows tick marks. A scroll bar's thumb is as long against
// its track as its page step against its range plus the page step: a page
// step of 1 on four positions keeps the thumb to a quarter of the track, so
// that its place shows the value, and a click in the track still steps.
constexpr RangeValues countRange{2, 26, 5, 1, 20, false, false};
// The sixth value is what sets this range apart: ValueChanged is raised during a drag as well. The
// limits 2 and 20 agree with the NodeSize row of the caption table, from which the label's width
// is measured.
constexpr RangeValues nodeSizeRange{2, 20, 4, 2, 20, true, false};
// The seventh value turns the tick marks on. The limits 0 and 10 are also those of the ShadowSize
// caption.
constexpr RangeValues shadowRange{0, 10, 2, 1, 20, false, true};
// Shared by both scroll bars of page 5, so a change here moves the limits of the series values'
// location and of the series labels' location together.
constexpr RangeValues locationRange{1, 4, 1, 1, 1, false, false};
// Three positions, one for each name the caption has; a fourth would show the caption with nothing
// after its literal.
constexpr RangeValues labelLocationRange{1, 3, 1, 1, 20, false, false};

// Page 0 marks what lies outside the tab panel, and pages 1 to 7 follow the order of the tab
// captions. All rectangles share the window's coordinates, also those on a page, and they decide
// how far a label may widen: lblMarginTop starts at 88 and the nearest control on its rows,
// spnMarginLeft, at 420, which leaves it 332 pixels. The array size has to change with the rows,
// since a size too large leaves rows with null names, which controlPage cannot take. Tab indexes
// are unique within a page, but have gaps and do not follow the row order.
const std::array<ControlRow, 50> controls = {
    ControlRow{"GR", K::Chart, 0, QRect(20, 21, 728, 315), LTRB, 0, true},
    ControlRow{"TabPanel1", K::TabPanel, 0, QRect(20, 338, 728, 270), LRB, 25, true},
    label("lblSeries", 2, QRect(109, 408, 266, 20), LB, 0, "Series Count:", 14, grey),
    ranged("sldSeriesCount", K::Slider, 2, QRect(109, 429, 266, 26), LB, 1, countRange),
    label("lblPalette", 3, QRect(40, 427, 100, 20), LB, 0, "Color Palette", 14, grey),
    ControlRow{"cboPalette", K::PopupMenu, 3, QRect(40, 451, 191, 28), LB, 1, true, nullptr, 14},
    label("lblLineChartNodeSize", 3, QRect(265, 481, 191, 20), LB, 2, "Line Chart :: nodeSize:"),
    ranged("sldNodeSize", K::Slider, 3, QRect(265, 502, 191, 26), LB, 3, nodeSizeRange),
    checkBox("chkRules", 3, QRect(265, 553, 201, 22), LB, 4, "Chart Rules", false),
    // One row shorter than designed, so that it no longer shares its last
    // row with the slider below it.
    label("lblShadow", 3, QRect(265, 427, 100, 19), LB, 5, "shadowSize:", 14, grey),
    ranged("sldShadow", K::Slider, 3, QRect(265, 446, 191, 26), LB, 6, shadowRange),
    ranged("scrSeriesValueLocation", K::ScrollBar, 5, QRect(353, 511, 200, 17), LB, 0, locationRange),
    checkBox("chkSeriesValues", 5, QRect(353, 405, 123, 22), LB, 1, "Series Values", false),
    checkBox("chkLabelSeries", 5, QRect(76, 405, 123, 22), LB, 3, "Label Series", true),
    checkBox("chkLabelShadow", 5, QRect(76, 457, 123, 22), LB, 4, "Label Shadow", true),
    checkBox("chkLabelValues", 5, QRect(76, 431, 123, 22), LB, 5, "Label Values", true),
    checkBox("chkShowLegend", 7, QRect(40, 395, 237, 22), LT, 0, "legendShow", true),
    label("lblLabelTextSize", 4, QRect(143, 460, 241, 20), LT, 1, "labelTextSize:"),
    arrows("spnLabelFontSize", 4, QRect(118, 460, 13, 23), LT, 2),
    arrows("spnTitleFontSize", 4, QRect(118, 409, 13, 23), LT, 3),
    label("lblMarginTop", 6, QRect(88, 399, 236, 20), LT, 1, "marginTop:"),
    label("lblMarginLeft", 6, QRect(439, 402, 185, 20), LT, 3, "marginLeft:"),
    label("lblMarginBottom", 6, QRect(86, 427, 201, 20), LT, 4, "marginBottom:"),
    label("lblMarginRight", 6, QRect(439, 427, 211, 20), LT, 5, "marginRight:"),
    label("lblChartWidth", 6, QRect(69, 460, 193, 20), LT, 6, "chartWidth:"),
    arrows("spnMarginTop", 6, QRect(69, 399, 14, 23), LT, 8),
    arrows("spnMarginLeft", 6, QRect(420, 399, 14, 23), LT, 9),
    arrows("spnMarginBottom", 6, QRect(69, 427, 14, 23), LT, 10),
    arrows("spnMarginRight", 6, QRect(420, 427, 14, 23), LT, 11),
    label("lblChartHeight", 6, QRect(69, 485, 204, 20), LT, 7, "chartHeight:", 14),
    checkBox("chkShowMargins", 6, QRect(69, 528, 130, 22), LT, 12, "showMargins", false),
    ranged("ScrSeriesLabelLocation", K::ScrollBar, 5, QRect(355, 465, 200, 17), LB, 2, locationRange),
    label("lblTitleTextSize", 4, QRect(143, 409, 241, 20), LT, 0, "titleTextSize:"),
    label("lblValues", 2, QRect(109, 481, 259, 20), LB, 2, "Value Count:", 14, grey),
    ranged("sldValueCount", K::Slider, 2, QRect(109, 502, 266, 26), LB, 3, countRange),
    label("lblLegendNodeSize", 7, QRect(106, 429, 207, 20), LT, 2, "legendNodeSize:"),
    arrows("spnLegendNodeSize", 7, QRect(81, 429, 13, 23), LT, 3),
    label("lblLegendPadding", 7, QRect(106, 461, 207, 20), LT, 4, "legendPadding:"),
    arrows("spnLegendPadding", 7, QRect(81, 461, 13, 23), LT, 5),
    label("lblLegendLineSpacing", 7, QRect(106, 496, 207, 20), LT, 6, "legendLineSpacing:"),
    arrows("spnLegendLineSpacing", 7, QRect(81, 496, 13, 23), LT, 7),
    label("lblLegendTextSize", 7, QRect(106, 528, 207, 20), LT, 8, "legendTextSize:"),
    arrows("spnLegendTextSize", 7, QRect(81, 528, 13, 23), LT, 9),
    label("lblLegendLocation", 7, QRect(368, 429, 284, 20), LT, 10, "legendLocation:"),
    arrows("spnLegendLocation", 7, QRect(343, 429, 13, 23), LT, 11),
    label("lblSeriesLabelLocation", 5, QRect(353, 439, 202, 20), LT, 7, "Series Label Loc:"),
    ControlRow{"ChartExamples21", K::Container, 1, QRect(40, 387, 688, 190), LTRB, 0, false},
    checkBox("chkLegendBorder", 7, QRect(343, 495, 137, 22), LT, 12, "legendBorder", true),
    label("lbllabelValueLocation", 5, QRect(76, 491, 209, 20), LT, 8, "labelValueLocation:", 0, qRgb(0, 0, 0), true),
    ranged("sldLabelValueLocation", K::Slider, 5, QRect(76, 511, 146, 24), LT, 9, labelLocationRange),
};

// The position is the page number less one: "Chart Examples" at index 0 is page 1, the page of the
// example container.
constexpr std::array<const char *, 7> captions = {"Chart Examples", "Series&Values", "Appearance", "Fonts",
                                                  "Labels",         "Margins",       "Legend"};

using E = ControlEvent;
using W = Window1;

// Each of the 11 arrow controls has two rows, Down and Up, and each slider, scroll bar, check box
// and the pop-up menu has one: 22 + 16 = 38. Labels, the chart, the panel and the container have
// none. The compiler checks the handlers but not the names.
const std::array<BindingRow, 38> bindings = {
    BindingRow{"sldSeriesCount", E::ValueChanged, &W::sldSeriesCount_ValueChanged},
    BindingRow{"cboPalette", E::Change, &W::cboPalette_Change},
    BindingRow{"sldNodeSize", E::ValueChanged, &W::sldNodeSize_ValueChanged},
    BindingRow{"chkRules", E::Action, &W::chkRules_Action},
    BindingRow{"sldShadow", E::ValueChanged, &W::sldShadow_ValueChanged},
    BindingRow{"scrSeriesValueLocation", E::ValueChanged, &W::scrSeriesValueLocation_ValueChanged},
    BindingRow{"chkSeriesValues", E::Action, &W::chkSeriesValues_Action},
    BindingRow{"chkLabelSeries", E::Action, &W::chkLabelSeries_Action},
    BindingRow{"chkLabelShadow", E::Action, &W::chkLabelShadow_Action},
    BindingRow{"chkLabelValues", E::Action, &W::chkLabelValues_Action},
    BindingRow{"chkShowLegend", E::Action, &W::chkShowLegend_Action},
    BindingRow{"spnLabelFontSize", E::Down, &W::spnLabelFontSize_Down},
    BindingRow{"spnLabelFontSize", E::Up, &W::spnLabelFontSize_Up},
    BindingRow{"spnTitleFontSize", E::Down, &W::spnTitleFontSize_Down},
    BindingRow{"spnTitleFontSize", E::Up, &W::spnTitleFontSize_Up},
    BindingRow{"spnMarginTop", E::Down, &W::spnMarginTop_Down},
    BindingRow{"spnMarginTop", E::Up, &W::spnMarginTop_Up},
    BindingRow{"spnMarginLeft", E::Down, &W::spnMarginLeft_Down},
    BindingRow{"spnMarginLeft", E::Up, &W::spnMarginLeft_Up},
    BindingRow{"spnMarginBottom", E::Down, &W::spnMarginBottom_Down},
    BindingRow{"spnMarginBottom", E::Up, &W::spnMarginBottom_Up},
    BindingRow{"spnMarginRight", E::Down, &W::spnMarginRight_Down},
    BindingRow{"spnMarginRight", E::Up, &W::spnMarginRight_Up},
    BindingRow{"chkShowMargins", E::Action, &W::chkShowMargins_Action},
    BindingRow{"ScrSeriesLabelLocation", E::ValueChanged, &W::ScrSeriesLabelLocation_ValueChanged},
    BindingRow{"sldValueCount", E::ValueChanged, &W::sldValueCount_ValueChanged},
    BindingRow{"spnLegendNodeSize", E::Down, &W::spnLegendNodeSize_Down},
    BindingRow{"spnLegendNodeSize", E::Up, &W::spnLegendNodeSize_Up},
    BindingRow{"spnLegendPadding", E::Down, &W::spnLegendPadding_Down},
    BindingRow{"spnLegendPadding", E::Up, &W::spnLegendPadding_Up},
    BindingRow{"spnLegendLineSpacing", E::Down, &W::spnLegendLineSpacing_Down},
    BindingRow{"spnLegendLineSpacing", E::Up, &W::spnLegendLineSpacing_Up},
    BindingRow{"spnLegendTextSize", E::Down, &W::spnLegendTextSize_Down},
    BindingRow{"spnLegendTextSize", E::Up, &W::spnLegendTextSize_Up},
    BindingRow{"spnLegendLocation", E::Down, &W::spnLegendLocation_Down},
    BindingRow{"spnLegendLocation", E::Up, &W::spnLegendLocation_Up},
    BindingRow{"chkLegendBorder", E::Action, &W::chkLegendBorder_Action},
    BindingRow{"sldLabelValueLocation", E::ValueChanged, &W::sldLabelValueLocation_ValueChanged},
};

} // namespace

// The makers are not constexpr, so the table may be filled only at program start; a static
// initializer in another file must not rely on it.
std::span<const ControlRow> controlTable()
{
    return controls;
}

// Gives 0 both for a control outside the tab panel and for an unknown name. Callers that subtract
// 1 to get a tab index, as Pages::find does, therefore need a name from pages 1 to 7. The name
// must not be null.
int controlPage(const char *name)
{
    // Built once, on the first call, and only read afterwards. The keys are views of the names in
    // the table, which are string literals, so they stay valid.
    static const std::unordered_map<std::string_view, int> pages = [] {
        std::unordered_map<std::string_view, int> byName;
        // emplace keeps the entry already there, so if a name occurred twice the first row's page
        // would count.
        for (const ControlRow &row : controls)
            byName.emplace(row.name, row.page);
        return byName;
    }();
    const auto found = pages.find(name);
    return found == pages.end() ? 0 : found->second;
}

std::span<const char *const> pageCaptions()
{
    return captions;
}

std::span<const BindingRow> bindingTable()
{
    return bindings;
}

// Overwrites the chart's settings without redrawing it or touching the controls.
// Window1::showChartValues is what brings the controls in line afterwards; it matters because the
// two designs differ, as chkShowLegend is checked in its row while legendShow starts false here.
void applyChartDesignValues(Graphlet &chart)
{
    chart.autoScale = false;
    chart.autoScaleLegend = true;
    chart.autoScaleRules = true;
    chart.bgcolor = QColor(0, 0, 0);
    chart.chartColor = QColor(0, 0, 0);
    chart.chartHeight = 100;
    chart.chartLineWidth = 1;
    chart.chartType = ChartType::bar;
    chart.chartWidth = 100;
    // Emptied rather than assigned, so no legend entries from earlier use remain.
    chart.cLegendValues.clear();
    chart.interval = 1.0;
    chart.labelColor = QColor(51, 51, 51);
    chart.labelSeries = true;
    // Has to stay within locationRange, 1 to 4. A Qt slider clamps what it is given, so a value of
    // 6 would show as 4 on the scroll bar while the chart kept 6.
    chart.labelSeriesLocation = 1;
    chart.labelShadow = true;
    chart.labelTextSize = 12;
    // Shown in the caption as "1 (Top)"; the names exist for 1 to 3 only.
    chart.labelValueLocation = 1;
    chart.labelValues = true;
    chart.legendBorder = true;
    chart.legendBorderColor = QColor(0, 0, 0);
    chart.legendHeight = 20;
    chart.legendLineSpacing = 2;
    chart.legendLocation = 1;
    chart.legendNodeSize = 4;
    chart.legendPadding = 2;
    chart.legendShow = false;
    chart.legendTextSize = 12;
    chart.legendWidth = 20;
    chart.lineColor = QColor(0, 0, 0);
    chart.marginBottom = 0;
    chart.marginLeft = 0;
    chart.marginRight = 0;
    // The caption table counts margins from 0 up, so the label's width is measured without room
    // for a minus sign.
    chart.marginTop = 10;
    chart.max = 99999.0;
    chart.min = 100.0;
    chart.nodeSize = 4;
    chart.nPalette = 1;
    // chkRules is shown checked for the value 2 only, so 0 leaves it unchecked.
    chart.rules = 0;
    chart.seriesValueLocation = 2;
    chart.seriesValues = false;
    chart.shadowColor = QColor(0, 0, 0);
    chart.shadowSize = 1;
    chart.showMargins = false;
    chart.showZeroValues = true;
    chart.title = QStringLiteral("Graphlet Title");
    chart.titleColor = QColor(0, 0, 0);
    chart.titleFont = QStringLiteral("System");
    // The caption naming this size is also drawn at it, or smaller when the text would not fit its
    // label, which is designed 20 pixels high.
    chart.titleTextSize = 16;
    chart.useColoredValues = true;
    chart.valueCount = 0;
    chart.yscale = 0.0;
    chart.yzero = 0;
}
