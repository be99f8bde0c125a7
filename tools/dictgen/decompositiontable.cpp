/*
 * Parses the TAB-separated decomposition table into one CharacterDecomposition per character,
 * checking each line as it goes and throwing InputError with the name and one-based line number at
 * the first fault. Each line's type selects a TypeRule from kTypes, which fixes the full code's
 * length and the kind expected at each of the four element places. checkElements then matches the
 * parsed elements against that rule and the code's letters. Elements are padded to four with an
 * empty one, so later code can index all four places. readDecomposition only loads the file as
 * UTF-8 and hands the text on.
 */
#include "decompositiontable.h"

#include "tools/common/inputerror.h"
#include "lookup/identificationkey.h"
#include "platform/codepage936.h"
#include "tools/common/gb2312.h"

#include <QFile>
#include <QSet>

#include <array>

namespace {

enum class Kind { Root, Key, Empty };

struct TypeRule
{
    DecompositionType type;
    int codeLength;
    std::array<Kind, 4> kinds;
};

// Per type: the full code's length and the kind at each of the four places. Every
// DecompositionType value has a row, which parseDecomposition relies on when it dereferences
// find_if's result.
constexpr std::array<TypeRule, 5> kTypes{{
    {DecompositionType::Four, 4, {Kind::Root, Kind::Root, Kind::Root, Kind::Root}},
    {DecompositionType::ThreeKey, 4, {Kind::Root, Kind::Root, Kind::Root, Kind::Key}},
    {DecompositionType::TwoKey, 3, {Kind::Root, Kind::Root, Kind::Key, Kind::Empty}},
    {DecompositionType::Root2, 3, {Kind::Root, Kind::Root, Kind::Root, Kind::Empty}},
    {DecompositionType::Single, 4, {Kind::Root, Kind::Root, Kind::Key, Kind::Empty}},
}};

// A key flag wins over an empty flag; only an element with neither is a root, as in isRoot.
Kind kindOf(const CodeElement &element)
{
    return element.isKey ? Kind::Key : element.isEmpty ? Kind::Empty : Kind::Root;
}

// Accepts only lowercase a to y (z is excluded) and rejects the empty string.
bool isCodeText(const QString &code)
{
    for (const QChar c : code) {
        if (c < QLatin1Char('a') || c > QLatin1Char('y'))
            return false;
    }
    return !code.isEmpty();
}

// True only for a single UTF-16 unit whose code page 936 encoding is two bytes within GB 2312
// levels 1 and 2.
bool isGb2312Hanzi(const QString &character)
{
    if (character.size() != 1)
        return false;
    const QByteArray bytes = codepage936::encode(character);
    return bytes.size() == 2 && gb2312::isLevel12Code(quint8(bytes[0]), quint8(bytes[1]));
}

// Checks the elements against the type and the code: the right kind at each
// place, the code's letter on each, a key letter the window has a picture for.
void checkElements(const CharacterDecomposition &entry, const TypeRule &rule, const QString &name)
{
    const auto fail = [&](const QString &what) { throw InputError(name, entry.line, what); };
    static const char *const kindNames[] = {"a root", "the identification key", "empty"};
    for (int k = 0; k < 4; ++k) {
        const CodeElement &element = entry.elements[k];
        if (kindOf(element) != rule.kinds[k])
            fail(QStringLiteral("element %1 must be %2").arg(k + 1).arg(QLatin1String(kindNames[int(rule.kinds[k])])));
        // A code shorter than four letters leaves the fourth element's letter unchecked, e.g. a
        // three-letter code checks places 1 to 3 only.
        if (k < entry.code1.size() && element.letter != entry.code1.at(k))
            fail(QStringLiteral("element %1 has letter %2, the code has %3").arg(k + 1).arg(element.letter).arg(entry.code1.at(k)));
        if (element.isKey && identificationKeyIndex(element.letter) < 0)
            fail(QStringLiteral("element %1: %2 is not an identification-key letter").arg(k + 1).arg(element.letter));
        // Compares every stroke with those before it; the first repeat found is reported.
        for (std::size_t i = 0; i < element.strokes.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (element.strokes[i] == element.strokes[j])
                    fail(QStringLiteral("element %1 names stroke %2 twice").arg(k + 1).arg(element.strokes[i]));
            }
        }
    }
}

} // namespace

std::vector<CharacterDecomposition> parseDecomposition(const QString &text, const QString &name)
{
    std::vector<CharacterDecomposition> entries;
    QSet<QString> seen;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A byte-order mark is stripped only from the first line.
        if (i == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        // A '#' counts only as the line's first character; lines of nothing but whitespace are
        // skipped too.
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        // Messages use one-based line numbers, the same as entry.line.
        const auto fail = [&](const QString &what) { throw InputError(name, i + 1, what); };
        const QStringList columns = line.split(QLatin1Char('\t'));
        if (columns.size() != 6)
            fail(QStringLiteral("expected 6 TAB-separated columns, found %1").arg(columns.size()));

        CharacterDecomposition entry;
        entry.line = i + 1;
        entry.character = columns[0];
        if (!isGb2312Hanzi(entry.character))
            fail(QStringLiteral("\"%1\" is not one character of GB 2312 levels 1 and 2").arg(entry.character));
        if (seen.contains(entry.character))
            fail(QStringLiteral("%1 is listed twice").arg(entry.character));
        seen.insert(entry.character);

        const std::optional<DecompositionType> type = typeFromName(columns[3]);
        if (!type)
            fail(QStringLiteral("unknown code type \"%1\"").arg(columns[3]));
        entry.type = *type;
        const TypeRule &rule = *std::find_if(kTypes.begin(), kTypes.end(), [&](const TypeRule &r) { return r.type == *type; });

        entry.code1 = columns[1];
        if (!isCodeText(entry.code1) || entry.code1.size() != rule.codeLength)
            fail(QStringLiteral("full code \"%1\" must be %2 letters a-y for type %3").arg(entry.code1).arg(rule.codeLength).arg(columns[3]));

        if (!columns[2].isEmpty()) {
            entry.shortCodes = columns[2].split(QLatin1Char(','));
            for (int k = 0; k < entry.shortCodes.size(); ++k) {
                const QString &code = entry.shortCodes[k];
                // Each short code must be strictly shorter than the full code, so a four-letter
                // code allows at most three letters.
                if (!isCodeText(code) || code.size() >= entry.code1.size())
                    fail(QStringLiteral("short code \"%1\" must be letters a-y, shorter than the full code").arg(code));
                // Lengths must not decrease; equal lengths in a row are accepted.
                if (k > 0 && code.size() < entry.shortCodes[k - 1].size())
                    fail(QStringLiteral("short codes must stand shortest first"));
            }
        }

        const std::optional<std::vector<CodeElement>> elements = parseElements(columns[4].trimmed());
        if (!elements)
            fail(QStringLiteral("elements \"%1\" are not letter=strokes, letter=key or letter=, ';'-separated").arg(columns[4]));
        // Three elements for TwoKey and Root2, whose fourth place is empty; Single also has an
        // empty fourth place but must list all four.
        const std::size_t expected = rule.kinds[3] == Kind::Empty && *type != DecompositionType::Single ? 3 : 4;
        // A three-element type may also list four; checkElements then requires the fourth to be
        // empty.
        if (elements->size() != expected && !(expected == 3 && elements->size() == 4))
            fail(QStringLiteral("type %1 needs %2 elements, found %3").arg(columns[3]).arg(expected).arg(elements->size()));
        entry.elements = *elements;
        if (entry.elements.size() < 4) {
            CodeElement empty;
            empty.isEmpty = true;
            entry.elements.push_back(empty);
        }
        checkElements(entry, rule, name);

        entry.source = columns[5].trimmed();
        static const QStringList sources{QStringLiteral("rule"), QStringLiteral("family"), QStringLiteral("override"),
                                         QStringLiteral("fallback")};
        if (!sources.contains(entry.source))
            fail(QStringLiteral("unknown source \"%1\"").arg(entry.source));
        entries.push_back(entry);
    }
    return entries;
}

std::vector<CharacterDecomposition> readDecomposition(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(path, 0, QStringLiteral("cannot read: %1").arg(file.errorString()));
    return parseDecomposition(QString::fromUtf8(file.readAll()), path);
}
