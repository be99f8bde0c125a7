#pragma once

#include "lookup/coderecord.h"

#include <QImage>
#include <QList>

// A sheet for looking over generated data: per character its code line and
// its four root pictures as the window would show them.
struct ContactSheetEntry
{
    CodeRecord record;
    QString codeLine;
    QImage bitmap;
};

QImage drawContactSheet(const QList<ContactSheetEntry> &entries, int columns);
