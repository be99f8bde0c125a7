/*
 * Reads a rime dictionary's tab-separated entries, keeps those whose word is wanted, and builds
 * for each such word one list of toneless syllables with their weights. useWeight takes a list's
 * largest weight, and mostUsedReading picks a reading that has that weight.
 */
#include "tools/tablegen/weightedreadings.h"

#include "tools/common/inputerror.h"
#include "tools/tablegen/rimedictionary.h"

#include <algorithm>

QHash<QString, QList<WeightedReading>> readWeightedReadings(const QString &path, const QSet<QString> &wanted)
{
    QHash<QString, QList<WeightedReading>> out;
    readRimeDictionary(path, [&](const QStringList &fields, qsizetype lineNo) {
        // The field count is checked on every entry, wanted or not, so any malformed line throws
        // InputError.
        if (fields.size() != 3 || fields[0].isEmpty() || fields[1].isEmpty())
            throw InputError::at(path, lineNo, QStringLiteral("expected a word, a tab, its pinyin, a tab and a weight"));
        if (!wanted.contains(fields[0]))
            return;
        bool ok = false;
        const int weight = fields[2].toInt(&ok);
        if (!ok || weight < 0)
            throw InputError::at(path, lineNo, QStringLiteral("weight \"%1\" is not a whole number of 0 or more").arg(fields[2]));
        QString syllable = fields[1];
        for (QChar &c : syllable) {
            if (c < QLatin1Char('a') || c > QLatin1Char('z'))
                throw InputError::at(path, lineNo, QStringLiteral("pinyin \"%1\" is not one syllable of a to z").arg(fields[1]));
            if (c == QLatin1Char('v')) // the dictionary types ü as v
                c = QLatin1Char('u');
        }
        // A repeated syllable keeps its first place and the larger weight: zhong 10 followed by
        // zhong 30 leaves one zhong with weight 30.
        QList<WeightedReading> &readings = out[fields[0]];
        const auto same = std::find_if(readings.begin(), readings.end(),
                                       [&](const WeightedReading &r) { return r.syllable == syllable; });
        if (same == readings.end())
            readings.append({syllable, weight});
        else
            same->weight = std::max(same->weight, weight);
    });
    return out;
}

int useWeight(const QList<WeightedReading> &readings)
{
    // Starting at 0 gives 0 for an empty list, and weights are never below 0.
    int most = 0;
    for (const WeightedReading &r : readings)
        most = std::max(most, r.weight);
    return most;
}

QString mostUsedReading(const QList<WeightedReading> &readings, const QString &tieBreaker)
{
    const int most = useWeight(readings);
    QString first;
    for (const WeightedReading &r : readings) {
        if (r.weight != most)
            continue;
        // The tie-breaker wins only among readings with the largest weight. With de 100 and di
        // 100, tie-breaker di gives di, and tie-breaker ta gives de.
        if (r.syllable == tieBreaker)
            return r.syllable;
        if (first.isEmpty())
            first = r.syllable;
    }
    return first;
}
