#include "tools/common/strokeshape.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace strokeshape {
Reading read(const QList<QPointF> &median);
namespace {

// Medians live in a 1024-unit box. Strokes shorter than this are dots and
// short strokes, whose direction says less about their class.
constexpr double kShortStroke = 300;
constexpr double kTinyStroke = 120;
// Direction changes below this are the curve of one stroke, not a turn.
constexpr double kMergeAngle = 45;
constexpr double kTurnAngle = 70;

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
    if (runs.size() > 1 && runs.first().length < 0.35 * total && runs.first().length < 100) {
        const double head = runs.first().angle();
        const double next = runs[1].angle();
        const bool rightward = head >= -20 && head <= 25;
        const bool shortDownThenRight = head < -40 && next >= -25 && next <= 30;
        if (!rightward && !shortDownThenRight)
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
Reading byDirection(double a, bool isShort, bool isTiny)
{
    // The smallest dots and strokes slant every way.
    if (isTiny && a >= -135 && a < -60)
        return reading(a < -105 ? 3 : a < -75 ? 2 : 4, bit(2) | bit(3) | bit(4));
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

bool isDown(double a) { return a <= -40 && a >= -130; }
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
        if (run.length >= std::min(0.12 * total, 30.0))
            arms.append(run);
    }
    bool turns = false;
    for (qsizetype i = 0; i < arms.size(); ++i) {
        for (qsizetype j = i + 1; j < arms.size(); ++j) {
            const double a = arms[i].angle();
            const double b = arms[j].angle();
            const double change = angleBetween(a, b);
            // Two arms at an angle (also across the short runs of a rounded
            // corner), a 撇 that swings into a 点 (撇点), or a fall that
            // ends running right (竖折, 竖提), unlike the flattening 捺.
            const bool pieDian = a < -95 && b > -75 && b < 0 && change >= 45;
            const bool downThenRight = a < -30 && b >= -45 && b <= 30 && change >= 45 && (a <= -70 || b >= -5);
            turns = turns || change >= kTurnAngle || pieDian || downThenRight;
        }
    }
    if (!turns)
        return byDirection(Run::angleOf(runs.first().from, runs.last().to), isShort, total < kTinyStroke);

    // 竖钩: downward, curved or not, ending in a short hook up to the left.
    // Some sources count it among the turning strokes, and a 弯钩 looks the
    // same, so 5 stays admitted.
    const bool downThenHook = arms.size() >= 2 && isUpLeft(arms.last().angle())
        && arms.last().length < 0.45 * total
        && std::all_of(arms.begin(), arms.end() - 1,
                       [total](const Run &r) { return isDown(r.angle()) || r.length < 0.12 * total; });
    if (downThenHook)
        return Reading{0, bit(2) | bit(5), true}; // no class is the likelier

    return reading(5, 0);
}

} // namespace strokeshape
