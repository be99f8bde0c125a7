#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A character's codes from the Wubi 86 code table.
struct CharacterCodes {
    QString code1;       // the full code
    QStringList shorts;  // the shorter codes, shortest first
};

// Reads a Rime dictionary of the Wubi 86 table ("text<TAB>code<TAB>weight"
// after the "..." line). Only single characters count; codes that begin
// with z (the wildcard key) are ignored. The full code is the longest, the
// heaviest on a tie. Throws InputError on a malformed entry.
QHash<QString, CharacterCodes> parseWubiCodes(const QByteArray &text, const QString &fileName);
QHash<QString, CharacterCodes> loadWubiCodes(const QString &path);
