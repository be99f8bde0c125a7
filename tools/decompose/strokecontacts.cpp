/*
 * Measures how the median lines of a character's strokes relate. The constructor compares every
 * pair of medians once and stores two results in row-major count×count tables that touch() and
 * crosses() index: whether the medians come within the tolerance, and whether they cross away from
 * all four ends. connected() walks the touch table over a chosen set of strokes. encloses() tests
 * the kept medians against a bounding box. Every query indexes by stroke number, which must lie
 * below strokeCount().
 */
#include "strokecontacts.h"

#include <algorithm>
#include <cmath>

namespace {

using Point = std::pair<double, double>;

double pointToSegment(const Point &p, const Point &a, const Point &b)
{
    const double dx = b.first - a.first;
    const double dy = b.second - a.second;
    const double length = dx * dx + dy * dy;
    double t = length == 0 ? 0 : ((p.first - a.first) * dx + (p.second - a.second) * dy) / length;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.first - a.first - t * dx, p.second - a.second - t * dy);
}

// Twice the signed area of the triangle o, a, b: its sign tells on which side of the line through
// o and a the point b lies.
double cross(const Point &o, const Point &a, const Point &b)
{
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

// The segments cross when each one's ends fall on different sides of the other's line, judged by
// whether each cross product is positive.
bool segmentsCross(const Point &a, const Point &b, const Point &c, const Point &d)
{
    const double d1 = cross(c, d, a);
    const double d2 = cross(c, d, b);
    const double d3 = cross(a, b, c);
    const double d4 = cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Segments that do not cross are nearest at one of their four ends, so the least end-to-segment
// distance is the gap between them.
double segmentDistance(const Point &a, const Point &b, const Point &c, const Point &d)
{
    if (segmentsCross(a, b, c, d))
        return 0;
    return std::min({pointToSegment(a, c, d), pointToSegment(b, c, d), pointToSegment(c, a, b),
                     pointToSegment(d, a, b)});
}

double medianDistance(const StrokeMedian &first, const StrokeMedian &second)
{
    double best = INFINITY;
    const auto segments = [](const StrokeMedian &median) {
        std::vector<std::pair<Point, Point>> result;
        for (size_t i = 0; i + 1 < median.size(); ++i)
            result.emplace_back(median[i], median[i + 1]);
        // A one-point median becomes a zero-length segment so it still takes part; an empty median
        // yields no segments and leaves the distance infinite, so it touches nothing.
        if (median.size() == 1)
            result.emplace_back(median[0], median[0]);
        return result;
    };
    for (const auto &[a, b] : segments(first)) {
        for (const auto &[c, d] : segments(second))
            best = std::min(best, segmentDistance(a, b, c, d));
    }
    return best;
}

// Whether the medians cross well inside both strokes, as the strokes of 十
// do, rather than meet near an end, as those of 丁 and 口 do.
bool mediansCross(const StrokeMedian &first, const StrokeMedian &second, double margin)
{
    if (first.size() < 2 || second.size() < 2)
        return false;
    const auto nearAnEnd = [margin](const Point &p, const StrokeMedian &median) {
        return std::hypot(p.first - median.front().first, p.second - median.front().second) < margin
               || std::hypot(p.first - median.back().first, p.second - median.back().second) < margin;
    };
    for (size_t i = 0; i + 1 < first.size(); ++i) {
        for (size_t j = 0; j + 1 < second.size(); ++j) {
            const Point &a = first[i];
            const Point &b = first[i + 1];
            const Point &c = second[j];
            const Point &d = second[j + 1];
            if (!segmentsCross(a, b, c, d))
                continue;
            const double d1 = cross(c, d, a);
            const double d2 = cross(c, d, b);
            // Where a→b meets c→d, as a fraction of a→b. Here one of d1 and d2 is positive and the
            // other is not, so the divisor is never zero. Example: d1 3 and d2 -1 give t 0.75.
            const double t = d1 / (d1 - d2);
            const Point at{a.first + t * (b.first - a.first), a.second + t * (b.second - a.second)};
            // A crossing point counts only if it lies at least the margin from both ends of both
            // medians; the first such crossing ends the search.
            if (!nearAnEnd(at, first) && !nearAnEnd(at, second))
                return true;
        }
    }
    return false;
}

} // namespace

StrokeContacts::StrokeContacts(const std::vector<StrokeMedian> &medians, double tolerance)
    : m_count(int(medians.size())), m_touch(medians.size() * medians.size(), false),
      m_cross(medians.size() * medians.size(), false), m_medians(medians)
{
    // A crossing lies this far from every end of both strokes.
    constexpr double kCrossingMargin = 40.0;
    // Each pair is measured once and mirrored, so both tables are symmetric. A stroke touches
    // itself, but the cross table's diagonal stays false.
    for (int a = 0; a < m_count; ++a) {
        m_touch[size_t(a) * size_t(m_count) + size_t(a)] = true;
        for (int b = a + 1; b < m_count; ++b) {
            const bool touching = medianDistance(medians[size_t(a)], medians[size_t(b)]) < tolerance;
            m_touch[size_t(a) * size_t(m_count) + size_t(b)] = touching;
            m_touch[size_t(b) * size_t(m_count) + size_t(a)] = touching;
            const bool crossing = mediansCross(medians[size_t(a)], medians[size_t(b)], kCrossingMargin);
            m_cross[size_t(a) * size_t(m_count) + size_t(b)] = crossing;
            m_cross[size_t(b) * size_t(m_count) + size_t(a)] = crossing;
        }
    }
}

bool StrokeContacts::connected(const std::vector<int> &strokes) const
{
    if (strokes.size() < 2)
        return true;
    // reached and queue hold positions in strokes, not stroke numbers. The walk starts from the
    // first listed stroke, and the set is connected when every position is reached.
    std::vector<bool> reached(strokes.size(), false);
    std::vector<size_t> queue{0};
    reached[0] = true;
    while (!queue.empty()) {
        const size_t current = queue.back();
        queue.pop_back();
        for (size_t other = 0; other < strokes.size(); ++other) {
            if (!reached[other] && touch(strokes[current], strokes[other])) {
                reached[other] = true;
                queue.push_back(other);
            }
        }
    }
    return std::all_of(reached.begin(), reached.end(), [](bool r) { return r; });
}

bool StrokeContacts::encloses(const std::vector<int> &outer, const std::vector<int> &inner) const
{
    // Medians stop short of the outline's ends, so the box gets a margin.
    constexpr double margin = 40.0;
    // With no outer strokes the box stays inverted, so no inner point lies within it.
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (int stroke : outer) {
        for (const auto &[x, y] : m_medians[size_t(stroke)]) {
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    int points = 0;
    int within = 0;
    for (int stroke : inner) {
        for (const auto &[x, y] : m_medians[size_t(stroke)]) {
            ++points;
            within += x >= left - margin && x <= right + margin && y >= bottom - margin && y <= top + margin ? 1 : 0;
        }
    }
    // At least four fifths of the inner points must lie in the box: 8 of 10 passes (40 ≥ 40) and 7
    // of 10 fails (35 < 40). An inner set with no points passes.
    return points == 0 || within * 5 >= points * 4;
}
