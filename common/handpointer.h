#pragma once

#include <QCursor>
#include <QPixmap>

// The program's one custom mouse pointer: a pointing hand, hot spot (5, 0).
QCursor handPointer();

// The pointer's picture, 32 x 32, read from the resources.
QPixmap handPointerPicture();

// The pointer made from its picture (the standard pointing hand when the
// picture is null), for a window that already holds the picture.
QCursor handPointer(const QPixmap &picture);
