#pragma once

#include "decomposition.h"

#include <QHash>
#include <QString>

// Reviewed decompositions for characters the rules get wrong or miss:
// "character<TAB>type<TAB>elements" lines, '#' starts a comment. Throws
// InputError on a malformed line or a character listed twice.
QHash<QString, Decomposition> parseOverrides(const QByteArray &text, const QString &fileName);
QHash<QString, Decomposition> loadOverrides(const QString &path);
