#pragma once

#include <QFont>

// The program's font, 宋体 (SimSun), at a point size. Where SimSun is not
// installed the nearest Song (Ming) face takes its place.
QFont songFont(qreal pointSize);
