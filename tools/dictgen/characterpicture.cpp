/*
 * Rasterises a character's stroke outlines into a 108×109 grid of per-pixel element signatures and
 * derives a one-bit picture from it. drawOutlines blackens the border of every signature area.
 * findRegions then labels the remaining white areas, seeds each at its deepest pixel and blackens
 * specks, so it must run after the outlines exist. closeAreasBeyond may blacken further areas
 * while keeping m_regions and m_regionOf aligned. seedsOf, anyPixelOf and bitmap read the result.
 */
#include "characterpicture.h"

#include <QPainter>

#include <algorithm>
#include <bit>

namespace {

constexpr double kBoxUnits = 1024.0;
constexpr double kDrawnSize = 104.0; // pixels for the 1024-unit box
constexpr int kSpeckSize = 2;

} // namespace

QTransform characterBoxTransform()
{
    // The scale is 104/1024 pixels per unit. Qt applies the scale before the translation, so box
    // point (0,0) lands at (2, 2.5) and (1024,1024) at (106, 106.5).
    const double scale = kDrawnSize / kBoxUnits;
    QTransform transform;
    transform.translate((CharacterPicture::kWidth - kDrawnSize) / 2, (CharacterPicture::kHeight - kDrawnSize) / 2);
    transform.scale(scale, scale);
    return transform;
}

CharacterPicture CharacterPicture::draw(const QList<QPainterPath> &strokes, const QList<quint8> &elementsOfStroke)
{
    CharacterPicture picture;
    const QTransform transform = characterBoxTransform();
    QImage mask(kWidth, kHeight, QImage::Format_Alpha8);
    for (qsizetype s = 0; s < strokes.size(); ++s) {
        // One mask serves every stroke and is cleared first, so only this stroke's pixels are
        // read. Without antialiasing each pixel is either covered or not.
        mask.fill(0);
        {
            // The painter ends with this block, before the mask's pixels are read.
            QPainter painter(&mask);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setTransform(transform);
            painter.fillPath(strokes[s], Qt::black);
        }
        // A stroke that no element uses, or one beyond the list, gets kUnassigned, so it still
        // draws as part of the character.
        const quint8 bits = s < elementsOfStroke.size() && elementsOfStroke[s] ? elementsOfStroke[s] : kUnassigned;
        for (int y = 0; y < kHeight; ++y) {
            const uchar *line = mask.constScanLine(y);
            for (int x = 0; x < kWidth; ++x) {
                if (line[x])
                    picture.m_signature[index(x, y)] |= bits;
            }
        }
    }
    // A pixel that some element covers belongs to that element's areas only.
    for (quint8 &signature : picture.m_signature) {
        // Example: 0x11, element 0 over an unassigned stroke, becomes 0x01.
        if (signature & 0x0F)
            signature &= 0x0F;
    }
    picture.drawOutlines();
    picture.findRegions();
    return picture;
}

void CharacterPicture::drawOutlines()
{
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const quint8 own = m_signature[index(x, y)];
            // Background pixels never become outline.
            if (!own)
                continue;
            const QPoint neighbours[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const QPoint &n : neighbours) {
                // The edge of the bitmap counts as background.
                const bool inside = n.x() >= 0 && n.y() >= 0 && n.x() < kWidth && n.y() < kHeight;
                const quint8 other = inside ? m_signature[index(n.x(), n.y())] : 0;
                // Between two areas one outline is enough: the greater draws it.
                if (other == 0 || (other != own && own > other)) {
                    // One side of every border between two signatures is black, so no white pixel
                    // touches a white pixel of another signature. This lets findRegions flood fill
                    // without comparing signatures.
                    m_black[index(x, y)] = true;
                    break;
                }
            }
        }
    }
}

void CharacterPicture::findRegions()
{
    // Depth of every white stroke pixel: chessboard distance to the nearest
    // pixel that is not (two passes).
    constexpr int kFar = 1 << 20;
    // Pixels outside the white inside keep depth 0. The forward pass reads the left and upper
    // neighbours and treats the bitmap edge as 0.
    QList<int> depth(kWidth * kHeight, 0);
    const auto isInside = [&](int x, int y) { return m_signature[index(x, y)] && !m_black[index(x, y)]; };
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!isInside(x, y))
                continue;
            int d = kFar;
            for (const auto &[dx, dy] : {std::pair{-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
                const int nx = x + dx, ny = y + dy;
                d = std::min(d, nx < 0 || ny < 0 || nx >= kWidth ? 0 : depth[index(nx, ny)]);
            }
            depth[index(x, y)] = d + 1;
        }
    }
    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x = kWidth - 1; x >= 0; --x) {
            if (!isInside(x, y))
                continue;
            int d = depth[index(x, y)];
            // The backward pass adds the right and lower neighbours, so depth 1 marks a white
            // pixel next to the outline or the edge. Example: a 5×5 white square ringed by outline
            // has depth 3 at its centre.
            for (const auto &[dx, dy] : {std::pair{1, 0}, {1, 1}, {0, 1}, {-1, 1}}) {
                const int nx = x + dx, ny = y + dy;
                d = std::min(d, (nx < 0 || ny >= kHeight || nx >= kWidth ? 0 : depth[index(nx, ny)]) + 1);
            }
            depth[index(x, y)] = d;
        }
    }

    QList<int> region(kWidth * kHeight, -1);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!isInside(x, y) || region[index(x, y)] >= 0)
                continue;
            Region area;
            // The area takes the signature of its first pixel; by the outline rule, all its pixels
            // share it.
            area.signature = m_signature[index(x, y)];
            const int id = int(m_regions.size());
            int deepest = -1;
            QList<QPoint> stack{QPoint(x, y)};
            region[index(x, y)] = id;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                ++area.size;
                const int d = depth[index(p.x(), p.y())];
                // Ties go to the first pixel in reading order, so seeds do not
                // depend on the order of the walk.
                if (d > deepest || (d == deepest && (p.y() < area.seed.y() || (p.y() == area.seed.y() && p.x() < area.seed.x())))) {
                    deepest = d;
                    area.seed = p;
                }
                const QPoint neighbours[] = {{p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}};
                for (const QPoint &n : neighbours) {
                    if (n.x() < 0 || n.y() < 0 || n.x() >= kWidth || n.y() >= kHeight)
                        continue;
                    if (!isInside(n.x(), n.y()) || region[index(n.x(), n.y())] >= 0)
                        continue;
                    region[index(n.x(), n.y())] = id;
                    stack.append(n);
                }
            }
            m_regions.append(area);
        }
    }
    // A speck of white of a pixel or two, left where a stroke narrows, reads
    // as part of the outline: blacken it rather than spend a fill point on it.
    QList<Region> kept;
    QList<int> renumbered(m_regions.size(), -1);
    for (qsizetype id = 0; id < m_regions.size(); ++id) {
        // Areas of at most kSpeckSize pixels are dropped, and the kept areas are renumbered in
        // their old order.
        if (m_regions[id].size > kSpeckSize) {
            renumbered[id] = int(kept.size());
            kept.append(m_regions[id]);
        }
    }
    for (int i = 0; i < kWidth * kHeight; ++i) {
        // A dropped area's pixels turn black and its entries in m_regionOf become -1.
        if (region[i] >= 0 && renumbered[region[i]] < 0)
            m_black[i] = true;
        m_regionOf[i] = region[i] >= 0 ? renumbered[region[i]] : -1;
    }
    m_regions = kept;
}

int CharacterPicture::areaCount(int element) const
{
    // Counts every area whose signature includes the element's bit, areas shared with other
    // elements included.
    return int(std::count_if(m_regions.begin(), m_regions.end(),
                             [&](const Region &area) { return area.signature & (1u << element); }));
}

QList<CharacterPicture::Region> CharacterPicture::closeAreasBeyond(int limit)
{
    QList<Region> closed;
    while (true) {
        // The element furthest over the limit gives up the area that shows
        // least where it does not belong: its size times the pictures of
        // other roots, so a crossing shared by several roots goes first.
        int worst = -1;
        for (int e = 0; e < 4; ++e) {
            // The element furthest over the limit goes first; the strict comparison gives ties to
            // the lower element number.
            if (areaCount(e) > limit && (worst < 0 || areaCount(e) > areaCount(worst)))
                worst = e;
        }
        if (worst < 0)
            return closed;
        // Signatures here hold only element bits, so the factor is 0 to 3. Example: a 10-pixel
        // area shared by two elements scores 10×2 = 20 and a 6-pixel area of one element scores
        // 6×3 = 18, so the 6-pixel area closes first. Equal scores close the smaller area.
        const auto showsAstray = [](const Region &area) { return area.size * (4 - std::popcount(area.signature)); };
        qsizetype chosen = -1;
        for (qsizetype id = 0; id < m_regions.size(); ++id) {
            const Region &area = m_regions[id];
            if (!(area.signature & (1u << worst)))
                continue;
            if (chosen < 0 || showsAstray(area) < showsAstray(m_regions[chosen])
                || (showsAstray(area) == showsAstray(m_regions[chosen]) && area.size < m_regions[chosen].size))
                chosen = id;
        }
        closed.append(m_regions[chosen]);
        // Each round removes one area, so the loop ends. Indices above the removed one shift down
        // to stay aligned with m_regions.
        for (int i = 0; i < kWidth * kHeight; ++i) {
            if (m_regionOf[i] == chosen)
                m_black[i] = true;
            if (m_regionOf[i] > chosen)
                --m_regionOf[i];
            else if (m_regionOf[i] == chosen)
                m_regionOf[i] = -1;
        }
        m_regions.removeAt(chosen);
    }
}

QImage CharacterPicture::bitmap() const
{
    QImage image(kWidth, kHeight, QImage::Format_Mono);
    // Colour index 0 is white and 1 is black, so filling with 0 gives the white ground.
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (m_black[index(x, y)])
                image.setPixel(x, y, 1);
        }
    }
    return image;
}

QList<QPoint> CharacterPicture::seedsOf(int element, int limit) const
{
    QList<const Region *> own;
    for (const Region &area : m_regions) {
        if (area.signature & (1u << element))
            own.append(&area);
    }
    // Largest first. The stable sort keeps equal sizes in the order findRegions met them, which is
    // by their first pixel in reading order.
    std::stable_sort(own.begin(), own.end(), [](const Region *a, const Region *b) { return a->size > b->size; });
    QList<QPoint> seeds;
    for (qsizetype i = 0; i < own.size() && i < limit; ++i)
        seeds.append(own[i]->seed);
    return seeds;
}

std::optional<QPoint> CharacterPicture::anyPixelOf(int element) const
{
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The first covered pixel in reading order, whether outline or inside.
            if (m_signature[index(x, y)] & (1u << element))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}
