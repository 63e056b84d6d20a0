// The plot area, the value range and the zero row, and the horizontal rules
// with their scale labels that the bar, stacked-bar and line charts share.

#include "graphlet.h"

#include "conversions.h"
#include "scale.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Smallest plot dimension left after reserving room for the legend.
constexpr int kMinPlotAfterLegend = 10;

double clampFinite(double value)
{
    return std::clamp(value, -DBL_MAX, DBL_MAX);
}

// The difference of two finite doubles times 0.1, without the difference
// itself overflowing to infinity when the values lie far apart.
double tenthOfSpan(double hi, double lo)
{
    const double pad = (hi - lo) * 0.1;
    return std::isfinite(pad) ? pad : hi * 0.1 - lo * 0.1;
}

// A step above ten cut to one significant digit (24 gives 20, 15 gives 20).
double roundStep(double step)
{
    const double whole = conv::roundHalfAway(step);
    // The power of ten of whole's leading digit, from the logarithm rather
    // than a digit loop so the work does not grow with the value; the checks
    // mend the logarithm's rounding at exact powers of ten.
    double p = std::pow(10.0, std::floor(std::log10(whole)));
    if (p > whole)
        p /= 10.0;
    else if (p * 10.0 <= whole)
        p *= 10.0;
    return conv::roundHalfAway(step / p) * p;
}

} // namespace

ValueScale Graphlet::valueScale() const
{
    return ValueScale{max, min, chartHeight, yzero};
}

int Graphlet::leftLegendRoom() const
{
    return legendShow && legendLocation == 2 ? legendWidth : 0;
}

void Graphlet::calcChartScale(Graphics &g)
{
    chartWidth = conv::saturate(qint64(g.Width()) - marginLeft - marginRight);
    chartHeight = conv::saturate(qint64(g.Height()) - marginTop - marginBottom);

    if (legendShow) {
        if (legendLocation == 3 || legendLocation == 4)
            chartHeight = std::max(kMinPlotAfterLegend, conv::saturate(qint64(chartHeight) - legendHeight));
        else
            chartWidth = std::max(kMinPlotAfterLegend, conv::saturate(qint64(chartWidth) - legendWidth));
    }

    if (autoScale) {
        double hi = 0;
        double lo = 0;
        for (qsizetype i = 1; i < series.size(); ++i) {
            const QList<double> values = conv::numbers(series.at(i));
            valueCount = conv::saturate(values.size());
            if (chartType == ChartType::stackedBar) {
                int pos = 0;
                int neg = 0;
                for (const double v : values) {
                    if (v > 0)
                        pos = conv::toPixel(v + pos);
                    else
                        neg = conv::toPixel(v + neg);
                }
                hi = std::max(hi, double(pos));
                lo = std::min(lo, double(neg));
            } else {
                for (const double v : values) {
                    hi = std::max(hi, v);
                    lo = std::min(lo, v);
                }
            }
        }

        const double pad = tenthOfSpan(hi, lo);
        hi = clampFinite(hi + pad);
        if (lo < 0)
            lo = clampFinite(lo - pad);

        if (hi > 5) {
            max = clampFinite(std::ceil(hi / 10) * 10);
            min = clampFinite(std::floor(lo / 10) * 10);
        } else {
            max = std::ceil(hi);
            min = std::floor(lo);
        }
    }

    if (max != min) {
        const double zero = chartHeight * (max / (max - min)) + marginTop;
        if (std::isfinite(zero)) {
            yzero = conv::toPixel(zero);
            log(QStringLiteral(" :: yZero: ") + conv::plainText(qint64(yzero)));
        }
    }
}

void Graphlet::drawRules(Graphics &g)
{
    if (rules < 1 || (max == 0 && min == 0))
        return;

    const int left = conv::saturate(qint64(marginLeft) + leftLegendRoom());
    const int ruleWidth = rules == 1 ? conv::toPixel(chartWidth * 0.03) : conv::saturate(qint64(chartWidth) - 1);

    g.ForeColor(titleColor);
    g.PenWidth(chartLineWidth);
    g.PenHeight(chartLineWidth);

    // A fifth, divided rather than multiplied by 0.2 so that the step is the
    // double nearest the true fifth (7 gives 1.4, not 1.4000000000000001).
    double step = std::max(max, std::fabs(min)) / 5;
    if (step > 10)
        step = roundStep(step);
    // Whole-number labels only while rules lie a whole unit or more apart;
    // closer rules would share labels ("2" and "2" for 1.6 and 2.4).
    const QString mask = max - min < 5 || step < 1 ? QStringLiteral("-#.##") : QStringLiteral("-###");

    log(QStringLiteral(" :: nGridStep=") + conv::plainText(step) + QStringLiteral("; nRuleLeft=")
        + conv::plainText(qint64(left)) + QStringLiteral("; ruleWidth=") + conv::plainText(qint64(ruleWidth)));

    const ValueScale scale = valueScale();
    const int right = conv::saturate(qint64(left) + ruleWidth - 1);
    const int labelX = conv::saturate(qint64(left) + 1);
    auto drawRule = [&](double value, double y) {
        const int row = conv::toPixel(y);
        g.DrawLine(left, row, right, row);
        g.DrawString(conv::formatMask(value, mask), labelX, conv::toPixel(y - 1), chartWidth, false);
    };

    // A step that does not advance, or a range without a scale, has no rules
    // to mark. No walk takes more turns than the surface has rows: a step far
    // below a pixel would otherwise keep a walk going for as long as the
    // value is large.
    if (step > 0 && std::isfinite(step) && scale.hasRange()) {
        const qint64 turns = qint64(g.Height()) + 2;
        double s = 0;
        for (qint64 n = 0; s <= max && n < turns; ++n) {
            s += step;
            const double y = scale.y(s);
            if (y < marginTop)
                break;
            drawRule(s, y);
        }
        const double bottom = double(g.Height()) - marginBottom;
        double t = 0;
        for (qint64 n = 0; t >= min && n < turns; ++n) {
            t -= step;
            const double y = scale.y(t);
            if (y > bottom)
                break;
            drawRule(t, y);
        }
    }

    if (yzero < chartHeight) {
        g.ForeColor(QColor(0, 0, 0));
        g.DrawLine(left, yzero, conv::saturate(qint64(chartWidth) - 1), yzero);
        g.DrawString(QStringLiteral("0"), labelX, conv::saturate(qint64(yzero) - 1), chartWidth, false);
    }
}
