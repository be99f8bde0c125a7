#include "tools/tablegen/rimedictionary.h"

#include "tools/common/inputerror.h"

#include <QFile>

void readRimeDictionary(const QString &path, const RimeEntryHandler &onEntry)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    bool inEntries = false;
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
        onEntry(line.split(QLatin1Char('\t')), lineNo);
    }
    if (!inEntries)
        throw InputError(QStringLiteral("%1: no entries (the header's closing \"...\" is missing)").arg(path));
}
