#pragma once

#include "chartfixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// What the tests of the chart's outputs share: a chart that counts its
// draws, and what they look at the disk with: a home folder of each test's
// own, small file systems that a test can fill, and the files' bytes.

// A chart whose draws are counted, with the size of each surface drawn on.
class CountingChart : public TestChart
{
public:
    using TestChart::TestChart;

    void drawToGraphics(Graphics &g) override
    {
        surfaces.append(QSize(g.Width(), g.Height()));
        TestChart::drawToGraphics(g);
    }

    QList<QSize> surfaces;
};

// One bar of the full value range, a third of the plot wide and centred, on a
// 728 x 315 control: it covers x 242 to 483 and y 30 to the bottom edge.
inline constexpr int chartW = 728;
inline constexpr int chartH = 315;
std::unique_ptr<CountingChart> makeBarChart();
const QColor &barBackground();

// The PNG file that a save of chart writes: its picture drawn afresh and
// encoded with the default settings.
QByteArray pngOf(CountingChart &chart);

// A tmpfs mounted for one scope; needs the right to mount, which only some
// test machines give (root does).
class ScopedTmpfs
{
public:
    ScopedTmpfs(const QString &path, const char *options, unsigned long flags = 0);
    ~ScopedTmpfs();
    ScopedTmpfs(const ScopedTmpfs &) = delete;
    ScopedTmpfs &operator=(const ScopedTmpfs &) = delete;

    bool mounted() const { return mounted_; }

private:
    QByteArray path_;
    bool mounted_;
};

// Fills the file system that folder is on with a file named "filler", until
// not one more byte fits.
void fillDisk(const QString &folder);

bool writeFile(const QString &path, const QByteArray &content);
// Makes a symbolic link at link that leads to target, which need not exist.
bool makeLink(const QString &target, const QString &link);
// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &path);
// Every entry of folder, hidden ones too, by name.
QStringList entriesOf(const QString &folder);

// Every test gets its own home with an empty Documents folder; the chart
// finds the folder through HOME, as on a real desktop. HOME is put back
// afterwards.
class HomeTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString inHome(const QString &name) const { return home_.filePath(name); }
    QString inDocuments(const QString &name) const;
    QStringList documentsEntries() const { return entriesOf(documents_); }

    QTemporaryDir home_;
    QByteArray previousHome_;
    QString documents_;
    MessageCapture messages_;
};
