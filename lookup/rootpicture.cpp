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

void RootPicture::rebuild()
{
    m_image = QImage(kPixelSize, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    if (!m_picture.isNull()) {
        QPainter painter(&m_image);
        painter.drawImage(0, 0, m_picture);
    }
    update();
}

void RootPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}
