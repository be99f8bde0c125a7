#include "characterrecord.h"

#include "inputerror.h"

namespace {

constexpr int kTwipsPerPixel = 15;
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
                             const QString &where)
{
    CharacterData data;
    data.decomposition = decomposition;

    QList<quint8> elementsOfStroke(strokes.size(), 0);
    for (int e = 0; e < 4; ++e) {
        for (const int stroke : decomposition.elements[e].strokes) {
            if (stroke >= strokes.size())
                throw InputError(QStringLiteral("%1: element %2 names stroke %3, but the outlines of %4 have %5 strokes")
                                     .arg(where).arg(e + 1).arg(stroke).arg(decomposition.character).arg(strokes.size()));
            elementsOfStroke[stroke] |= quint8(1u << e);
        }
    }
    data.picture = CharacterPicture::draw(strokes, elementsOfStroke);
    data.codes = chooseCodes(decomposition.shape, decomposition.code1, decomposition.shortCodes);

    data.record.character = decomposition.character;
    data.record.code1 = decomposition.code1;
    data.record.code2 = data.codes.code2;
    data.record.code3 = data.codes.code3;
    for (int e = 0; e < 4; ++e) {
        const CodeElement &element = decomposition.elements[e];
        switch (element.kind) {
        case CodeElement::Kind::Key:
            data.record.fill[e] = QStringLiteral("0");
            break;
        case CodeElement::Kind::Empty:
            data.record.fill[e] = QString();
            break;
        case CodeElement::Kind::Root: {
            QList<QPoint> seeds = data.picture.seedsOf(e, kMaxPoints);
            if (data.picture.seedsOf(e, kMaxPoints + 1).size() > kMaxPoints)
                data.rootsCut.append(e);
            if (seeds.isEmpty()) {
                // Too thin to have a white inside: the outline is already its
                // fill. A point on it keeps the list non-empty, which is what
                // makes the window assign the picture at all.
                const std::optional<QPoint> pixel = data.picture.anyPixelOf(e);
                if (!pixel)
                    throw InputError(QStringLiteral("%1: element %2 of %3 draws no pixel")
                                         .arg(where).arg(e + 1).arg(decomposition.character));
                seeds.append(*pixel);
                data.rootsWithoutInside.append(e);
            }
            data.record.fill[e] = formatFillPoints(seeds);
            break;
        }
        }
    }
    return data;
}
