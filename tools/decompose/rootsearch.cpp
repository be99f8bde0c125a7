#include "rootsearch.h"

#include "decomposition.h"

#include <algorithm>
#include <functional>
#include <numeric>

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

// Two readings name the same roots: the same letters on the same strokes.
bool sameRoots(const std::vector<RootPiece> &a, const std::vector<RootPiece> &b)
{
    const auto strokesOf = [](const RootPiece &piece) {
        std::vector<int> strokes = piece.strokes;
        strokes.insert(strokes.end(), piece.tail.begin(), piece.tail.end());
        std::sort(strokes.begin(), strokes.end());
        return strokes;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const RootPiece &x, const RootPiece &y) {
        return x.letter == y.letter && strokesOf(x) == strokesOf(y);
    });
}

} // namespace

// Walks the readings of the strokes that fit the code, larger roots first,
// and keeps the best of them (see offer).
bool RootSearch::run()
{
    std::vector<RootPiece> pieces;
    std::vector<Span> after;
    walk(0, int(m_classes.size()), after, pieces);
    if (m_found) {
        const std::vector<RootPiece> best = coded();
        m_equallyFitting = {best};
        for (const auto &[fit, roots] : m_fitting) {
            if (fit == bestFit() && !sameRoots(roots, best))
                m_equallyFitting.push_back(roots);
        }
    }
    return m_found;
}

// The roots in code order: all of them, or the first three and the last.
std::vector<RootPiece> RootSearch::codedOf(const std::vector<RootPiece> &pieces) const
{
    if (m_plan == Plan::KeyLast || pieces.size() <= 4)
        return pieces;
    return {pieces[0], pieces[1], pieces[2], pieces.back()};
}

bool RootSearch::matches(const QByteArray &sequence, int at) const
{
    return at >= 0 && at + sequence.size() <= m_classes.size()
           && std::equal(sequence.begin(), sequence.end(), m_classes.begin() + at);
}

// Whether the root at this place in code order may have this letter.
bool RootSearch::letterFits(int index, QChar letter) const
{
    if (index < m_fixed)
        return m_code.at(index) == letter;
    return m_plan == Plan::FourRoots;
}

// True stops the search.
bool RootSearch::walk(int pos, int end, std::vector<Span> &after, std::vector<RootPiece> &pieces)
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
            RootPiece piece{letter, {}, {}, {}, false, false};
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
        const RootPiece base{root->letter, range(pos, headEnd), {}, {}, !root->apart,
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
            RootPiece piece = base;
            piece.tail = range(tailAt, tailEnd);
            piece.inside = range(headEnd, tailAt);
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

bool RootSearch::complete(const std::vector<RootPiece> &pieces)
{
    if (m_plan == Plan::KeyLast)
        return int(pieces.size()) == m_fixed && offer(pieces);
    return pieces.size() >= 4 && pieces.back().letter == m_code.at(3) && offer(pieces);
}

// The stroke the identification key describes: the last one written,
// leaving out an enclosure's closing strokes and a 辶 or 廴 written
// after the rest.
int RootSearch::keyStroke(const std::vector<RootPiece> &pieces) const
{
    int last = -1;
    for (const RootPiece &piece : pieces) {
        if (piece.writtenAfter)
            continue;
        for (int stroke : piece.strokes)
            last = std::max(last, stroke);
    }
    return last >= 0 ? last : int(m_classes.size()) - 1;
}

// Counts the roots whose strokes should touch and do not.
int RootSearch::apartCount(const std::vector<RootPiece> &pieces) const
{
    const bool geometry = m_contacts && m_contacts->strokeCount() == m_classes.size();
    int count = 0;
    for (const RootPiece &piece : pieces) {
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
        // An enclosure must hold what it encloses.
        if (!piece.inside.empty() && !m_contacts->encloses(strokes, piece.inside))
            ++count;
    }
    return count;
}

// Counts the roots of two strokes or more whose last stroke crosses a root
// written before them: such a stroke runs through both and belongs to
// neither. The 丨 of 聿 crosses 彐 and 二, so 聿 is 彐 二 丨, not 彐 干;
// 甫 is 一 月 丨 丶. A crossing stroke written inside its root stays in it
// (the 丨丨 of 廿 cross the 一 of 曹), and where the code leaves no other
// reading (末, 夫) the merged one stands.
int RootSearch::crossingMergeCount(const std::vector<RootPiece> &pieces) const
{
    if (!m_contacts || m_contacts->strokeCount() != m_classes.size())
        return 0;
    int count = 0;
    for (size_t p = 1; p < pieces.size(); ++p) {
        std::vector<int> own = pieces[p].strokes;
        own.insert(own.end(), pieces[p].tail.begin(), pieces[p].tail.end());
        if (own.size() < 2)
            continue;
        const int last = *std::max_element(own.begin(), own.end());
        bool crossesEarlier = false;
        for (size_t q = 0; q < p && !crossesEarlier; ++q) {
            for (const std::vector<int> *strokes : {&pieces[q].strokes, &pieces[q].tail}) {
                for (int other : *strokes)
                    crossesEarlier = crossesEarlier || m_contacts->crosses(last, other);
            }
        }
        count += crossesEarlier ? 1 : 0;
    }
    return count;
}

// True stops the search. Readings found earlier took the larger roots
// in writing order; a later one wins only by a key that agrees with the
// last stroke, by fewer roots lying apart, by fewer crossing strokes merged
// into a later root or, among four roots or more,
// by larger coded roots, the largest compared first (丷 王 大 for 美,
// not 䒑 一 … 大), then by a larger last root (a 干 that closes 南, not
// 丷一 then 十).
bool RootSearch::offer(const std::vector<RootPiece> &pieces)
{
    Reading reading;
    reading.agrees = true;
    if (m_plan == Plan::KeyLast)
        reading.agrees = keyAgreesWith(m_classes, keyStroke(pieces), m_code.back());
    reading.apart = apartCount(pieces);
    reading.crossingMerges = crossingMergeCount(pieces);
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
    // The search goes on past a reading that cannot be bettered, to find
    // the readings that fit as well (the rivals the report lists).
    const Fit fit{reading.agrees, reading.apart, reading.crossingMerges};
    std::vector<RootPiece> roots = codedOf(pieces);
    const bool known = std::any_of(m_fitting.begin(), m_fitting.end(), [&](const auto &seen) {
        return seen.first == fit && sameRoots(seen.second, roots);
    });
    if (!known)
        m_fitting.emplace_back(fit, std::move(roots));
    return ++m_readings >= ReadingLimit;
}
