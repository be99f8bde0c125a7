#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

// The time of day as text in the user's time format: the locale's long time
// format without its time-zone part, so that with the usual formats
// (14:03:27, 2:03:27 PM) the text ends in the seconds or the day-half marker.
namespace timeofday {

// A time format with every time-zone field ('t' outside quotes) and the
// blanks that set it apart removed.
QString withoutTimeZone(const QString &format);

QString text(const QTime &time, const QLocale &locale);

// The clock now, in the system locale.
QString now();

} // namespace timeofday
