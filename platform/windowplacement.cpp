/*
 * A window is placed so that its frame is centred on a point. The frame size is the client size
 * grown by the margins, and the corner is the centre minus half that size, rounded. FrameCentring
 * places the window once from estimated margins. Its filter then waits for the first move or
 * resize that shows real margins, moves the window again if they differ, and removes itself.
 */
#include "platform/windowplacement.h"

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QWidget>

#include <cmath>

QPoint frameTopLeftCentredOn(const QPointF &centre, const QSize &frameSize)
{
    // For a centre of (500.5, 300) and a frame of 201 by 100, the corner is (lround(400),
    // lround(250)) = (400, 250).
    return QPoint(int(std::lround(centre.x() - frameSize.width() / 2.0)),
                  int(std::lround(centre.y() - frameSize.height() / 2.0)));
}

QPointF exactCentre(const QRect &rect)
{
    // For QRect(0, 0, 101, 50) this gives (50.5, 25), where center() gives (50, 24).
    return QPointF(rect.x() + rect.width() / 2.0, rect.y() + rect.height() / 2.0);
}

QMargins frameMarginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    // right() and bottom() name the last pixel in both rectangles, so each difference is the width
    // of one frame edge.
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

FrameCentring::FrameCentring(QWidget *window, CentreSource centre, MarginsSource estimatedMargins)
    : QObject(window), m_window(window), m_centre(std::move(centre)), m_estimatedMargins(std::move(estimatedMargins))
{
    window->installEventFilter(this);
}

QSize FrameCentring::frameSizeFor(const QMargins &margins) const
{
    return m_window->size().grownBy(margins);
}

void FrameCentring::place()
{
    m_placedWith = m_estimatedMargins ? m_estimatedMargins() : frameMarginsOf(m_window);
    m_window->move(frameTopLeftCentredOn(m_centre(), frameSizeFor(m_placedWith)));
}

bool FrameCentring::eventFilter(QObject *watched, QEvent *event)
{
    const bool movedOrResized = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched != m_window || !movedOrResized)
        return false;
    // The window manager reparents the window into its frame: from then on
    // the margins are real.
    const QMargins real = frameMarginsOf(m_window);
    // Zero margins mean the window is not framed yet, so the filter stays to wait for a later
    // event.
    if (real.isNull())
        return false;
    // The filter goes before the move, so the window's own Move event does not run this again, and
    // later moves are left alone.
    m_window->removeEventFilter(this);
    // When the estimate was right, the window is not moved a second time.
    if (real != m_placedWith) {
        m_placedWith = real;
        m_window->move(frameTopLeftCentredOn(m_centre(), frameSizeFor(real)));
    }
    return false;
}
