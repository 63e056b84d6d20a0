#pragma once

#include <QFont>
#include <QWidget>

#include <algorithm>

// Gives control's font a size in pixels; Qt draws no text below one pixel.
inline void setTextSize(QWidget *control, int pixels)
{
    QFont font = control->font();
    font.setPixelSize(std::max(pixels, 1));
    control->setFont(font);
}
