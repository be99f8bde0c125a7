#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>

#include <optional>

// A character drawn for the root pictures: every group of strokes that the
// pictures fill together becomes areas with a closed black outline one
// pixel wide and a white inside, so that a surface fill seeded inside one
// area blackens that area and nothing else.
//
// Each pixel has a signature: bit e (0 to 3) is set when a stroke of code
// element e covers it; kUnassigned marks strokes that belong to no element;
// 0 is the background. Areas of one signature are separated from their
// neighbours by an outline drawn on the side of the greater signature.
class CharacterPicture
{
public:
    static constexpr int kWidth = 108;
    static constexpr int kHeight = 109;
    static constexpr quint8 kUnassigned = 0x10;

    // A white, 4-connected area inside the strokes.
    struct Region
    {
        quint8 signature = 0;
        int size = 0;
        QPoint seed; // the pixel deepest inside the area
    };

    // strokes: outlines in the 1024-unit box, y down; elementsOfStroke:
    // for each stroke, the bits of the code elements that use it.
    static CharacterPicture draw(const QList<QPainterPath> &strokes, const QList<quint8> &elementsOfStroke);

    // The bitmap: one bit per pixel, white ground, black outlines.
    QImage bitmap() const;

    quint8 signatureAt(int x, int y) const { return m_signature[index(x, y)]; }
    bool isBlack(int x, int y) const { return m_black[index(x, y)]; }
    const QList<Region> &regions() const { return m_regions; }

    // Seeds for element e: one pixel in each white area of its strokes, the
    // largest areas first, at most limit of them.
    QList<QPoint> seedsOf(int element, int limit = 9) const;

    // A pixel of element e's strokes (black or white), for an element whose
    // strokes have no white inside; nothing when it has no pixel at all.
    std::optional<QPoint> anyPixelOf(int element) const;

    // A picture's fills can reach no more areas than it has points. Where
    // crossings cut an element's strokes into more areas than that, the
    // smallest are drawn black, so that the filled root shows no white
    // hole; in the other roots' pictures they show as dots where the
    // strokes cross. Returns the areas drawn black.
    QList<Region> closeAreasBeyond(int limit);

private:
    static int index(int x, int y) { return y * kWidth + x; }
    void drawOutlines();
    void findRegions();
    int areaCount(int element) const;

    QList<quint8> m_signature = QList<quint8>(kWidth * kHeight, 0);
    QList<bool> m_black = QList<bool>(kWidth * kHeight, false);
    QList<Region> m_regions;
    QList<int> m_regionOf = QList<int>(kWidth * kHeight, -1); // index into m_regions, -1 outside every area
};

// Where the 1024-unit box lands in the bitmap: scaled and centred with a
// margin of a few pixels all round.
QTransform characterBoxTransform();
