#pragma once

#include <QLoggingCategory>

// The chart's debug log. Every diagnostic is one line in this category: the
// control's name followed by a message that begins with " :: ". As with any
// library's category, its debug lines are off unless turned on, for instance
// with QT_LOGGING_RULES="graphlet.debug=true" in the environment or
// QLoggingCategory::setFilterRules(); warnings and errors always show.
// Applications and tests capture the lines with a Qt message handler.
Q_DECLARE_LOGGING_CATEGORY(lcGraphlet)
