/*
 * Builds the panel of example buttons from one table and passes each click on to the main window.
 * The constructor first installs the edge layout, then creates a button per table row, names it
 * after the row and connects it to the row's handler. The accessors find the buttons again by that
 * name, so a name changed in the table has to change in its accessor too. The handlers keep no
 * state of their own.
 */
#include "chartexamples2.h"

#include "edgelayout.h"
#include "textsize.h"
#include "window1.h"

#include <QPushButton>

namespace {

constexpr int buttonTextSize = 14;

using C = ChartExamples2;

// Positions are in the container's design coordinates, and each button takes 110 by 36 pixels from
// there: cmdBar4 at top 154 ends at 190, the design height. Moving a row changes the keyboard
// order, not the place on screen.
const ButtonRow buttons[] = {
    {"cmdBar1", "Bar Chart 1", 20, 14, Qt::BottomEdge, true, "", &C::cmdBar1_Action},
    {"cmdBar2", "Bar Chart 2", 20, 62, Qt::BottomEdge, true, "", &C::cmdBar2_Action},
    {"cmdBar3", "Bar Chart 3", 20, 110, Qt::BottomEdge, true, "", &C::cmdBar3_Action},
    {"cmdPieChart", "Pie Chart", 142, 14, Qt::TopEdge, true, "", &C::cmdPieChart_Action},
    {"cmdLegendOnly", "Legend Only", 264, 62, Qt::BottomEdge, true, "", &C::cmdLegendOnly_Action},
    {"cmdSave", "Save Chart", 399, 14, Qt::BottomEdge, true, "Save the chart as a PNG file in the Documents folder",
     &C::cmdSave_Action},
    {"cmdCopy", "Copy Chart", 399, 62, Qt::BottomEdge, false, "Not yet implemented", &C::cmdCopy_Action},
    {"cmdPrint", "Print Chart", 399, 110, Qt::BottomEdge, true, "", &C::cmdPrint_Action},
    {"cmdStackedBar", "Stacked Bar", 142, 62, Qt::BottomEdge, true, "", &C::cmdStackedBar_Action},
    {"cmdLine1", "Line Chart 1", 264, 14, Qt::BottomEdge, true, "", &C::cmdLine1_Action},
    {"cmdBar4", "Bar Chart 4", 20, 154, Qt::BottomEdge, true, "", &C::cmdBar4_Action},
};

} // namespace

std::span<const ButtonRow> buttonTable()
{
    return buttons;
}

ChartExamples2::ChartExamples2(QWidget *parent) : QWidget(parent)
{
    // Layout has to come first: createControls0 casts layout() to EdgeLayout, and with none
    // installed yet that pointer would be null.
    Layout();
    CreateControls();
}

void ChartExamples2::Layout()
{
    resize(designSize);
    setFocusPolicy(Qt::NoFocus);
    new EdgeLayout(this, QRect(QPoint(), designSize));
}

void ChartExamples2::CreateControls()
{
    createControls0();
}

void ChartExamples2::createControls0()
{
    for (const ButtonRow &row : buttons) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(row.name));
        button->setText(QString::fromUtf8(row.caption));
        setTextSize(button, buttonTextSize);
        button->setEnabled(row.enabled);
        button->setToolTip(QString::fromUtf8(row.toolTip));
        button->setFocusPolicy(Qt::StrongFocus);
        static_cast<EdgeLayout *>(layout())->addWidget(button, QRect(QPoint(row.left, row.top), buttonSize),
                                                       Qt::LeftEdge | row.verticalLock);
        // The handler is copied out of the row, and passing this as the context object ends the
        // connection when the container is destroyed. A disabled button emits no clicked signal,
        // so a click on cmdCopy does not reach its handler.
        connect(button, &QPushButton::clicked, this,
                [this, handler = row.handler, button] { (this->*handler)(button); });
    }
}

// Null when no child has that name; the match is case-sensitive. Nothing is cached, so each
// accessor call searches the children anew.
QPushButton *ChartExamples2::button(const char *name) const
{
    return findChild<QPushButton *>(QLatin1String(name));
}

QPushButton *ChartExamples2::cmdBar1() const
{
    return button("cmdBar1");
}

QPushButton *ChartExamples2::cmdBar2() const
{
    return button("cmdBar2");
}

QPushButton *ChartExamples2::cmdBar3() const
{
    return button("cmdBar3");
}

QPushButton *ChartExamples2::cmdPieChart() const
{
    return button("cmdPieChart");
}

QPushButton *ChartExamples2::cmdLegendOnly() const
{
    return button("cmdLegendOnly");
}

QPushButton *ChartExamples2::cmdSave() const
{
    return button("cmdSave");
}

QPushButton *ChartExamples2::cmdCopy() const
{
    return button("cmdCopy");
}

QPushButton *ChartExamples2::cmdPrint() const
{
    return button("cmdPrint");
}

QPushButton *ChartExamples2::cmdStackedBar() const
{
    return button("cmdStackedBar");
}

QPushButton *ChartExamples2::cmdLine1() const
{
    return button("cmdLine1");
}

QPushButton *ChartExamples2::cmdBar4() const
{
    return button("cmdBar4");
}

// Like the handlers below, it ignores the button passed in and needs the shared main window to
// exist when the click arrives.
void ChartExamples2::cmdBar1_Action(QPushButton *)
{
    instance::Window1()->ExampleBar1();
}

void ChartExamples2::cmdBar2_Action(QPushButton *)
{
    instance::Window1()->ExampleBar2();
}

void ChartExamples2::cmdBar3_Action(QPushButton *)
{
    instance::Window1()->ExampleBar3();
}

void ChartExamples2::cmdPieChart_Action(QPushButton *)
{
    instance::Window1()->ExamplePie1();
}

void ChartExamples2::cmdLegendOnly_Action(QPushButton *)
{
    instance::Window1()->ExampleLegendOnly();
}

void ChartExamples2::cmdSave_Action(QPushButton *)
{
    instance::Window1()->ChartSave();
}

void ChartExamples2::cmdCopy_Action(QPushButton *)
{
    instance::Window1()->ChartCopy();
}

void ChartExamples2::cmdPrint_Action(QPushButton *)
{
    instance::Window1()->ChartPrint();
}

void ChartExamples2::cmdStackedBar_Action(QPushButton *)
{
    instance::Window1()->ExampleStackedBar();
}

void ChartExamples2::cmdLine1_Action(QPushButton *)
{
    instance::Window1()->ExampleLine1();
}

void ChartExamples2::cmdBar4_Action(QPushButton *)
{
    instance::Window1()->ExampleBar4();
}
