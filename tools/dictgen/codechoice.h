#pragma once

#include "decompositiontable.h"

#include <QString>
#include <QStringList>

#include <optional>

// Code2 and Code3 of a record, chosen so that the window's code line shows
// the character's real codes in increasing length.
struct CodeChoice
{
    QString code2;
    QString code3;
    QString line;                 // the code line the window will show
    QStringList hiddenShortCodes; // short codes the line cannot show
};

// The window's code line for these codes; nothing when none of its four
// tests holds (the window would keep the previous character's line).
std::optional<QString> codeLineShown(const QString &code1, const QString &code2, const QString &code3);

// The values Code3 may take for a code shape: its trimmed length decides
// which pictures the window clears, so it must never clear a picture that
// is still to be filled, and must clear a fourth picture that nothing uses.
QStringList allowedCode3(DecompositionType type, const QString &code1, const QStringList &shortCodes);

// The best choice within those bounds: as many real codes on the line as
// the tests allow, shorter codes preferred. Every choice returned gives a
// line (the window never keeps an old one).
CodeChoice chooseCodes(DecompositionType type, const QString &code1, const QStringList &shortCodes);
