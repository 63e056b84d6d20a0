// The main window's 50 controls against the control table, and the example
// buttons of the first tab.

#include "appfixture.h"

#include "chartexamples2.h"
#include "graphlet.h"
#include "updownarrows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The caller names only the handler type, as in binds<SliderHandler>(binding, event). The check
// asks which type the variant holds and never calls the handler, so a table row can be tested
// without a window.
template <typename Alternative>
bool binds(const BindingRow &binding, ControlEvent event)
{
    return binding.event == event && std::holds_alternative<Alternative>(binding.handler);
}

// The casts go to the concrete widget class, because sliders and scroll bars share the base
// QAbstractSlider and a cast to that base could not tell them apart. A failed cast gives null,
// which converts to false.
bool hasKind(const QWidget *control, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Chart:
        return qobject_cast<const Graphlet *>(control);
    case ControlKind::TabPanel:
        return qobject_cast<const QTabWidget *>(control);
    case ControlKind::Label:
        return qobject_cast<const QLabel *>(control);
    case ControlKind::Slider: {
        // The pointer is tested before the orientation is read, since the cast gives null for a
        // control of another class.
        const auto *slider = qobject_cast<const QSlider *>(control);
        return slider && slider->orientation() == Qt::Horizontal;
    }
    case ControlKind::ScrollBar: {
        const auto *bar = qobject_cast<const QScrollBar *>(control);
        return bar && bar->orientation() == Qt::Horizontal;
    }
    case ControlKind::CheckBox:
        return qobject_cast<const QCheckBox *>(control);
    case ControlKind::PopupMenu:
        return qobject_cast<const QComboBox *>(control);
    case ControlKind::UpDownArrows:
        return qobject_cast<const UpDownArrows *>(control);
    case ControlKind::Container:
        return qobject_cast<const ChartExamples2 *>(control);
    }
    // The switch has no default, so a kind without a case of its own ends here and fails the check
    // instead of passing unnoticed.
    return false;
}

using ControlsTest = WindowTest;

TEST_F(ControlsTest, TheTableNamesEveryControlOnceInItsPages)
{
    ASSERT_EQ(controlTable().size(), 50u);
    QSet<QString> names;
    for (const ControlRow &row : controlTable())
        names.insert(QLatin1String(row.name));
    // The set drops duplicates, so 50 names left from 50 rows means that no two rows share a name.
    // A repeated name would make findChild return one control for both rows.
    EXPECT_EQ(names.size(), 50);

    const QTabWidget *panel = window->TabPanel1();
    ASSERT_EQ(panel->count(), 7);
    // Both counts are asserted before the loop, which uses the tab's index to read the caption
    // list.
    ASSERT_EQ(pageCaptions().size(), 7u);
    for (int i = 0; i < panel->count(); ++i)
        EXPECT_EQ(panel->tabText(i), QString::fromUtf8(pageCaptions()[i]));
    // Index 1 is page 2: the pages count from 1 in the control table, while tabs and captions
    // count from 0.
    EXPECT_STREQ(pageCaptions()[1], "Series&Values");
}

// Looks up the control of each binding in the control table and lets its kind decide which event
// and handler type the binding must have. The running row index checks the order at the same time.
TEST(BindingTableTest, EveryBindingUsesItsControlsEventInCreationOrder)
{
    ASSERT_EQ(bindingTable().size(), 38u);
    // Starts below the first index, so that a binding of row 0 passes the order check.
    int lastRow = -1;
    for (const BindingRow &binding : bindingTable()) {
        SCOPED_TRACE(binding.control);
        // The names are compared as string_view because comparing two const char pointers would
        // compare addresses, not text.
        const auto row = std::find_if(controlTable().begin(), controlTable().end(), [&](const ControlRow &r) {
            return std::string_view(r.name) == binding.control;
        });
        // Stops the test for an unknown name, since row is dereferenced below and the end iterator
        // must not be.
        ASSERT_NE(row, controlTable().end());
        const int index = int(row - controlTable().begin());
        // Equal indexes are allowed because an arrows control has two bindings in a row, one for
        // Down and one for Up.
        EXPECT_GE(index, lastRow) << "bound in the order the controls are built";
        lastRow = index;
        switch (row->kind) {
        case ControlKind::Slider:
            EXPECT_TRUE(binds<SliderHandler>(binding, ControlEvent::ValueChanged));
            break;
        case ControlKind::ScrollBar:
            EXPECT_TRUE(binds<ScrollBarHandler>(binding, ControlEvent::ValueChanged));
            break;
        case ControlKind::CheckBox:
            EXPECT_TRUE(binds<CheckBoxHandler>(binding, ControlEvent::Action));
            break;
        case ControlKind::PopupMenu:
            EXPECT_TRUE(binds<PopupMenuHandler>(binding, ControlEvent::Change));
            break;
        case ControlKind::UpDownArrows: {
            // The event is not fixed here as it is for the other kinds, so the handler type is
            // checked by itself and the event follows from the binding's place in its pair. The
            // test for the front row comes first, because the row before it does not exist.
            EXPECT_TRUE(std::holds_alternative<ArrowsHandler>(binding.handler));
            // Down before Up.
            const bool first = &binding == &bindingTable().front()
                               || std::string_view((&binding - 1)->control) != binding.control;
            EXPECT_EQ(binding.event, first ? ControlEvent::Down : ControlEvent::Up);
            break;
        }
        // The chart, the tab panel, labels and the example container end here, so a binding to one
        // of them fails the test.
        default:
            ADD_FAILURE() << "a control that raises no bound event";
        }
    }
}

// The window is brought to the design size first, because the rectangles in the table hold for
// that size alone. At another size the chart, the panel and the pages have moved or grown.
TEST_F(ControlsTest, EveryControlHasItsKindParentPlaceAndSize)
{
    resizeContent(contentDesign);
    ASSERT_EQ(contentSize(), contentDesign);
    for (const ControlRow &row : controlTable()) {
        SCOPED_TRACE(row.name);
        QWidget *control = window->findChild<QWidget *>(QLatin1String(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(hasKind(control, row.kind));
        // Page 0 stands for controls placed directly in the window's content. Pages 1 to 7 are the
        // widgets 0 to 6 of the tab panel.
        const QWidget *parent =
            row.page == 0 ? window->centralWidget() : window->TabPanel1()->widget(row.page - 1);
        EXPECT_EQ(control->parentWidget(), parent);
        // A control on a page that is not chosen counts as hidden, so its page has to come to the
        // front before visibility is checked.
        if (row.page > 0)
            chooseTab(row.page);
        EXPECT_TRUE(control->isVisible());
        EXPECT_EQ(contentPosition(control), row.rect.topLeft());
        if (row.kind == ControlKind::Label) {
            // As wide as its texts need, where its page has room.
            EXPECT_GE(control->width(), row.rect.width());
            EXPECT_EQ(control->height(), row.rect.height());
        } else {
            EXPECT_EQ(control->size(), row.rect.size());
        }
        EXPECT_TRUE(control->isEnabled());
        EXPECT_TRUE(control->toolTip().isEmpty());
    }
}

TEST_F(ControlsTest, EveryControlStartsWithItsDesignValues)
{
    // Built but not shown, so that nothing has rewritten them yet.
    Window1 built;
    // The controls are looked up in the window built here and not in the fixture's window, which
    // is already past its first state.
    for (const ControlRow &row : controlTable()) {
        SCOPED_TRACE(row.name);
        QWidget *control = built.findChild<QWidget *>(QLatin1String(row.name));
        ASSERT_NE(control, nullptr);
        const QFont font = control->font();
        // A text size of 0 means that the table sets none, and the control must then have the font
        // the application gives to widgets of its class.
        if (row.textSize > 0)
            EXPECT_EQ(font.pixelSize(), row.textSize);
        else
            EXPECT_EQ(font, QApplication::font(control));

        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(row.textColor));
            EXPECT_EQ(label->autoFillBackground(), !row.transparent);
            EXPECT_FALSE(label->wordWrap());
            EXPECT_FALSE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        } else if (const auto *slider = qobject_cast<const QAbstractSlider *>(control)) {
            // The cast to QAbstractSlider takes in sliders and scroll bars alike, so one branch
            // checks the range of both.
            EXPECT_EQ(slider->minimum(), row.range.minimum);
            EXPECT_EQ(slider->maximum(), row.range.maximum);
            EXPECT_EQ(slider->value(), row.range.value);
            EXPECT_EQ(slider->singleStep(), row.range.lineStep);
            EXPECT_EQ(slider->pageStep(), row.range.pageStep);
            EXPECT_EQ(slider->hasTracking(), row.range.tracking);
            // Tick marks exist only in QSlider, so a scroll bar skips this check.
            if (const auto *withTicks = qobject_cast<const QSlider *>(control)) {
                EXPECT_EQ(withTicks->tickPosition() != QSlider::NoTicks, row.range.ticks);
            }
        } else if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
            EXPECT_EQ(box->text(), QString::fromUtf8(row.text));
            EXPECT_EQ(box->isChecked(), row.checked);
        } else if (const auto *menu = qobject_cast<const QComboBox *>(control)) {
            // The control table holds no rows for a menu, and the menu is expected to be empty in
            // a window that was never shown.
            EXPECT_EQ(menu->count(), 0);
        }
    }

    // Spot checks of the table itself.
    EXPECT_EQ(tableRow("sldNodeSize").range.tracking, true);
    EXPECT_EQ(tableRow("sldShadow").range.value, 2);
    EXPECT_EQ(tableRow("lbllabelValueLocation").transparent, true);
    // The two labels stand for the two meanings of the field: 14 is a size in pixels, and 0 leaves
    // the application's font in place.
    EXPECT_EQ(tableRow("lblChartHeight").textSize, 14);
    EXPECT_EQ(tableRow("lblChartWidth").textSize, 0);
}

TEST_F(ControlsTest, OnlyTheTabStopsThatTakeTheFocusAreInTheTabChain)
{
    const std::pair<const char *, Qt::FocusPolicy> policies[] = {
        {"GR", Qt::NoFocus},
        {"lblSeries", Qt::NoFocus},
        {"spnMarginTop", Qt::NoFocus},
        {"ChartExamples21", Qt::NoFocus},
        {"scrSeriesValueLocation", Qt::StrongFocus},
        {"ScrSeriesLabelLocation", Qt::StrongFocus},
        {"sldSeriesCount", Qt::StrongFocus},
        {"chkRules", Qt::StrongFocus},
        {"cboPalette", Qt::StrongFocus},
    };
    for (const auto &[name, policy] : policies)
        EXPECT_EQ(control<QWidget>(name)->focusPolicy(), policy) << name;
    // The buttons inside an arrows control are widgets of their own. A QToolButton takes the focus
    // by Tab unless told otherwise, so NoFocus on the outer control would not keep them out of the
    // chain.
    for (const UpDownArrows *arrows : window->findChildren<UpDownArrows *>()) {
        EXPECT_EQ(arrows->upButton()->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(arrows->downButton()->focusPolicy(), Qt::NoFocus);
    }
}

// The Tab key on each page, from its first control: the order of the tab
// indexes, leaving out what takes no focus (the arrows and labels).
TEST_F(ControlsTest, TheTabKeyRunsThroughEachPageByTabIndex)
{
    struct PageOrder
    {
        int page;
        QStringList order;
    };
    // Page 1 lists ten of the eleven example buttons. cmdCopy is missing because it is disabled,
    // and Tab passes over disabled widgets.
    const PageOrder pages[] = {
        {1, {"cmdBar1", "cmdBar2", "cmdBar3", "cmdPieChart", "cmdLegendOnly", "cmdSave", "cmdPrint", "cmdStackedBar",
             "cmdLine1", "cmdBar4"}},
        {2, {"sldSeriesCount", "sldValueCount"}},
        {3, {"cboPalette", "sldNodeSize", "chkRules", "sldShadow"}},
        {5, {"scrSeriesValueLocation", "chkSeriesValues", "ScrSeriesLabelLocation", "chkLabelSeries",
             "chkLabelShadow", "chkLabelValues", "sldLabelValueLocation"}},
        {7, {"chkShowLegend", "chkLegendBorder"}},
    };
    // Without an active window no widget has the keyboard focus, focusWidget() returns null and
    // the lines below would dereference it.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const PageOrder &page : pages) {
        SCOPED_TRACE(page.page);
        chooseTab(page.page);
        QWidget *first = window->findChild<QWidget *>(page.order.first());
        first->setFocus(Qt::TabFocusReason);
        QStringList visited{QApplication::focusWidget()->objectName()};
        // The first name is already in the list, so a page with n controls takes n - 1 presses:
        // three for the four controls of page 3. The key goes to the widget that has the focus
        // now, so each press continues where the last one arrived.
        for (int i = 1; i < page.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        EXPECT_EQ(visited, page.order);
    }
}

TEST_F(ControlsTest, ChoosingATabShowsExactlyThatPagesControls)
{
    for (int page = 1; page <= 7; ++page) {
        chooseTab(page);
        for (const ControlRow &row : controlTable()) {
            if (row.page == 0)
                continue;
            // Comparing for equality checks both directions: controls of the chosen page must be
            // visible and controls of the other pages must be hidden.
            EXPECT_EQ(control<QWidget>(row.name)->isVisible(), row.page == page) << row.name << " on " << page;
        }
    }
}

// Where a control should be in content of the given size: the chart grows
// both ways, the panel keeps its height 20 pixels above the bottom and grows
// in width, the example container grows with the panel's width, and every
// other page control keeps its place relative to the panel's top-left corner.
// A label keeps the size it was given.
QRect expectedRect(const ControlRow &row, const QSize &content, const QSize &labelSize)
{
    // The change against the design size, negative when the content is smaller. Content 100 wider
    // and 60 taller than designed gives dw = 100 and dh = 60.
    const int dw = content.width() - contentDesign.width();
    const int dh = content.height() - contentDesign.height();
    // For a label the caller passes the size it has now, so this comparison covers a label's place
    // but not its size.
    const QRect r = row.kind == ControlKind::Label ? QRect(row.rect.topLeft(), labelSize) : row.rect;
    // Keeps a shrinking control from getting a negative length: 500 pixels with a change of -700
    // give 0, not -200.
    const auto atLeast0 = [](int length) { return std::max(length, 0); };
    if (row.page == 0 && row.kind == ControlKind::Chart)
        return QRect(r.left(), r.top(), atLeast0(r.width() + dw), atLeast0(r.height() + dh));
    if (row.kind == ControlKind::TabPanel)
        return QRect(r.left(), r.top() + dh, atLeast0(r.width() + dw), r.height());
    // The container moves by dh because it lies in the panel, which moves by dh, and it takes the
    // same change in width as the panel.
    if (row.kind == ControlKind::Container)
        return QRect(r.left(), r.top() + dh, atLeast0(r.width() + dw), r.height());
    return r.translated(0, dh);
}

TEST_F(ControlsTest, ControlsFollowTheirLocksAsTheWindowChangesSize)
{
    // As opened (10 pixels taller than designed), grown, shrunk, and pushed
    // below the smallest size.
    const std::pair<QSize, QSize> sizes[] = {
        {{768, 638}, {768, 638}}, {{868, 738}, {868, 738}}, {{700, 600}, {700, 600}},
        {{64, 64}, {64, 64}},     {{10, 20}, {64, 64}},
    };
    for (const auto &[requested, content] : sizes) {
        SCOPED_TRACE(requested.width());
        resizeContent(requested);
        ASSERT_EQ(contentSize(), content);
        for (int page = 1; page <= 7; ++page) {
            chooseTab(page);
            for (const ControlRow &row : controlTable()) {
                // Rows of page 0 pass this filter on every tab, so the chart and the panel are
                // also checked for staying put when the tab changes.
                if (row.page != 0 && row.page != page)
                    continue;
                // The local variable hides the fixture's function of the same name even within its
                // own initializer, so the call needs this->.
                const QWidget *control = this->control<QWidget>(row.name);
                EXPECT_EQ(QRect(contentPosition(control), control->size()),
                          expectedRect(row, content, control->size()))
                    << row.name;
            }
        }
    }
}

TEST_F(ControlsTest, TheExampleButtonsStandInTheirColumns)
{
    const ChartExamples2 *examples = window->ChartExamples21();
    // Direct children come back in the order they were created, which lets button i be compared
    // with row i of the button table. The two size checks below keep that index within both lists.
    const QList<QPushButton *> buttons = examples->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(buttons.size(), 11);
    ASSERT_EQ(buttonTable().size(), 11u);
    for (int i = 0; i < buttons.size(); ++i) {
        const ButtonRow &row = buttonTable()[i];
        SCOPED_TRACE(row.name);
        const QPushButton *button = buttons[i];
        EXPECT_EQ(button->objectName(), QLatin1String(row.name)) << "created in keyboard order";
        EXPECT_EQ(button->text(), QLatin1String(row.caption));
        EXPECT_EQ(button->pos(), QPoint(row.left, row.top));
        EXPECT_EQ(button->size(), ChartExamples2::buttonSize);
        EXPECT_EQ(button->font().pixelSize(), 14);
        EXPECT_EQ(button->isEnabled(), row.enabled);
        EXPECT_EQ(button->toolTip(), QLatin1String(row.toolTip));
        EXPECT_FALSE(button->isDefault());
    }
    EXPECT_EQ(examples->cmdBar4(), buttons.last());
}

// Tests the container alone, without the main window around it, so its own resizing is all that
// can move the buttons.
TEST(ExampleContainerTest, ButtonsKeepTheirDistanceToTheLockedEdge)
{
    ChartExamples2 examples;
    // Shown before it is resized, because Qt holds back the resize event of a hidden widget until
    // the widget is shown.
    examples.show();
    examples.resize(ChartExamples2::designSize + QSize(100, 60));
    for (const ButtonRow &row : buttonTable()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.verticalLock == Qt::TopEdge, row.name == std::string_view("cmdPieChart"));
        const QPushButton *button = examples.findChild<QPushButton *>(QLatin1String(row.name));
        // A button locked to the top keeps its distance to the top, and the others follow the
        // bottom edge down by the 60 added pixels. One designed at top 40 would then stand at 100.
        // The 100 pixels of extra width move none of them.
        const int dy = row.verticalLock == Qt::TopEdge ? 0 : 60;
        EXPECT_EQ(button->pos(), QPoint(row.left, row.top + dy));
        EXPECT_EQ(button->size(), ChartExamples2::buttonSize);
    }
}

} // namespace
