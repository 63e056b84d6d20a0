/*
 * Defines the log category that the header declares.
 */
#include "debuglog.h"

// QtInfoMsg is the lowest level enabled by default.
Q_LOGGING_CATEGORY(lcGraphlet, "graphlet", QtInfoMsg)
