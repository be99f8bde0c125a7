#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A stroke's median line: points in writing direction.
using StrokeMedian = std::vector<std::pair<double, double>>;

// Which strokes of a character touch or cross one another. A root's
// strokes normally hang together, so a reading that groups strokes lying
// apart is the less likely one (兼顾直观).
class StrokeContacts {
public:
    StrokeContacts() = default;
    // Medians in the stroke data's 1024-unit box; strokes whose medians come
    // closer than the tolerance touch.
    explicit StrokeContacts(const std::vector<StrokeMedian> &medians, double tolerance = 75.0);

    int strokeCount() const { return m_count; }
    bool touch(int a, int b) const { return m_touch[size_t(a) * size_t(m_count) + size_t(b)]; }
    // Whether the two strokes cross well inside both, as in 十 (not where
    // one ends on the other, as in 丁).
    bool crosses(int a, int b) const { return m_cross[size_t(a) * size_t(m_count) + size_t(b)]; }
    // Whether the strokes form one piece through touching pairs.
    bool connected(const std::vector<int> &strokes) const;
    // Whether the inner strokes lie within the box of the outer ones, as
    // what 囗 匚 丁 戈 enclose does.
    bool encloses(const std::vector<int> &outer, const std::vector<int> &inner) const;

private:
    int m_count = 0;
    std::vector<bool> m_touch;
    std::vector<bool> m_cross;
    std::vector<StrokeMedian> m_medians;
};
