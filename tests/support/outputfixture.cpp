/*
 * Builds the chart, pictures and disk conditions that output tests compare against. The chart is
 * stripped down to one bar of known place and colour, and its PNG is made in memory, to be held
 * against a saved file's bytes. The file helpers report failure through their result, while
 * fillDisk and SetUp use assertions.
 */
#include "outputfixture.h"

#include "paintergraphics.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <sys/mount.h>
#include <unistd.h>

std::unique_ptr<CountingChart> makeBarChart()
{
    auto chart = std::make_unique<CountingChart>();
    chart->setObjectName(QStringLiteral("GR"));
    chart->resize(chartW, chartH);
    chart->open();
    chart->addSeries(QString(), QStringLiteral("100"));
    chart->chartType = ChartType::bar;
    // With the scale fixed at 0 to 100, the value 100 fills the plot's height.
    chart->autoScale = false;
    chart->max = 100;
    chart->min = 0;
    chart->marginLeft = chart->marginRight = chart->marginBottom = 0;
    chart->marginTop = 30;
    chart->legendShow = false;
    chart->rules = 0;
    chart->shadowSize = 0;
    chart->labelValues = false;
    chart->labelSeries = false;
    chart->bgcolor = barBackground();
    chart->LoadPalette();
    return chart;
}

const QColor &barBackground()
{
    static const QColor color(250, 240, 200);
    return color;
}

QByteArray pngOf(CountingChart &chart)
{
    QImage picture(chart.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The inner scope ends the painting before the picture is encoded.
        PainterGraphics g(&picture);
        // This draw is counted too: it adds an entry to the chart's surfaces.
        chart.drawToGraphics(g);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(picture);
    return png;
}

// The mount reads path_, so path_ must stay declared ahead of mounted_.
ScopedTmpfs::ScopedTmpfs(const QString &path, const char *options, unsigned long flags)
    : path_(QFile::encodeName(path)), mounted_(::mount("tmpfs", path_.constData(), "tmpfs", flags, options) == 0)
{
}

ScopedTmpfs::~ScopedTmpfs()
{
    // Undoes only a mount made here; MNT_DETACH lets it go even while files on it are open.
    if (mounted_)
        ::umount2(path_.constData(), MNT_DETACH);
}

void fillDisk(const QString &folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    // Unbuffered, so each write's result tells at once whether the bytes fitted.
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // Whole blocks first, then single bytes for what is left of the last one.
    for (const qsizetype size : {qsizetype(4096), qsizetype(1)}) {
        const QByteArray block(size, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // QFile buffers writes, so a full disk may show only at the flush.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

bool makeLink(const QString &target, const QString &link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString &folder)
{
    // QDir::System is needed to list links whose target does not exist.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

void HomeTest::SetUp()
{
    ASSERT_TRUE(home_.isValid());
    // Kept before HOME is overwritten, for TearDown to put back.
    previousHome_ = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home_.path()));
    documents_ = home_.filePath(QStringLiteral("Documents"));
    ASSERT_TRUE(QDir().mkpath(documents_));
}

void HomeTest::TearDown()
{
    qputenv("HOME", previousHome_);
}

QString HomeTest::inDocuments(const QString &name) const
{
    return QDir(documents_).filePath(name);
}
