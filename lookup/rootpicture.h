#pragma once

#include <QImage>
#include <QWidget>

// One of the four root pictures: a white, borderless box that keeps a
// retained image (the assigned picture drawn at its own size at the top-left
// over white, plus every fill drawn since) and repaints from it, so fills
// survive being covered and uncovered.
class RootPicture : public QWidget
{
    Q_OBJECT
public:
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
    const QImage &image() const { return m_image; }

    // The retained image for drawing (fills); call update() afterwards.
    QImage &drawingSurface() { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();

    QImage m_picture;
    QImage m_image;
};
