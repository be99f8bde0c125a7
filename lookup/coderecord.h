#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

// One record of the code dictionary: 302 bytes of fixed-width GBK text, each
// field left-aligned and padded with blanks to its width.
struct CodeRecord
{
    static constexpr int kSize = 302;
    static constexpr int kCharacterWidth = 2;
    static constexpr int kCodeWidth = 4;
    static constexpr int kFillWidth = 72;
    static constexpr int kCode1Offset = 2;
    static constexpr int kCode2Offset = 6;
    static constexpr int kCode3Offset = 10;
    static constexpr int kFillOffset = 14; // Fill1; Fill2..Fill4 follow every 72 bytes

    QString character;
    QString code1;
    QString code2;
    QString code3;
    std::array<QString, 4> fill;

    // Decodes every field whole, padding included. Fewer than kSize bytes
    // give the fields that are there; missing bytes read as nothing.
    static CodeRecord fromBytes(QByteArrayView bytes);

    // Encodes and pads every field to its width (longer text is cut at the
    // width). Used by our data generator and by test fixtures.
    QByteArray toBytes() const;
};
