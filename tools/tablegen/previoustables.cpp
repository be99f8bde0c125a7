/*
 * Loads the stroke and pinyin tables a previous run wrote, so a new run can compare its output
 * with them. readPreviousTables reads one stroke and one pinyin text per table number, and
 * PreviousTables::of cuts each text into fixed-width rows to build the lookups. A file that is
 * missing or unreadable reads as empty text, so it adds nothing.
 */
#include "tools/tablegen/previoustables.h"

#include "tools/tablegen/pinyinfield.h"
#include "tools/tablegen/tabletexts.h"

#include <QFile>

namespace {

constexpr int kStrokeRow = 8;
constexpr int kPinyinRow = 3 + kPinyinFieldWidth;

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

PreviousTables PreviousTables::of(const QStringList &strokeTexts, const QStringList &pinyinTexts)
{
    PreviousTables t;
    for (const QString &text : strokeTexts) {
        // Only whole rows are read: a trailing partial row is ignored, and an empty text yields
        // none.
        for (qsizetype r = 0; (r + 1) * kStrokeRow <= text.size(); ++r) {
            const QChar c = text[r * kStrokeRow];
            const QString code = text.mid(r * kStrokeRow + 1, 5);
            // QHash::insert replaces the value, so if a character appears in two rows, the later
            // row's code wins.
            t.codes.insert(c, code);
            t.candidates[code].append(c);
        }
    }
    for (const QString &text : pinyinTexts) {
        for (qsizetype r = 0; (r + 1) * kPinyinRow <= text.size(); ++r) {
            const QChar c = text[r * kPinyinRow];
            const QString syllable = text.mid(r * kPinyinRow + 1, kPinyinFieldWidth).trimmed();
            if (syllable.isEmpty())
                continue; // the closing row
            // A character in several pinyin rows keeps the first syllable met, in table order.
            if (!t.readings.contains(c))
                t.readings.insert(c, syllable);
            if (!t.syllables.contains(syllable))
                t.syllables.append(syllable);
        }
    }
    return t;
}

PreviousTables readPreviousTables(const QDir &dir)
{
    QStringList strokes;
    QStringList pinyin;
    for (int t = 1; t <= kTableCount; ++t) {
        strokes << readText(dir.filePath(QStringLiteral("stroke-%1.txt").arg(t)));
        pinyin << readText(dir.filePath(QStringLiteral("pinyin-%1.txt").arg(t)));
    }
    return PreviousTables::of(strokes, pinyin);
}
