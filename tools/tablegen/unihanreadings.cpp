/*
 * Maps each character in a Unihan readings file to the first of its kMandarin readings, skipping
 * comments, blank lines and other fields.
 */
#include "tools/tablegen/unihanreadings.h"

#include "tools/common/inputerror.h"
#include "tools/tablegen/textlines.h"

QHash<QString, QString> readMandarinReadings(const QString &path)
{
    QHash<QString, QString> out;
    forEachTextLine(path, [&](const QString &line, qsizetype lineNo) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            return;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Every data line must have this shape, including lines whose field is skipped on the next
        // check.
        if (fields.size() != 3 || !fields[0].startsWith(QLatin1String("U+")))
            throw InputError::at(path, lineNo, QStringLiteral("expected U+code, a tab, a field name, a tab and a value"));
        if (fields[1] != QLatin1String("kMandarin"))
            return;
        bool ok = false;
        const uint code = fields[0].mid(2).toUInt(&ok, 16);
        if (!ok || code > 0x10FFFF)
            throw InputError::at(path, lineNo, QStringLiteral("bad code point %1").arg(fields[0]));
        // Empty sections are skipped, so extra blanks still yield the first reading: " zhōng
        // zhòng" gives zhōng.
        const QString first = fields[2].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (first.isEmpty())
            throw InputError::at(path, lineNo, QStringLiteral("empty kMandarin value"));
        const char32_t c = code;
        // fromUcs4 writes a code point above U+FFFF as a surrogate pair, so such a key holds two
        // QChars.
        out.insert(QString::fromUcs4(&c, 1), first);
    });
    return out;
}
