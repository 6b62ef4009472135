#pragma once
// Text fields of a frame: characters in the GBK code page, one byte for
// single-byte codes and two (lead byte first) for double-byte codes.

#include "protocol/frame.h"

#include <QString>
#include <QStringView>

#include <cstddef>

namespace drovash {

// A byte range of a frame: [offset, offset + width).
struct TextField {
    std::size_t offset = 0;
    std::size_t width = 0;
};

// How a lead byte in the field's last position is read.
enum class LastLeadByte {
    TakeAlone,    // taken as a one-byte code of its own
    PairWithNext, // paired with the byte after the field, as the chat line is read
};

// Writes `text` from field.offset by the sending rule and zeroes the rest of
// the field. Characters stop where the next one would not fit; a character
// with no GBK code is written as '?'. Returns the number of characters written.
qsizetype WriteGbkText(Frame &frame, TextField field, QStringView text);

// One byte per character, up to the first 0 or the field's end.
QString ReadAsciiText(const Frame &frame, TextField field);

// Bytes with the top bit set lead a two-byte character; ends at a 0 byte.
QString ReadMixedText(const Frame &frame, TextField field, LastLeadByte lastLead);

// Every two bytes form one character, whatever the first; ends at a pair
// whose first byte is 0.
QString ReadDoubleByteText(const Frame &frame, TextField field);

// GBK bytes of a whole string (used for files and for measuring text).
QByteArray ToGbk(QStringView text);
QString FromGbk(QByteArrayView bytes);

} // namespace drovash
