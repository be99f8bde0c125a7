/*
 * Builds a decomposition from nothing but a stroke-class string of digits '1' to '5' and the
 * code's letters. It cuts the strokes into contiguous runs, one per root letter, and picks the cut
 * whose runs most often begin with their letter's zone class. It then decides whether the last
 * letter is an identification key by asking keyAgreesWith about the last stroke, and by comparing
 * zone scores against an all-roots reading.
 */
#include "fallback.h"

#include "rootsearch.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

struct Split {
    std::vector<int> starts; // where each run begins; run i ends where run i+1 begins
    // Starts at -1 so the first enumerated split always replaces it.
    int score = -1;
};

// The contiguous split of n strokes into letters.size() runs that starts
// the most runs with their letter's zone class; evener runs break ties.
Split bestSplit(const QByteArray &classes, const QString &letters)
{
    const int n = int(classes.size());
    const int runs = int(letters.size());
    Split best;
    int bestSpread = std::numeric_limits<int>::max();
    // starts[0] is never changed, so the first run always begins at stroke 0.
    std::vector<int> starts(size_t(runs), 0);
    // Enumerates increasing starts[1..runs-1] in (0, n).
    const auto visit = [&](auto &&self, int index) -> void {
        if (index == runs) {
            int score = 0;
            int longest = 0;
            int shortest = n;
            for (int i = 0; i < runs; ++i) {
                const int end = i + 1 < runs ? starts[size_t(i + 1)] : n;
                score += classes.at(starts[size_t(i)]) - '0' == zoneClass(letters.at(i)) ? 1 : 0;
                longest = std::max(longest, end - starts[size_t(i)]);
                shortest = std::min(shortest, end - starts[size_t(i)]);
            }
            const int spread = longest - shortest;
            // On an equal score the split with the smaller gap between its longest and shortest
            // run wins; on a full tie the first one enumerated stays.
            if (score > best.score || (score == best.score && spread < bestSpread)) {
                best.starts = starts;
                best.score = score;
                bestSpread = spread;
            }
            return;
        }
        // The upper bound leaves at least one stroke for every later run. With n = 5 and three
        // runs, starts[1] ranges over 1 to 3 and starts[2] from starts[1] + 1 up to 4.
        for (int start = starts[size_t(index - 1)] + 1; start <= n - (runs - index); ++start) {
            starts[size_t(index)] = start;
            self(self, index + 1);
        }
    };
    visit(visit, 1);
    return best;
}

std::vector<CodeElement> runsOf(const QByteArray &classes, const QString &letters)
{
    const int n = int(classes.size());
    std::vector<CodeElement> elements;
    // With two strokes and four letters, the elements get strokes 0, 1, 1 and 1.
    if (n < letters.size()) {
        // Too few strokes for one each: the last stroke serves the rest.
        for (int i = 0; i < letters.size(); ++i)
            elements.push_back(CodeElement{letters.at(i), {std::min(i, n - 1)}, false, false});
        return elements;
    }
    const Split split = bestSplit(classes, letters);
    for (int i = 0; i < letters.size(); ++i) {
        const int end = i + 1 < letters.size() ? split.starts[size_t(i + 1)] : n;
        CodeElement element{letters.at(i), {}, false, false};
        for (int stroke = split.starts[size_t(i)]; stroke < end; ++stroke)
            element.strokes.push_back(stroke);
        elements.push_back(element);
    }
    return elements;
}

int zoneScore(const QByteArray &classes, const std::vector<CodeElement> &elements)
{
    int score = 0;
    for (const auto &element : elements) {
        // A run scores when its first stroke's class equals its letter's zone class, as bestSplit
        // counts it.
        if (!element.strokes.empty() && classes.at(element.strokes.front()) - '0' == zoneClass(element.letter))
            ++score;
    }
    return score;
}

} // namespace

Decomposition fallbackDecomposition(const QByteArray &classes, const QString &code1)
{
    // Empty input gives a default Decomposition: type Four with no elements.
    if (classes.isEmpty() || code1.isEmpty())
        return {};
    const QChar last = code1.back();
    // Only codes of three or more letters may end in a key.
    const bool keyFits = code1.size() >= 3 && keyAgreesWith(classes, int(classes.size()) - 1, last);

    Decomposition keyed;
    if (keyFits) {
        keyed.type = code1.size() == 4 ? DecompositionType::ThreeKey : DecompositionType::TwoKey;
        keyed.elements = runsOf(classes, code1.left(code1.size() - 1));
        keyed.elements.push_back(CodeElement{last, {}, true, false});
        if (code1.size() == 3)
            return keyed;
    }
    Decomposition roots;
    roots.type = DecompositionType::Four;
    roots.elements = runsOf(classes, code1);
    // The key element counts as one extra hit. With keyed runs scoring 2 and four roots scoring 3,
    // the keyed form still wins.
    if (keyFits && zoneScore(classes, keyed.elements) + 1 >= zoneScore(classes, roots.elements))
        return keyed;
    if (code1.size() == 3) {
        // A three-letter code with no agreeing key: two roots and the key
        // all the same, the key letter as written.
        keyed.type = DecompositionType::TwoKey;
        keyed.elements = runsOf(classes, code1.left(2));
        keyed.elements.push_back(CodeElement{last, {}, true, false});
        return keyed;
    }
    // Codes of one or two letters, and four-letter codes whose key loses or does not agree, become
    // one run per letter.
    return roots;
}
