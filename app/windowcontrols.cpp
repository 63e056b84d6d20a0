// The main window's controls: built from the control table, given their
// design-time values, placed by their locks and only then bound; and the
// accessors that find them by name.

#include "window1.h"

#include "captionlayout.h"
#include "chartexamples2.h"
#include "controltable.h"
#include "edgelayout.h"
#include "graphlet.h"
#include "textsize.h"
#include "updownarrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace {

template <typename... Lambdas>
struct Overloaded : Lambdas...
{
    using Lambdas::operator()...;
};
// Spelled out for compilers without class template argument deduction for
// aggregates.
template <typename... Lambdas>
Overloaded(Lambdas...) -> Overloaded<Lambdas...>;

// The panel and its pages: each page lays its controls out against the
// panel, whose design rectangle is in the window's coordinates like theirs.
QTabWidget *newTabPanel(QWidget *parent)
{
    auto *panel = new QTabWidget(parent);
    for (const char *caption : pageCaptions()) {
        auto *page = new QWidget;
        // The page shows the window's background, as the opaque labels on it
        // do, rather than the style's lighter pane behind them.
        page->setAutoFillBackground(true);
        panel->addTab(page, QString::fromUtf8(caption));
        new EdgeLayout(page, tabPanelDesign, panel);
    }
    return panel;
}

QWidget *newControl(ControlKind kind, QWidget *parent)
{
    switch (kind) {
    case ControlKind::Chart:
        return new Graphlet(parent);
    case ControlKind::TabPanel:
        return newTabPanel(parent);
    case ControlKind::Label:
        return new QLabel(parent);
    case ControlKind::Slider:
        return new QSlider(Qt::Horizontal, parent);
    case ControlKind::ScrollBar:
        return new QScrollBar(Qt::Horizontal, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(parent);
    case ControlKind::PopupMenu:
        return new QComboBox(parent);
    case ControlKind::UpDownArrows:
        return new UpDownArrows(parent);
    case ControlKind::Container:
        return new ChartExamples2(parent);
    }
    return nullptr;
}

void applyRange(QAbstractSlider *control, const RangeValues &range)
{
    control->setRange(range.minimum, range.maximum);
    control->setValue(range.value);
    control->setSingleStep(range.lineStep);
    control->setPageStep(range.pageStep);
    control->setTracking(range.tracking);
}

// Controls without a tab stop stay out of the Tab chain; the chart and the
// arrows never take the focus although they have one.
Qt::FocusPolicy focusPolicy(const ControlRow &row, Qt::FocusPolicy kindDefault)
{
    if (!row.tabStop)
        return Qt::NoFocus;
    switch (row.kind) {
    case ControlKind::Chart:
    case ControlKind::UpDownArrows:
        return Qt::NoFocus;
    case ControlKind::TabPanel:
        return kindDefault;
    default:
        return Qt::StrongFocus;
    }
}

void applyDesignValues(QWidget *control, const ControlRow &row)
{
    control->setFocusPolicy(focusPolicy(row, control->focusPolicy()));
    if (row.textSize > 0)
        setTextSize(control, row.textSize);
    switch (row.kind) {
    case ControlKind::Chart:
        applyChartDesignValues(*static_cast<Graphlet *>(control));
        break;
    case ControlKind::TabPanel:
        static_cast<QTabWidget *>(control)->setCurrentIndex(0);
        break;
    case ControlKind::Label: {
        auto *label = static_cast<QLabel *>(control);
        label->setText(QString::fromUtf8(row.text));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(row.textColor));
        label->setPalette(palette);
        label->setAutoFillBackground(!row.transparent);
        break;
    }
    case ControlKind::Slider: {
        auto *slider = static_cast<QSlider *>(control);
        applyRange(slider, row.range);
        slider->setTickPosition(row.range.ticks ? QSlider::TicksBelow : QSlider::NoTicks);
        break;
    }
    case ControlKind::ScrollBar: {
        auto *bar = static_cast<QScrollBar *>(control);
        applyRange(bar, row.range);
        // A scroll bar's keys and wheel move it as a scrolled view would,
        // which lowers these horizontal bars' values with the Right and Up
        // keys; as values, they move like the sliders: Right and Up raise.
        bar->setInvertedControls(false);
        break;
    }
    case ControlKind::CheckBox: {
        auto *box = static_cast<QCheckBox *>(control);
        box->setText(QString::fromUtf8(row.text));
        box->setChecked(row.checked);
        break;
    }
    case ControlKind::PopupMenu:
        // Selects nothing while the menu has no rows.
        static_cast<QComboBox *>(control)->setCurrentIndex(0);
        break;
    case ControlKind::UpDownArrows:
    case ControlKind::Container:
        break;
    }
}

// Where control stands: its design rectangle, a label's as wide as the
// widest text it shows needs in its font. A label keeps that size whatever
// its caption says; fixed, a new caption repaints the label alone rather than
// asking the whole tab panel to lay itself out again.
QRect shownRect(QWidget *control, const ControlRow &row)
{
    if (row.kind != ControlKind::Label)
        return row.rect;
    const QRect rect = fittedLabelRect(row, control->font());
    control->setFixedSize(rect.size());
    return rect;
}

template <typename Control, typename Signal>
void connectHandler(Window1 *window, QWidget *widget, Signal signal, void (Window1::*handler)(Control *))
{
    auto *control = qobject_cast<Control *>(widget);
    QObject::connect(control, signal, window, [window, handler, control] { (window->*handler)(control); });
}

} // namespace

void Window1::CreateControls()
{
    createControls0();
    createControls1();
    applyTabOrder();
}

void Window1::createControls0()
{
    for (const ControlRow &row : controlTable().first(firstHalfCount))
        createControl(row);
}

void Window1::createControls1()
{
    for (const ControlRow &row : controlTable().subspan(firstHalfCount))
        createControl(row);
}

void Window1::createControl(const ControlRow &row)
{
    QWidget *parent = parentFor(row);
    QWidget *control = newControl(row.kind, parent);
    control->setObjectName(QLatin1String(row.name));
    applyDesignValues(control, row);
    static_cast<EdgeLayout *>(parent->layout())->addWidget(control, shownRect(control, row), row.locks);
    bindControl(control, row.name);
}

QWidget *Window1::parentFor(const ControlRow &row) const
{
    return row.page == 0 ? centralWidget() : TabPanel1()->widget(row.page - 1);
}

void Window1::bindControl(QWidget *control, const char *name)
{
    for (const BindingRow &row : bindingTable()) {
        if (qstrcmp(row.control, name) != 0)
            continue;
        std::visit(Overloaded{
                       [&](SliderHandler handler) { connectHandler(this, control, &QSlider::valueChanged, handler); },
                       [&](ScrollBarHandler handler) {
                           connectHandler(this, control, &QScrollBar::valueChanged, handler);
                       },
                       [&](CheckBoxHandler handler) { connectHandler(this, control, &QCheckBox::clicked, handler); },
                       [&](PopupMenuHandler handler) {
                           connectHandler(this, control, &QComboBox::currentIndexChanged, handler);
                       },
                       [&](ArrowsHandler handler) {
                           connectHandler(this, control,
                                          row.event == ControlEvent::Up ? &UpDownArrows::Up : &UpDownArrows::Down,
                                          handler);
                       },
                   },
                   row.handler);
    }
}

// The Tab key runs through the controls of each parent by their tab index.
void Window1::applyTabOrder()
{
    std::map<int, std::vector<const ControlRow *>> byPage;
    for (const ControlRow &row : controlTable())
        byPage[row.page].push_back(&row);
    for (auto &[page, rows] : byPage) {
        std::stable_sort(rows.begin(), rows.end(),
                         [](const ControlRow *a, const ControlRow *b) { return a->tabIndex < b->tabIndex; });
        QWidget *previous = nullptr;
        for (const ControlRow *row : rows) {
            QWidget *control = findChild<QWidget *>(QLatin1String(row->name));
            if (!(control->focusPolicy() & Qt::TabFocus))
                continue;
            if (previous)
                setTabOrder(previous, control);
            previous = control;
        }
    }
}
