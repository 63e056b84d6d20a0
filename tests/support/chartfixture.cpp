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

QImage shownImage(QWidget &widget)
{
    const QImage grabbed = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = grabbed.devicePixelRatio();
    QImage shown(widget.size(), QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            shown.setPixel(x, y, grabbed.pixel(int(x * ratio), int(y * ratio)));
    }
    return shown;
}

LogCapture::LogCapture()
{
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
