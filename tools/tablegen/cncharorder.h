#pragma once

#include <QHash>
#include <QString>

// The stroke orders of the npm package cnchar-order, a second source of
// stroke sequences independent of the rime stroke dictionary. Its script
// embeds one JSON object of character to stroke letters; each letter names
// one of 26 stroke shapes (横, 竖钩, 撇折...).
//
// Returns, for each character, one class digit (1 to 5) per stroke in the
// mainland order. Throws InputError when the file is unreadable, holds no
// such object, or uses a letter without a class.
QHash<QString, QString> readCncharStrokes(const QString &path);

// The class of a cnchar stroke letter: 1 横 and 提, 2 竖 and 竖钩,
// 3 撇, 4 点 and 捺, 5 every other turning stroke; 0 for no letter of it.
int cncharStrokeClass(QChar letter);
