#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// "Sunday, January 5, 2025": weekday, month, day and year in fixed English names and plain
// decimals, whatever the locale. An invalid date-time gives an empty text.
QString LongDateText(const QDateTime& when);

// The time of day in the locale's long time format, without a time-zone name (the page
// header shows the local time the job was printed). Empty for an invalid date-time.
QString TimeText(const QDateTime& when, const QLocale& locale = QLocale::system());

// LongDateText, a blank, TimeText.
QString DateTimeText(const QDateTime& when, const QLocale& locale = QLocale::system());
