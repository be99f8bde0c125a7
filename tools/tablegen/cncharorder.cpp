/*
 * Reads cnchar-order's minified script and turns its stroke-letter table into class digits. It
 * locates the first JSON.parse literal that opens with 一 and parses the text up to the closing
 * quote as JSON. Each character's letters are then mapped through cncharStrokeClass. Any
 * unreadable, unparsable or unclassed input ends in an InputError, never in a partial table.
 */
#include "tools/tablegen/cncharorder.h"

#include "tools/common/inputerror.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// Only the lowercase letters listed have a class. Uppercase letters, digits and anything else
// return 0, which readCncharStrokes treats as an error.
int cncharStrokeClass(QChar letter)
{
    switch (letter.unicode()) {
    case 'j': // 横
    case 'i': // 提
        return 1;
    case 'f': // 竖
    case 'g': // 竖钩
        return 2;
    case 's': // 撇
        return 3;
    case 'k': // 点
    case 'd': // the second kind of 点 (the middle one of 宀's three strokes)
    case 'l': // 捺
        return 4;
    case 'a': case 'b': case 'c': case 'e': case 'h': case 'm': case 'n': case 'o': case 'p':
    case 'q': case 'r': case 't': case 'u': case 'v': case 'w': case 'x': case 'y': case 'z':
        return 5; // the turning strokes: 横折, 竖弯, 撇点, 弯钩, 斜钩...
    default:
        return 0;
    }
}

QHash<QString, QString> readCncharStrokes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    const QString script = QString::fromUtf8(file.readAll());
    // The script parses its tables from single-quoted string literals; the
    // stroke orders are the first, and open with the character 一.
    const QString opening = QStringLiteral("JSON.parse('{\"一\":");
    const qsizetype from = script.indexOf(opening);
    if (from < 0)
        throw InputError(QStringLiteral("%1: no table of stroke orders (expected it to begin with %2)").arg(path, opening));
    // Steps back over the opening's JSON part, so the slice begins at the brace and includes the
    // entry for 一.
    const qsizetype start = from + opening.size() - QStringLiteral("{\"一\":").size();
    // The slice ends at the first single quote after the brace, which is where the literal closes.
    const qsizetype end = script.indexOf(QLatin1Char('\''), start);
    if (end < 0)
        throw InputError(QStringLiteral("%1: the table of stroke orders is not closed").arg(path));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(script.mid(start, end - start).toUtf8(), &error);
    if (!doc.isObject())
        throw InputError(QStringLiteral("%1: the table of stroke orders is not a JSON object: %2").arg(path, error.errorString()));
    QHash<QString, QString> out;
    const QJsonObject table = doc.object();
    // For example, letters "jfs" become the digits "123". A character with an empty string or any
    // unclassed letter stops the whole read.
    for (auto it = table.begin(); it != table.end(); ++it) {
        const QString letters = it.value().toString();
        if (letters.isEmpty())
            throw InputError(QStringLiteral("%1: %2 has no stroke letters").arg(path, it.key()));
        QString digits;
        for (QChar letter : letters) {
            const int strokeClass = cncharStrokeClass(letter);
            if (strokeClass == 0)
                throw InputError(QStringLiteral("%1: %2: stroke letter '%3' has no class").arg(path, it.key()).arg(letter));
            // Turns the class number into its digit character, so 1 to 5 become '1' to '5'.
            digits.append(QChar(u'0' + strokeClass));
        }
        out.insert(it.key(), digits);
    }
    return out;
}
