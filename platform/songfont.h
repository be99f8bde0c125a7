#pragma once

#include <QFont>

// 宋体 at the given size: SimSun where it is installed, otherwise the Song
// (Ming) face the system has, so Chinese text keeps a serif look.
QFont songFont(qreal pointSize, bool bold = false);
