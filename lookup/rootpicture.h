#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

// One of the four root pictures: a white, borderless box of 1680 x 1695
// twips that keeps a retained image (the assigned picture drawn at its own
// size at the top-left over white, plus every fill drawn since) and repaints
// from it, so fills survive being covered and uncovered.
class RootPicture : public QWidget
{
    Q_OBJECT
public:
    // 1680 x 1695 twips at 15 twips a pixel. The retained image always has
    // this size, whether or not the widget has been laid out or shown yet.
    static constexpr QSize kPixelSize{112, 113};

    explicit RootPicture(QWidget *parent = nullptr);

    // Rebuilds the retained image from white and the picture; earlier fills
    // are gone. A null image means no picture: the box is cleared.
    void assignPicture(const QImage &picture);
    void clearPicture() { assignPicture(QImage()); }

    // Takes the other box's assigned picture only, never its fills.
    void copyPictureFrom(const RootPicture &other) { assignPicture(other.m_picture); }

    // Removes the fills and keeps the assigned picture.
    void eraseDrawing();

    const QImage &assignedPicture() const { return m_picture; }
    const QImage &image() const;

    // The retained image for drawing (fills, in Format_RGB32); call update()
    // afterwards.
    QImage &drawingSurface();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();

    QImage m_picture;
    // Made when it is first asked for or differs from white: a blank box
    // (as all four are at start) holds no pixels.
    mutable QImage m_image;
};
