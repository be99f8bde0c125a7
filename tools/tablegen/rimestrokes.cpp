#include "tools/tablegen/rimestrokes.h"

#include "tools/common/inputerror.h"

#include <QFile>

int strokeClassOfLetter(QChar letter)
{
    switch (letter.unicode()) {
    case 'h': return 1;
    case 's': return 2;
    case 'p': return 3;
    case 'n': return 4;
    case 'z': return 5;
    default: return 0;
    }
}

QHash<QString, QStringList> readRimeStrokes(const QString &path, const QSet<QString> &wanted)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    QHash<QString, QStringList> out;
    bool inEntries = false; // entries follow the YAML header's closing "..."
    qsizetype lineNo = 0;
    while (!file.atEnd()) {
        ++lineNo;
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!inEntries) {
            inEntries = line == QLatin1String("...");
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 2 || fields[0].isEmpty() || fields[1].isEmpty())
            throw InputError::at(path, lineNo, QStringLiteral("expected a character, a tab and its strokes"));
        if (!wanted.contains(fields[0]))
            continue;
        for (QChar letter : fields[1]) {
            if (strokeClassOfLetter(letter) == 0)
                throw InputError::at(path, lineNo, QStringLiteral("stroke letter '%1' is not one of h s p n z").arg(letter));
        }
        QStringList &variants = out[fields[0]];
        if (!variants.contains(fields[1]))
            variants.append(fields[1]);
    }
    if (!inEntries)
        throw InputError(QStringLiteral("%1: no entries (the header's closing \"...\" is missing)").arg(path));
    return out;
}
