#include "graphlet.h"

#include "debuglog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QShowEvent>

Graphlet::Graphlet(QWidget *parent) : QWidget(parent), texts_(TextCache::forThisThread()) {}

Graphlet::~Graphlet() = default;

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

void Graphlet::drawOnOwnSurface(const std::function<void(Graphics *)> &draw)
{
    // A widget that has never been shown gets no resize events, yet a chart
    // in a hidden or headless window must still draw at its current size.
    surface_.resize(size());
    {
        const std::unique_ptr<PainterGraphics> g = surface_.open();
        draw(g.get());
    }
    update();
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
    const QRect area = event->rect();
    painter.drawImage(area, surface_.image(), area);
}

void Graphlet::resizeEvent(QResizeEvent *event)
{
    surface_.resize(event->size());
    QWidget::resizeEvent(event);
}

void Graphlet::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    MouseDown(at.x(), at.y());
    event->accept();
}
