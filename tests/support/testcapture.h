#pragma once

#include <QString>
#include <QStringList>

// What the test main collects for every test: the chart's log lines and the
// message boxes' texts.
namespace testcapture {
void clearLog();
QStringList logLines();
void clearMessages();
QStringList messages();
} // namespace testcapture
