/*
 * Picks between readings of a character that the rules found equally good, using characters whose
 * reading is already fixed. DecidedReadings::add files each fixed reading under a key for every
 * contiguous root that has a following element. settle then takes each rival in turn. rivalFork
 * finds where the rival leaves the chosen reading, and readingSo counts the decided characters
 * that read that component the rival's way and those that read it the chosen way. A match also
 * needs the same stroke classes and roots, and shapeDistance below kSameShape on resampled,
 * self-normalised stroke medians.
 */
#include "familyrule.h"

#include <algorithm>
#include <cmath>

namespace {

// Two drawings of one component stay below this distance: 今 in 吟 and in
// 念 lie 0.08 apart, 普 in 碰 and alone 0.12; while 勹巳 and 饣屯 (胞 and
// 饨) lie 0.30 apart, 木八 and 木人 (淞 and 漆) 0.21. Strangers drawn alike
// (寸 and the top of 求, 0.07) are caught where other characters read the
// component the other way.
constexpr double kSameShape = 0.16;
// The number of points taken along each stroke median, evenly spaced by arc length. shapeDistance
// averages over count * kSamples point pairs, so kSameShape is compared against a mean over this
// many points per stroke.
constexpr int kSamples = 8;

using Point = std::pair<double, double>;

std::vector<int> sortedStrokes(const CodeElement &element)
{
    std::vector<int> strokes = element.strokes;
    std::sort(strokes.begin(), strokes.end());
    return strokes;
}

// Roots are the elements that carry strokes. Key elements and the empty fourth element of a single
// stroke never take part in forks, the index or stroke ownership.
bool isRootElement(const CodeElement &element)
{
    return !element.isKey && !element.isEmpty && !element.strokes.empty();
}

// Expects sorted input. For {3,4,5}, back - front + 1 is 3, which equals the size; for {3,5} it is
// 3 against a size of 2. An empty run is not contiguous.
bool isContiguous(const std::vector<int> &sorted)
{
    return !sorted.empty() && sorted.back() - sorted.front() + 1 == int(sorted.size());
}

// One class byte per stroke index, with '?' for an index outside classes, so such an index yields
// a key that reads nothing out of range.
QByteArray classesOf(const QByteArray &classes, const std::vector<int> &strokes)
{
    QByteArray out;
    for (int stroke : strokes)
        out += stroke >= 0 && stroke < classes.size() ? classes.at(stroke) : '?';
    return out;
}

// The index key is the letter, a space, then the class bytes; letter w over classes "34" gives "w
// 34".
QString rootKey(QChar letter, const QByteArray &classes)
{
    return QString(letter) + QLatin1Char(' ') + QString::fromLatin1(classes);
}

// A reading in which each stroke belongs to one root at most: character
// roots and key names reuse strokes and say nothing about components.
bool strokesUsedOnce(const Decomposition &decomposition)
{
    // Gathers every element's strokes. After sorting, any adjacent equal pair means one stroke
    // sits in two elements.
    std::vector<int> all;
    for (const CodeElement &element : decomposition.elements)
        all.insert(all.end(), element.strokes.begin(), element.strokes.end());
    std::sort(all.begin(), all.end());
    return std::adjacent_find(all.begin(), all.end()) == all.end();
}

std::vector<Point> resampled(const StrokeMedian &median)
{
    // Cumulative arc length at each median point; along.back() is the whole length.
    std::vector<double> along{0.0};
    for (size_t i = 1; i < median.size(); ++i)
        along.push_back(along.back() + std::hypot(median[i].first - median[i - 1].first,
                                                   median[i].second - median[i - 1].second));
    std::vector<Point> points;
    const double length = along.back();
    size_t segment = 0;
    for (int k = 0; k < kSamples; ++k) {
        // k runs from 0 to kSamples - 1, so the first sample is at length 0 and the last at the
        // full length; with 8 samples the step is length / 7.
        const double at = length * k / (kSamples - 1);
        // Moves to the segment whose end reaches the sample. Samples only grow, so segment never
        // moves back, and segment + 2 < size keeps segment + 1 a valid point.
        while (segment + 2 < along.size() && along[segment + 1] < at)
            ++segment;
        // For a one-point median, next equals segment, span is 0 and t is 0, so every sample is
        // that point.
        const size_t next = std::min(segment + 1, median.size() - 1);
        const double span = along[next] - along[segment];
        const double t = span > 0 ? (at - along[segment]) / span : 0.0;
        points.emplace_back(median[segment].first + (median[next].first - median[segment].first) * t,
                            median[segment].second + (median[next].second - median[segment].second) * t);
    }
    return points;
}

// The strokes' samples, centred on their joint box and scaled by its larger
// side.
std::vector<std::vector<Point>> normalised(const std::vector<StrokeMedian> &medians, int from, int count)
{
    std::vector<std::vector<Point>> strokes;
    // Sentinels so that the first sample sets the box.
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (int s = from; s < from + count; ++s) {
        strokes.push_back(resampled(medians[size_t(s)]));
        for (const Point &p : strokes.back()) {
            left = std::min(left, p.first);
            right = std::max(right, p.first);
            bottom = std::min(bottom, p.second);
            top = std::max(top, p.second);
        }
    }
    // Takes the larger side of the box, but never less than 1.0, so a zero-size box never divides
    // by zero. A 200 by 100 box scales by 200, leaving x in -0.5..0.5 and y in -0.25..0.25.
    const double scale = std::max({right - left, top - bottom, 1.0});
    for (auto &stroke : strokes) {
        for (Point &p : stroke)
            p = {(p.first - (left + right) / 2) / scale, (p.second - (bottom + top) / 2) / scale};
    }
    return strokes;
}

// Which root of a reading holds each stroke.
std::vector<int> ownerOf(const Decomposition &reading, int strokeCount)
{
    // -1 marks strokes that no root holds. A negative count gives an empty vector. A stroke named
    // by two roots keeps the later one.
    std::vector<int> owner(size_t(std::max(strokeCount, 0)), -1);
    for (size_t e = 0; e < reading.elements.size(); ++e) {
        if (!isRootElement(reading.elements[e]))
            continue;
        for (int stroke : reading.elements[e].strokes) {
            if (stroke >= 0 && stroke < strokeCount)
                owner[size_t(stroke)] = int(e);
        }
    }
    return owner;
}

} // namespace

double shapeDistance(const std::vector<StrokeMedian> &a, int fromA, const std::vector<StrokeMedian> &b, int fromB,
                     int count)
{
    // A range running off either character, or a count of zero, compares as infinitely far, and
    // every threshold rejects that.
    if (count <= 0 || fromA < 0 || fromB < 0 || fromA + count > int(a.size()) || fromB + count > int(b.size()))
        return HUGE_VAL;
    for (int s = 0; s < count; ++s) {
        // An empty median cannot be resampled, so it also makes the pair unmatchable.
        if (a[size_t(fromA + s)].empty() || b[size_t(fromB + s)].empty())
            return HUGE_VAL;
    }
    // Each side is normalised on its own, so one component drawn larger or elsewhere in its
    // character still lies close.
    const auto first = normalised(a, fromA, count);
    const auto second = normalised(b, fromB, count);
    double sum = 0.0;
    for (int s = 0; s < count; ++s) {
        for (int k = 0; k < kSamples; ++k)
            sum += std::hypot(first[size_t(s)][size_t(k)].first - second[size_t(s)][size_t(k)].first,
                              first[size_t(s)][size_t(k)].second - second[size_t(s)][size_t(k)].second);
    }
    // The mean distance per sample point. Strokes are paired by their position within each range.
    return sum / (count * kSamples);
}

namespace {

std::optional<RivalFork> rivalFork(const FamilyMember &character, const Decomposition &rival)
{
    const auto &chosen = character.decomposition.elements;
    const auto &other = rival.elements;
    size_t i = 0;
    // i ends at the first element where the two readings differ.
    while (i < chosen.size() && i < other.size() && chosen[i] == other[i])
        ++i;
    // There is no anchor when the first element already differs, and no fork when one reading is a
    // prefix of the other.
    if (i == 0 || i >= chosen.size() || i >= other.size())
        return std::nullopt;
    const CodeElement &anchor = chosen[i - 1];
    // The anchor and both differing elements must be roots, and the two differing roots must share
    // a letter. That way the only difference is how many strokes that letter's root takes.
    if (!isRootElement(anchor) || !isRootElement(chosen[i]) || !isRootElement(other[i])
        || chosen[i].letter != other[i].letter)
        return std::nullopt;
    const std::vector<int> a = sortedStrokes(anchor), c = sortedStrokes(chosen[i]), r = sortedStrokes(other[i]);
    // Both variants must start right after the anchor, at the same stroke, and differ in size; for
    // example anchor {2,3}, chosen {4,5}, rival {4}.
    if (!isContiguous(a) || !isContiguous(c) || !isContiguous(r) || c.front() != r.front() || c.size() == r.size()
        || a.back() + 1 != c.front())
        return std::nullopt;
    const int strokeCount = int(character.classes.size());
    int to = strokeCount;
    // The component runs to the end of the chosen reading's next root when that is a root, and
    // otherwise to the last stroke.
    if (i + 1 < chosen.size() && isRootElement(chosen[i + 1]))
        to = *std::max_element(chosen[i + 1].strokes.begin(), chosen[i + 1].strokes.end()) + 1;
    // Widens to cover both variants and clamps to the stroke count. With anchor {2,3}, chosen
    // {4,5}, rival {4} and next root {6,7}, from is 2 and to is 8.
    to = std::min(strokeCount, std::max({to, c.back() + 1, r.back() + 1}));
    RivalFork fork;
    fork.element = int(i);
    fork.from = a.front();
    fork.to = to;
    // The family text puts the larger variant first, whichever reading took it. Forks whose chosen
    // and rival swap sizes therefore share one family name.
    const std::vector<int> &larger = c.size() > r.size() ? c : r;
    const std::vector<int> &smaller = c.size() > r.size() ? r : c;
    fork.family = QStringLiteral("%1: %2 / %3")
                      .arg(rootKey(anchor.letter, classesOf(character.classes, a)),
                           rootKey(chosen[i].letter, classesOf(character.classes, larger)),
                           rootKey(chosen[i].letter, classesOf(character.classes, smaller)));
    return fork;
}

} // namespace

void DecidedReadings::add(const FamilyMember &member)
{
    // Readings in which one stroke serves two elements are never indexed.
    if (!strokesUsedOnce(member.decomposition))
        return;
    const int index = int(m_members.size());
    m_members.push_back(member);
    const auto &elements = m_members.back().decomposition.elements;
    // Stops before the last element, so every indexed root has a next element; readingSo reads
    // theirs[e + 1] relying on this.
    for (size_t e = 0; e + 1 < elements.size(); ++e) {
        if (!isRootElement(elements[e]))
            continue;
        const std::vector<int> strokes = sortedStrokes(elements[e]);
        // Only contiguous roots are indexed, because rivalFork only accepts a contiguous anchor.
        if (isContiguous(strokes))
            m_byRoot[rootKey(elements[e].letter, classesOf(member.classes, strokes))].emplace_back(index, int(e));
    }
}

QStringList DecidedReadings::readingSo(const FamilyMember &character, const RivalFork &fork,
                                       const Decomposition &reading) const
{
    QStringList found;
    // Without stroke shapes nothing can be shown to be drawn alike, so a character lacking medians
    // finds no support.
    if (!character.medians)
        return found;
    const auto &elements = reading.elements;
    // rivalFork only returns a fork when fork.element is at least 1, and the chosen reading and
    // the rival agree on every element before it.
    const CodeElement &anchor = elements[size_t(fork.element) - 1];
    const CodeElement &forked = elements[size_t(fork.element)];
    const std::vector<int> anchorStrokes = sortedStrokes(anchor);
    const std::vector<int> forkedStrokes = sortedStrokes(forked);
    const int length = fork.to - fork.from;
    const QByteArray component = character.classes.mid(fork.from, length);
    const std::vector<int> owner = ownerOf(reading, int(character.classes.size()));

    // Candidates are decided roots with the anchor's letter and stroke classes; e is that root's
    // index in the member's reading.
    for (const auto &[memberIndex, e] : m_byRoot.value(rootKey(anchor.letter, classesOf(character.classes, anchorStrokes)))) {
        const FamilyMember &member = m_members[size_t(memberIndex)];
        // Skips the character itself, members already found and members without medians.
        if (member.character == character.character || found.contains(member.character) || !member.medians)
            continue;
        const auto &theirs = member.decomposition.elements;
        // offset maps this character's stroke indices onto the member's, so the member's anchor
        // starts at fork.from + offset.
        const int offset = sortedStrokes(theirs[size_t(e)]).front() - fork.from;
        // The member must have the same class sequence over the shifted component range.
        if (member.classes.mid(fork.from + offset, length) != component)
            continue;
        // The root after the anchor takes the same strokes as in reading.
        const CodeElement &next = theirs[size_t(e) + 1];
        std::vector<int> shifted = forkedStrokes;
        for (int &stroke : shifted)
            stroke += offset;
        if (next.letter != forked.letter || sortedStrokes(next) != shifted)
            continue;
        // Every stroke of the component that both readings code belongs to
        // roots of one letter on the same strokes.
        const std::vector<int> theirOwner = ownerOf(member.decomposition, int(member.classes.size()));
        bool agrees = true;
        // Strokes left without a root by either reading are not compared, and the first
        // disagreement ends the loop.
        for (int stroke = fork.from; stroke < fork.to && agrees; ++stroke) {
            const int mine = owner[size_t(stroke)];
            const int other = theirOwner[size_t(stroke + offset)];
            if (mine < 0 || other < 0)
                continue;
            std::vector<int> expected = sortedStrokes(elements[size_t(mine)]);
            for (int &s : expected)
                s += offset;
            agrees = elements[size_t(mine)].letter == theirs[size_t(other)].letter
                     && expected == sortedStrokes(theirs[size_t(other)]);
        }
        if (!agrees)
            continue;
        // The last check: the component as drawn in both characters must lie closer than
        // kSameShape.
        if (shapeDistance(*character.medians, fork.from, *member.medians, fork.from + offset, length) >= kSameShape)
            continue;
        found << member.character;
    }
    return found;
}

std::optional<FamilyVerdict> DecidedReadings::settle(const FamilyMember &character,
                                                     const std::vector<Decomposition> &rivals) const
{
    // Rivals are tried in the given order, and the first that qualifies is taken.
    for (const Decomposition &rival : rivals) {
        const auto fork = rivalFork(character, rival);
        if (!fork)
            continue;
        const QStringList forRival = readingSo(character, *fork, rival);
        // A rival wins only when at least one decided character supports it and none supports the
        // chosen reading. A split keeps the rules' choice.
        if (forRival.isEmpty() || !readingSo(character, *fork, character.decomposition).isEmpty())
            continue;
        return FamilyVerdict{rival, fork->family, forRival};
    }
    return std::nullopt;
}
