/*
 * Turns a character's decomposition and stroke outlines into the data written for it. Each stroke
 * is marked with the bits of the elements that use it, and the picture is drawn. Elements with too
 * many areas are noted and then closed. Each element's fill is then written as key, empty or seed
 * points.
 */
#include "characterrecord.h"

#include "tools/common/inputerror.h"

namespace {

// Fill points are written in twips, 15 per pixel.
constexpr int kTwipsPerPixel = 15;
// At most nine fill points per element.
constexpr int kMaxPoints = 9;

} // namespace

QString formatFillPoints(const QList<QPoint> &pixels)
{
    QString text;
    for (const QPoint &p : pixels)
        text += QStringLiteral("%1%2").arg(p.x() * kTwipsPerPixel, 4).arg(p.y() * kTwipsPerPixel, 4);
    return text;
}

CharacterData buildCharacter(const CharacterDecomposition &decomposition, const QList<QPainterPath> &strokes,
                             const QString &table)
{
    CharacterData data;
    data.decomposition = decomposition;

    QList<quint8> elementsOfStroke(strokes.size(), 0);
    for (int e = 0; e < 4; ++e) {
        for (const int stroke : decomposition.elements[e].strokes) {
            // Only indices at or past the outline count are checked. A stroke named by two
            // elements gets both bits.
            if (stroke >= strokes.size())
                throw InputError(table, decomposition.line,
                                 QStringLiteral("element %1 names stroke %2, but the outlines of %3 have %4 strokes")
                                     .arg(e + 1).arg(stroke).arg(decomposition.character).arg(strokes.size()));
            elementsOfStroke[stroke] |= quint8(1u << e);
        }
    }
    data.picture = CharacterPicture::draw(strokes, elementsOfStroke);
    for (int e = 0; e < 4; ++e) {
        // Asking for one seed more than allowed shows whether an element is cut into more than
        // nine areas. This must run before closeAreasBeyond removes those areas.
        if (data.picture.seedsOf(e, kMaxPoints + 1).size() > kMaxPoints)
            data.rootsCut.append(e);
    }
    data.closedAreas = data.picture.closeAreasBeyond(kMaxPoints);
    data.codes = chooseCodes(decomposition.type, decomposition.code1, decomposition.shortCodes);

    data.record.character = decomposition.character;
    data.record.code1 = decomposition.code1;
    data.record.code2 = data.codes.code2;
    data.record.code3 = data.codes.code3;
    for (int e = 0; e < 4; ++e) {
        const CodeElement &element = decomposition.elements[e];
        if (element.isKey) {
            data.record.fill[e] = QStringLiteral("0");
        } else if (element.isEmpty) {
            data.record.fill[e] = QString();
        } else {
            QList<QPoint> seeds = data.picture.seedsOf(e, kMaxPoints);
            if (seeds.isEmpty()) {
                // Too thin to have a white inside: the outline is already its
                // fill. A point on it keeps the list non-empty, which is what
                // makes the window assign the picture at all.
                const std::optional<QPoint> pixel = data.picture.anyPixelOf(e);
                if (!pixel)
                    throw InputError(table, decomposition.line,
                                     QStringLiteral("element %1 of %2 draws no pixel").arg(e + 1).arg(decomposition.character));
                seeds.append(*pixel);
                data.rootsWithoutInside.append(e);
            }
            data.record.fill[e] = formatFillPoints(seeds);
        }
    }
    return data;
}
