#pragma once

#include <QString>
#include <optional>
#include <vector>

// One character's code elements in code order and the strokes that form
// each (0-based, in the stroke data's writing order).
struct CodeElement {
    QChar letter;
    std::vector<int> strokes;
    bool isKey = false;   // the identification key
    bool isEmpty = false; // the unused fourth element of a single stroke
    bool operator==(const CodeElement &) const = default;
};

enum class DecompositionType { Four, ThreeKey, TwoKey, Root2, Single };

struct Decomposition {
    DecompositionType type = DecompositionType::Four;
    std::vector<CodeElement> elements;
    bool operator==(const Decomposition &) const = default;
};

QString typeName(DecompositionType type);
std::optional<DecompositionType> typeFromName(const QString &name);

// "p=0,1,2;b=3,4,5;f=key"; an empty element is written "l=".
QString formatElements(const std::vector<CodeElement> &elements);
// The inverse; nothing on a malformed text.
std::optional<std::vector<CodeElement>> parseElements(const QString &text);

// The letters of the elements in order, which must spell the full code.
QString elementLetters(const std::vector<CodeElement> &elements);

// Whether the decomposition spells code1 and uses only strokes below
// strokeCount, each element that is neither key nor empty having strokes.
bool fitsCode(const Decomposition &decomposition, const QString &code1, int strokeCount);

// Wubi letter arithmetic. Stroke classes are the digits 1 to 5.
// The stroke class an identification-key letter stands for (g f d: 1,
// h j k: 2, t r e: 3, y u i: 4, n b v: 5); 0 for a letter that is no key.
int keyClass(QChar letter);
// The stroke class that starts the roots of a letter's zone (g f d s a: 1 ...).
int zoneClass(QChar letter);
// The letter that codes a single stroke of a class inside a character root.
QChar strokeLetter(int strokeClass);
