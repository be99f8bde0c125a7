/*
 * Loads one character's stroke medians from its own JSON file. The result is a list of points per
 * stroke, in file order. Every stroke must have at least two points of two numbers each, or the
 * read throws InputError naming the file and the stroke counted from 1.
 */
#include "tools/tablegen/hanziwriter.h"

#include "tools/common/inputerror.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QList<QList<QPointF>> readMedians(const QString &folder, const QString &character)
{
    // The file is found by name alone: the character itself plus ".json" inside the folder.
    const QString path = folder + QLatin1Char('/') + character + QStringLiteral(".json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(QStringLiteral("%1: no stroke data for %2: %3").arg(path, character, file.errorString()));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // JSON that parses but is not an object yields an empty object here. That case fails at the
    // next check, since it has no "medians" key.
    if (doc.isNull())
        throw InputError(QStringLiteral("%1: not JSON: %2 at offset %3").arg(path, parseError.errorString()).arg(parseError.offset));
    const QJsonValue medians = doc.object().value(QLatin1String("medians"));
    if (!medians.isArray() || medians.toArray().isEmpty())
        throw InputError(QStringLiteral("%1: no \"medians\" list").arg(path));
    QList<QList<QPointF>> out;
    const QJsonArray strokes = medians.toArray();
    for (qsizetype s = 0; s < strokes.size(); ++s) {
        QList<QPointF> points;
        // A stroke entry that is not an array reads as an empty one. It then fails the two-point
        // check below.
        for (const QJsonValue &p : strokes[s].toArray()) {
            const QJsonArray xy = p.toArray();
            if (xy.size() != 2 || !xy[0].isDouble() || !xy[1].isDouble())
                throw InputError(QStringLiteral("%1: stroke %2: a median point is not [x, y]").arg(path).arg(s + 1));
            points.append(QPointF(xy[0].toDouble(), xy[1].toDouble()));
        }
        if (points.size() < 2)
            throw InputError(QStringLiteral("%1: stroke %2: a median needs two points or more").arg(path).arg(s + 1));
        out.append(points);
    }
    return out;
}
