#include "strokedata.h"

#include "inputerror.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

QHash<QString, QByteArray> parseStrokeClasses(const QByteArray &text, const QString &fileName)
{
    QHash<QString, QByteArray> classes;
    const QList<QByteArray> lines = text.split('\n');
    for (int number = 1; number <= lines.size(); ++number) {
        QByteArray raw = lines.at(number - 1);
        // Lines of CRLF text lose their carriage return. The empty last piece after a final
        // newline is skipped as blank.
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.trimmed().isEmpty() || raw.startsWith('#'))
            continue;
        const QList<QByteArray> fields = raw.split('\t');
        const QByteArray digits = fields.size() == 2 ? fields.at(1).trimmed() : QByteArray();
        const QString character = QString::fromUtf8(fields.at(0));
        // toUcs4 counts code points, so a character outside the BMP passes as one. The digits are
        // trimmed but the character field is not. Example: "十\t12" maps 十 to "12".
        if (fields.size() != 2 || character.toUcs4().size() != 1 || digits.isEmpty()
            || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '1' && c <= '5'; }))
            throw InputError(fileName, number, QStringLiteral("expected a character, a TAB and stroke classes 1 to 5"));
        // A repeated character is an error rather than a silent overwrite.
        if (classes.contains(character))
            throw InputError(fileName, number, QStringLiteral("%1 is listed twice").arg(character));
        classes.insert(character, digits);
    }
    return classes;
}

QHash<QString, QByteArray> loadStrokeClasses(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(path, 0, QStringLiteral("cannot read the stroke classes: %1").arg(file.errorString()));
    return parseStrokeClasses(file.readAll(), path);
}

std::vector<StrokeMedian> loadStrokeMedians(const QString &folder, const QString &character)
{
    const QString path = folder + QLatin1Char('/') + character + QStringLiteral(".json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(path, 0, QStringLiteral("no stroke data for %1: %2").arg(character, file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw InputError(path, 0, QStringLiteral("not valid JSON: %1").arg(error.errorString()));
    // A document that is not an object, or that has no array under "medians", reads as empty and
    // fails here.
    const QJsonArray medians = document.object().value(QLatin1String("medians")).toArray();
    if (medians.isEmpty())
        throw InputError(path, 0, QStringLiteral("no strokes in the stroke data of %1").arg(character));
    std::vector<StrokeMedian> result;
    for (const QJsonValue &stroke : medians) {
        StrokeMedian median;
        // A stroke entry that is not an array reads as having no points and fails below as a
        // stroke without median points.
        for (const QJsonValue &point : stroke.toArray()) {
            const QJsonArray xy = point.toArray();
            // Each point must be a two-element array of numbers, x then y.
            if (xy.size() != 2 || !xy.at(0).isDouble() || !xy.at(1).isDouble())
                throw InputError(path, 0, QStringLiteral("a median point is not a pair of numbers"));
            median.emplace_back(xy.at(0).toDouble(), xy.at(1).toDouble());
        }
        if (median.empty())
            throw InputError(path, 0, QStringLiteral("a stroke without median points"));
        result.push_back(std::move(median));
    }
    return result;
}
