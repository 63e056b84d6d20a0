/*
 * Builds charts in known states for the tests, makes sample texts and images, and reads back what
 * the session captured. A bare chart is an open chart that is then stripped, so both go through
 * the same opening step. The capture classes hold no data of their own: they clear and read the
 * process-wide lists behind testcapture, so two overlapping captures of one kind see, and clear,
 * the same entries.
 */
#include "chartfixture.h"

#include "testcapture.h"

std::unique_ptr<TestChart> makeOpenChart(int width, int height)
{
    auto chart = std::make_unique<TestChart>();
    chart->setObjectName(QStringLiteral("GR"));
    chart->resize(width, height);
    chart->open();
    return chart;
}

std::unique_ptr<TestChart> makeBareChart(int width, int height)
{
    auto chart = makeOpenChart(width, height);
    // These settings follow open(), so they override anything that opening the chart has set.
    chart->clearValues();
    chart->LoadPalette();
    chart->marginLeft = chart->marginRight = chart->marginTop = chart->marginBottom = 0;
    chart->legendShow = false;
    chart->rules = 0;
    chart->labelValues = false;
    chart->labelSeries = false;
    chart->labelShadow = false;
    chart->seriesValues = false;
    return chart;
}

void loadSampleChart(TestChart &chart, int chartType)
{
    chart.clearValues();
    chart.addSeries(QStringLiteral("North"), QStringLiteral("12,-40,77,5"));
    chart.addSeries(QStringLiteral("South\rregion"), QStringLiteral("-10,3,56,-7"));
    chart.addSeries(QStringLiteral("East"), QStringLiteral("45,45,-12,30"));
    chart.addLegend(QStringLiteral("Q1,Q2,Q3,Q4"));
    chart.title = QStringLiteral("Sales by quarter");
    chart.chartType = chartType;
    chart.seriesValues = true;
    chart.showMargins = true;
}

QString repeated(const QString &item, int count, QChar separator)
{
    QStringList items;
    // Separators go between items only: three times "a" gives "a,a,a", and a count of 0 gives an
    // empty string.
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items.append(item);
    return items.join(separator);
}

QString counting(int count)
{
    QStringList items;
    items.reserve(count);
    // The remainder runs from 0 to 200, so the value runs from -100 to 100; item 201 is -100
    // again.
    for (int i = 0; i < count; ++i)
        items.append(QString::number(i % 201 - 100));
    return items.join(QLatin1Char(','));
}

QImage filledImage(const QSize &size, qreal ratio, QImage::Format format, const QColor &fill)
{
    // The size is scaled to device pixels first: 100 x 50 at a ratio of 2 makes an image of 200 x
    // 100 that still measures 100 x 50 logically.
    QImage image(size * ratio, format);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

QImage shownImage(QWidget &widget)
{
    const QImage grabbed = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = grabbed.devicePixelRatio();
    QImage shown(widget.size(), QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y) {
        // Truncation picks the first device pixel of each logical one: at a ratio of 1.5, x = 3
        // reads column 4.
        for (int x = 0; x < shown.width(); ++x)
            shown.setPixel(x, y, grabbed.pixel(int(x * ratio), int(y * ratio)));
    }
    return shown;
}

LogCapture::LogCapture()
{
    // Drops lines logged before this object existed, such as those of an earlier test.
    testcapture::clearLog();
}

LogCapture::~LogCapture()
{
    testcapture::clearLog();
}

QStringList LogCapture::lines() const
{
    return testcapture::logLines();
}

MessageCapture::MessageCapture()
{
    testcapture::clearMessages();
}

MessageCapture::~MessageCapture()
{
    testcapture::clearMessages();
}

QStringList MessageCapture::texts() const
{
    return testcapture::messages();
}
