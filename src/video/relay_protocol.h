#pragma once
// The video relay's wire format: each message is a type byte, a 4-byte
// big-endian payload length and the payload (RELAY.md describes every
// message). Plain functions over QByteArray; the decoder takes bytes cut
// anywhere and never holds more than one message.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace drovash {

enum class RelayType : std::uint8_t {
    // From a client to the relay.
    Login = 1,
    Logout = 2,
    ConnectPeer = 3,
    DropPeer = 4,
    WantStream = 5,
    // Both ways: a client sends them to a slot, the relay hands them on from a slot.
    Format = 6,
    Setting = 7,
    VideoFrame = 8,
    // From the relay to a client.
    ServerState = 0x81,
    PeerState = 0x82,
    PeerRequest = 0x83,
};

enum class RelayDirection { ToRelay, ToClient };

inline constexpr std::size_t kRelayHeaderSize = 5;
inline constexpr std::size_t kRelayMostPayload = 256 * 1024;
inline constexpr int kRelayMostSlots = 8;
inline constexpr int kAccountMostChars = 16;
inline constexpr int kTokenDigits = 32;

// Server states and link states as the client's socket reports them.
inline constexpr int kVideoLoggedIn = 2;
inline constexpr int kVideoLoggedOut = 0;
inline constexpr int kPeerFree = 0;
inline constexpr int kPeerAsked = 1;   // asked for, the peer not there yet
inline constexpr int kPeerLinked = 10; // the peer gets the first frames
inline constexpr int kPeerFull = 15;   // the peer asked for every frame
// Peer requests to a sender.
inline constexpr int kRequestFirstFrames = 14;
inline constexpr int kRequestFullStream = 15;

// One message; each type uses the fields RELAY.md lists for it.
struct RelayMessage {
    RelayType type = RelayType::Logout;
    int value = 0; // login: peer slots; server state; peer state; request code
    int slot = 0;
    QByteArray token{};
    QString account{};
    QByteArray data{};

    bool operator==(const RelayMessage &) const = default;
};

// The whole message with its header; empty when a field is out of range (an
// account that is not 1..16 printable ASCII characters, a slot outside
// 1..kRelayMostSlots, a payload over kRelayMostPayload).
QByteArray EncodeRelayMessage(const RelayMessage &message);

// The message of a payload, nullopt when the payload does not fit its type.
std::optional<RelayMessage> ParseRelayPayload(RelayType type, const QByteArray &payload);

// Whether a type byte names a message that may travel in that direction.
bool RelayTypeKnown(std::uint8_t type, RelayDirection direction);

class RelayDecoder {
public:
    explicit RelayDecoder(RelayDirection direction) : direction_(direction) {}

    // Takes bytes from the front of `bytes` until one message is whole and
    // returns it, or nullopt once the bytes are used up. An unknown type, a
    // length over the limit or a malformed payload fails the decoder for good.
    std::optional<RelayMessage> Next(std::span<const char> &bytes);
    bool Failed() const { return failed_; }
    // Bytes held for the message under way; never above header + limit.
    qsizetype Held() const { return header_.size() + payload_.size(); }

private:
    RelayDirection direction_;
    QByteArray header_;
    QByteArray payload_;
    std::size_t length_ = 0;
    bool failed_ = false;
};

} // namespace drovash
