#pragma once

#include "decomposition.h"

#include <QByteArray>
#include <QString>

// A stand-in where neither the rules nor a reviewed override decompose a
// character: elements that spell code1, each a contiguous run of strokes
// chosen so that, where possible, a run starts with the stroke class of its
// letter's zone; the last letter is the identification key when it is a key
// letter that agrees with the last stroke and the code is three letters, or
// when that reading fits the zones better.
Decomposition fallbackDecomposition(const QByteArray &classes, const QString &code1);
