#pragma once

#include "graphics.h"

#include <QColor>
#include <QList>
#include <QString>

// One call made on a RecordingGraphics, with the settings in force when it
// was made.
struct RecordedCall
{
    QString op;          // "DrawString", "DrawLine", "DrawRect", "FillRect", "FillOval", "FillPolygon"
    QList<int> args;     // the integer arguments in order; for FillPolygon the whole point list
    QString text;        // DrawString only
    QColor color;        // ForeColor in force
    int penWidth = 0;
    int penHeight = 0;
    int textSize = 0;
};

// A Graphics that draws nothing and records every drawing call, so tests can
// assert exact geometry. Its text metrics are deterministic:
//   TextHeight    = size + size / 4 (15 at size 12, 20 at size 16)
//   StringWidth   = characters of the widest line x size / 2 (6 per character at 12)
//   StringHeight  = TextHeight x lines, a line wider than the wrap width taking
//                   as many lines as it needs
// Lines are separated by carriage returns, a CRLF pair being one break; a
// lone line feed counts as a character of its line.
class RecordingGraphics final : public Graphics
{
public:
    RecordingGraphics(int width, int height) : width_(width), height_(height) {}

    void ForeColor(const QColor &color) override { color_ = color; }
    void PenWidth(int pixels) override { penWidth_ = pixels; }
    void PenHeight(int pixels) override { penHeight_ = pixels; }
    void TextSize(int pixels) override { textSize_ = pixels; }
    int TextSize() const override { return textSize_; }
    QString TextFont() const override { return QStringLiteral("RecordingSans"); }
    int TextHeight() const override;
    double StringWidth(const QString &text) const override;
    int StringHeight(const QString &text, int wrapWidth) const override;
    void DrawString(const QString &text, int x, int y, int wrapWidth, bool condense) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawRect(int x, int y, int width, int height) override;
    void FillRect(int x, int y, int width, int height) override;
    void FillOval(int x, int y, int width, int height) override;
    void FillPolygon(const QList<int> &points) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    const QList<RecordedCall> &calls() const { return calls_; }
    // The calls of one operation, in order.
    QList<RecordedCall> calls(const QString &op) const;
    // The texts of all DrawString calls, in order.
    QStringList strings() const;
    void clear() { calls_.clear(); }

    QColor foreColor() const { return color_; }
    int penWidth() const { return penWidth_; }

private:
    void record(const QString &op, QList<int> args, const QString &text = QString());

    int width_;
    int height_;
    QColor color_ = Qt::black;
    int penWidth_ = 1;
    int penHeight_ = 1;
    int textSize_ = 12;
    QList<RecordedCall> calls_;
};
