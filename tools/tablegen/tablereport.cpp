/*
 * Builds the two plain-text reports of a generator run. formatReport cuts the finished stroke and
 * pinyin table texts into rows by fixed row lengths, counts rows per stroke code and per syllable
 * field, and then prints the counts and lists held in a TableReport. formatComparison takes the
 * before and after PreviousTables in ReportInputs and prints counts as before -> after against the
 * sources, listing changed codes and readings eight to a line. Both write into a QString through a
 * QTextStream and keep no state between calls.
 */
#include "tools/tablegen/tablereport.h"

#include "tools/common/gb2312.h"
#include "tools/tablegen/pinyinfield.h"
#include "tools/tablegen/tabletexts.h"

#include <QMap>
#include <QSet>
#include <QTextStream>

namespace {

// One stroke row is the character, five code digits and CR LF, so row r starts at offset r * 8.
constexpr int kStrokeRow = 8;
// One pinyin row is the character, the padded syllable field and CR LF.
constexpr int kPinyinRow = 3 + kPinyinFieldWidth;
// The row of eight blanks and CR LF that ends each pinyin text; it is left out of the row count.
constexpr int kClosingRow = 10;

// Rows of one table grouped by key, in key order.
QMap<QString, int> groups(const QString &text, int rowLength, int keyLength, qsizetype rows)
{
    // Counts the rows that share each key, in key order. The key starts one past the row's
    // character, and trimmed() drops the blanks that pad a pinyin field, so a padded "an" counts
    // as "an".
    QMap<QString, int> out;
    for (qsizetype r = 0; r < rows; ++r)
        ++out[text.mid(r * rowLength + 1, keyLength).trimmed()];
    return out;
}

QString largest(const QMap<QString, int> &all, int howMany)
{
    QList<QPair<int, QString>> sorted;
    // Negating the count makes the ascending sort put the largest groups first and break ties by
    // key. With a 3, b 5, c 5 and howMany 2, the result is "b (5), c (5)".
    for (auto it = all.begin(); it != all.end(); ++it)
        sorted.append({-it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end());
    QStringList out;
    for (qsizetype i = 0; i < sorted.size() && i < howMany; ++i)
        out << QStringLiteral("%1 (%2)").arg(sorted[i].second).arg(-sorted[i].first);
    return out.join(QStringLiteral(", "));
}

QString row(const QString &text, qsizetype index, int rowLength)
{
    // Drops the trailing CR LF so the row prints on one line.
    return text.mid(index * rowLength, rowLength - 2);
}

} // namespace

QString formatReport(const TableReport &report, const QStringList &strokeTexts,
                     const QStringList &pinyinTexts, const QStringList &syllables)
{
    QString s;
    QTextStream out(&s);
    QMap<QString, int> allCodes;
    QMap<int, int> zeros;
    out << "table      rows  characters  distinct  first row  last row\n";
    for (qsizetype t = 0; t < strokeTexts.size(); ++t) {
        const QString &text = strokeTexts[t];
        // Rows are counted from the whole length because stroke texts have no closing row.
        const qsizetype rows = text.size() / kStrokeRow;
        const QMap<QString, int> codes = groups(text, kStrokeRow, 5, rows);
        for (auto it = codes.begin(); it != codes.end(); ++it) {
            allCodes[it.key()] += it.value();
            // This counts rows, not distinct codes, by how many zeros their code holds; a row
            // coded 12000 adds one to the three-zero count.
            zeros[int(it.key().count(QLatin1Char('0')))] += it.value();
        }
        // The characters column is the text's full length in QChar units, row ends included, not
        // the number of rows.
        out << QStringLiteral("stroke-%1  %2  %3  %4  \"%5\"  \"%6\"\n").arg(t + 1).arg(rows, 4).arg(text.size(), 10)
                   .arg(codes.size(), 8).arg(row(text, 0, kStrokeRow), row(text, rows - 1, kStrokeRow));
    }
    QMap<QString, int> allSyllables;
    QSet<QChar> readCharacters;
    qsizetype pinyinRows = 0;
    for (qsizetype t = 0; t < pinyinTexts.size(); ++t) {
        const QString &text = pinyinTexts[t];
        // The closing row is subtracted first so that it is not taken for a row.
        const qsizetype rows = (text.size() - kClosingRow) / kPinyinRow;
        pinyinRows += rows;
        const QMap<QString, int> fields = groups(text, kPinyinRow, kPinyinFieldWidth, rows);
        for (auto it = fields.begin(); it != fields.end(); ++it)
            allSyllables[it.key()] += it.value();
        for (qsizetype r = 0; r < rows; ++r)
            readCharacters.insert(text[r * kPinyinRow]);
        out << QStringLiteral("pinyin-%1  %2  %3  %4  \"%5\"  \"%6\"\n").arg(t + 1).arg(rows, 4).arg(text.size(), 10)
                   .arg(fields.size(), 8).arg(row(text, 0, kPinyinRow), row(text, rows - 1, kPinyinRow));
    }
    out << "distinct stroke codes: " << allCodes.size() << "; largest groups: " << largest(allCodes, 3) << "\n";
    out << "codes with 0, 1, 2, 3, 4 zeros:";
    for (int z = 0; z <= 4; ++z)
        out << " " << zeros.value(z);
    out << "\n";
    out << "pinyin rows: " << pinyinRows << " for " << readCharacters.size() << " characters; syllables: "
        << syllables.size() << "; largest groups: " << largest(allSyllables, 3) << "\n";
    // The characters without a reading are joined into one string so that they print after their
    // count only when there are any.
    QString without;
    for (QChar c : report.withoutReading)
        without += c;
    out << "readings from the weighted dictionary: " << report.weightedReadings << "; from Unihan, which the dictionary lacks: "
        << report.unihanReadings.size() << " " << report.unihanReadings << "\n";
    out << "readings settled by hand: " << report.reviewedReadings.size() << "\n";
    for (const QString &r : report.reviewedReadings)
        out << "  " << r << "\n";
    out << "readings unlike Unihan's first: " << report.otherThanUnihan.size() << "\n";
    // Prints eight entries to a line under a two-space indent.
    for (qsizetype i = 0; i < report.otherThanUnihan.size(); i += 8)
        out << "  " << report.otherThanUnihan.mid(i, 8).join(QStringLiteral("; ")) << "\n";
    out << "characters without a reading: " << report.withoutReading.size() << (without.isEmpty() ? QString() : QStringLiteral(" ") + without) << "\n";
    out << "characters that took a stroke sequence other than the first: " << report.laterVariants << "\n";
    out << "stroke sequences confirmed by the cross-check source: " << report.crossChecked << "\n";
    out << "characters settled by hand: " << report.handSettled.size() << "\n";
    for (const QString &h : report.handSettled)
        out << "  " << h << "\n";
    out << "of these, settled otherwise than the cross-check source gives them: " << report.crossCheckWrong.size() << "\n";
    for (const QString &h : report.crossCheckWrong)
        out << "  " << h << "\n";
    out << "characters where no stroke sequence fits every stroke shape (the best fitting one taken): "
        << report.disagreeing.size() << "\n";
    for (const QString &d : report.disagreeing)
        out << "  " << d << "\n";
    return s;
}

namespace {

// Characters whose value differs from the source's, where it has one.
int unlike(const QHash<QChar, QString> &values, const QHash<QChar, QString> &source)
{
    // Counts only characters that both maps hold. A character the source has but values lacks, or
    // the reverse, is not counted.
    int count = 0;
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (values.contains(it.key()) && values[it.key()] != it.value())
            ++count;
    }
    return count;
}

// Lists the characters present in both maps whose value changed, as "c old -> new"; characters
// that were added or dropped are left out. The QMap key makes the order independent of QHash
// iteration.
QStringList changes(const QHash<QChar, QString> &before, const QHash<QChar, QString> &after)
{
    QMap<QString, QString> sorted; // by value, then character, for a stable report
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.contains(it.key()) && before[it.key()] != it.value())
            sorted.insert(it.value() + it.key(), QStringLiteral("%1 %2 -> %3").arg(it.key()).arg(before[it.key()], it.value()));
    }
    return sorted.values();
}

// Codes where a character stands before one it should follow by
// candidateRank.
int outOfOrder(const PreviousTables &tables, const QHash<QChar, int> &weights)
{
    // A character with no weight ranks as weight 0, so it follows every weighted level 1
    // character.
    const auto rank = [&](QChar c) { return candidateRank(gb2312::indexOf(c), weights.value(c)); };
    int codes = 0;
    for (const QList<QChar> &candidates : tables.candidates) {
        for (qsizetype i = 1; i < candidates.size(); ++i) {
            if (rank(candidates[i]) < rank(candidates[i - 1])) {
                ++codes;
                // One misplaced pair marks the code; the break keeps each code counted once,
                // however many of its pairs are out of order.
                break;
            }
        }
    }
    return codes;
}

void list(QTextStream &out, const QStringList &items)
{
    // Prints eight items to a line, indented four spaces, one level below the two-space headings
    // of formatComparison.
    for (qsizetype i = 0; i < items.size(); i += 8)
        out << "    " << items.mid(i, 8).join(QStringLiteral("; ")) << "\n";
}

} // namespace

QString formatComparison(const ReportInputs &in)
{
    QString s;
    QTextStream out(&s);
    out << "before (the tables replaced) and after (the tables written):\n";
    // Both sides are measured against the same source, so the two numbers show whether the written
    // tables moved toward it.
    out << "  stroke codes unlike the cross-check source's: " << unlike(in.before.codes, in.crossCheckCodes)
        << " -> " << unlike(in.after.codes, in.crossCheckCodes) << "\n";
    const QStringList codeChanges = changes(in.before.codes, in.after.codes);
    out << "  stroke codes changed: " << codeChanges.size() << "\n";
    list(out, codeChanges);
    out << "  readings unlike the weighted dictionary's most used: " << unlike(in.before.readings, in.mostUsedReadings)
        << " -> " << unlike(in.after.readings, in.mostUsedReadings) << "\n";
    const QStringList readingChanges = changes(in.before.readings, in.after.readings);
    out << "  readings changed: " << readingChanges.size() << "\n";
    list(out, readingChanges);
    QStringList gained;
    QStringList lost;
    // Gained and lost syllables are found by membership only, so a syllable that merely moved in
    // the list counts as neither.
    for (const QString &syllable : in.after.syllables) {
        if (!in.before.syllables.contains(syllable))
            gained << syllable;
    }
    for (const QString &syllable : in.before.syllables) {
        if (!in.after.syllables.contains(syllable))
            lost << syllable;
    }
    out << "  syllables: " << in.before.syllables.size() << " -> " << in.after.syllables.size() << "; new: "
        << gained.join(QLatin1Char(' ')) << "; gone: " << lost.join(QLatin1Char(' ')) << "\n";
    int shared = 0;
    for (const QList<QChar> &candidates : in.after.candidates)
        shared += candidates.size() > 1;
    out << "  codes of two characters or more: " << shared << "; not in candidate order: " << outOfOrder(in.before, in.useWeights)
        << " -> " << outOfOrder(in.after, in.useWeights) << "\n";
    int firstChanged = 0;
    for (auto it = in.after.candidates.begin(); it != in.after.candidates.end(); ++it) {
        // value() yields an empty list for a code the old tables lacked, so new codes are not
        // counted as changed.
        const QList<QChar> old = in.before.candidates.value(it.key());
        firstChanged += !old.isEmpty() && old.first() != it.value().first();
    }
    out << "  codes whose first candidate changed: " << firstChanged << "\n";
    return s;
}
