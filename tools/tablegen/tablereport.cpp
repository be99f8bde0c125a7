#include "tools/tablegen/tablereport.h"

#include "tools/tablegen/pinyinfield.h"

#include <QMap>
#include <QSet>
#include <QTextStream>

namespace {

constexpr int kStrokeRow = 8;
constexpr int kPinyinRow = 3 + kPinyinFieldWidth;
constexpr int kClosingRow = 10;

// Rows of one table grouped by key, in key order.
QMap<QString, int> groups(const QString &text, int rowLength, int keyLength, qsizetype rows)
{
    QMap<QString, int> out;
    for (qsizetype r = 0; r < rows; ++r)
        ++out[text.mid(r * rowLength + 1, keyLength).trimmed()];
    return out;
}

QString largest(const QMap<QString, int> &all, int howMany)
{
    QList<QPair<int, QString>> sorted;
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
        const qsizetype rows = text.size() / kStrokeRow;
        const QMap<QString, int> codes = groups(text, kStrokeRow, 5, rows);
        for (auto it = codes.begin(); it != codes.end(); ++it) {
            allCodes[it.key()] += it.value();
            zeros[int(it.key().count(QLatin1Char('0')))] += it.value();
        }
        out << QStringLiteral("stroke-%1  %2  %3  %4  \"%5\"  \"%6\"\n").arg(t + 1).arg(rows, 4).arg(text.size(), 10)
                   .arg(codes.size(), 8).arg(row(text, 0, kStrokeRow), row(text, rows - 1, kStrokeRow));
    }
    QMap<QString, int> allSyllables;
    QSet<QChar> readCharacters;
    qsizetype pinyinRows = 0;
    for (qsizetype t = 0; t < pinyinTexts.size(); ++t) {
        const QString &text = pinyinTexts[t];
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
    QString without;
    for (QChar c : report.withoutReading)
        without += c;
    out << "characters without a reading: " << report.withoutReading.size() << (without.isEmpty() ? QString() : QStringLiteral(" ") + without) << "\n";
    out << "characters that took a stroke sequence other than the first: " << report.laterVariants << "\n";
    out << "characters settled by hand: " << report.handSettled.size() << "\n";
    for (const QString &h : report.handSettled)
        out << "  " << h << "\n";
    out << "characters where no stroke sequence fits every stroke shape (the best fitting one taken): "
        << report.disagreeing.size() << "\n";
    for (const QString &d : report.disagreeing)
        out << "  " << d << "\n";
    return s;
}
