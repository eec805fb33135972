/*
 * Formats the date and time of printed page headers: the date in fixed English names, and the time
 * in the locale's long format stripped of its time-zone fields. The two are then joined with a
 * blank, and every function answers an empty text for an invalid date-time.
 */
#include "common/Dates.h"

#include <array>

namespace {

constexpr std::array<const char*, 7> WeekdayNames = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                     "Friday", "Saturday", "Sunday"};
constexpr std::array<const char*, 12> MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                    "July",    "August",   "September", "October", "November", "December"};

// The locale's long time format with its time-zone fields (runs of unquoted 't') and the
// blanks before them removed.
QString TimeFormatWithoutZone(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    // A quote toggles the quoted state and is itself kept, so a literal 't' inside quotes
    // survives; "HH:mm:ss t" becomes "HH:mm:ss" once the blank before the 't' is chopped.
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) {
            while (result.endsWith(QLatin1Char(' ')))
                result.chop(1);
            continue;
        }
        result.append(c);
    }
    // Trimming drops blanks the removal left at either end, as when a 't' field opens the format.
    return result.trimmed();
}

} // namespace

QString LongDateText(const QDateTime& when)
{
    if (!when.isValid())
        return {};
    const QDate date = when.date();
    // QDate numbers weekdays 1 (Monday) to 7 (Sunday) and months 1 to 12.
    return QStringLiteral("%1, %2 %3, %4")
        .arg(QLatin1String(WeekdayNames[static_cast<std::size_t>(date.dayOfWeek() - 1)]),
             QLatin1String(MonthNames[static_cast<std::size_t>(date.month() - 1)]))
        .arg(date.day())
        .arg(date.year());
}

QString TimeText(const QDateTime& when, const QLocale& locale)
{
    if (!when.isValid())
        return {};
    return locale.toString(when.time(), TimeFormatWithoutZone(locale));
}

QString DateTimeText(const QDateTime& when, const QLocale& locale)
{
    if (!when.isValid())
        return {};
    return LongDateText(when) + QLatin1Char(' ') + TimeText(when, locale);
}
