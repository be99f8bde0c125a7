#include "segmenter.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

} // namespace

bool keyAgreesWith(const QByteArray &classes, int stroke, QChar key)
{
    const int expected = keyClass(key);
    if (expected == 0 || stroke < 0 || stroke >= classes.size())
        return false;
    const int last = classes.at(stroke) - '0';
    // 力 刀 方 万 end on 丿 after 𠃌 and count as ending on a turn; 戈 and
    // what ends like it (我 成 战) count as ending on its 丿.
    const bool turnThenFall = last == 3 && stroke > 0 && classes.at(stroke - 1) == '5';
    const bool halberd = last == 4 && stroke > 1 && classes.at(stroke - 1) == '3' && classes.at(stroke - 2) == '5';
    return last == expected || (expected == 5 && turnThenFall) || (expected == 3 && halberd);
}

namespace {

std::vector<int> range(int from, int to)
{
    std::vector<int> strokes(std::max(0, to - from));
    std::iota(strokes.begin(), strokes.end(), from);
    return strokes;
}

// One root found in the strokes.
struct Piece {
    QChar letter;
    std::vector<int> strokes;   // sorted
    std::vector<int> tail;      // a wrap's strokes after what it encloses
    bool shouldTouch = true;    // its strokes are expected to hang together
    bool writtenAfter = false;  // 辶 or 廴: not what the key looks at
};

// The search over one reading of the code: either every letter but the
// last names a root and the roots cover every stroke (the last letter is
// the identification key), or there are four roots or more and the code
// names the first three and the last.
class Search {
public:
    enum class Plan { KeyLast, FourRoots };

    Search(const QByteArray &classes, const QString &code1, const RootTable &table, Plan plan,
           const StrokeContacts *contacts)
        : m_classes(classes), m_code(code1), m_table(table), m_plan(plan), m_contacts(contacts),
          m_fixed(plan == Plan::KeyLast ? int(code1.size()) - 1 : 3)
    {
    }

    // Of the readings found, the best: a key that agrees with the last
    // stroke, then the fewest roots whose strokes lie apart, then the first
    // found (larger roots first).
    bool run()
    {
        std::vector<Piece> pieces;
        std::vector<Span> after;
        walk(0, int(m_classes.size()), after, pieces);
        return m_found;
    }
    bool keyAgrees() const { return m_bestReading.agrees; }
    int apart() const { return m_bestReading.apart; }
    // The roots in code order: all of them, or the first three and the last.
    std::vector<Piece> coded() const
    {
        if (m_plan == Plan::KeyLast || m_best.size() <= 4)
            return m_best;
        return {m_best[0], m_best[1], m_best[2], m_best.back()};
    }

private:
    static constexpr int StepLimit = 100000;
    static constexpr int ReadingLimit = 64;

    // Strokes still to read: the current span, then the spans after the
    // tails of the wraps still open, innermost first.
    using Span = std::pair<int, int>;

    bool matches(const QByteArray &sequence, int at) const
    {
        return at >= 0 && at + sequence.size() <= m_classes.size()
               && std::equal(sequence.begin(), sequence.end(), m_classes.begin() + at);
    }

    // Whether the root at this place in code order may have this letter.
    bool letterFits(int index, QChar letter) const
    {
        if (index < m_fixed)
            return m_code.at(index) == letter;
        return m_plan == Plan::FourRoots;
    }

    // True stops the search.
    bool walk(int pos, int end, std::vector<Span> &after, std::vector<Piece> &pieces)
    {
        if (++m_steps > StepLimit)
            return true;
        if (pos == end && !after.empty()) {
            const Span resume = after.back();
            after.pop_back();
            const bool stop = walk(resume.first, resume.second, after, pieces);
            after.push_back(resume);
            return stop;
        }
        if (pos == end)
            return complete(pieces);
        const int index = int(pieces.size());
        if (m_plan == Plan::KeyLast && index >= m_fixed)
            return false;
        const bool bound = index < m_fixed;

        // Readings of a whole component come first: they are the largest.
        for (const Compound &compound : m_table.compounds()) {
            const int length = int(compound.classes.size());
            if (pos + length > end || !matches(compound.classes, pos))
                continue;
            bool fits = true;
            for (size_t j = 0; j < compound.pieces.size() && fits; ++j)
                fits = letterFits(index + int(j), compound.pieces[j].first);
            if (!fits)
                continue;
            const size_t before = pieces.size();
            for (const auto &[letter, offsets] : compound.pieces) {
                Piece piece{letter, {}, {}, false, false};
                for (int offset : offsets)
                    piece.strokes.push_back(pos + offset);
                std::sort(piece.strokes.begin(), piece.strokes.end());
                pieces.push_back(piece);
            }
            const bool stop = walk(pos + length, end, after, pieces);
            pieces.resize(before);
            if (stop)
                return true;
        }

        std::vector<const Root *> roots = bound ? m_table.rootsOf(m_code.at(index)) : m_table.allContiguous();
        if (!bound)
            roots.insert(roots.end(), m_table.allWraps().begin(), m_table.allWraps().end());
        for (const Root *root : roots) {
            const int headEnd = pos + int(root->head.size());
            if (headEnd > end || !matches(root->head, pos))
                continue;
            // A root that ends the character must be the coded last one.
            if (!bound && headEnd == end && after.empty() && root->letter != m_code.at(3))
                continue;
            const Piece base{root->letter, range(pos, headEnd), {}, !root->apart,
                             root->kind == Root::Kind::After};
            if (root->kind != Root::Kind::Wrap) {
                pieces.push_back(base);
                const bool stop = walk(headEnd, end, after, pieces);
                pieces.pop_back();
                if (stop)
                    return true;
                continue;
            }
            // An enclosure: something inside, then the tail; the outermost
            // tail first.
            for (int tailAt = end - int(root->tail.size()); tailAt > headEnd; --tailAt) {
                if (!matches(root->tail, tailAt))
                    continue;
                const int tailEnd = tailAt + int(root->tail.size());
                Piece piece = base;
                piece.tail = range(tailAt, tailEnd);
                pieces.push_back(piece);
                after.push_back(Span{tailEnd, end});
                const bool stop = walk(headEnd, tailAt, after, pieces);
                after.pop_back();
                pieces.pop_back();
                if (stop)
                    return true;
            }
        }
        return false;
    }

    bool complete(const std::vector<Piece> &pieces)
    {
        if (m_plan == Plan::KeyLast)
            return int(pieces.size()) == m_fixed && offer(pieces);
        return pieces.size() >= 4 && pieces.back().letter == m_code.at(3) && offer(pieces);
    }

    // The stroke the identification key describes: the last one written,
    // leaving out an enclosure's closing strokes and a 辶 or 廴 written
    // after the rest.
    int keyStroke(const std::vector<Piece> &pieces) const
    {
        int last = -1;
        for (const Piece &piece : pieces) {
            if (piece.writtenAfter)
                continue;
            for (int stroke : piece.strokes)
                last = std::max(last, stroke);
        }
        return last >= 0 ? last : int(m_classes.size()) - 1;
    }

    // Counts the roots whose strokes should touch and do not.
    int apartCount(const std::vector<Piece> &pieces) const
    {
        const bool geometry = m_contacts && m_contacts->strokeCount() == m_classes.size();
        int count = 0;
        for (const Piece &piece : pieces) {
            // A 廴 right after a dot taken by another root is most likely
            // a 辶 torn apart (闼: 门 大 辶, not 门 犬 廴).
            const int first = piece.strokes.empty() ? 0 : piece.strokes.front();
            if (piece.writtenAfter && piece.strokes.size() == 2 && first > 0 && m_classes.at(first - 1) == '4')
                ++count;
            if (!geometry || !piece.shouldTouch)
                continue;
            std::vector<int> strokes = piece.strokes;
            strokes.insert(strokes.end(), piece.tail.begin(), piece.tail.end());
            count += m_contacts->connected(strokes) ? 0 : 1;
        }
        return count;
    }

    // True stops the search. Readings found earlier took the larger roots
    // in writing order; a later one wins only by a key that agrees with the
    // last stroke, by fewer roots lying apart or, among four roots or more,
    // by larger coded roots, the largest compared first (丷 王 大 for 美,
    // not 䒑 一 … 大), then by a larger last root (a 干 that closes 南, not
    // 丷一 then 十).
    bool offer(const std::vector<Piece> &pieces)
    {
        Reading reading;
        reading.agrees = true;
        if (m_plan == Plan::KeyLast)
            reading.agrees = keyAgreesWith(m_classes, keyStroke(pieces), m_code.back());
        reading.apart = apartCount(pieces);
        if (m_plan == Plan::FourRoots) {
            for (size_t i : {size_t(0), size_t(1), size_t(2), pieces.size() - 1})
                reading.codedSizes.push_back(int(pieces[i].strokes.size() + pieces[i].tail.size()));
            std::sort(reading.codedSizes.begin(), reading.codedSizes.end(), std::greater<>());
            reading.lastSize = int(pieces.back().strokes.size());
        }
        if (!m_found || reading.betterThan(m_bestReading)) {
            m_best = pieces;
            m_bestReading = reading;
            m_found = true;
        }
        if (m_plan == Plan::KeyLast && m_bestReading.agrees && m_bestReading.apart == 0)
            return true;
        return ++m_readings >= ReadingLimit;
    }

    struct Reading {
        bool agrees = false;
        int apart = 0;
        std::vector<int> codedSizes; // largest first
        int lastSize = 0;

        bool betterThan(const Reading &other) const
        {
            if (agrees != other.agrees)
                return agrees;
            if (apart != other.apart)
                return apart < other.apart;
            if (codedSizes != other.codedSizes)
                return codedSizes > other.codedSizes;
            return lastSize > other.lastSize;
        }
    };

    const QByteArray &m_classes;
    const QString &m_code;
    const RootTable &m_table;
    Plan m_plan;
    const StrokeContacts *m_contacts;
    int m_fixed;
    int m_steps = 0;
    int m_readings = 0;
    bool m_found = false;
    Reading m_bestReading;
    std::vector<Piece> m_best;
};

std::vector<int> allStrokes(const QByteArray &classes)
{
    return range(0, int(classes.size()));
}

CodeElement rootElement(QChar letter, std::vector<int> strokes)
{
    return CodeElement{letter, std::move(strokes), false, false};
}

CodeElement keyElement(QChar letter)
{
    return CodeElement{letter, {}, true, false};
}

std::vector<int> pieceStrokes(const Piece &piece)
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
std::vector<int> sizes(const std::vector<Piece> &pieces)
{
    std::vector<int> result;
    for (const Piece &piece : pieces)
        result.push_back(int(piece.strokes.size() + piece.tail.size()));
    return result;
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
                                         keyElement(code1.at(2)), CodeElement{code1.at(3), {}, false, true}}}};
    }
    if (code1.size() == 4 && code1.count(code1.at(0)) == 4 && table.isKeyName(character, code1.at(0))) {
        const CodeElement whole = rootElement(code1.at(0), allStrokes(classes));
        return RuleResult{Decomposition{DecompositionType::Four, {whole, whole, whole, whole}}};
    }
    if (table.isCharacterRoot(character, code1.at(0)) || looksLikeCharacterRoot(classes, code1, table)) {
        if (auto decomposition = characterRoot(classes, code1))
            return RuleResult{*decomposition};
    }

    std::optional<Search> keyed;
    if (keyClass(code1.back()) != 0) {
        keyed.emplace(classes, code1, table, Search::Plan::KeyLast, contacts);
        if (!keyed->run())
            keyed.reset();
    }
    std::optional<Search> four;
    if (code1.size() == 4) {
        four.emplace(classes, code1, table, Search::Plan::FourRoots, contacts);
        if (!four->run())
            four.reset();
    }
    // Both readings fit: a key that agrees wins, then the reading with
    // fewer roots lying apart, then the larger roots first (取大优先).
    if (keyed && four) {
        const bool fourWins = !keyed->keyAgrees() || four->apart() < keyed->apart()
                              || (four->apart() == keyed->apart() && sizes(four->coded()) > sizes(keyed->coded()));
        if (fourWins)
            keyed.reset();
        else
            four.reset();
    }
    if (keyed) {
        RuleResult result;
        result.decomposition.type = code1.size() == 4 ? DecompositionType::ThreeKey : DecompositionType::TwoKey;
        for (const Piece &piece : keyed->coded())
            result.decomposition.elements.push_back(rootElement(piece.letter, pieceStrokes(piece)));
        result.decomposition.elements.push_back(keyElement(code1.back()));
        result.keyDisagrees = !keyed->keyAgrees();
        return result;
    }
    if (four) {
        RuleResult result;
        result.decomposition.type = DecompositionType::Four;
        for (const Piece &piece : four->coded())
            result.decomposition.elements.push_back(rootElement(piece.letter, pieceStrokes(piece)));
        return result;
    }
    return std::nullopt;
}
