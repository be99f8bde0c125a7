#pragma once

#include <QString>

// The sources of the generated data, their versions and licences.
struct DataSources
{
    QString outlinesVersion; // hanzi-writer-data
    QString wubiVersion;     // Debian rime-data-wubi
    QString strokeVersion;   // Debian rime-data-stroke
    QString date;            // when the outlines were turned into bitmaps
};

QString noticeText(const DataSources &sources);
