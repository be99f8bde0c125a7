#pragma once

#include <QStringList>

// The 6763 characters of GB 2312 in code order: GBK rows 0xB0 to 0xF7,
// cells 0xA1 to 0xFE, less the five unassigned cells that end row 0xD7.
QStringList gb2312Characters();
