/*
 * Moves text between frame fields and QString in the GBK code page, through the codec's DecodeGbk
 * and EncodeGbk. Writing encodes one character at a time and stops at the field's end. The three
 * readers walk the field byte by byte and decode each one- or two-byte unit on its own, so bad
 * bytes turn into U+FFFD without disturbing their neighbours. Field ends are clamped to the frame.
 */
#include "protocol/gbk_text.h"

#include "text/gbk_codec.h"

#include <algorithm>

namespace drovash {
namespace {

constexpr QChar Replacement = QChar(0xFFFD);

// Decodes one character unit (one or two bytes) on its own, so a malformed
// pair can never swallow or shift the characters after it.
void AppendUnit(QString &out, std::uint8_t first, int second) {
    char bytes[2] = {static_cast<char>(first), static_cast<char>(second)};
    // A negative second byte means the unit is the first byte alone.
    const qsizetype size = second < 0 ? 1 : 2;
    bool error = false;
    QString unit = DecodeGbk(QByteArrayView(bytes, size), &error);
    unit.remove(QChar(0));
    if (error || unit.isEmpty())
        out.append(Replacement);
    else
        out.append(unit);
}

// One byte below 0x80, or a lead byte of 0x81 or more and its trail.
bool IsGbkCode(const QByteArray &code) {
    if (code.size() == 1)
        return static_cast<std::uint8_t>(code[0]) < 0x80;
    return code.size() == 2 && static_cast<std::uint8_t>(code[0]) >= 0x81;
}

std::size_t FieldEnd(TextField field) {
    return std::min(field.offset + field.width, FrameSize);
}

} // namespace

QByteArray ToGbk(QStringView text) {
    return EncodeGbk(text);
}

QString FromGbk(QByteArrayView bytes) {
    return DecodeGbk(bytes);
}

qsizetype WriteGbkText(Frame &frame, TextField field, QStringView text) {
    const std::size_t end = FieldEnd(field);
    std::size_t at = field.offset;
    qsizetype written = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character.
        const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        bool error = false;
        QByteArray code = EncodeGbk(text.mid(i, units), &error);
        // Codes that the readers would not read back as one character are also written as '?'.
        if (error || !IsGbkCode(code))
            code = QByteArray(1, '?');
        // Example: a width-5 field at offset 0 and "a中b中" take 1, 2 and 1 bytes; the last 中 would
        // need bytes 4 and 5, so 3 is returned and byte 4 is zeroed.
        if (at + static_cast<std::size_t>(code.size()) > end)
            break;
        for (char byte : code)
            frame[at++] = static_cast<std::uint8_t>(byte);
        i += units - 1;
        ++written;
    }
    std::fill(frame.begin() + static_cast<std::ptrdiff_t>(at),
              frame.begin() + static_cast<std::ptrdiff_t>(end), std::uint8_t{0});
    return written;
}

QString ReadAsciiText(const Frame &frame, TextField field) {
    QString text;
    for (std::size_t at = field.offset; at < FieldEnd(field) && frame[at] != 0; ++at)
        text.append(QChar(frame[at]));
    return text;
}

QString ReadMixedText(const Frame &frame, TextField field, LastLeadByte lastLead) {
    QString text;
    const std::size_t end = FieldEnd(field);
    std::size_t at = field.offset;
    while (at < end && frame[at] != 0) {
        const std::uint8_t byte = frame[at];
        if (byte < 0x80) {
            text.append(QChar(byte));
            ++at;
            continue;
        }
        const bool last = at + 1 >= end;
        // PairWithNext reads the byte past the field, unless that byte would lie past the frame.
        if (last && (lastLead == LastLeadByte::TakeAlone || at + 1 >= FrameSize)) {
            AppendUnit(text, byte, -1);
            ++at;
        } else {
            AppendUnit(text, byte, frame[at + 1]);
            at += 2;
        }
    }
    return text;
}

QString ReadDoubleByteText(const Frame &frame, TextField field) {
    QString text;
    const std::size_t end = FieldEnd(field);
    for (std::size_t at = field.offset; at < end && frame[at] != 0; at += 2) {
        if (at + 1 >= end) {
            AppendUnit(text, frame[at], -1); // odd width: the last byte stands alone
            break;
        }
        AppendUnit(text, frame[at], frame[at + 1]);
    }
    return text;
}

} // namespace drovash
