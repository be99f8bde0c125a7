/*
 * Splits a fill point list into fixed 8-character slots and reads each slot's two 4-character
 * halves as x and y; the local helpers only trim blanks and take bounded slices, so a short or
 * ragged field never reads past its end.
 */
#include "lookup/fillpointlist.h"

#include "platform/leadingnumber.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kPointWidth = 8;
constexpr int kCoordinateWidth = 4;

QStringView trimLeadingBlanks(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    return text.sliced(start);
}

QStringView trimTrailingBlanks(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.first(end);
}

// The part of text from position `from` (0-based), at most `length`
// characters; empty when it starts past the end.
QStringView field(QStringView text, qsizetype from, qsizetype length)
{
    if (from >= text.size())
        return {};
    return text.sliced(from, std::min(length, text.size() - from));
}

int readCoordinate(QStringView text)
{
    return static_cast<int>(leadingWholeNumber(trimLeadingBlanks(text),
                                               std::numeric_limits<qint16>::min(),
                                               std::numeric_limits<qint16>::max()));
}

} // namespace

QList<QPoint> readFillPoints(QStringView list)
{
    const QStringView text = trimTrailingBlanks(list);
    // A 20-character text gives 2.5 points, rounded to 2, dropping the last four characters; 28
    // gives 3.5, rounded to 4, and the fourth y field starts at 28, past the end, so it reads an
    // empty view.
    const auto count = roundHalfEven(static_cast<double>(text.size()) / kPointWidth);
    QList<QPoint> points;
    points.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const qsizetype start = i * kPointWidth;
        points.append({readCoordinate(field(text, start, kCoordinateWidth)),
                       readCoordinate(field(text, start + kCoordinateWidth, kCoordinateWidth))});
    }
    return points;
}
