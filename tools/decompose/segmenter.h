#pragma once

#include "decomposition.h"
#include "roottable.h"
#include "strokecontacts.h"

#include <QByteArray>
#include <QString>
#include <optional>

// How the rules decided, beyond the decomposition itself.
struct RuleResult {
    Decomposition decomposition;
    // The identification key's class disagrees with the character's last
    // stroke: no reading of the strokes made them agree.
    bool keyDisagrees = false;
    // Other readings of the roots that spell the same code and fit the
    // strokes as well (key, roots that hang together, crossing strokes):
    // only the larger roots first chose between them.
    std::vector<Decomposition> rivals;
};

// Decomposes a character by the Wubi 86 rules: single strokes, key-name
// characters, character roots, and otherwise a segmentation of the strokes
// (classes '1' to '5' in writing order) into roots of the table, in writing
// order, larger roots first, that spells code1 letter for letter. Where
// contacts are given, readings whose roots hang together are preferred.
// Nothing when the rules find no decomposition.
std::optional<RuleResult> decomposeByRule(const QString &character, const QByteArray &classes, const QString &code1,
                                          const RootTable &table, const StrokeContacts *contacts = nullptr);
