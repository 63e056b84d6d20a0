#pragma once

#include "controlsurface.h"
#include "graphics.h"
#include "palette.h"
#include "scale.h"
#include "shapecache.h"
#include "textcache.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// The values of Graphlet::chartType.
namespace ChartType {
enum : int { bar = 1, pie = 2, line = 3, stackedBar = 4 };
}

// One value label of the drawing in progress: the value to print, the
// horizontal centre of its text and the text's baseline.
struct ValueLabel
{
    double Value = 0;
    int PointX = 0;
    int PointY = 0;
};

// A business-chart widget: bar, stacked-bar, line and pie charts drawn from
// series of numbers given as comma-separated text.
//
// The chart keeps its data as text and its appearance in public members that
// callers set directly; nothing is drawn until redraw() (or one of the
// outputs) is called, and a draw reads everything afresh.
//
// \code
//   auto *chart = new Graphlet(window);     // the window owns the chart
//   chart->setObjectName("GR");             // names the debug-log lines
//   chart->open();                          // this chart draws before it is first shown
//   chart->clearValues();
//   chart->addSeries("North", "10,20,35");
//   chart->addSeries("South", "-5,15,25");
//   chart->addLegend("Q1,Q2,Q3");
//   chart->title = "Sales";
//   chart->chartType = ChartType::bar;
//   chart->redraw();
//   chart->saveChart("sales.png");          // into the Documents folder
// \endcode
//
// open() loads the palettes and resets the style (the title, colours, rules
// and automatic scaling; see resetChart()), so the settings come after it.
// The chart calls it itself when it is first shown, which is enough for a
// chart that is set up and first drawn after that. Any draw or output that
// comes before the first show (redraw() in a window's constructor, or a
// picture of a chart never shown, as above) needs open() called first:
// without a palette, every colour the draw looks up shows the message box
// "Tried to access a Nil object!" and comes out black. Calling open() is
// always safe: it runs once, and later calls do nothing.
//
// In a layout the chart asks for 728 x 315, the size the example window shows
// it at, and shrinks to no less than 240 x 160.
//
// Every draw goes through drawToGraphics(), whatever the target: the
// control's own surface (redraw()), a picture (a drag, copyChart(),
// saveChart()) or a printer page (printChart()). The control's own surface is
// an image at the screen's device pixel ratio that keeps the last chart until
// it is drawn over, also while the control is smaller; the paint event only
// shows it. When the control's size changes after redraw() drew a whole
// chart, the chart is drawn again at the new size.
//
// Series are numbered from 1: element 0 of series and captions exists and
// stays empty, so series[i] and captions[i] belong together. Value position j
// of every series takes palette colour j, and legend name j names it.
//
// Diagnostics go to the "graphlet" logging category, one line each: the
// control's object name, then a message beginning with " :: ".
//
// Ownership: the chart owns its texts, lists, palettes and value labels; the
// current palette shares one of the built-in tables. The widget itself is
// owned by its Qt parent. All of it runs on the GUI thread.
//
// Every method is virtual so that a subclass may replace any step of a draw.
class Graphlet : public QWidget
{
    Q_OBJECT

public:
    explicit Graphlet(QWidget *parent = nullptr);
    ~Graphlet() override;

    // Properties, in alphabetical order. Sizes and positions are pixels.
    bool autoScale = false;                    // compute min and max from the data
    bool autoScaleLegend = true;               // size the legend from its names
    bool autoScaleRules = true;                // stored only
    QColor bgcolor = QColor(0, 0, 0);          // background of each drawing
    QStringList captions = {QString()};        // captions[i] names series i
    QColor chartColor = QColor(0, 0, 0);       // the plain pie disc
    int chartHeight = 100;                     // plot size of the last draw
    int chartLineWidth = 1;                    // rules, legend, lines, spokes, outline
    int chartType = ChartType::bar;            // a ChartType value; others draw no plot
    int chartWidth = 100;
    QString cLegendValues;                     // legend names, comma-separated
    double interval = 1.0;                     // stored only
    QColor labelColor = QColor(51, 51, 51);    // value labels and legend names
    bool labelSeries = true;                   // draw the series captions
    int labelSeriesLocation = 1;               // caption row: 1 top, 2 above zero, 3 below zero, 4 bottom
    bool labelShadow = true;                   // white copy under each value label
    int labelTextSize = 12;
    int labelValueLocation = 1;                // label row: 1 outer end, 2 inner end, 3 middle
    bool labelValues = true;                   // label bars, segments and nodes
    bool legendBorder = true;
    QColor legendBorderColor = QColor(0, 0, 0);
    int legendHeight = 20;                     // computed by calcLegendScale()
    int legendLineSpacing = 2;
    int legendLocation = 1;                    // 1 right, 2 left, 3 bottom, 4 top
    int legendNodeSize = 4;
    int legendPadding = 10;
    bool legendShow = true;
    int legendTextSize = 12;
    int legendWidth = 20;                      // computed by calcLegendScale()
    QColor lineColor = QColor(0, 0, 0);        // stored only
    int marginBottom = 2;
    int marginLeft = 2;
    int marginRight = 2;
    int marginTop = 25;
    double max = 99999.0;                      // top of the value scale
    double min = 100.0;                        // bottom of the value scale
    int nodeSize = 4;                          // line-chart nodes
    int nPalette = 1;                          // palette that LoadPalette() selects, 1 to 6
    std::optional<QPageLayout> pageSetup;      // page settings for the print dialog
    QMap<int, QString> PaletteList;            // palette number to display name
    int rules = 0;                             // 0 none, 1 ticks, 2 or more lines across
    QStringList series = {QString()};          // series[i]: comma-separated numbers
    int seriesValueLocation = 2;               // total row: 1 top, 2 on top of the data, 3 below, 4 plot height
    bool seriesValues = false;                 // draw series totals
    QColor shadowColor = QColor(221, 221, 221);
    int shadowSize = 1;                        // shadow offset
    bool showMargins = false;                  // draw the margin outline
    bool showZeroValues = true;
    QString title = QStringLiteral("Graphlet Title"); // lines separated by carriage returns
    QColor titleColor = QColor(0, 0, 0);       // the chart's ink: rules, captions, outline
    QString titleFont = QStringLiteral("Helvetica"); // stored only
    int titleTextSize = 16;
    bool useColoredValues = true;              // coloured pie slices, else a plain disc
    int valueCount = 0;                        // values per series
    QList<ValueLabel> valueLabels;             // the labels of the drawing in progress
    double yscale = 0.0;                       // stored only
    int yzero = 0;                             // y of the value 0, margin included

    // The size a layout gives the chart: the one the example window shows it
    // at, where every part of a chart has room; and the smallest at which a
    // chart with a title, a legend at the side and value labels still reads.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Raises the Open event unless it has run already. The control calls it
    // itself before it is first shown; an owner that wants the chart ready
    // earlier (to draw it offscreen, say) calls it after setting the initial
    // values.
    virtual void open();

    // Data
    virtual void addLegend(const QString &names);
    virtual void addSeries(const QString &caption, const QString &values);
    virtual void clearValues();
    virtual void resetChart();

    // Drawing on the control's own surface
    virtual void redraw();
    virtual void clearChart();
    virtual void drawLegend();
    virtual void TestPattern();

    // Outputs
    virtual void copyChart();
    // Writes the chart as a new PNG file into the Documents folder, under
    // fileName or, when a file of that name exists, under the first free
    // "<base>-2.<suffix>", "<base>-3.<suffix>" ... beside it; never through
    // a link and never replacing anything. True only when the file was
    // written; savedName then gets the name written. A failure is shown in a
    // message box, but a missing PNG writer only in the debug log.
    virtual bool saveChart(const QString &fileName, QString *savedName = nullptr);
    // Prints the chart on the page the user confirms in the print dialog;
    // a failure is shown in a message box, a cancelled dialog shows nothing.
    virtual void printChart();

    // Palettes
    virtual void LoadPaletteValues();
    virtual void LoadPalette();
    virtual QColor getPaletteColor(int index);

    // Steps of a draw, public so that callers can draw parts of a chart
    virtual void calcChartScale(Graphics &g);
    virtual void calcLegendScale();
    virtual void drawRules(Graphics &g);
    virtual void drawMargins(Graphics &g);
    virtual void drawTitle(Graphics &g);
    virtual int getSeriesLabelLocation(Graphics &g);
    virtual int labelLocationTop(double value, int top, int bottom, int textHeight);

    virtual void barChart(Graphics &g);
    virtual void pieChart(Graphics &g);
    virtual void lineChart(Graphics &g);
    virtual void lineChartLine(Graphics &g, int position, double previousValue, double value, const QColor &color);
    virtual void lineChartNode(Graphics &g, int position, double value, const QColor &color);
    virtual void lineChartSeriesValue(Graphics &g, const QString &values, int x);
    virtual void stackedBarChart(Graphics &g);
    virtual int stackedBarChartBar(Graphics &g, int x, int value, int positiveTop, int negativeTop, int width,
                                   const QColor &color);
    virtual void stackedBarChartSeriesValue(Graphics &g, const QString &values, int x);

protected:
    // Events
    virtual void Open();
    virtual bool MouseDown(int x, int y);

    // The one drawing routine that every output calls.
    virtual void drawToGraphics(Graphics &g);
    virtual void drawLegend(Graphics &g);
    virtual void drawCenteredString(const QString &text, int x, int y, Graphics &g);
    virtual void drawValueLabels(Graphics &g);
    virtual void addValueLabel(double value, int x, int y);
    virtual void barChartBar(Graphics &g, int x, double value, int width, const QColor &color, bool shadow);

    // The number of series: the highest index of series, element 0 being
    // the empty one.
    virtual int seriesCount() const;
    // The value-to-pixel mapping of the plot the last scale step computed.
    virtual ValueScale valueScale() const;

    // The room a legend at the left takes from the plot: every renderer, the
    // rules and the margin outline shift right by it. Legends on the other
    // sides take their room from the right or bottom edge instead.
    virtual int leftLegendRoom() const;
    // The baseline of a series total by seriesValueLocation, from the
    // highest and lowest reach of its data above and below the zero row.
    virtual int seriesTotalLocation(Graphics &g, double reachUp, double reachDown);

    // One debug-log line: the control's name, then message.
    virtual void log(const QString &message) const;
    // The own visibility flag: set unless the control was explicitly hidden,
    // so a chart in a window that is not on screen still draws.
    virtual bool visibleFlag() const;

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

    int legendTextHeight = 10;                 // one legend line, computed
    std::shared_ptr<const PaletteTable> Palette;  // the current palette
    std::shared_ptr<const PaletteTable> PaletteBerry;
    std::shared_ptr<const PaletteTable> PaletteBright;
    std::shared_ptr<const PaletteTable> PaletteBrightPastel;
    std::shared_ptr<const PaletteTable> PaletteChocolate;
    std::shared_ptr<const PaletteTable> PaletteEarthTones;
    std::shared_ptr<const PaletteTable> PaletteGrayScale;

private:
    // The background fill of a drawing; s is null when there is no surface.
    void fillBackground(Graphics *s);
    // A new picture of the control's size, white, with the chart drawn on it;
    // a null picture while the control has no pixels.
    QImage drawPicture(QImage::Format format);
    // Runs draw on the control's own surface, then schedules a repaint. draw
    // gets null while the control has no pixels. wholeChart tells that draw
    // is a whole chart, which is drawn again when the control's size changes.
    void drawOnOwnSurface(const std::function<void(Graphics *)> &draw, bool wholeChart = false);
    // Brings the own surface to the control's size and the screen's pixel
    // ratio, and draws the chart again at the new size when the surface last
    // showed a whole chart.
    void followSize();

    ControlSurface surface_;
    // Keep the thread's text measures and repeated shapes from one draw to
    // the next.
    std::shared_ptr<TextCache> texts_;
    std::shared_ptr<ShapeCache> shapes_;
    bool lastDrawWasChart_ = false;
    bool opened_ = false;
};
