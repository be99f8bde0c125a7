#pragma once

#include "decomposition.h"
#include "strokecontacts.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Rivals settled by family. Where the rules find several readings of a
// character that spell its code and fit its strokes alike, the larger roots
// first decide (取大优先). That is wrong where the standard reads a
// component by what it is: 今 is 人 丶 乛 in 念 含 贪 (wynn wynk wynm), where
// the code leaves no choice, so 吟 is 口 人 丶 乛 (kwyn), not 口 人 讠 and a
// key. The characters whose code decides show how a component is read.

// One character as the family rule sees it.
struct FamilyMember {
    QString character;
    QByteArray classes;                  // one per stroke
    const std::vector<StrokeMedian> *medians = nullptr; // nullptr when unknown
    Decomposition decomposition;
};

// Where a rival leaves the chosen reading: the root before (the anchor) is
// the same, the next one takes fewer or more strokes from the same place.
// The component is the strokes from the anchor to the end of the root after
// the one that differs.
struct RivalFork {
    int element = 0;        // the element that differs
    int from = 0, to = 0;   // the component's strokes, to exclusive
    QString family;         // the anchor and both readings, e.g. "w 34: y 45 / y 4"
};

// How one character settled by family was read.
struct FamilyVerdict {
    Decomposition taken;
    QString family;
    QStringList evidence; // the characters whose code decides that read it so
};

// The characters whose code decides: every reading the rules or a review
// fixed without a rival. Indexes them by each root's letter and classes.
class DecidedReadings {
public:
    void add(const FamilyMember &member);

    // For a character whose rules chose one reading over rivals: the first
    // rival that decided characters read the same way at the same component
    // (the same stroke classes and roots, drawn alike), when none of them
    // reads it the way the rules chose.
    std::optional<FamilyVerdict> settle(const FamilyMember &character, const std::vector<Decomposition> &rivals) const;

private:
    // The decided characters that read the component of the fork as reading
    // does (reading is the chosen one or the rival that made the fork).
    QStringList readingSo(const FamilyMember &character, const RivalFork &fork, const Decomposition &reading) const;

    std::vector<FamilyMember> m_members;
    QHash<QString, std::vector<std::pair<int, int>>> m_byRoot; // "letter classes" -> member, element
};

// How far apart two sets of strokes lie in shape, each scaled to its own
// size: 0 for the same drawing, about 0.1 for one component in two
// characters, 0.2 and more for different components.
double shapeDistance(const std::vector<StrokeMedian> &a, int fromA, const std::vector<StrokeMedian> &b, int fromB,
                     int count);
