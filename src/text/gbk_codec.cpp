/*
 * Converts between GBK bytes and QString. Decoding reads two-byte codes straight from GbkPairs by
 * lead byte and trail column. Encoding looks each UTF-16 unit up in a reverse table of 65536
 * entries, built from GbkPairs on first use. Bytes below 0x80 and the single bytes 0x80 and 0xFF
 * map to fixed characters both ways, and the error flag reports any unreadable input or unwritable
 * character.
 */
#include "text/gbk_codec.h"

#include "text/gbk_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace drovash {
namespace {

constexpr char16_t Replacement = 0xFFFD;
// The two one-byte codes above 0x7F.
constexpr std::uint8_t EuroByte = 0x80;
constexpr char16_t Euro = 0x20AC;
constexpr std::uint8_t LastByte = 0xFF;
constexpr char16_t LastByteCharacter = 0xF8F5;

// The trail's column in the table, or -1 when it cannot follow a lead byte.
constexpr int TrailColumn(std::uint8_t byte) {
    if (byte < 0x40 || byte == 0x7F || byte == 0xFF)
        return -1;
    // Trail bytes skip 0x7F, so the columns run without a gap: 0x40 is column 0, 0x7E column 0x3E,
    // 0x80 column 0x3F and 0xFE column 189, the last of GbkTrails; TrailByte undoes this.
    return byte < 0x7F ? byte - 0x40 : byte - 0x41;
}

constexpr std::uint8_t TrailByte(int column) {
    return static_cast<std::uint8_t>(column < 0x3F ? column + 0x40 : column + 0x41);
}

// Every character's two-byte code (lead byte high), 0 for none; made at
// the first write.
using CodeTable = std::array<std::uint16_t, 0x10000>;

const CodeTable &Codes() {
    static const std::unique_ptr<const CodeTable> codes = [] {
        auto table = std::make_unique<CodeTable>();
        // Lead byte 0x81 + lead becomes the high byte, so lead 0, column 0 gives 0x8140; a
        // character listed twice keeps the last code written.
        for (int lead = 0; lead < GbkLeads; ++lead)
            for (int column = 0; column < GbkTrails; ++column)
                (*table)[GbkPairs[lead][column]] =
                    static_cast<std::uint16_t>((0x81 + lead) << 8 | TrailByte(column));
        return std::unique_ptr<const CodeTable>(std::move(table));
    }();
    return *codes;
}

bool LeftOut(char32_t point) {
    return std::any_of(std::begin(GbkLeftOut), std::end(GbkLeftOut),
                       [point](GbkRun run) { return point >= run.first && point <= run.last; });
}

} // namespace

QString DecodeGbk(QByteArrayView bytes, bool *error) {
    QString text;
    text.reserve(bytes.size());
    bool failed = false;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<std::uint8_t>(bytes[at]);
        if (byte < 0x80) {
            text.append(QChar(byte));
        } else if (byte == EuroByte) {
            text.append(QChar(Euro));
        } else if (byte == LastByte) {
            text.append(QChar(LastByteCharacter));
        } else if (at + 1 == bytes.size()) { // a lead byte, 0x81 to 0xFE
            failed = true;                   // the lead byte of a code cut off by the end
        } else if (const int column = TrailColumn(static_cast<std::uint8_t>(bytes[at + 1]));
                   column < 0) {
            // A bad trail yields U+FFFD but is not consumed, so the next pass reads it afresh as
            // its own byte.
            text.append(QChar(Replacement));
            failed = true;
        } else {
            text.append(QChar(GbkPairs[byte - 0x81][column]));
            ++at;
        }
    }
    if (error)
        *error = failed;
    return text;
}

QByteArray EncodeGbk(QStringView text, bool *error) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    bool failed = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t character = text[at].unicode();
        if (character < 0x80) {
            bytes.append(static_cast<char>(character));
            continue;
        }
        if (character == Euro) {
            bytes.append(static_cast<char>(EuroByte));
            continue;
        }
        if (character == LastByteCharacter) {
            bytes.append(static_cast<char>(LastByte));
            continue;
        }
        // An entry of 0 means the character has no two-byte code.
        if (const std::uint16_t code = Codes()[character]; code != 0) {
            bytes.append(static_cast<char>(code >> 8));
            bytes.append(static_cast<char>(code & 0xFF));
            continue;
        }
        // The flag is set even when the character is then left out rather than written as '?'.
        failed = true;
        char32_t point = character;
        // A high surrogate followed by a low one is joined into one code point and both units are
        // consumed, so the pair gives at most one '?'; an unpaired high surrogate that is not at
        // the end is checked alone.
        if (QChar::isHighSurrogate(character)) {
            if (at + 1 == text.size())
                break; // half a character at the end
            if (text[at + 1].isLowSurrogate())
                point = QChar::surrogateToUcs4(character, text[++at].unicode());
        }
        if (!LeftOut(point))
            bytes.append('?');
    }
    if (error)
        *error = failed;
    return bytes;
}

} // namespace drovash
