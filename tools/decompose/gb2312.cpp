/*
 * Lists GB 2312 characters by decoding each two-byte code through code page 936, in row-then-cell
 * order, skipping the cells of row 0xD7 from 0xFA on.
 */
#include "gb2312.h"

#include "platform/codepage936.h"

QStringList gb2312Characters()
{
    QStringList characters;
    for (int row = 0xB0; row <= 0xF7; ++row) {
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            if (row == 0xD7 && cell >= 0xFA)
                continue;
            const char bytes[] = {char(row), char(cell)};
            characters << codepage936::decode(QByteArrayView(bytes, 2));
        }
    }
    return characters;
}
