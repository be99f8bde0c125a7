/*
 * Reads a UTF-8 text file line by line, strips the line ends and passes each line with its number
 * to a callback.
 */
#include "tools/tablegen/textlines.h"

#include "tools/common/inputerror.h"

#include <QFile>

void forEachTextLine(const QString &path, const TextLineHandler &onLine)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    qsizetype lineNo = 0;
    while (!file.atEnd()) {
        ++lineNo;
        QString line = QString::fromUtf8(file.readLine());
        // Strips CR LF and bare LF alike, along with any extra CR before them.
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        onLine(line, lineNo);
    }
}
