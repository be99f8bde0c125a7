#pragma once

#include "characterpicture.h"
#include "codechoice.h"
#include "decompositiontable.h"
#include "lookup/coderecord.h"

#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QString>

// Everything the generator makes for one character.
struct CharacterData
{
    CharacterDecomposition decomposition;
    CharacterPicture picture;
    CodeChoice codes;
    CodeRecord record;
    QList<int> rootsWithoutInside; // roots too thin to have a white inside
    QList<int> rootsCut;           // roots drawn with more white areas than points
    QList<CharacterPicture::Region> closedAreas; // drawn black for them
};

// Fill points as the record holds them: each pixel's position in twips
// (15 to a pixel), x then y, each right-aligned in four characters.
QString formatFillPoints(const QList<QPoint> &pixels);

// Draws the character and builds its record. table names the decomposition
// table for messages; a stroke number beyond the outlines is an InputError.
CharacterData buildCharacter(const CharacterDecomposition &decomposition, const QList<QPainterPath> &strokes,
                             const QString &table);
