#include "lookup/syllablelist.h"

#include "lookup/pinyinkey.h"

#include <QSet>
#include <QStringView>

QStringList syllableList(const std::array<QString, 5> &pinyinTables)
{
    QStringList syllables;
    // Views into the tables: only the distinct syllables become strings.
    QSet<QStringView> seen;
    for (const QString &table : pinyinTables) {
        for (QStringView row : QStringView(table).tokenize(u'\n')) {
            // A row is one character and its field; the closing row of
            // blanks, and anything shorter, holds no syllable.
            const QStringView syllable = row.mid(1, pinyinkey::kFieldWidth).trimmed();
            if (syllable.isEmpty() || seen.contains(syllable))
                continue;
            seen.insert(syllable);
            syllables.append(syllable.toString());
        }
    }
    return syllables;
}
