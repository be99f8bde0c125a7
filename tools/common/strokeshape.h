#pragma once

#include <QList>
#include <QPointF>

// Reading the class of a stroke from its median line (the line through the
// middle of the stroke, in writing direction, y pointing up):
// 1 横 and 提, 2 竖 and 竖钩, 3 撇, 4 点 and 捺, 5 every other turning stroke.
namespace strokeshape {

using ClassSet = unsigned; // bit k set: class k admitted

constexpr ClassSet bit(int strokeClass) { return 1u << strokeClass; }

struct Reading {
    int likely = 0;        // the class such a shape has most often; 0 when none stands out
    ClassSet admitted = 0; // every class that the shape is compatible with
    bool hookedVertical = false; // a downward stroke ending in a hook to the left
    bool admits(int strokeClass) const { return admitted & bit(strokeClass); }
};

Reading read(const QList<QPointF> &median);

} // namespace strokeshape
