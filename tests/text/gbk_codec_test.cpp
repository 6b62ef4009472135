// The client's GBK codec reads and writes every code exactly as the system's
// GBK converter does, malformed input included.

#include "text/gbk_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

namespace drovash {
namespace {

std::string Hex(QByteArrayView bytes) {
    return QByteArray(bytes.data(), bytes.size()).toHex(' ').toStdString();
}

std::string Hex(QStringView text) {
    std::string out;
    for (QChar c : text)
        out += QString::number(c.unicode(), 16).toStdString() + ' ';
    return out;
}

// What a conversion gave, and whether it said something had no code.
template <typename Out> struct Converted {
    Out out;
    bool error;
    bool operator==(const Converted &) const = default;
    friend void PrintTo(const Converted &converted, std::ostream *stream) {
        *stream << Hex(converted.out) << (converted.error ? "(error)" : "");
    }
};
using Read = Converted<QString>;
using Written = Converted<QByteArray>;

Read SystemReads(QByteArrayView bytes) {
    QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    return {text, decoder.hasError()};
}

Read OwnReads(QByteArrayView bytes) {
    bool error = false;
    QString text = DecodeGbk(bytes, &error);
    return {text, error};
}

Written SystemWrites(QStringView text) {
    QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    return {bytes, encoder.hasError()};
}

Written OwnWrites(QStringView text) {
    bool error = false;
    QByteArray bytes = EncodeGbk(text, &error);
    return {bytes, error};
}

TEST(GbkCodec, ReadsEveryByteAndEveryPairAsTheSystemDoes) {
    for (int first = 0; first < 0x100; ++first) {
        const char alone = static_cast<char>(first);
        ASSERT_EQ(OwnReads(QByteArrayView(&alone, 1)), SystemReads(QByteArrayView(&alone, 1)))
            << Hex(QByteArrayView(&alone, 1));
        for (int second = 0; second < 0x100; ++second) {
            // A byte after the pair shows whether the second byte was taken.
            const char bytes[3] = {alone, static_cast<char>(second), 'A'};
            ASSERT_EQ(OwnReads(bytes), SystemReads(bytes)) << Hex(bytes);
        }
    }
}

TEST(GbkCodec, WritesEveryCharacterAsTheSystemDoes) {
    for (int unit = 0; unit < 0x10000; ++unit) {
        const char16_t character = static_cast<char16_t>(unit);
        const QStringView text(&character, 1);
        ASSERT_EQ(OwnWrites(text), SystemWrites(text)) << Hex(text);
    }
    const char16_t *const surrogates[] = {
        u"\U0001F600", // a pair: one '?'
        u"\U000E0101", // a pair left out, as invisible
        u"\xD83D"
        u"A", // a high half alone
        u"\xDE00"
        u"A",            // a low half alone
        u"A\xD83D",      // a high half at the end
        u"\xD83D\xD83D", // two high halves
    };
    for (const char16_t *text : surrogates)
        EXPECT_EQ(OwnWrites(QStringView(text)), SystemWrites(QStringView(text))) << Hex(text);
}

// Runs of codes and stray bytes, and text mixing every kind of character.
TEST(GbkCodec, LongerTextReadsAndWritesAsTheSystemDoes) {
    std::mt19937 random(29);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 5000; ++round) {
        QByteArray bytes;
        for (int i = pick(1, 12); i > 0; --i)
            bytes.append(static_cast<char>(pick(0, 3) == 0 ? pick(0, 0x7F) : pick(0x80, 0xFF)));
        ASSERT_EQ(OwnReads(bytes), SystemReads(bytes)) << Hex(bytes);

        QString text;
        for (int i = pick(1, 12); i > 0; --i) {
            const int kind = pick(0, 3);
            text.append(QChar(static_cast<char16_t>(kind == 0   ? pick(0x20, 0x7E)
                                                    : kind == 1 ? pick(0x4E00, 0x9FA5)
                                                    : kind == 2 ? pick(0xD800, 0xDFFF)
                                                                : pick(0x80, 0xFFFF))));
        }
        ASSERT_EQ(OwnWrites(text), SystemWrites(text)) << Hex(text);
    }
}

TEST(GbkCodec, ChineseTextGoesThereAndBack) {
    const QString text = QStringLiteral("新手房 €100 叫地主！");
    EXPECT_EQ(EncodeGbk(text).toHex(' '),
              QByteArray("d0 c2 ca d6 b7 bf 20 80 31 30 30 20 bd d0 b5 d8 d6 f7 a3 a1"));
    EXPECT_EQ(DecodeGbk(EncodeGbk(text)), text);
}

} // namespace
} // namespace drovash
