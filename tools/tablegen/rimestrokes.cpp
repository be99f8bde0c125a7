/*
 * Reads Rime stroke dictionaries and maps their stroke letters to class digits.
 */
#include "tools/tablegen/rimestrokes.h"

#include "tools/common/inputerror.h"
#include "tools/tablegen/rimedictionary.h"


// A result of 0 marks any letter outside h s p n z. Callers treat 0 as invalid.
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
    QHash<QString, QStringList> out;
    readRimeDictionary(path, [&](const QStringList &fields, qsizetype lineNo) {
        // The shape of each line is checked before the wanted filter is applied, so a malformed
        // line anywhere in the file throws.
        if (fields.size() < 2 || fields[0].isEmpty() || fields[1].isEmpty())
            throw InputError::at(path, lineNo, QStringLiteral("expected a character, a tab and its strokes"));
        if (!wanted.contains(fields[0]))
            return;
        for (QChar letter : fields[1]) {
            if (strokeClassOfLetter(letter) == 0)
                throw InputError::at(path, lineNo, QStringLiteral("stroke letter '%1' is not one of h s p n z").arg(letter));
        }
        QStringList &variants = out[fields[0]];
        // Repeated sequences are dropped, and the first-seen order is kept for the variants.
        if (!variants.contains(fields[1]))
            variants.append(fields[1]);
    });
    return out;
}
