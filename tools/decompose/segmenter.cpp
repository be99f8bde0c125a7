#include "segmenter.h"

#include "rootsearch.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

std::vector<int> allStrokes(const QByteArray &classes)
{
    std::vector<int> strokes(size_t(classes.size()));
    std::iota(strokes.begin(), strokes.end(), 0);
    return strokes;
}

CodeElement rootElement(QChar letter, std::vector<int> strokes)
{
    return CodeElement{letter, std::move(strokes), false, false};
}

CodeElement keyElement(QChar letter)
{
    return CodeElement{letter, {}, true, false};
}

std::vector<int> pieceStrokes(const RootPiece &piece)
{
    std::vector<int> strokes = piece.strokes;
    strokes.insert(strokes.end(), piece.tail.begin(), piece.tail.end());
    std::sort(strokes.begin(), strokes.end());
    return strokes;
}

// A character root: the root, then its first, second and last stroke.
std::optional<Decomposition> characterRoot(const QByteArray &classes, const QString &code1)
{
    const int n = int(classes.size());
    if (code1.size() == 4 && n >= 3) {
        // The last stroke as the code counts it: 戈 takes its 丿, not the
        // dot written after it.
        int last = n - 1;
        if (strokeLetter(classes.at(last) - '0') != code1.at(3)) {
            for (int stroke = n - 2; stroke >= 2; --stroke) {
                if (strokeLetter(classes.at(stroke) - '0') == code1.at(3)) {
                    last = stroke;
                    break;
                }
            }
        }
        return Decomposition{DecompositionType::Four,
                             {rootElement(code1.at(0), allStrokes(classes)), rootElement(code1.at(1), {0}),
                              rootElement(code1.at(2), {1}), rootElement(code1.at(3), {last})}};
    }
    if (code1.size() == 3 && n == 2) {
        return Decomposition{DecompositionType::Root2,
                             {rootElement(code1.at(0), allStrokes(classes)), rootElement(code1.at(1), {0}),
                              rootElement(code1.at(2), {1})}};
    }
    return std::nullopt;
}

// A character whose strokes are one root of its first letter and whose code
// goes on with the letters of its first, second and last stroke, even where
// the table does not list it as a character root.
bool looksLikeCharacterRoot(const QByteArray &classes, const QString &code1, const RootTable &table)
{
    const int n = int(classes.size());
    if (n < 2 || (code1.size() != 4 && code1.size() != 3) || (code1.size() == 3) != (n == 2))
        return false;
    const bool strokesSpell = code1.at(1) == strokeLetter(classes.at(0) - '0')
                              && code1.at(2) == strokeLetter(classes.at(1) - '0')
                              && (code1.size() == 3 || code1.at(3) == strokeLetter(classes.at(n - 1) - '0'));
    if (!strokesSpell)
        return false;
    const auto &roots = table.rootsOf(code1.at(0));
    return std::any_of(roots.begin(), roots.end(),
                       [&](const Root *root) { return root->tail.isEmpty() && root->head == classes; });
}

// Root sizes in code order, compared to choose the reading with the larger
// roots first.
std::vector<int> sizes(const std::vector<RootPiece> &pieces)
{
    std::vector<int> result;
    for (const RootPiece &piece : pieces)
        result.push_back(int(piece.strokes.size() + piece.tail.size()));
    return result;
}

// A reading's roots in code order as code elements, with the key where
// the reading ends on one.
Decomposition decompositionOf(const RootSearch &search, const QString &code1, const std::vector<RootPiece> &roots)
{
    Decomposition decomposition;
    if (search.plan() == RootSearch::Plan::KeyLast)
        decomposition.type = code1.size() == 4 ? DecompositionType::ThreeKey : DecompositionType::TwoKey;
    for (const RootPiece &piece : roots)
        decomposition.elements.push_back(rootElement(piece.letter, pieceStrokes(piece)));
    if (search.plan() == RootSearch::Plan::KeyLast)
        decomposition.elements.push_back(keyElement(code1.back()));
    return decomposition;
}

} // namespace

std::optional<RuleResult> decomposeByRule(const QString &character, const QByteArray &classes, const QString &code1,
                                          const RootTable &table, const StrokeContacts *contacts)
{
    const int n = int(classes.size());
    if (n == 0 || code1.size() < 3 || code1.size() > 4)
        return std::nullopt;

    // The five single strokes: the stroke twice, then ll.
    if (n == 1 && code1.size() == 4 && code1.at(0) == code1.at(1) && code1.mid(2) == QLatin1String("ll")) {
        return RuleResult{Decomposition{DecompositionType::Single,
                                        {rootElement(code1.at(0), {0}), rootElement(code1.at(1), {0}),
                                         keyElement(code1.at(2)), CodeElement{code1.at(3), {}, false, true}}},
                          false, {}};
    }
    if (code1.size() == 4 && code1.count(code1.at(0)) == 4 && table.isKeyName(character, code1.at(0))) {
        const CodeElement whole = rootElement(code1.at(0), allStrokes(classes));
        return RuleResult{Decomposition{DecompositionType::Four, {whole, whole, whole, whole}}, false, {}};
    }
    if (table.isCharacterRoot(character, code1.at(0)) || looksLikeCharacterRoot(classes, code1, table)) {
        if (auto decomposition = characterRoot(classes, code1))
            return RuleResult{*decomposition, false, {}};
    }

    std::optional<RootSearch> keyed;
    if (keyClass(code1.back()) != 0) {
        keyed.emplace(classes, code1, table, RootSearch::Plan::KeyLast, contacts);
        if (!keyed->run())
            keyed.reset();
    }
    std::optional<RootSearch> four;
    if (code1.size() == 4) {
        four.emplace(classes, code1, table, RootSearch::Plan::FourRoots, contacts);
        if (!four->run())
            four.reset();
    }
    // Both readings fit: a key that agrees wins, then the reading with
    // fewer roots lying apart, then the one with fewer crossing strokes
    // merged into a later root (律 is 彳 彐 二 丨, not 彳 彐 干 and a key),
    // then the larger roots first (取大优先).
    const RootSearch *chosen = keyed ? &*keyed : four ? &*four : nullptr;
    if (keyed && four) {
        const auto merged = [](const RootSearch &search) { return std::pair(search.apart(), search.crossingMerges()); };
        const bool fourWins = !keyed->keyAgrees() || merged(*four) < merged(*keyed)
                              || (merged(*four) == merged(*keyed) && sizes(four->coded()) > sizes(keyed->coded()));
        chosen = fourWins ? &*four : &*keyed;
    }
    if (!chosen)
        return std::nullopt;
    RuleResult result;
    result.decomposition = decompositionOf(*chosen, code1, chosen->coded());
    result.keyDisagrees = keyed && chosen == &*keyed && !keyed->keyAgrees();
    for (const std::optional<RootSearch> *search : {&keyed, &four}) {
        if (!*search || !((*search)->bestFit() == chosen->bestFit()))
            continue;
        for (const std::vector<RootPiece> &roots : (*search)->equallyFitting()) {
            Decomposition rival = decompositionOf(**search, code1, roots);
            if (!(rival == result.decomposition))
                result.rivals.push_back(std::move(rival));
        }
    }
    return result;
}
