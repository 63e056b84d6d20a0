#pragma once

#include <QWidget>

#include <span>

class QPushButton;

// The example buttons: eight run the chart examples, three the chart
// actions. Each reaches the main window through the shared instance.
class ChartExamples2 : public QWidget
{
    Q_OBJECT

public:
    explicit ChartExamples2(QWidget *parent = nullptr);

    // The container as designed; the window embeds it wider.
    static constexpr QSize designSize{542, 190};
    // Every button keeps this size as the container grows.
    static constexpr QSize buttonSize{110, 36};

    QPushButton *cmdBar1() const;
    QPushButton *cmdBar2() const;
    QPushButton *cmdBar3() const;
    QPushButton *cmdPieChart() const;
    QPushButton *cmdLegendOnly() const;
    QPushButton *cmdSave() const;
    QPushButton *cmdCopy() const;
    QPushButton *cmdPrint() const;
    QPushButton *cmdStackedBar() const;
    QPushButton *cmdLine1() const;
    QPushButton *cmdBar4() const;

    void cmdBar1_Action(QPushButton *button);
    void cmdBar2_Action(QPushButton *button);
    void cmdBar3_Action(QPushButton *button);
    void cmdPieChart_Action(QPushButton *button);
    void cmdLegendOnly_Action(QPushButton *button);
    void cmdSave_Action(QPushButton *button);
    void cmdCopy_Action(QPushButton *button);
    void cmdPrint_Action(QPushButton *button);
    void cmdStackedBar_Action(QPushButton *button);
    void cmdLine1_Action(QPushButton *button);
    void cmdBar4_Action(QPushButton *button);

protected:
    // The construction steps: the frame, then the buttons.
    void Layout();
    void CreateControls();

private:
    void createControls0();
    QPushButton *button(const char *name) const;
};

// One button: where it sits in the container as designed, the one
// horizontal edge it is locked to besides the left, and its handler.
struct ButtonRow
{
    const char *name;
    const char *caption;
    int left;
    int top;
    Qt::Edge verticalLock;
    bool enabled;
    const char *toolTip;
    void (ChartExamples2::*handler)(QPushButton *);
};

// The 11 buttons in creation order, which is also the keyboard order.
std::span<const ButtonRow> buttonTable();
