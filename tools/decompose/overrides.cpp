/*
 * Reads override lines into a map from character to Decomposition; loadOverrides reads the whole
 * file and passes its bytes to parseOverrides, which decodes each line as UTF-8. A '#' cuts the
 * rest of a line, blank lines are skipped, and the first bad line throws InputError naming the
 * file and line, so no partial map is returned.
 */
#include "overrides.h"

#include "inputerror.h"

#include <QFile>

QHash<QString, Decomposition> parseOverrides(const QByteArray &text, const QString &fileName)
{
    QHash<QString, Decomposition> overrides;
    const QList<QByteArray> lines = text.split('\n');
    // Numbering from 1 makes InputError report lines as an editor counts them; a final newline
    // leaves an empty last piece, which the blank test skips.
    for (int number = 1; number <= lines.size(); ++number) {
        QString line = QString::fromUtf8(lines.at(number - 1));
        const qsizetype comment = line.indexOf(QLatin1Char('#'));
        if (comment >= 0)
            line.truncate(comment);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.trimmed().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        // toUcs4 counts code points, so a character stored as two UTF-16 units still passes as
        // one.
        if (fields.size() != 3 || fields.at(0).toUcs4().size() != 1)
            throw InputError(fileName, number, QStringLiteral("expected character, type and elements, TAB-separated"));
        const auto type = typeFromName(fields.at(1));
        if (!type)
            throw InputError(fileName, number, QStringLiteral("unknown type \"%1\"").arg(fields.at(1)));
        const auto elements = parseElements(fields.at(2));
        if (!elements)
            throw InputError(fileName, number, QStringLiteral("malformed elements \"%1\"").arg(fields.at(2)));
        // Checked before insert, which would otherwise silently replace the earlier entry.
        if (overrides.contains(fields.at(0)))
            throw InputError(fileName, number, QStringLiteral("%1 is listed twice").arg(fields.at(0)));
        overrides.insert(fields.at(0), Decomposition{*type, *elements});
    }
    return overrides;
}

QHash<QString, Decomposition> loadOverrides(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(path, 0, QStringLiteral("cannot read the overrides: %1").arg(file.errorString()));
    return parseOverrides(file.readAll(), path);
}
