// The random data: series of random integers with captions from a word list
// and legend names from another. Each generator resets and fills the chart
// and leaves the drawing to its caller.

#include "window1.h"

#include "graphlet.h"
#include "randomdraws.h"
#include "textfields.h"

#include <QSlider>

namespace {

// 25 words, a to z without r; every word after the first keeps the blank
// that follows its comma.
const QString cSeriesWords = QStringLiteral(
    "aeolist, bombilate, causeuse, dompteuse, estrapade, farctate, gargalesis, hadeharia, inaniloquent, jentacular, "
    "knismesis, liripip, mytacism, nelipot, onychophagy, petrichor, qualtagh, sabrage, thelemic, ulotrichous, "
    "ventripotent, witzelsucht, xerophagy, yclept, zenzizenzizenzic");

const QString cValueWords = QStringLiteral(
    "one,two,three,four,five,size,seven,eight,nine,ten,eleven,twelve,thirteen,fourteen,fifteen,sixteen,seventeen,"
    "eighteen,nineteen,twenty,twentyone,twentytwo,twentythree,twentyfour,twentyfive,twentysix");

const QChar comma(u',');

// The first count value words, joined by commas.
QString legendText(int count)
{
    QString names;
    for (int j = 1; j <= count; ++j) {
        names += textfields::field(cValueWords, comma, j);
        if (j < count)
            names += comma;
    }
    return names;
}

// A series word picked at random, never the empty text.
QString randomSeriesWord(RandomDraws &draws)
{
    const int k = int(draws.between(1, textfields::fieldCount(cSeriesWords, comma)));
    return textfields::field(cSeriesWords, comma, k);
}

// One series of count values, each from makeValue, joined by commas.
template <typename MakeValue>
QString valueList(int count, MakeValue makeValue)
{
    QString values;
    for (int j = 1; j <= count; ++j) {
        values += QString::number(makeValue());
        if (j < count)
            values += comma;
    }
    return values;
}

// The chart reset to one series of valueCount values, each from makeValue;
// the series word drawn after the values captions the series and titles the
// chart.
template <typename MakeValue>
void fillOneSeries(Graphlet *chart, int valueCount, MakeValue makeValue)
{
    RandomDraws draws;
    chart->resetChart();
    chart->clearValues();

    const QString values = valueList(valueCount, [&] { return makeValue(draws); });
    const QString caption = randomSeriesWord(draws);
    chart->addSeries(caption, values);
    chart->addLegend(legendText(valueCount));
    chart->title = caption;
}

} // namespace

void Window1::GenRandomData()
{
    RandomDraws draws;
    Graphlet *chart = GR();
    chart->resetChart();
    chart->clearValues();

    const int seriesCount = sldSeriesCount()->value();
    const int valueCount = sldValueCount()->value();
    for (int i = 1; i <= seriesCount; ++i) {
        const QString values = valueList(valueCount, [&] { return draws.between(nValueMin, nValueMax); });
        chart->addSeries(textfields::field(cSeriesWords, comma, i), values);
    }
    chart->title = QStringLiteral("Sales");
    chart->addLegend(legendText(valueCount));
}

void Window1::GenRandomData2()
{
    fillOneSeries(GR(), sldValueCount()->value(), [](RandomDraws &draws) { return draws.between(1, 1000000); });
}

void Window1::GenRandomData3()
{
    fillOneSeries(GR(), sldValueCount()->value(), [](RandomDraws &draws) {
        const qint64 size = draws.between(10, 20);
        return draws.between(1, 2) == 1 ? -size : size;
    });
}
