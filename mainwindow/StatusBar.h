#pragma once
// The status bar's clock text.
#include <QDateTime>
#include <QString>

// The date in the locale's long form, six blanks, and the time in its medium form.
QString StatusClockText(const QDateTime& now);
