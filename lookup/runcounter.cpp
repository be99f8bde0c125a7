#include "lookup/runcounter.h"

#include "platform/codepage936.h"
#include "platform/filerewrite.h"
#include "platform/leadingnumber.h"
#include "platform/regularfile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <optional>

#include <sys/stat.h>

namespace runcounter {

namespace {

const QString kFileName = QStringLiteral("ji.txt");

// A hand-edited file may be anything; only the start of its first line
// matters, so reading stops well before a hostile size could.
constexpr qint64 kLongestLineRead = 64 * 1024;

// Every whole number up to 2^53 is exact in a double, and beyond it adding
// one no longer changes the number: the count stops there.
constexpr double kLargestCount = 9007199254740992.0;

constexpr int kSignificantDigits = 15;

// The count in plain decimal digits, never with an exponent: the whole part
// with all its digits, then a full stop and the fraction only when there is
// one, cut to 15 significant digits in all. From 1e15 on no fraction fits in
// those digits, so the count is whole.
QString countText(double count)
{
    const double kept = std::min(count, kLargestCount); // also takes infinity
    const int wholeDigits = int(QString::number(qint64(kept)).size());
    const int decimals = std::max(0, kSignificantDigits - wholeDigits);
    QString text = QString::number(kept, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

bool writeCount(const QString &path, const QString &count)
{
    return rewriteFile(path, codepage936::encode(count) + QByteArrayLiteral("\r\n"));
}

// The first line of the counter file, or nothing when it cannot be read:
// no permission, or something other than a regular file in its place (a
// FIFO or a folder, which is never waited on, or a symbolic link, which is
// never followed).
std::optional<QString> readFirstLine(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path, QIODevice::ReadOnly, FinalLink::Refused))
        return std::nullopt;
    const QByteArray start = file.read(kLongestLineRead);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    qsizetype end = 0;
    while (end < start.size() && start.at(end) != '\r' && start.at(end) != '\n')
        ++end;
    return codepage936::decode(start.first(end));
}

} // namespace

QString firstItem(const QString &line)
{
    qsizetype at = 0;
    while (at < line.size() && (line.at(at) == QLatin1Char(' ') || line.at(at) == QLatin1Char('\t')))
        ++at;
    const QChar quote = QLatin1Char('"');
    if (at < line.size() && line.at(at) == quote) {
        const qsizetype close = line.indexOf(quote, at + 1);
        return close < 0 ? line.mid(at + 1) : line.mid(at + 1, close - at - 1);
    }
    const qsizetype comma = line.indexOf(QLatin1Char(','), at);
    return comma < 0 ? line.mid(at) : line.mid(at, comma - at);
}

QString nextCount(const QString &item)
{
    const double number = leadingNumber(item);
    const double current = number < 0.0 ? 100.0 : number;
    return countText(current + 1.0);
}

namespace {

// Whether nothing at all holds the counter's name: a dangling link is
// something, and is not replaced by a new counter.
bool isMissing(const QString &path)
{
    struct stat status{};
    return ::lstat(QFile::encodeName(path).constData(), &status) != 0;
}

QString advanceIn(const QString &path)
{
    if (isMissing(path)) {
        // A new counter starts at 30; the count after it is what the file is
        // created with, whether or not the folder takes it.
        const QString count = nextCount(QStringLiteral("30"));
        writeCount(path, count);
        return count;
    }
    const std::optional<QString> line = readFirstLine(path);
    if (!line) {
        // A counter that cannot be read counts as empty text, but is left
        // as it is: writing over it would lose the count it still holds, and
        // writing through a link would write a file that is not the
        // counter, maybe another user's.
        return nextCount(QString());
    }
    const QString count = nextCount(firstItem(*line));
    writeCount(path, count);
    return count;
}

} // namespace

QString advance(const QString &programFolder)
{
    const QString path = QDir(programFolder).filePath(kFileName);
    const QString count = advanceIn(path);
    // An earlier exit cut short between the temporary file's creation and
    // its rename left that file behind.
    removeLeftoverTemporaryFiles(path);
    return count;
}

ExitPage exitPage(const QString &countText, const QString &timeText)
{
    if (!countText.endsWith(QLatin1Char('5')) || !(leadingNumber(countText) > 30.0))
        return ExitPage::None;
    const double lastTimeDigit = timeText.isEmpty() ? 0.0 : leadingNumber(timeText.right(1));
    return lastTimeDigit > 5.0 ? ExitPage::HomePage : ExitPage::DhPage;
}

} // namespace runcounter
