#pragma once

#include <QColor>
#include <QList>

#include <initializer_list>

// One palette: colours under the keys 1 to count(), without gaps. A palette
// never changes once built, so the chart's current palette can share one of
// the built-in tables instead of copying it.
class PaletteTable
{
public:
    PaletteTable() = default;
    PaletteTable(std::initializer_list<QColor> colors) : colors_(colors) {}

    int count() const { return int(colors_.size()); }
    bool contains(int key) const { return key >= 1 && key <= count(); }
    // The colour under key; an invalid QColor for a key the table lacks.
    QColor value(int key) const { return contains(key) ? colors_.at(key - 1) : QColor(); }

private:
    QList<QColor> colors_;
};
