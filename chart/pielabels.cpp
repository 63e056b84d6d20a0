#include "pielabels.h"

#include "conversions.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Repeats of one draw after which no channel can move any more: at most 255
// steps for the alpha and 255 for the colours once the alpha has stopped,
// after the first draw, which may lay the text out another way.
constexpr qsizetype kRepeatsThatCanShow = 512;

// Labels that take no longer than a whole draw may are all drawn: a chart
// that drew in time keeps its pixels. Beyond that, those that can show are
// drawn when they take no longer than what labels may take of a draw, and
// otherwise they are brought down to less, leaving room for a busy machine.
constexpr double kDrawLimit = 1000000;
constexpr double kLabelBudget = 800000;
constexpr double kThinnedBudget = 200000;

// The cost model, in microseconds, measured on the machine the chart was
// tuned on. Up to this size Qt draws glyphs from its cache; larger ones it
// fills as outlines, every time.
constexpr int kCachedGlyphSize = 64;
// About as many different texts as the text cache keeps; beyond them, most
// labels are shaped anew.
constexpr qsizetype kCachedTexts = 1024;

double drawCost(int size, int glyphs)
{
    if (size <= kCachedGlyphSize)
        return 0.9 + 0.25 * glyphs * std::max(1.0, size / 24.0);
    return 40 + 0.25 * size * (glyphs - 1);
}

// What every label costs besides its text: its slice, its record and its
// placing.
constexpr double kLabelCost = 0.8;

double shapingCost(int size, int draws)
{
    return size <= kCachedGlyphSize ? 1.0 + 2.8 * draws : 2.5 + 100.0 * draws;
}

// The glyphs of a value's label, counted low: its whole digits, a minus
// sign, and a point with at least one decimal when it has decimals.
int glyphsOf(double value)
{
    const double magnitude = std::fabs(value);
    const int digits = magnitude < 10 ? 1 : int(std::min(std::floor(std::log10(magnitude)), 400.0)) + 1;
    return digits + (value < 0 ? 1 : 0) + (conv::isWhole(value) ? 0 : 2);
}

// Labels whose values show as the same text, to two decimals.
double textOf(double value)
{
    return conv::roundHalfAway(value * 100) / 100;
}

bool sameLabel(const ValueLabel &a, const ValueLabel &b)
{
    return a.Value == b.Value && a.PointX == b.PointX && a.PointY == b.PointY;
}

qint64 cellOf(int coordinate, int cell)
{
    const qint64 c = coordinate;
    return (c >= 0 ? c : c - cell + 1) / cell;
}

} // namespace

namespace pielabels {

QList<ValueLabel> showing(const QList<ValueLabel> &labels)
{
    QList<ValueLabel> shown;
    shown.reserve(labels.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        run = i > 0 && sameLabel(labels.at(i), labels.at(i - 1)) ? run + 1 : 1;
        if (run <= kRepeatsThatCanShow)
            shown.append(labels.at(i));
    }
    return shown;
}

double drawingCost(const QList<ValueLabel> &labels, int textSize, bool shadow)
{
    const int size = std::clamp(textSize, 1, 2000);
    const int draws = shadow ? 2 : 1;
    QSet<double> texts;
    double cost = 0;
    for (const ValueLabel &label : labels) {
        cost += draws * drawCost(size, glyphsOf(label.Value));
        if (texts.size() <= kCachedTexts)
            texts.insert(textOf(label.Value));
    }
    // Few different texts are shaped once each, many nearly every time.
    const double shaped = texts.size() > kCachedTexts ? double(labels.size()) : double(texts.size());
    return cost + shaped * shapingCost(size, draws);
}

QList<ValueLabel> drawn(const QList<ValueLabel> &labels, int textSize, bool shadow)
{
    const QList<ValueLabel> shown = showing(labels);
    const double records = kLabelCost * double(labels.size());
    if (records + drawingCost(labels, textSize, shadow) <= kDrawLimit
        || records + drawingCost(shown, textSize, shadow) <= kLabelBudget)
        return shown;
    // The last few labels of each place, as many as fit, then the last one
    // of squares twice as large each time. What a choice costs is judged by
    // the labels' average, from the count of labels in each place.
    const auto keep = [&](int cell, int count) {
        QHash<std::pair<qint64, qint64>, int> taken;
        QList<ValueLabel> kept;
        for (qsizetype i = shown.size() - 1; i >= 0; --i) {
            const ValueLabel &label = shown.at(i);
            int &inSquare = taken[{cellOf(label.PointX, cell), cellOf(label.PointY, cell)}];
            if (inSquare < count) {
                ++inSquare;
                kept.append(label);
            }
        }
        std::reverse(kept.begin(), kept.end());
        return kept;
    };
    const double each = drawingCost(shown, textSize, shadow) / double(shown.size());
    const qsizetype affordable = qsizetype(kThinnedBudget / std::max(each, 1.0));
    QHash<std::pair<int, int>, qsizetype> places;
    for (const ValueLabel &label : shown)
        ++places[{label.PointX, label.PointY}];
    for (int count = 256; count > 1; count /= 2) {
        qsizetype kept = 0;
        for (const qsizetype inPlace : std::as_const(places))
            kept += std::min<qsizetype>(inPlace, count);
        if (kept <= affordable)
            return keep(1, count);
    }
    for (int cell = 1; cell < (1 << 30); cell *= 2) {
        QSet<std::pair<qint64, qint64>> squares;
        for (auto place = places.cbegin(); place != places.cend(); ++place)
            squares.insert({cellOf(place.key().first, cell), cellOf(place.key().second, cell)});
        if (squares.size() <= affordable)
            return keep(cell, 1);
    }
    return {};
}

} // namespace pielabels
