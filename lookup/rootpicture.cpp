/*
 * Implements the root picture box. The assigned picture and its fills live in a retained image,
 * rebuilt from white plus the picture on every assignment or erase, and painted as it stands.
 */
#include "lookup/rootpicture.h"

#include <QPainter>

RootPicture::RootPicture(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kPixelSize);
    rebuild();
}

void RootPicture::assignPicture(const QImage &picture)
{
    m_picture = picture;
    rebuild();
}

void RootPicture::eraseDrawing()
{
    rebuild();
}

namespace {

QImage whiteImage()
{
    QImage image(RootPicture::kPixelSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

const QImage &RootPicture::image() const
{
    // The image is made lazily, so a box never drawn on holds no pixels until asked.
    if (m_image.isNull())
        m_image = whiteImage();
    return m_image;
}

QImage &RootPicture::drawingSurface()
{
    // Called only to make the white image before a fill draws into it.
    image();
    return m_image;
}

void RootPicture::rebuild()
{
    // With no picture, the image stays null and paintEvent fills the box white instead.
    m_image = QImage();
    if (!m_picture.isNull()) {
        m_image = whiteImage();
        QPainter painter(&m_image);
        painter.drawImage(0, 0, m_picture);
    }
    update();
}

void RootPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_image.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(0, 0, m_image);
}
