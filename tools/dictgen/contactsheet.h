#pragma once

#include "selfcheck.h"

#include <QImage>
#include <QList>

// A sheet for looking over generated data: per character its code line and
// its four root pictures as the window would show them.
struct ContactSheetEntry
{
    RecordOnScreen shown;
    QString codeLine;
};

QImage drawContactSheet(const QList<ContactSheetEntry> &entries, int columns);
