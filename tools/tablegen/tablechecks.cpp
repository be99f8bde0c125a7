/*
 * Validates generated table texts against the character list, collecting readable problems instead
 * of stopping at the first one. Stroke rows are a character, a five-digit code and CR LF. Pinyin
 * rows are a character, the padded field and CR LF, and each pinyin table ends with a row of eight
 * blanks. checkStrokeTables and checkPinyinTables check row format, table membership and order.
 * checkCandidateOrder and syllableList assume rows are already well formed and do not check their
 * format again.
 */
#include "tools/tablegen/tablechecks.h"

#include "tools/tablegen/pinyinfield.h"
#include "tools/tablegen/tabletexts.h"

#include <QHash>
#include <QSet>

namespace {

constexpr int kStrokeRow = 8;                    // character, five digits, CR LF
constexpr int kPinyinRow = 3 + kPinyinFieldWidth; // character, field, CR LF
const QString kRowEnd = QStringLiteral("\r\n");
const QString kClosingRow = QString(8, QLatin1Char(' ')) + kRowEnd;

// If a character is listed twice, it takes the index of its later position.
QHash<QChar, int> orderOf(const QList<QChar> &characters)
{
    QHash<QChar, int> order;
    for (qsizetype i = 0; i < characters.size(); ++i)
        order.insert(characters[i], int(i));
    return order;
}

// Table and row numbers are shown 1-based, so t = 0 and r = 4 read as "table 1, row 5".
QString where(qsizetype table, qsizetype row, const QString &kind)
{
    return QStringLiteral("%1 table %2, row %3").arg(kind).arg(table + 1).arg(row + 1);
}

// The first digit must be 1 to 5, and any 0 must be trailing padding. For example, 31200 passes,
// while 30200 and 03120 fail.
bool isStrokeCode(QStringView code)
{
    if (code.size() != 5 || code[0] < QLatin1Char('1') || code[0] > QLatin1Char('5'))
        return false;
    bool zeros = false;
    for (QChar d : code) {
        if (d < QLatin1Char('0') || d > QLatin1Char('5') || (zeros && d != QLatin1Char('0')))
            return false;
        zeros = zeros || d == QLatin1Char('0');
    }
    return true;
}

// A run of a-to-z letters, then blanks only, filling exactly the field width. For example, "zhang
// " passes, while " zhang" and an all-blank field fail.
bool isPinyinField(QStringView field)
{
    qsizetype letters = 0;
    while (letters < field.size() && field[letters] >= QLatin1Char('a') && field[letters] <= QLatin1Char('z'))
        ++letters;
    for (qsizetype i = letters; i < field.size(); ++i) {
        if (field[i] != QLatin1Char(' '))
            return false;
    }
    return letters > 0 && field.size() == kPinyinFieldWidth;
}

} // namespace

QStringList checkStrokeTables(const QStringList &texts, const QList<QChar> &characters)
{
    QStringList problems;
    // A wrong table count makes every per-table result meaningless, so it is the only problem
    // reported.
    if (texts.size() != kTableCount)
        return {QStringLiteral("expected %1 stroke tables, got %2").arg(kTableCount).arg(texts.size())};
    const QHash<QChar, int> order = orderOf(characters);
    QHash<QChar, int> seen;
    for (qsizetype t = 0; t < texts.size(); ++t) {
        const QString &text = texts[t];
        if (text.isEmpty() || text.size() % kStrokeRow != 0) {
            problems << QStringLiteral("stroke table %1: length %2 is not a whole number of rows").arg(t + 1).arg(text.size());
            continue;
        }
        QString lastCode;
        for (qsizetype r = 0; r * kStrokeRow < text.size(); ++r) {
            const QStringView row = QStringView(text).mid(r * kStrokeRow, kStrokeRow);
            const QChar c = row[0];
            const QStringView code = row.mid(1, 5);
            // A malformed row is skipped and not counted, so its character may also be reported as
            // missing below.
            if (!order.contains(c) || !isStrokeCode(code) || row.mid(6) != kRowEnd) {
                problems << where(t, r, QStringLiteral("stroke")) + QStringLiteral(": malformed row \"%1\"").arg(row.first(6));
                continue;
            }
            // The code's first digit names its table, so table t + 1 holds only codes beginning
            // with that digit.
            if (code[0].unicode() - u'0' != t + 1)
                problems << where(t, r, QStringLiteral("stroke")) + QStringLiteral(": code %1 belongs to another table").arg(code);
            // The codes are fixed-width digit strings, so comparing them as strings matches
            // numeric order. Equal codes are allowed here.
            if (code.toString() < lastCode)
                problems << where(t, r, QStringLiteral("stroke")) + QStringLiteral(": %1 out of order").arg(c);
            lastCode = code.toString();
            ++seen[c];
        }
    }
    // Each listed character must stand in exactly one row across all tables. An absent character
    // shows 0.
    for (QChar c : characters) {
        if (seen.value(c) != 1)
            problems << QStringLiteral("%1 stands in %2 stroke rows, not one").arg(c).arg(seen.value(c));
    }
    return problems;
}

// Within a run of rows sharing one code, candidateRank, taken from each character's list position
// and use weight, must rise strictly from row to row. A tie is reported too.
QStringList checkCandidateOrder(const QStringList &strokeTexts, const QHash<QChar, int> &useWeights,
                                const QList<QChar> &characters)
{
    QStringList problems;
    const QHash<QChar, int> order = orderOf(characters);
    for (qsizetype t = 0; t < strokeTexts.size(); ++t) {
        const QString &text = strokeTexts[t];
        QString lastCode;
        QChar last;
        for (qsizetype r = 0; (r + 1) * kStrokeRow <= text.size(); ++r) {
            const QChar c = text[r * kStrokeRow];
            const QString code = text.mid(r * kStrokeRow + 1, 5);
            // For the first row, lastCode is empty and can never equal a five-character code, so
            // the default last is never ranked.
            if (code == lastCode
                && candidateRank(order.value(c), useWeights.value(c))
                       <= candidateRank(order.value(last), useWeights.value(last)))
                problems << where(t, r, QStringLiteral("stroke")) + QStringLiteral(": %1 (used %2) after %3 (used %4)")
                                .arg(c).arg(useWeights.value(c)).arg(last).arg(useWeights.value(last));
            lastCode = code;
            last = c;
        }
    }
    return problems;
}

QStringList checkPinyinTables(const QStringList &texts, const QList<QChar> &characters)
{
    QStringList problems;
    if (texts.size() != kTableCount)
        return {QStringLiteral("expected %1 pinyin tables, got %2").arg(kTableCount).arg(texts.size())};
    const QHash<QChar, int> order = orderOf(characters);
    for (qsizetype t = 0; t < texts.size(); ++t) {
        const QString &text = texts[t];
        // The closing row must be present, and whatever comes before it must be whole rows.
        if (!text.endsWith(kClosingRow) || (text.size() - kClosingRow.size()) % kPinyinRow != 0) {
            problems << QStringLiteral("pinyin table %1: not whole rows ended by the row of eight blanks").arg(t + 1);
            continue;
        }
        const qsizetype rows = (text.size() - kClosingRow.size()) / kPinyinRow;
        QString lastField;
        int lastOrder = -1;
        for (qsizetype r = 0; r < rows; ++r) {
            const QStringView row = QStringView(text).mid(r * kPinyinRow, kPinyinRow);
            const QChar c = row[0];
            const QStringView field = row.mid(1, kPinyinFieldWidth);
            if (!order.contains(c) || !isPinyinField(field) || row.mid(1 + kPinyinFieldWidth) != kRowEnd) {
                problems << where(t, r, QStringLiteral("pinyin")) + QStringLiteral(": malformed row \"%1\"").arg(row.first(7));
                continue;
            }
            // pinyinTableOf the field's first letter must equal this table's number.
            if (pinyinTableOf(field[0]) != t + 1)
                problems << where(t, r, QStringLiteral("pinyin")) + QStringLiteral(": %1 belongs to another table").arg(field.trimmed());
            // Rows are sorted by field, and rows with the same field by list position. A repeated
            // character under one field is reported.
            if (field.toString() < lastField || (field.toString() == lastField && order[c] <= lastOrder))
                problems << where(t, r, QStringLiteral("pinyin")) + QStringLiteral(": %1 out of order").arg(c);
            lastField = field.toString();
            lastOrder = order[c];
        }
    }
    return problems;
}

// problems must not be null, since it is written to unconditionally.
QStringList syllableList(const QStringList &pinyinTexts, QStringList *problems)
{
    QStringList list;
    QSet<QString> seen;
    for (const QString &text : pinyinTexts) {
        QString last;
        // A text shorter than the closing row gives a negative count here, so the loop does not
        // run.
        const qsizetype rows = (text.size() - kClosingRow.size()) / kPinyinRow;
        for (qsizetype r = 0; r < rows; ++r) {
            const QString field = text.mid(r * kPinyinRow + 1, kPinyinFieldWidth);
            // Only consecutive equal fields collapse into one entry. A syllable that reappears
            // later in the tables is reported as a duplicate.
            if (field == last)
                continue;
            last = field;
            const QString syllable = field.trimmed();
            if (seen.contains(syllable))
                problems->append(QStringLiteral("syllable %1 stands twice in the list").arg(syllable));
            seen.insert(syllable);
            list.append(syllable);
        }
    }
    // The finder pads a syllable to the field's width and looks for it as
    // it stands; every entry of the list must find a character that way.
    for (const QString &syllable : std::as_const(list)) {
        const QString key = pinyinField(syllable);
        const QString &text = pinyinTexts.value(pinyinTableOf(syllable[0]) - 1);
        const qsizetype at = text.indexOf(key);
        // A genuine field starts right after its row's non-ASCII character. A match at the start
        // of the text, or after an ASCII character such as a letter, lies inside another field, so
        // it does not count. A table number outside the list gives empty text, and the lookup
        // fails.
        if (at < 1 || text[at - 1].unicode() < 0x80)
            problems->append(QStringLiteral("syllable %1 finds no character").arg(syllable));
    }
    return list;
}
