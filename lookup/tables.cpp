/*
 * Reads the five stroke and five pinyin tables from the program's resources as UTF-8 text, one
 * string per table.
 */
#include "lookup/tables.h"

#include <QFile>

namespace {

QString readTable(const QString &path)
{
    QFile file(path);
    // A resource that cannot be opened gives an empty table, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

TableTexts loadEmbeddedTables()
{
    TableTexts tables;
    for (int k = 0; k < TableTexts::kCount; ++k) {
        const QString number = QString::number(k + 1);
        tables.stroke[k] = readTable(QStringLiteral(":/tables/stroke-") + number + QStringLiteral(".txt"));
        tables.pinyin[k] = readTable(QStringLiteral(":/tables/pinyin-") + number + QStringLiteral(".txt"));
    }
    return tables;
}
