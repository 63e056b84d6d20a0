#pragma once

#include <QLoggingCategory>

// The chart's debug log. Every diagnostic is one line in this category: the
// control's name followed by a message that begins with " :: ". Applications
// and tests capture the lines with a Qt message handler, or switch the whole
// category off with QLoggingCategory::setFilterRules("graphlet.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcGraphlet)
