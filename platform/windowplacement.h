#pragma once

#include <QMargins>
#include <QObject>
#include <QPointF>
#include <QSize>

#include <functional>

class QWidget;

// Where a window's frame goes so that the frame's centre lies on centre:
// its top-left corner, rounded to the nearest pixel.
QPoint frameTopLeftCentredOn(const QPointF &centre, const QSize &frameSize);

// The exact centre of a rectangle (QRect::center() rounds down a pixel).
QPointF exactCentre(const QRect &rect);

// What the window manager's frame adds around a top-level window; none
// while the window is not framed.
QMargins frameMarginsOf(const QWidget *window);

// Keeps a top-level window centred, by its frame, on the point that
// centre() gives. The toolkit places a window by its frame's corner, but the
// frame's size is known only once the window manager has framed it: the
// window is placed when it is first shown, from the margins that
// estimatedMargins() gives (the window's own, while none are known), and
// placed once more if its real frame turns out different. After that the
// window is the user's to move.
class FrameCentring : public QObject
{
public:
    using CentreSource = std::function<QPointF()>;
    using MarginsSource = std::function<QMargins()>;

    // Installs itself on window, which owns it.
    FrameCentring(QWidget *window, CentreSource centre, MarginsSource estimatedMargins = {});

    // Places the window from the estimated margins; called before the
    // window is first shown.
    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSize frameSizeFor(const QMargins &margins) const;

    QWidget *m_window;
    CentreSource m_centre;
    MarginsSource m_estimatedMargins;
    QMargins m_placedWith;
};
