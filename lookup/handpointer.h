#pragma once

#include <QCursor>

// The program's one custom mouse pointer: a pointing hand, hot spot (5, 0).
QCursor handPointer();
