#include "tools/common/strokeshape.h"

#include <QLineF>

#include <cmath>

namespace strokeshape {
Reading read(const QList<QPointF> &median);
namespace {

// Medians live in a 1024-unit box. Strokes shorter than this are dots and
// short strokes, whose direction says less about their class.
constexpr double kShortStroke = 300;
// Direction changes below this are the curve of one stroke, not a turn.
constexpr double kMergeAngle = 45;
constexpr double kTurnAngle = 60;

struct Run {
    QPointF from;
    QPointF to;
    double length = 0;
    double lastAngle = 0;
    double angle() const { return angleOf(from, to); }
    static double angleOf(QPointF a, QPointF b)
    {
        return std::atan2(b.y() - a.y(), b.x() - a.x()) * 180.0 / M_PI;
    }
};

double angleBetween(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return std::abs(d);
}

double distanceToLine(QPointF p, QPointF a, QPointF b)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double len = std::hypot(dx, dy);
    if (len < 1e-9)
        return QLineF(p, a).length();
    return std::abs(dy * (p.x() - a.x()) - dx * (p.y() - a.y())) / len;
}

// Douglas-Peucker: the corners of the line, without the wobble.
void simplify(const QList<QPointF> &pts, qsizetype first, qsizetype last, double tolerance,
              QList<QPointF> &out)
{
    double worst = -1;
    qsizetype at = first;
    for (qsizetype i = first + 1; i < last; ++i) {
        const double d = distanceToLine(pts[i], pts[first], pts[last]);
        if (d > worst) {
            worst = d;
            at = i;
        }
    }
    if (worst > tolerance) {
        simplify(pts, first, at, tolerance, out);
        simplify(pts, at, last, tolerance, out);
    } else {
        out.append(pts[last]);
    }
}

double lengthOf(const QList<QPointF> &pts)
{
    double total = 0;
    for (qsizetype i = 1; i < pts.size(); ++i)
        total += QLineF(pts[i - 1], pts[i]).length();
    return total;
}

QList<Run> runsOf(const QList<QPointF> &pts, double total)
{
    QList<QPointF> corners{pts.first()};
    simplify(pts, 0, pts.size() - 1, std::max(10.0, 0.05 * total), corners);
    QList<Run> runs;
    for (qsizetype i = 1; i < corners.size(); ++i) {
        const QPointF a = corners[i - 1];
        const QPointF b = corners[i];
        const double angle = Run::angleOf(a, b);
        const double length = QLineF(a, b).length();
        if (!runs.isEmpty() && angleBetween(angle, runs.last().angle()) < kMergeAngle
            && angleBetween(angle, runs.last().lastAngle) < kMergeAngle) {
            runs.last().to = b;
            runs.last().length += length;
            runs.last().lastAngle = angle;
        } else {
            runs.append(Run{a, b, length, angle});
        }
    }
    // The pen's landing at the start and its lift at the end leave short
    // runs in other directions; they are not part of the stroke's shape. A
    // rightward start is the 横 of a turning stroke, never a landing.
    if (runs.size() > 1 && runs.first().length < 0.3 * total && runs.first().length < 100) {
        const double a = runs.first().angle();
        if (a < -20 || a > 25)
            runs.removeFirst();
    }
    if (runs.size() > 1 && runs.last().length < 0.25 * total && runs.last().length < 30)
        runs.removeLast();
    return runs;
}

Reading reading(int likely, ClassSet admitted)
{
    return Reading{likely, admitted | bit(likely), false};
}

// A stroke without a turn, by the direction from its start to its end.
Reading byDirection(double a, bool isShort)
{
    if (a >= -3 && a < 100)
        return reading(1, 0);
    // Falling slightly: a 横, or a flat 捺 such as the last stroke of 辶.
    if (a >= -30 && a < -3)
        return reading(1, bit(4));
    if (a >= -60 && a < -30)
        return reading(4, 0);
    if (a >= -75 && a < -60)
        return reading(isShort ? 2 : 4, bit(2) | bit(4));
    if (a >= -90 && a < -75)
        return reading(2, isShort ? bit(4) : 0);
    if (a >= -105 && a < -90)
        return reading(2, isShort ? bit(3) | bit(4) : bit(3));
    if (a >= -120 && a < -105)
        return reading(3, isShort ? bit(2) | bit(4) : bit(2));
    if (a >= -135 && a < -120)
        return reading(3, isShort ? bit(4) : 0);
    if (a < -135 || a >= 165)
        return reading(3, 0);
    // Upward and to the left: no stroke is written so; admit anything.
    return reading(5, bit(1) | bit(2) | bit(3) | bit(4));
}

bool isDown(double a) { return a <= -60 && a >= -120; }
bool isUpLeft(double a) { return a >= 100 || a <= -160; }

} // namespace

Reading read(const QList<QPointF> &median)
{
    if (median.size() < 2)
        return reading(4, 0);
    const double total = lengthOf(median);
    if (total < 1e-6)
        return reading(4, 0);
    const QList<Run> runs = runsOf(median, total);
    const bool isShort = total < kShortStroke;

    // A rounded corner leaves a short run between the two arms of a turn:
    // only the longer runs count when looking for turns.
    QList<Run> arms;
    for (const Run &run : runs) {
        if (run.length >= 0.12 * total)
            arms.append(run);
    }
    bool turns = false;
    for (qsizetype i = 0; i < arms.size(); ++i) {
        for (qsizetype j = i + 1; j < arms.size(); ++j) {
            const double a = arms[i].angle();
            const double b = arms[j].angle();
            const double change = angleBetween(a, b);
            // Two neighbouring arms at an angle, or a corner rounded over
            // several short runs, or a 撇 that swings into a 点 (撇点).
            turns = turns || (j == i + 1 && change >= kTurnAngle) || change >= 75
                || (a < -95 && a > -180 && b > -75 && b < 0 && change >= 45);
        }
    }
    if (!turns)
        return byDirection(Run::angleOf(runs.first().from, runs.last().to), isShort);

    // 竖钩: one downward run and a short hook up to the left. Some sources
    // count it among the turning strokes, so 5 stays admitted.
    if (arms.size() == 2 && isDown(arms[0].angle()) && isUpLeft(arms[1].angle())
        && arms[1].length < 0.35 * total) {
        Reading r = reading(2, bit(5));
        r.hookedVertical = true;
        return r;
    }
    return reading(5, 0);
}

} // namespace strokeshape
#include <cstdio>
void strokeshapeDebug(const QList<QPointF> &median)
{
    using namespace strokeshape;
    const double total = lengthOf(median);
    for (const Run &r : runsOf(median, total))
        std::fprintf(stderr, " %.0f/%.0f", r.angle(), r.length);
    Reading x = read(median);
    std::fprintf(stderr, "  L=%.0f likely %d admitted %x\n", total, x.likely, x.admitted);
}
