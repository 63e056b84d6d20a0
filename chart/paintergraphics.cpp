#include "paintergraphics.h"

PainterGraphics::PainterGraphics(QPaintDevice *device, GraphicsState *sharedState)
    : device_(device), state_(sharedState ? sharedState : &ownState_)
{
    if (device_)
        painter_.begin(device_);
}
PainterGraphics::~PainterGraphics() = default;
void PainterGraphics::ForeColor(const QColor &color) { state_->foreColor = color; }
void PainterGraphics::PenWidth(int pixels) { state_->penWidth = pixels; }
void PainterGraphics::PenHeight(int pixels) { state_->penHeight = pixels; }
void PainterGraphics::TextSize(int pixels) { state_->textSize = pixels; }
int PainterGraphics::TextSize() const { return state_->textSize; }
QString PainterGraphics::TextFont() const { return currentFont().family(); }
int PainterGraphics::TextHeight() const { return state_->textSize; }
double PainterGraphics::StringWidth(const QString &text) const { return text.size() * 6.0; }
int PainterGraphics::StringHeight(const QString &, int) const { return state_->textSize; }
void PainterGraphics::DrawString(const QString &, int, int, int, bool) {}
void PainterGraphics::DrawLine(int, int, int, int) {}
void PainterGraphics::DrawRect(int, int, int, int) {}
void PainterGraphics::FillRect(int, int, int, int) {}
void PainterGraphics::FillOval(int, int, int, int) {}
void PainterGraphics::FillPolygon(const QList<int> &) {}
int PainterGraphics::Width() const { return device_ ? device_->width() : 0; }
int PainterGraphics::Height() const { return device_ ? device_->height() : 0; }
QFont PainterGraphics::currentFont() const { QFont f; f.setPixelSize(12); return f; }
