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
        // The rows of one syllable mostly follow each other: a row whose
        // field is that of the row before adds nothing.
        QStringView previousField;
        for (qsizetype start = 0; start < table.size();) {
            qsizetype end = table.indexOf(u'\n', start);
            if (end < 0)
                end = table.size();
            const QStringView row = QStringView(table).sliced(start, end - start);
            start = end + 1;
            // A row is one character and its field; the closing row of
            // blanks, and anything shorter, holds no syllable.
            const QStringView field = row.mid(1, pinyinkey::kFieldWidth);
            if (field == previousField)
                continue;
            previousField = field;
            const QStringView syllable = field.trimmed();
            if (syllable.isEmpty() || seen.contains(syllable))
                continue;
            seen.insert(syllable);
            syllables.append(syllable.toString());
        }
    }
    return syllables;
}
