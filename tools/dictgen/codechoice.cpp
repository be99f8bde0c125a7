#include "codechoice.h"

#include "lookup/codeline.h"

#include <QSet>

namespace {

QStringList codesOfLength(const QStringList &codes, int length)
{
    QStringList out;
    for (const QString &code : codes) {
        if (code.size() == length)
            out.append(code);
    }
    return out;
}

// Lengths of the real codes on a line, shortest first; a line that shows
// more of them is better, and between equals the one with shorter codes.
bool betterThan(const QList<int> &a, const QList<int> &b)
{
    if (a.size() != b.size())
        return a.size() > b.size();
    return a < b;
}

} // namespace

std::optional<QString> codeLineShown(const QString &code1, const QString &code2, const QString &code3)
{
    // No code holds this character, so getting it back means no test held.
    const QString previous(QChar(0x1));
    const QString line = buildCodeLine(code1, code2, code3, previous);
    if (line == previous)
        return std::nullopt;
    return line;
}

QStringList allowedCode3(DecompositionType type, const QString &code1, const QStringList &shortCodes)
{
    switch (type) {
    case DecompositionType::Four: // a 2- or 3-letter Code3 would clear pictures still to be filled
        return QStringList{QString()} + codesOfLength(shortCodes, 1) + QStringList{code1};
    case DecompositionType::ThreeKey: // a 3-letter Code3 clears only the key's picture, which is reassigned
        return QStringList{QString()} + codesOfLength(shortCodes, 1) + codesOfLength(shortCodes, 3)
               + QStringList{code1};
    case DecompositionType::TwoKey: // 2 or 3 letters, so that the unused fourth picture is cleared
        return codesOfLength(shortCodes, 2) + QStringList{code1};
    case DecompositionType::Root2:
        return {code1};
    case DecompositionType::Single: {
        const QStringList three = codesOfLength(shortCodes, 3);
        return three.isEmpty() ? QStringList{code1.left(3)} : three;
    }
    }
    return {code1};
}

CodeChoice chooseCodes(DecompositionType type, const QString &code1, const QStringList &shortCodes)
{
    const QSet<QString> real(shortCodes.begin(), shortCodes.end());
    CodeChoice best;
    QList<int> bestLengths;
    bool found = false;
    const QStringList code2Candidates = QStringList{QString()} + shortCodes;
    for (const QString &code3 : allowedCode3(type, code1, shortCodes)) {
        for (const QString &code2 : code2Candidates) {
            const std::optional<QString> line = codeLineShown(code1, code2, code3);
            if (!line || line->isEmpty())
                continue;
            QList<int> lengths;
            for (const QString &token : line->split(QStringLiteral("  "))) {
                if (real.contains(token) || token == code1)
                    lengths.append(int(token.size()));
            }
            if (!found || betterThan(lengths, bestLengths)) {
                found = true;
                bestLengths = lengths;
                best.code2 = code2;
                best.code3 = code3;
                best.line = *line;
            }
        }
    }
    const QStringList shown = best.line.split(QStringLiteral("  "));
    for (const QString &code : shortCodes) {
        if (!shown.contains(code))
            best.hiddenShortCodes.append(code);
    }
    return best;
}
