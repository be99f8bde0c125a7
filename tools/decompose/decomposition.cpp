/*
 * Converts decomposition types to and from their names, and element lists to and from their
 * one-line text form. Also does Wubi letter arithmetic, mapping key and zone letters to stroke
 * classes and stroke classes back to letters. fitsCode ties a decomposition to a code and a stroke
 * count.
 */
#include "decomposition.h"

#include <QStringList>

QString typeName(DecompositionType type)
{
    switch (type) {
    case DecompositionType::Four: return QStringLiteral("four");
    case DecompositionType::ThreeKey: return QStringLiteral("three_key");
    case DecompositionType::TwoKey: return QStringLiteral("two_key");
    case DecompositionType::Root2: return QStringLiteral("root2");
    case DecompositionType::Single: return QStringLiteral("single");
    }
    return {};
}

// Matches each type against typeName, so the two stay inverse; an unknown or empty name gives
// nullopt.
std::optional<DecompositionType> typeFromName(const QString &name)
{
    for (auto type : {DecompositionType::Four, DecompositionType::ThreeKey, DecompositionType::TwoKey,
                      DecompositionType::Root2, DecompositionType::Single}) {
        if (typeName(type) == name)
            return type;
    }
    return std::nullopt;
}

// A key element writes "key" after '=', and an element marked empty writes nothing, as in "l=".
QString formatElements(const std::vector<CodeElement> &elements)
{
    QStringList parts;
    for (const auto &element : elements) {
        QString part = QString(element.letter) + QLatin1Char('=');
        if (element.isKey) {
            part += QStringLiteral("key");
        } else if (!element.isEmpty) {
            QStringList indices;
            for (int stroke : element.strokes)
                indices << QString::number(stroke);
            part += indices.join(QLatin1Char(','));
        }
        parts << part;
    }
    return parts.join(QLatin1Char(';'));
}

// Any bad part rejects the whole text: it needs a lowercase letter, then '=', then "key", nothing,
// or comma-separated non-negative integers. An empty text splits into one empty part and so gives
// nullopt.
std::optional<std::vector<CodeElement>> parseElements(const QString &text)
{
    std::vector<CodeElement> elements;
    for (const QString &part : text.split(QLatin1Char(';'))) {
        if (part.size() < 2 || part.at(1) != QLatin1Char('=') || part.at(0) < QLatin1Char('a')
            || part.at(0) > QLatin1Char('z'))
            return std::nullopt;
        CodeElement element;
        element.letter = part.at(0);
        const QString body = part.mid(2);
        if (body == QLatin1String("key")) {
            element.isKey = true;
        } else if (body.isEmpty()) {
            element.isEmpty = true;
        } else {
            for (const QString &index : body.split(QLatin1Char(','))) {
                bool ok = false;
                const int stroke = index.toInt(&ok);
                if (!ok || stroke < 0)
                    return std::nullopt;
                element.strokes.push_back(stroke);
            }
        }
        elements.push_back(element);
    }
    return elements;
}

QString elementLetters(const std::vector<CodeElement> &elements)
{
    QString letters;
    for (const auto &element : elements)
        letters += element.letter;
    return letters;
}

// The letters must equal code1 exactly. With strokeCount 5, a stroke index of 5 fails, and so does
// a root element with no strokes; key and empty elements need no strokes.
bool fitsCode(const Decomposition &decomposition, const QString &code1, int strokeCount)
{
    if (elementLetters(decomposition.elements) != code1)
        return false;
    for (const auto &element : decomposition.elements) {
        if (element.isKey || element.isEmpty)
            continue;
        if (element.strokes.empty())
            return false;
        for (int stroke : element.strokes) {
            if (stroke < 0 || stroke >= strokeCount)
                return false;
        }
    }
    return true;
}

// Each key group holds three letters, so zone letters such as s, a or m give 0 here though
// zoneClass places them.
int keyClass(QChar letter)
{
    static const QString classes[] = {QStringLiteral("gfd"), QStringLiteral("hjk"), QStringLiteral("tre"),
                                      QStringLiteral("yui"), QStringLiteral("nbv")};
    for (int i = 0; i < 5; ++i) {
        if (classes[i].contains(letter))
            return i + 1;
    }
    return 0;
}

// Each zone has five letters: the three key letters plus two more.
int zoneClass(QChar letter)
{
    static const QString zones[] = {QStringLiteral("gfdsa"), QStringLiteral("hjklm"), QStringLiteral("trewq"),
                                    QStringLiteral("yuiop"), QStringLiteral("nbvcx")};
    for (int i = 0; i < 5; ++i) {
        if (zones[i].contains(letter))
            return i + 1;
    }
    return 0;
}

// The first letter of each zone: class 3 gives 't'. A class outside 1 to 5 gives a null QChar.
QChar strokeLetter(int strokeClass)
{
    static const char letters[] = "ghtyn";
    return strokeClass >= 1 && strokeClass <= 5 ? QChar::fromLatin1(letters[strokeClass - 1]) : QChar();
}
