#pragma once

#include <QString>

#include <span>

// The captions of the settings tabs: a fixed literal followed by a value, and
// the values each one can come to show.
enum class Caption {
    SeriesCount,
    ValueCount,
    NodeSize,
    ShadowSize,
    SeriesLabelLocation,
    LabelValueLocation,
    TitleTextSize,
    LabelTextSize,
    MarginTop,
    MarginLeft,
    MarginBottom,
    MarginRight,
    ChartWidth,
    ChartHeight,
    LegendNodeSize,
    LegendPadding,
    LegendLineSpacing,
    LegendTextSize,
    LegendLocation,
};

struct CaptionRow
{
    Caption caption;
    const char *label;    // the label that shows it
    const char *literal;  // ends in the blank before the value
    int lowest;           // the values the window's controls and arrows can
    int highest;          // leave in the chart
    QString (*valueText)(int) = nullptr;  // a location's name; else the number
};

// Every caption, in the order of Caption.
std::span<const CaptionRow> captionTable();

const CaptionRow &captionRow(Caption caption);

// What caption says with value: its literal and the value's text.
QString captionText(Caption caption, int value);

// The caption that the label named label shows; nullptr for a label that
// keeps its design text.
const CaptionRow *captionOfLabel(const char *label);
