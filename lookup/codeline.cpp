/*
 * Joins a record's three trimmed codes into one line ordered by character length, testing four
 * length patterns and falling back to the previous line when none holds.
 */
#include "lookup/codeline.h"

#include "lookup/textpositions.h"

QString buildCodeLine(const QString &a, const QString &b, const QString &c, const QString &previous)
{
    const QString ta = trimBlanks(a);
    const QString tb = trimBlanks(b);
    const QString tc = trimBlanks(c);
    const qsizetype la = characterCount(ta);
    const qsizetype lb = characterCount(tb);
    const qsizetype lc = characterCount(tc);
    const QString gap = QStringLiteral("  ");

    // Four separate tests: each that holds overwrites what an earlier wrote.
    QString line = previous;
    if (lc < lb && lb < la)
        line = tc + gap + tb + gap + ta;
    if (lb < lc && lc < la)
        line = tb + gap + tc + gap + ta;
    if (lc == la && tb.isEmpty())
        line = tc;
    if (lc == la && lb < lc)
        line = tb + gap + tc;
    // For a = "ab", b blank and c = "cd", the fourth test yields "  cd" with a leading gap, and
    // the trim returns "cd".
    return trimBlanks(line);
}
