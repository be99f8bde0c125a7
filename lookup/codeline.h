#pragma once

#include <QString>

// The code line shown after 〖编码〗: the three codes of a record in
// increasing length, two blanks apart. a, b and c are Code1, Code2 and Code3
// as stored (padding included); previous is the line shown before, which
// stays when the codes pass none of the four tests.
QString buildCodeLine(const QString &a, const QString &b, const QString &c, const QString &previous);
