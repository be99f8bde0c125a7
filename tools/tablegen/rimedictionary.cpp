/*
 * Streams a Rime dictionary's entry lines to a callback, skipping its YAML header. It throws
 * InputError if the header end never appears.
 */
#include "tools/tablegen/rimedictionary.h"

#include "tools/common/inputerror.h"
#include "tools/tablegen/textlines.h"

void readRimeDictionary(const QString &path, const RimeEntryHandler &onEntry)
{
    bool inEntries = false;
    forEachTextLine(path, [&](const QString &line, qsizetype lineNo) {
        if (!inEntries) {
            // The "..." line ends the header. That line itself is not treated as an entry.
            inEntries = line == QLatin1String("...");
            return;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            return;
        onEntry(line.split(QLatin1Char('\t')), lineNo);
    });
    if (!inEntries)
        throw InputError(QStringLiteral("%1: no entries (the header's closing \"...\" is missing)").arg(path));
}
