/*
 * Encodes and decodes relay messages with one table of payload layouts, where each type says which
 * of a value byte, a slot byte, a 32-digit token and a trailing account or data it carries, in
 * that order. EncodeRelayMessage and ParseRelayPayload walk the same layout with the same range
 * checks, so what encodes also parses. RelayDecoder cuts a byte stream into header and payload and
 * hands each full payload to ParseRelayPayload.
 */
#include "video/relay_protocol.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace drovash {
namespace {

// What follows the fixed fields: nothing, a required account, an account that may be empty, or raw
// bytes of any length.
enum class Rest { None, Account, AccountOrNone, Data };

// The fields of a payload, in this order: value byte, slot byte, token, rest.
struct Layout {
    RelayType type;
    bool value;
    bool slot;
    bool token;
    Rest rest;
};

constexpr std::array kLayouts{
    Layout{RelayType::Login, true, false, true, Rest::Account},
    Layout{RelayType::Logout, false, false, false, Rest::None},
    Layout{RelayType::ConnectPeer, false, true, false, Rest::Account},
    Layout{RelayType::DropPeer, false, true, false, Rest::None},
    Layout{RelayType::WantStream, false, true, false, Rest::None},
    Layout{RelayType::Format, false, true, false, Rest::Data},
    Layout{RelayType::Setting, false, true, false, Rest::Data},
    Layout{RelayType::VideoFrame, false, true, false, Rest::Data},
    Layout{RelayType::ServerState, true, false, false, Rest::None},
    Layout{RelayType::PeerState, true, true, false, Rest::AccountOrNone},
    Layout{RelayType::PeerRequest, true, true, false, Rest::None},
};

// A linear search over the eleven layouts; nullptr for any type byte not in the table.
const Layout *LayoutOf(std::uint8_t type) {
    const auto it = std::find_if(kLayouts.begin(), kLayouts.end(), [&](const Layout &l) {
        return static_cast<std::uint8_t>(l.type) == type;
    });
    return it == kLayouts.end() ? nullptr : &*it;
}

bool SlotOk(int slot) {
    return slot >= 1 && slot <= kRelayMostSlots;
}

// The login's value is the client's number of slots.
bool ValueOk(RelayType type, int value) {
    // Example: a login with value 9 is refused because it exceeds kRelayMostSlots, while a peer
    // state of 200 passes.
    return type == RelayType::Login ? SlotOk(value) : value >= 0 && value <= 255;
}

bool AccountOk(const QByteArray &account, Rest rest) {
    if (account.isEmpty())
        return rest == Rest::AccountOrNone;
    // Printable ASCII without the space, bytes 0x21 to 0x7E; bytes from 0x80 up fail whether char
    // is signed or not.
    return account.size() <= kAccountMostChars &&
           std::all_of(account.begin(), account.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

bool TokenOk(const QByteArray &token) {
    return token.size() == kTokenDigits && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

} // namespace

bool RelayTypeKnown(std::uint8_t type, RelayDirection direction) {
    if (!LayoutOf(type))
        return false;
    const auto t = static_cast<RelayType>(type);
    const bool payload =
        t == RelayType::Format || t == RelayType::Setting || t == RelayType::VideoFrame;
    // Types from 0x80 up only come from the relay and lower ones only go to it, except the three
    // payload types, which travel both ways.
    const bool toClient = type >= 0x80;
    return payload || toClient == (direction == RelayDirection::ToClient);
}

QByteArray EncodeRelayMessage(const RelayMessage &m) {
    const Layout *layout = LayoutOf(static_cast<std::uint8_t>(m.type));
    if (!layout)
        return {};
    QByteArray payload;
    if (layout->value) {
        if (!ValueOk(m.type, m.value))
            return {};
        payload.append(static_cast<char>(m.value));
    }
    if (layout->slot) {
        if (!SlotOk(m.slot))
            return {};
        payload.append(static_cast<char>(m.slot));
    }
    if (layout->token) {
        if (!TokenOk(m.token))
            return {};
        payload.append(m.token);
    }
    if (layout->rest == Rest::Account || layout->rest == Rest::AccountOrNone) {
        // The round trip through Latin-1 rejects an account holding characters that Latin-1 cannot
        // represent, which toLatin1 would turn into other bytes.
        const QByteArray account = m.account.toLatin1();
        if (!AccountOk(account, layout->rest) || QString::fromLatin1(account) != m.account)
            return {};
        payload.append(account);
    } else if (layout->rest == Rest::Data) {
        payload.append(m.data);
    }
    if (static_cast<std::size_t>(payload.size()) > kRelayMostPayload)
        return {};
    QByteArray message(kRelayHeaderSize, '\0');
    message[0] = static_cast<char>(m.type);
    // Bytes 1 to 4 hold the payload length, big-endian: a login for account "abc" has 1 + 32 + 3 =
    // 36 payload bytes, written 00 00 00 24, and the message is 41 bytes.
    qToBigEndian(static_cast<quint32>(payload.size()), message.data() + 1);
    return message + payload;
}

std::optional<RelayMessage> ParseRelayPayload(RelayType type, const QByteArray &payload) {
    const Layout *layout = LayoutOf(static_cast<std::uint8_t>(type));
    if (!layout)
        return std::nullopt;
    RelayMessage m;
    m.type = type;
    qsizetype at = 0;
    const auto byte = [&]() -> std::optional<int> {
        if (at >= payload.size())
            return std::nullopt;
        return static_cast<std::uint8_t>(payload[at++]);
    };
    if (layout->value) {
        const auto value = byte();
        if (!value || !ValueOk(type, *value))
            return std::nullopt;
        m.value = *value;
    }
    if (layout->slot) {
        const auto slot = byte();
        if (!slot || !SlotOk(*slot))
            return std::nullopt;
        m.slot = *slot;
    }
    if (layout->token) {
        // mid returns fewer than 32 bytes when the payload is short, and TokenOk then rejects it
        // on size.
        m.token = payload.mid(at, kTokenDigits);
        if (!TokenOk(m.token))
            return std::nullopt;
        at += kTokenDigits;
    }
    const QByteArray rest = payload.mid(at);
    switch (layout->rest) {
    case Rest::None:
        if (!rest.isEmpty())
            return std::nullopt;
        break;
    case Rest::Account:
    case Rest::AccountOrNone:
        if (!AccountOk(rest, layout->rest))
            return std::nullopt;
        m.account = QString::fromLatin1(rest);
        break;
    case Rest::Data:
        m.data = rest;
        break;
    }
    return m;
}

std::optional<RelayMessage> RelayDecoder::Next(std::span<const char> &bytes) {
    while (!failed_ && !bytes.empty()) {
        // The header may arrive in pieces; only its missing bytes are taken, and nothing is
        // decided until all five are there.
        if (header_.size() < static_cast<qsizetype>(kRelayHeaderSize)) {
            const std::size_t take =
                std::min(bytes.size(), kRelayHeaderSize - static_cast<std::size_t>(header_.size()));
            header_.append(bytes.data(), static_cast<qsizetype>(take));
            bytes = bytes.subspan(take);
            if (header_.size() < static_cast<qsizetype>(kRelayHeaderSize))
                return std::nullopt;
            length_ = qFromBigEndian<quint32>(header_.constData() + 1);
            // Type and length are checked before anything is reserved, so a bad header never
            // allocates the length it claims.
            if (!RelayTypeKnown(static_cast<std::uint8_t>(header_[0]), direction_) ||
                length_ > kRelayMostPayload) {
                failed_ = true;
                return std::nullopt;
            }
            payload_.reserve(static_cast<qsizetype>(length_));
        }
        const std::size_t take =
            std::min(bytes.size(), length_ - static_cast<std::size_t>(payload_.size()));
        payload_.append(bytes.data(), static_cast<qsizetype>(take));
        bytes = bytes.subspan(take);
        if (static_cast<std::size_t>(payload_.size()) < length_)
            return std::nullopt;
        const auto type = static_cast<RelayType>(header_[0]);
        auto message = ParseRelayPayload(type, payload_);
        // Clearing both buffers before returning makes the next call start a new header; a failed
        // decoder keeps failed_ set and returns nullopt from then on.
        header_.clear();
        payload_.clear();
        if (!message) {
            failed_ = true;
            return std::nullopt;
        }
        return message;
    }
    return std::nullopt;
}

} // namespace drovash
