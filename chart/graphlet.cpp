#include "graphlet.h"

#include "debuglog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QShowEvent>

Graphlet::Graphlet(QWidget *parent)
    : QWidget(parent), texts_(TextCache::forThisThread()), shapes_(ShapeCache::forThisThread())
{
}

Graphlet::~Graphlet() = default;

QSize Graphlet::sizeHint() const
{
    return QSize(728, 315);
}

QSize Graphlet::minimumSizeHint() const
{
    return QSize(240, 160);
}

void Graphlet::open()
{
    if (opened_)
        return;
    opened_ = true;
    Open();
}

void Graphlet::Open()
{
    log(QStringLiteral(" :: ===== Graphlet Start ====="));
    LoadPaletteValues();
    resetChart();
}

void Graphlet::log(const QString &message) const
{
    qCDebug(lcGraphlet).noquote() << objectName() + message;
}

bool Graphlet::visibleFlag() const
{
    return !(testAttribute(Qt::WA_WState_ExplicitShowHide) && testAttribute(Qt::WA_WState_Hidden));
}

void Graphlet::drawOnOwnSurface(const std::function<void(Graphics *)> &draw, bool wholeChart)
{
    // A widget that has never been shown gets no resize events, yet a chart
    // in a hidden or headless window must still draw at its current size.
    surface_.resize(size(), devicePixelRatioF());
    {
        const std::unique_ptr<PainterGraphics> g = surface_.open();
        draw(g.get());
    }
    lastDrawWasChart_ = wholeChart;
    update();
}

void Graphlet::followSize()
{
    if (!surface_.resize(size(), devicePixelRatioF()))
        return;
    // A chart laid out for the old size would sit in a corner of the new one;
    // anything else drawn on the surface stays as it was drawn.
    if (lastDrawWasChart_)
        redraw();
    update();
}

bool Graphlet::event(QEvent *event)
{
    // Qt 6.4 tells a widget of a move to another screen, and so of a change
    // of its device pixel ratio, only through this event.
    if (event->type() == QEvent::ScreenChangeInternal)
        followSize();
    return QWidget::event(event);
}

void Graphlet::showEvent(QShowEvent *event)
{
    open();
    QWidget::showEvent(event);
}

void Graphlet::paintEvent(QPaintEvent *event)
{
    // Only shows what the chart drew on its surface: the chart itself is never
    // drawn from here.
    QPainter painter(this);
    surface_.show(painter, event->rect());
}

void Graphlet::resizeEvent(QResizeEvent *event)
{
    followSize();
    QWidget::resizeEvent(event);
}

void Graphlet::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    MouseDown(at.x(), at.y());
    event->accept();
}
