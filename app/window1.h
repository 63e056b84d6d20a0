#pragma once

#include <QMainWindow>

class ChartExamples2;
class Graphlet;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QScrollBar;
class QSlider;
class QTabWidget;
class UpDownArrows;
struct ControlRow;
enum class Caption;

// The example application's main window: the chart GR across the top and
// below it the tab panel with the example buttons and six tabs of settings.
//
// The controls are not members: each is registered under its name when the
// window builds it and every accessor looks the name up afresh. The window
// builds its frame and controls when constructed; its Open runs once, on the
// first show, after the chart's own Open, and shows the first example.
//
// The window is deleted when it is closed.
class Window1 : public QMainWindow
{
    Q_OBJECT

public:
    Window1();

    // The range of the values that GenRandomData draws.
    int nValueMax = 100;
    int nValueMin = -100;

    // Control accessors, in creation order.
    Graphlet *GR() const;
    QTabWidget *TabPanel1() const;
    QLabel *lblSeries() const;
    QLabel *lblPalette() const;
    QComboBox *cboPalette() const;
    QLabel *lblLineChartNodeSize() const;
    QSlider *sldNodeSize() const;
    QCheckBox *chkRules() const;
    QLabel *lblShadow() const;
    QSlider *sldShadow() const;
    QScrollBar *scrSeriesValueLocation() const;
    QCheckBox *chkSeriesValues() const;
    QCheckBox *chkLabelSeries() const;
    QCheckBox *chkLabelShadow() const;
    QCheckBox *chkLabelValues() const;
    QCheckBox *chkShowLegend() const;
    QLabel *lblLabelTextSize() const;
    UpDownArrows *spnLabelFontSize() const;
    UpDownArrows *spnTitleFontSize() const;
    QLabel *lblMarginTop() const;
    QLabel *lblMarginLeft() const;
    QLabel *lblMarginBottom() const;
    QLabel *lblMarginRight() const;
    QLabel *lblChartWidth() const;
    UpDownArrows *spnMarginTop() const;
    UpDownArrows *spnMarginLeft() const;
    UpDownArrows *spnMarginBottom() const;
    UpDownArrows *spnMarginRight() const;
    QLabel *lblChartHeight() const;
    QCheckBox *chkShowMargins() const;
    QScrollBar *ScrSeriesLabelLocation() const;
    QLabel *lblTitleTextSize() const;
    QLabel *lblValues() const;
    QSlider *sldValueCount() const;
    QLabel *lblLegendNodeSize() const;
    UpDownArrows *spnLegendNodeSize() const;
    QLabel *lblLegendPadding() const;
    UpDownArrows *spnLegendPadding() const;
    QLabel *lblLegendLineSpacing() const;
    UpDownArrows *spnLegendLineSpacing() const;
    QLabel *lblLegendTextSize() const;
    UpDownArrows *spnLegendTextSize() const;
    QLabel *lblLegendLocation() const;
    UpDownArrows *spnLegendLocation() const;
    QLabel *lblSeriesLabelLocation() const;
    ChartExamples2 *ChartExamples21() const;
    QCheckBox *chkLegendBorder() const;
    QLabel *lbllabelValueLocation() const;
    QSlider *sldLabelValueLocation() const;

    // Event handlers, bound when their controls are built; each gets the
    // control that raised the event.
    void sldSeriesCount_ValueChanged(QSlider *control);
    void cboPalette_Change(QComboBox *control);
    void sldNodeSize_ValueChanged(QSlider *control);
    void chkRules_Action(QCheckBox *control);
    void sldShadow_ValueChanged(QSlider *control);
    void scrSeriesValueLocation_ValueChanged(QScrollBar *control);
    void chkSeriesValues_Action(QCheckBox *control);
    void chkLabelSeries_Action(QCheckBox *control);
    void chkLabelShadow_Action(QCheckBox *control);
    void chkLabelValues_Action(QCheckBox *control);
    void chkShowLegend_Action(QCheckBox *control);
    void spnLabelFontSize_Down(UpDownArrows *control);
    void spnLabelFontSize_Up(UpDownArrows *control);
    void spnTitleFontSize_Down(UpDownArrows *control);
    void spnTitleFontSize_Up(UpDownArrows *control);
    void spnMarginTop_Down(UpDownArrows *control);
    void spnMarginTop_Up(UpDownArrows *control);
    void spnMarginLeft_Down(UpDownArrows *control);
    void spnMarginLeft_Up(UpDownArrows *control);
    void spnMarginBottom_Down(UpDownArrows *control);
    void spnMarginBottom_Up(UpDownArrows *control);
    void spnMarginRight_Down(UpDownArrows *control);
    void spnMarginRight_Up(UpDownArrows *control);
    void chkShowMargins_Action(QCheckBox *control);
    void ScrSeriesLabelLocation_ValueChanged(QScrollBar *control);
    void sldValueCount_ValueChanged(QSlider *control);
    void spnLegendNodeSize_Down(UpDownArrows *control);
    void spnLegendNodeSize_Up(UpDownArrows *control);
    void spnLegendPadding_Down(UpDownArrows *control);
    void spnLegendPadding_Up(UpDownArrows *control);
    void spnLegendLineSpacing_Down(UpDownArrows *control);
    void spnLegendLineSpacing_Up(UpDownArrows *control);
    void spnLegendTextSize_Down(UpDownArrows *control);
    void spnLegendTextSize_Up(UpDownArrows *control);
    void spnLegendLocation_Down(UpDownArrows *control);
    void spnLegendLocation_Up(UpDownArrows *control);
    void chkLegendBorder_Action(QCheckBox *control);
    void sldLabelValueLocation_ValueChanged(QSlider *control);

    // Menu-entry accessors: the entries of the window's menu bar by name.
    QMenu *EditMenu() const;
    QAction *EditSelectAll() const;
    QAction *EditSeparator2() const;
    QAction *EditClear() const;
    QAction *EditPaste() const;
    QAction *EditCopy() const;
    QAction *EditCut() const;
    QAction *EditSeparator1() const;
    QAction *EditUndo() const;
    QMenu *FileMenu() const;
    QAction *FileQuit() const;

    // Chart actions.
    void ChartCopy();
    void ChartPrint();
    void ChartSave();

    // Examples: each fills the chart, chooses its type and redraws.
    void ExampleBar1();
    void ExampleBar2();
    void ExampleBar3();
    void ExampleBar4();
    void ExampleLegendOnly();
    void ExampleLine1();
    void ExamplePie1();
    void ExampleStackedBar();

    // Random data: each resets and fills the chart without drawing it.
    void GenRandomData();
    void GenRandomData2();
    void GenRandomData3();

    // Display helpers: the palette pop-up menu and the captions that show
    // the chart's values.
    void LoadColorPalettes();
    void showFontInfo();
    void showLegend();
    void showLegendBorder();
    void showLegendValues();
    void showMargins();
    void showMarginValues();
    // Shows the chart's settings in every control that sets one and its
    // values in every caption, raising no handler, so that it neither redraws
    // nor makes new data. Runs after opening, after every example and after
    // the count sliders have made new data.
    void showChartValues();

protected:
    // The construction steps: the menu bar and the frame, then the controls.
    void Layout();
    void CreateControls();

    // The window's Open event: finishes the set-up and shows the first
    // example. Runs once, when the window is first shown.
    virtual void Open();

    void showEvent(QShowEvent *event) override;

private:
    void createControls0();
    void createControls1();
    void createControl(const ControlRow &row);
    void bindControl(QWidget *control, const char *name);
    QWidget *parentFor(const ControlRow &row) const;
    void applyTabOrder();
    // The room the menu bar takes above the content in a window this wide.
    int menuBarHeight(int width) const;
    // Sizes the window so that its content below the menu bar is size.
    void resizeContent(const QSize &size);

    QSlider *sldSeriesCount() const;

    // The chart's redraw, followed by the captions of the plot size it made.
    void redrawChart();
    // Shows the current value of caption.
    void showCaption(Caption caption);
    void showPlotSize();
    void showFontCaptions();

    // What the settings handlers share: new random data of the counts the
    // sliders show; a check box's state stored in a chart flag; an arrow's
    // step of 1 held within its bound. Each is followed by the captions and
    // drawing that show the new value.
    void showNewData();
    void setChartFlag(bool Graphlet::*flag, bool on);
    void stepFontSizeDown(int Graphlet::*size);
    void stepFontSizeUp(int Graphlet::*size);
    void stepMarginDown(int Graphlet::*margin);
    void stepMarginUp(int Graphlet::*margin, int Graphlet::*opposite, int (QWidget::*extent)() const);
    void stepLegendValueDown(int Graphlet::*value, int floor);
    void stepLegendValueUp(int Graphlet::*value, int ceiling);

    bool opened_ = false;
};

// The single shared main window.
namespace instance {

// The open main window; builds and shows one when none is open. Keeps no
// reference of its own: the window lives until it is closed.
::Window1 *Window1();

} // namespace instance
