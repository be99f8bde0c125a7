#include "tools/tablegen/strokechoice.h"

#include "tools/tablegen/rimestrokes.h"

namespace {

QString digitsOf(const QString &letters)
{
    QString out;
    for (QChar letter : letters)
        out.append(QChar(u'0' + strokeClassOfLetter(letter)));
    return out;
}

int classAt(const QString &digits, qsizetype i) { return digits[i].unicode() - u'0'; }

// Where a stroke's shape does not admit its class, the outline-aligned
// classes take the class the shape suggests.
void alignWithOutline(StrokeChoice &choice, const QList<strokeshape::Reading> &shapes)
{
    choice.outlineDigits = choice.digits;
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        if (!shapes[i].admits(classAt(choice.digits, i))) {
            choice.disagreements.append(int(i) + 1);
            choice.outlineDigits[i] = QChar(u'0' + (shapes[i].likely ? shapes[i].likely : 2));
        }
    }
}

} // namespace

StrokeChoice settledStrokes(const QString &digits, const QList<strokeshape::Reading> &shapes)
{
    StrokeChoice choice;
    choice.digits = digits;
    alignWithOutline(choice, shapes);
    return choice;
}

StrokeChoice chooseStrokes(const QStringList &variants, const QList<strokeshape::Reading> &shapes,
                           const QString &crossCheck)
{
    QStringList candidates; // digits of the sequences with the right stroke count
    QList<int> indexes;
    for (qsizetype v = 0; v < variants.size(); ++v) {
        if (variants[v].size() == shapes.size()) {
            candidates.append(digitsOf(variants[v]));
            indexes.append(int(v));
        }
    }

    StrokeChoice choice;
    const qsizetype confirmed = crossCheck.isEmpty() ? -1 : candidates.indexOf(crossCheck);
    if (confirmed >= 0) {
        // Two independent sources agree; a stroke shape that seems to say
        // otherwise is a curved or slanted stroke of the outline, not a
        // reason to take another standard's sequence.
        choice.variant = indexes[confirmed];
        choice.digits = candidates[confirmed];
        choice.crossChecked = true;
        alignWithOutline(choice, shapes);
        return choice;
    }
    if (candidates.isEmpty()) {
        for (const strokeshape::Reading &shape : shapes)
            choice.digits.append(QChar(u'0' + (shape.likely ? shape.likely : 2)));
        choice.outlineDigits = choice.digits;
        return choice;
    }

    // Most strokes whose shape admits their class, the strokes of the stroke
    // code (the first four and the last) weighing most. On a tie the later
    // sequence: the dictionary lists the sequences of the mainland standard
    // after those of other standards.
    int best = -1;
    int bestAdmitted = -1;
    for (qsizetype c = 0; c < candidates.size(); ++c) {
        int admitted = 0;
        for (qsizetype i = 0; i < shapes.size(); ++i) {
            const int weight = (i < 4 || i == shapes.size() - 1) ? 3 : 1;
            admitted += weight * shapes[i].admits(classAt(candidates[c], i));
        }
        if (admitted >= bestAdmitted) {
            best = int(c);
            bestAdmitted = admitted;
        }
    }
    choice.variant = indexes[best];
    choice.digits = candidates[best];

    // Some sequences count 竖钩 among the turning strokes: where another
    // sequence calls the same hooked stroke 竖, it is a 竖钩, class 2.
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        if (classAt(choice.digits, i) != 5 || !shapes[i].hookedVertical)
            continue;
        for (const QString &other : candidates) {
            if (classAt(other, i) == 2)
                choice.digits[i] = QLatin1Char('2');
        }
    }
    alignWithOutline(choice, shapes);
    return choice;
}

QString strokeCode(const QString &digits)
{
    if (digits.size() <= 5)
        return digits.leftJustified(5, QLatin1Char('0'));
    return digits.left(4) + digits.right(1);
}
