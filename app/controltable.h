#pragma once

#include <QRect>
#include <QRgb>
#include <Qt>

#include <span>
#include <variant>

class Graphlet;
class QCheckBox;
class QComboBox;
class QScrollBar;
class QSlider;
class UpDownArrows;
class Window1;

// The kinds of control the main window holds.
enum class ControlKind { Chart, TabPanel, Label, Slider, ScrollBar, CheckBox, PopupMenu, UpDownArrows, Container };

// The initial state of a slider or scroll bar.
struct RangeValues
{
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    int lineStep = 1;
    int pageStep = 20;
    bool tracking = false;  // values follow the thumb while it is dragged
    bool ticks = false;
};

// One control of the main window with its design-time values.
struct ControlRow
{
    const char *name;
    ControlKind kind;
    int page;          // 0 the window itself, 1 to 7 a page of TabPanel1
    QRect rect;        // in the window's content coordinates, also on a page
    Qt::Edges locks;   // against the window, or against TabPanel1 on a page
    int tabIndex;      // keyboard order among the controls of one parent
    bool tabStop;
    const char *text = nullptr;  // a label's text or a check box's caption
    int textSize = 0;            // pixels; 0 keeps the application font
    QRgb textColor = qRgb(0, 0, 0);
    bool transparent = false;    // a label without a background of its own
    bool checked = false;
    RangeValues range = {};
};

// The 50 controls in creation order: createControls0 builds the first 30.
std::span<const ControlRow> controlTable();
constexpr int firstHalfCount = 30;

// The page of the control named name, looked up in a few steps however far
// down the table it stands; 0 when there is none.
int controlPage(const char *name);

// The captions of TabPanel1's seven pages, in page order.
std::span<const char *const> pageCaptions();

// Where TabPanel1 was designed, in the window's content coordinates: the page
// controls are placed and locked against it.
constexpr QRect tabPanelDesign(20, 338, 728, 270);
// The window's content as designed.
constexpr QSize contentDesign(768, 628);

// The events that controls raise and the window handles.
enum class ControlEvent { ValueChanged, Change, Action, Up, Down };

using SliderHandler = void (Window1::*)(QSlider *);
using ScrollBarHandler = void (Window1::*)(QScrollBar *);
using CheckBoxHandler = void (Window1::*)(QCheckBox *);
using PopupMenuHandler = void (Window1::*)(QComboBox *);
using ArrowsHandler = void (Window1::*)(UpDownArrows *);
using Handler = std::variant<SliderHandler, ScrollBarHandler, CheckBoxHandler, PopupMenuHandler, ArrowsHandler>;

// One event of a control bound to a method of the window.
struct BindingRow
{
    const char *control;
    ControlEvent event;
    Handler handler;
};

// The 38 bindings in the order in which they are made; each control's
// bindings are made right after the control has its design-time values.
std::span<const BindingRow> bindingTable();

// Gives the window's chart its design-time properties, which replace the
// chart's own defaults before it opens.
void applyChartDesignValues(Graphlet &chart);
