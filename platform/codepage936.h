#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// Code page 936 (GBK): the encoding of the code dictionary and of every
// key the lookup compares.
namespace codepage936 {

// Text to GBK bytes. A character GBK cannot encode becomes '?', as the
// system's own conversion does.
QByteArray encode(QStringView text);

// GBK bytes to text. Invalid byte sequences become U+FFFD; never fails.
QString decode(QByteArrayView bytes);

// The GBK code of the first character of text as a signed 16-bit number:
// lead byte high, trail byte low, so every double-byte character is
// negative. A single-byte character gives its byte value; an empty text 0;
// a character GBK cannot encode gives the key of '?' (63).
qint16 recordKey(QStringView text);

// The key of two raw bytes as they stand in a record's character field.
qint16 recordKeyOfBytes(unsigned char first, unsigned char second);

} // namespace codepage936
