// The video relay's wire format: every message survives the round trip and
// any cut of the byte stream; whatever does not fit is refused, and no input
// makes the decoder hold more than one message.

#include "video/relay_protocol.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace drovash {
namespace {

// Thirty-two hex digits in both cases; the bad login streams count on it, a slot byte plus these
// 32 bytes being 33 and one account character making 34.
const QByteArray kToken = "0123456789abcdef0123456789ABCDEF";

struct NamedMessage {
    std::string name;
    RelayMessage message;
};

// One message per type, PeerState twice (linked with an account, free without). Fields left out
// keep their defaults, and messages compare whole, so decoding must give those defaults back.
std::vector<NamedMessage> EveryType() {
    return {
        {"login", {.type = RelayType::Login, .value = 2, .token = kToken, .account = "alice"}},
        {"logout", {.type = RelayType::Logout}},
        {"connect", {.type = RelayType::ConnectPeer, .slot = 2, .account = "bob_16_chars_xyz"}},
        {"drop", {.type = RelayType::DropPeer, .slot = 1}},
        {"want stream", {.type = RelayType::WantStream, .slot = 8}},
        {"format", {.type = RelayType::Format, .slot = 1, .data = QByteArray("\0\1fmt", 5)}},
        {"setting", {.type = RelayType::Setting, .slot = 2, .data = "2"}},
        {"empty frame", {.type = RelayType::VideoFrame, .slot = 1}},
        {"server state", {.type = RelayType::ServerState, .value = 2}},
        {"peer linked", {.type = RelayType::PeerState, .value = 10, .slot = 1, .account = "bob"}},
        {"peer free", {.type = RelayType::PeerState, .value = 0, .slot = 2}},
        {"peer request", {.type = RelayType::PeerRequest, .value = 14, .slot = 2}},
    };
}

// Codes from 0x80 up are the relay's messages to the client, lower ones go to the relay; each
// decoder reads one direction only.
RelayDirection DirectionOf(RelayType type) {
    return static_cast<std::uint8_t>(type) >= 0x80 ? RelayDirection::ToClient
                                                   : RelayDirection::ToRelay;
}

// Decodes everything in `bytes`, fed in the given pieces.
std::vector<RelayMessage> Decode(RelayDecoder &decoder, const QByteArray &bytes,
                                 const std::vector<qsizetype> &cuts) {
    std::vector<RelayMessage> out;
    qsizetype from = 0;
    // Cuts are ascending end offsets of the pieces; the stream's size is appended so the last
    // piece reaches the end, and a cut at 0 gives an empty first piece that is skipped.
    std::vector<qsizetype> ends = cuts;
    ends.push_back(bytes.size());
    for (const qsizetype end : ends) {
        std::span<const char> piece(bytes.constData() + from, static_cast<std::size_t>(end - from));
        // The loop ends only once piece is empty, so Next must move piece past what it takes; no
        // message without failure means the bytes are held for the next piece.
        while (!piece.empty())
            if (auto m = decoder.Next(piece))
                out.push_back(*m);
            else if (decoder.Failed())
                return out;
        from = end;
    }
    return out;
}

TEST(RelayProtocol, EveryMessageComesBackAsItWasSent) {
    for (const NamedMessage &c : EveryType()) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = EncodeRelayMessage(c.message);
        // Every encoding holds at least a header, even a message with no fields set.
        ASSERT_GE(bytes.size(), static_cast<qsizetype>(kRelayHeaderSize));
        RelayDecoder decoder(DirectionOf(c.message.type));
        const auto decoded = Decode(decoder, bytes, {});
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_EQ(decoded[0], c.message);
    }
}

// Only messages to the relay go into the stream, since one decoder reads one direction.
TEST(RelayProtocol, AStreamCutAnywhereDecodesTheSame) {
    QByteArray stream;
    std::vector<RelayMessage> sent;
    for (const NamedMessage &c : EveryType())
        if (DirectionOf(c.message.type) == RelayDirection::ToRelay) {
            stream += EncodeRelayMessage(c.message);
            sent.push_back(c.message);
        }
    // Every cut from 0 through the full size must give the same messages and leave no byte held.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        RelayDecoder decoder(RelayDirection::ToRelay);
        EXPECT_EQ(Decode(decoder, stream, {cut}), sent) << "cut at " << cut;
        EXPECT_EQ(decoder.Held(), 0);
    }
    std::vector<qsizetype> everyByte;
    for (qsizetype i = 1; i < stream.size(); ++i)
        everyByte.push_back(i);
    // Then the stream arrives one byte per piece.
    RelayDecoder decoder(RelayDirection::ToRelay);
    EXPECT_EQ(Decode(decoder, stream, everyByte), sent);
}

struct BadStream {
    std::string name;
    QByteArray bytes;
};

// A raw header: the type byte, then the length as four big-endian bytes, so tests can write
// lengths and types the encoder would refuse.
QByteArray Header(std::uint8_t type, quint32 length) {
    return QByteArray(1, static_cast<char>(type)) + QByteArray(1, static_cast<char>(length >> 24)) +
           QByteArray(1, static_cast<char>(length >> 16)) +
           QByteArray(1, static_cast<char>(length >> 8)) + QByteArray(1, static_cast<char>(length));
}

// Payloads begin with the slot, valid from 1 to 8; a login holds the slot count, the 32-byte token
// and the account, which has at most 16 characters and no spaces. A good DropPeer follows each bad
// stream, and the decoder must yield not even that.
TEST(RelayProtocol, TheDecoderFailsForGoodOnWhatDoesNotFit) {
    const auto limit = static_cast<quint32>(kRelayMostPayload);
    for (const BadStream &c : std::vector<BadStream>{
             {"largest length field", Header(8, 0xFFFFFFFFu) + QByteArray(64, 'x')},
             {"one over the limit", Header(8, limit + 1) + QByteArray(64, 'x')},
             {"unknown type", Header(0x42, 1) + "x"},
             {"type zero", Header(0, 0)},
             {"an answer sent to the relay", Header(0x81, 1) + QByteArray(1, 2)},
             {"slot zero", Header(8, 2) + QByteArray(1, 0) + "x"},
             {"slot nine", Header(4, 1) + QByteArray(1, 9)},
             {"slot missing", Header(8, 0)},
             {"logout with a payload", Header(2, 1) + "x"},
             {"login with a token not hex",
              Header(1, 34) + QByteArray(1, 2) + kToken.left(31) + "z" + "a"},
             {"login without account", Header(1, 33) + QByteArray(1, 2) + kToken},
             {"login with no slots", Header(1, 34) + QByteArray(1, 0) + kToken + "a"},
             {"account with a space", Header(3, 4) + QByteArray(1, 1) + "a b"},
             {"account of 17 characters", Header(3, 18) + QByteArray(1, 1) + QByteArray(17, 'a')},
         }) {
        SCOPED_TRACE(c.name);
        RelayDecoder decoder(RelayDirection::ToRelay);
        const QByteArray good = EncodeRelayMessage({.type = RelayType::DropPeer, .slot = 1});
        EXPECT_TRUE(Decode(decoder, c.bytes + good, {}).empty());
        EXPECT_TRUE(decoder.Failed());
        // Even a length field of 0xFFFFFFFF may not make the decoder hold more than one header and
        // the largest payload.
        EXPECT_LE(decoder.Held(), static_cast<qsizetype>(kRelayHeaderSize + kRelayMostPayload));
        // Nothing after the fault is read.
        EXPECT_TRUE(Decode(decoder, good, {}).empty());
    }
}

TEST(RelayProtocol, APayloadAtTheLimitPassesAndOneByteMoreIsNotEncoded) {
    RelayMessage frame{.type = RelayType::VideoFrame,
                       .slot = 1,
                       .data = QByteArray(static_cast<qsizetype>(kRelayMostPayload) - 1, 'f')};
    const QByteArray bytes = EncodeRelayMessage(frame);
    RelayDecoder decoder(RelayDirection::ToClient);
    // The message arrives in three pieces, so its header and payload are split across reads.
    const auto decoded = Decode(decoder, bytes, {7, 70000});
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].data.size(), frame.data.size());

    frame.data.append('f');
    // An empty array is how the encoder refuses a message.
    EXPECT_TRUE(EncodeRelayMessage(frame).isEmpty());
}

// Each message breaks one rule that the bad streams above test from the decoder's side: a slot
// outside 1 to 8, zero login slots, a token not hex, an empty or non-ASCII account, or a state
// value over 255.
TEST(RelayProtocol, FieldsOutOfRangeAreNotEncoded) {
    for (const NamedMessage &c : std::vector<NamedMessage>{
             {"slot zero", {.type = RelayType::DropPeer, .slot = 0}},
             {"slot nine", {.type = RelayType::VideoFrame, .slot = 9}},
             {"no slots", {.type = RelayType::Login, .value = 0, .token = kToken, .account = "a"}},
             {"token not hex",
              {.type = RelayType::Login, .value = 2, .token = QByteArray(32, 'g'), .account = "a"}},
             {"empty account", {.type = RelayType::ConnectPeer, .slot = 1}},
             {"account not ASCII",
              {.type = RelayType::ConnectPeer, .slot = 1, .account = QString::fromUtf16(u"张三")}},
             {"state over a byte", {.type = RelayType::ServerState, .value = 256}},
         }) {
        EXPECT_TRUE(EncodeRelayMessage(c.message).isEmpty()) << c.name;
    }
}

} // namespace
} // namespace drovash
