/*
 * Removes the time-zone fields from the locale's long time format and formats the time with what
 * is left.
 */
#include "platform/timeofday.h"

namespace timeofday {

QString withoutTimeZone(const QString &format)
{
    QString result;
    bool quoted = false;
    bool dropBlanks = false; // right after a removed field at the start
    for (const QChar c : format) {
        // Each quote flips quoted and is kept, so a 't' inside quotes stays literal text.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('t')) {
            // Blanks before a removed field go with it: "h:mm:ss t" becomes "h:mm:ss".
            while (result.endsWith(QLatin1Char(' ')))
                result.chop(1);
            // A field at the start has no blanks before it, so the blanks after it are dropped
            // instead: "t HH:mm" becomes "HH:mm".
            dropBlanks = result.isEmpty();
            continue;
        }
        if (dropBlanks && c == QLatin1Char(' '))
            continue;
        dropBlanks = false;
        result += c;
    }
    return result;
}

QString text(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QString now()
{
    return text(QTime::currentTime(), QLocale::system());
}

} // namespace timeofday
