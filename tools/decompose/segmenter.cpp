#include "segmenter.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

std::vector<int> range(int from, int to)
{
    std::vector<int> strokes(std::max(0, to - from));
    std::iota(strokes.begin(), strokes.end(), from);
    return strokes;
}

// One root found in the strokes.
struct Piece {
    const Root *root = nullptr;
    std::vector<int> strokes;   // sorted
    std::vector<int> tail;      // a wrap's strokes at the character's end
};

// The search over one reading of the code: either every letter but the
// last names a root and the roots cover every stroke (the last letter is
// the identification key), or the code names the first three roots and the
// last one, with any roots between.
class Search {
public:
    enum class Plan { KeyLast, FourRoots };

    Search(const QByteArray &classes, const QString &code1, const RootTable &table, Plan plan,
           const StrokeContacts *contacts)
        : m_classes(classes), m_code(code1), m_table(table), m_plan(plan), m_contacts(contacts),
          m_fixed(plan == Plan::KeyLast ? int(code1.size()) - 1 : 3),
          m_segmentable(size_t(classes.size() + 1) * size_t(classes.size() + 1), -1)
    {
    }

    // Of the readings found, the best: a key that agrees with the last
    // stroke, then the fewest roots whose strokes lie apart, then the first
    // found (larger roots first).
    bool run()
    {
        std::vector<Piece> pieces;
        std::vector<Span> after;
        walk(0, int(m_classes.size()), after, 0, pieces);
        return m_found;
    }
    bool keyAgrees() const { return m_agrees; }
    int apart() const { return m_apart; }
    const std::vector<Piece> &best() const { return m_best; }

private:
    static constexpr int StepLimit = 200000;
    static constexpr int ReadingLimit = 64;

    bool matches(const QByteArray &sequence, int at) const
    {
        return at >= 0 && at + sequence.size() <= m_classes.size()
               && std::equal(sequence.begin(), sequence.end(), m_classes.begin() + at);
    }

    // Whether strokes [from, to) split into roots of any letter.
    bool segmentable(int from, int to)
    {
        if (from == to)
            return true;
        signed char &memo = m_segmentable[size_t(from) * size_t(m_classes.size() + 1) + size_t(to)];
        if (memo >= 0)
            return memo == 1;
        memo = 0;
        for (const Root *root : m_table.allContiguous()) {
            const int length = int(root->head.size());
            if (from + length <= to && matches(root->head, from) && segmentable(from + length, to)) {
                memo = 1;
                break;
            }
        }
        return memo == 1;
    }

    // Strokes still to read: the current span, then the spans after the
    // tails of the wraps still open, innermost first.
    using Span = std::pair<int, int>;

    // True stops the search.
    bool walk(int pos, int end, std::vector<Span> &after, int index, std::vector<Piece> &pieces)
    {
        if (++m_steps > StepLimit)
            return true;
        if (pos == end && !after.empty()) {
            const Span resume = after.back();
            after.pop_back();
            const bool stop = walk(resume.first, resume.second, after, index, pieces);
            after.push_back(resume);
            return stop;
        }
        if (index == m_fixed)
            return finish(pos, end, after, pieces);
        for (const Root *root : m_table.rootsOf(m_code.at(index))) {
            const int headEnd = pos + int(root->head.size());
            if (headEnd > end || !matches(root->head, pos))
                continue;
            if (root->kind != Root::Kind::Wrap) {
                pieces.push_back(Piece{root, range(pos, headEnd), {}});
                const bool stop = walk(headEnd, end, after, index + 1, pieces);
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
                pieces.push_back(Piece{root, range(pos, headEnd), range(tailAt, tailEnd)});
                after.push_back(Span{tailEnd, end});
                const bool stop = walk(headEnd, tailAt, after, index + 1, pieces);
                after.pop_back();
                pieces.pop_back();
                if (stop)
                    return true;
            }
        }
        return false;
    }

    bool finish(int pos, int end, const std::vector<Span> &after, std::vector<Piece> &pieces)
    {
        if (m_plan == Plan::KeyLast)
            return pos == end && after.empty() && offer(pieces);
        // The spans left in writing order; the last root closes the last of
        // them, every stroke before it belongs to roots the code skips.
        std::vector<Span> spans{Span{pos, end}};
        for (auto it = after.rbegin(); it != after.rend(); ++it)
            spans.push_back(*it);
        std::erase_if(spans, [](const Span &span) { return span.first == span.second; });
        if (spans.empty())
            return false;
        for (size_t i = 0; i + 1 < spans.size(); ++i) {
            if (!segmentable(spans[i].first, spans[i].second))
                return false;
        }
        const auto [from, to] = spans.back();
        for (const Root *root : m_table.rootsOf(m_code.at(3))) {
            if (root->kind == Root::Kind::Wrap)
                continue;
            const int start = to - int(root->head.size());
            if (start < from || !matches(root->head, start) || !segmentable(from, start))
                continue;
            pieces.push_back(Piece{root, range(start, to), {}});
            const bool stop = offer(pieces);
            pieces.pop_back();
            if (stop)
                return true;
        }
        return false;
    }

    // The stroke the identification key describes: the last one written,
    // leaving out an enclosure's closing strokes and a 辶 or 廴 written
    // after the rest.
    int keyStroke(const std::vector<Piece> &pieces) const
    {
        int last = -1;
        for (const Piece &piece : pieces) {
            if (piece.root->kind == Root::Kind::After)
                continue;
            for (int stroke : piece.strokes)
                last = std::max(last, stroke);
        }
        return last >= 0 ? last : int(m_classes.size()) - 1;
    }

    // Counts the roots whose strokes should touch and do not.
    int apartCount(const std::vector<Piece> &pieces) const
    {
        if (!m_contacts || m_contacts->strokeCount() != m_classes.size())
            return 0;
        int count = 0;
        for (const Piece &piece : pieces) {
            if (piece.root->apart)
                continue;
            std::vector<int> strokes = piece.strokes;
            strokes.insert(strokes.end(), piece.tail.begin(), piece.tail.end());
            count += m_contacts->connected(strokes) ? 0 : 1;
        }
        return count;
    }

    // True stops the search.
    bool offer(const std::vector<Piece> &pieces)
    {
        bool agrees = true;
        if (m_plan == Plan::KeyLast) {
            const int expected = keyClass(m_code.back());
            agrees = expected != 0 && m_classes.at(keyStroke(pieces)) - '0' == expected;
        }
        const int apart = apartCount(pieces);
        if (!m_found || (agrees && !m_agrees) || (agrees == m_agrees && apart < m_apart)) {
            m_best = pieces;
            m_found = true;
            m_agrees = agrees;
            m_apart = apart;
        }
        return ++m_readings >= ReadingLimit || (m_agrees && m_apart == 0);
    }

    const QByteArray &m_classes;
    const QString &m_code;
    const RootTable &m_table;
    Plan m_plan;
    const StrokeContacts *m_contacts;
    int m_fixed;
    std::vector<signed char> m_segmentable;
    int m_steps = 0;
    bool m_found = false;
    bool m_agrees = false;
    int m_apart = 0;
    int m_readings = 0;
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

std::vector<int> piecesStrokes(const Piece &piece)
{
    std::vector<int> strokes = piece.strokes;
    strokes.insert(strokes.end(), piece.tail.begin(), piece.tail.end());
    return strokes;
}

// A character root: the root, then its first, second and last stroke.
std::optional<Decomposition> characterRoot(const QByteArray &classes, const QString &code1)
{
    const int n = int(classes.size());
    if (code1.size() == 4 && n >= 3) {
        return Decomposition{DecompositionType::Four,
                             {rootElement(code1.at(0), allStrokes(classes)), rootElement(code1.at(1), {0}),
                              rootElement(code1.at(2), {1}), rootElement(code1.at(3), {n - 1})}};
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
                              || (four->apart() == keyed->apart() && sizes(four->best()) > sizes(keyed->best()));
        if (fourWins)
            keyed.reset();
        else
            four.reset();
    }
    if (keyed) {
        RuleResult result;
        result.decomposition.type = code1.size() == 4 ? DecompositionType::ThreeKey : DecompositionType::TwoKey;
        const auto &pieces = keyed->best();
        for (size_t i = 0; i < pieces.size(); ++i) {
            std::vector<int> strokes = piecesStrokes(pieces[i]);
            std::sort(strokes.begin(), strokes.end());
            result.decomposition.elements.push_back(rootElement(code1.at(qsizetype(i)), strokes));
        }
        result.decomposition.elements.push_back(keyElement(code1.back()));
        result.keyDisagrees = !keyed->keyAgrees();
        return result;
    }
    if (four) {
        RuleResult result;
        result.decomposition.type = DecompositionType::Four;
        const auto &pieces = four->best();
        for (size_t i = 0; i < pieces.size(); ++i) {
            std::vector<int> strokes = piecesStrokes(pieces[i]);
            std::sort(strokes.begin(), strokes.end());
            result.decomposition.elements.push_back(rootElement(code1.at(qsizetype(i)), strokes));
        }
        return result;
    }
    return std::nullopt;
}
