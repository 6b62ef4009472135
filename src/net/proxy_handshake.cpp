/*
 * Builds SOCKS5 messages and runs the client side of the handshake: the greeting, an optional
 * user/password login, then a CONNECT to the game server. Start checks the credentials and
 * Connected yields the greeting. Each Receive stores the arrival in a small ring buffer and judges
 * replies in a loop for as long as each judge advances the step, so several replies arriving
 * together are handled in one call. Bytes after the CONNECT answer are handed back as the start of
 * the game stream.
 */
#include "net/proxy_handshake.h"

#include <optional>

namespace drovash {

namespace {

constexpr std::uint8_t SocksVersion = 0x05;
constexpr std::uint8_t MethodNone = 0x00;
constexpr std::uint8_t MethodUserPassword = 0x02;
constexpr std::uint8_t AuthVersion = 0x01;
constexpr std::uint8_t CommandConnect = 0x01;
constexpr std::uint8_t AddressIPv4 = 0x01;
constexpr std::uint8_t AddressDomain = 0x03;
constexpr std::uint8_t AddressIPv6 = 0x04;
// Length-prefixed fields carry their size in one byte, so user, password and host name are limited
// to 255.
constexpr std::size_t LengthByteLimit = 255;

// "a.b.c.d" with four decimal numbers of at most 255; anything else is a name.
std::optional<std::array<std::uint8_t, 4>> DottedIPv4(std::string_view host) {
    std::array<std::uint8_t, 4> parts{};
    std::size_t part = 0;
    std::size_t digits = 0;
    unsigned value = 0;
    for (const char c : host) {
        if (c == '.') {
            if (digits == 0 || part == 3)
                return std::nullopt;
            parts[part++] = static_cast<std::uint8_t>(value);
            digits = 0;
            value = 0;
        } else if (c >= '0' && c <= '9') {
            value = value * 10 + static_cast<unsigned>(c - '0');
            // Allowing at most three digits keeps value at 999 or less before the check, so it
            // cannot overflow.
            if (++digits > 3 || value > 255)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // This also rejects a trailing dot and fewer than three dots.
    if (digits == 0 || part != 3)
        return std::nullopt;
    parts[3] = static_cast<std::uint8_t>(value);
    return parts;
}

void AppendCounted(std::vector<std::uint8_t> &bytes, std::string_view text) {
    bytes.push_back(static_cast<std::uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

} // namespace

std::vector<std::uint8_t> ProxyGreeting() {
    // Version, a count of two methods, then no-auth and user/password.
    return {SocksVersion, 2, MethodNone, MethodUserPassword};
}

std::vector<std::uint8_t> ProxyAuthRequest(std::string_view user, std::string_view password) {
    // The sub-negotiation version, then user and password, each after its length byte.
    std::vector<std::uint8_t> bytes{AuthVersion};
    AppendCounted(bytes, user);
    AppendCounted(bytes, password);
    return bytes;
}

std::vector<std::uint8_t> ProxyConnectRequest(std::string_view host, std::uint16_t port) {
    // Version, CONNECT, and the reserved zero byte.
    std::vector<std::uint8_t> bytes{SocksVersion, CommandConnect, 0x00};
    if (const auto address = DottedIPv4(host)) {
        bytes.push_back(AddressIPv4);
        bytes.insert(bytes.end(), address->begin(), address->end());
    } else {
        // An empty result makes SendConnectRequest refuse the tunnel.
        if (host.empty() || host.size() > LengthByteLimit)
            return {};
        bytes.push_back(AddressDomain);
        AppendCounted(bytes, host);
    }
    // Port in network order: 8080 (0x1F90) sends 0x1F, then 0x90.
    bytes.push_back(static_cast<std::uint8_t>(port >> 8));
    bytes.push_back(static_cast<std::uint8_t>(port & 0xFF));
    return bytes;
}

bool ProxyHandshake::Start(const ProxyTarget &target) {
    // Over-long credentials could not fit their length byte; a failed start clears the target, and
    // Connected then sends nothing.
    started_ = target.user.size() <= LengthByteLimit && target.password.size() <= LengthByteLimit;
    target_ = started_ ? target : ProxyTarget{};
    step_ = Step::Connecting;
    RestartBuffer();
    return started_;
}

std::vector<std::uint8_t> ProxyHandshake::Connected() {
    // Works only once per Start; a second Connected, or one before Start, yields no bytes.
    if (!started_ || step_ != Step::Connecting)
        return {};
    step_ = Step::GreetingToSend;
    Result result;
    Send(Step::AwaitingMethod, ProxyGreeting(), result);
    return result.toProxy;
}

ProxyHandshake::Result ProxyHandshake::Receive(std::span<const std::uint8_t> arrived) {
    Result result;
    // Outside the awaiting steps, arrivals are ignored, including after Open or Failed, and an
    // empty result is returned.
    const bool awaiting = step_ == Step::AwaitingMethod || step_ == Step::AwaitingAuth ||
                          step_ == Step::AwaitingConnect;
    if (!awaiting)
        return result;

    // The whole arrival is kept before any of it is judged, so one arrival
    // larger than the buffer overflows even when it starts with a good reply.
    for (const std::uint8_t byte : arrived) {
        if (!Store(byte)) {
            step_ = Step::Failed;
            result.kind = Result::Kind::BufferFull;
            return result;
        }
    }

    Judged judged = Judged::Advanced;
    // The loop ends on NeedMore or Refused; Advanced means the step moved and the buffer may
    // already hold the next reply.
    while (judged == Judged::Advanced) {
        switch (step_) {
        case Step::AwaitingMethod:
            judged = JudgeMethodChoice(result);
            break;
        case Step::AwaitingAuth:
            judged = JudgeAuthAnswer(result);
            break;
        case Step::AwaitingConnect:
            judged = JudgeConnectAnswer(result);
            break;
        default:
            judged = Judged::NeedMore;
            break;
        }
    }

    // A refusal has already set the kind and the message.
    if (judged == Judged::Refused)
        return result;
    if (step_ == Step::Open)
        result.kind = Result::Kind::TunnelOpen;
    else if (!result.toProxy.empty())
        result.kind = Result::Kind::Send;
    return result;
}

ProxyHandshake::Judged ProxyHandshake::JudgeMethodChoice(Result &result) {
    if (Unread() < 2)
        return Judged::NeedMore;
    const std::uint8_t version = Peek(0);
    const std::uint8_t method = Peek(1);
    // Any other version or method is refused.
    if (version != SocksVersion || (method != MethodUserPassword && method != MethodNone))
        return Refuse(ProxyRequestFailed, result);
    Consume(2);
    if (method == MethodNone)
        return SendConnectRequest(result);
    step_ = Step::AuthToSend;
    Send(Step::AwaitingAuth, ProxyAuthRequest(target_.user, target_.password), result);
    return Judged::Advanced;
}

ProxyHandshake::Judged ProxyHandshake::JudgeAuthAnswer(Result &result) {
    if (Unread() < 2)
        return Judged::NeedMore;
    // A nonzero status byte means the proxy rejected the user.
    if (Peek(0) != AuthVersion || Peek(1) != 0)
        return Refuse(ProxyUserRejected, result);
    Consume(2);
    return SendConnectRequest(result);
}

ProxyHandshake::Judged ProxyHandshake::SendConnectRequest(Result &result) {
    step_ = Step::ConnectToSend;
    const std::vector<std::uint8_t> request =
        ProxyConnectRequest(target_.serverHost, target_.serverPort);
    if (request.empty())
        return Refuse(ProxyTunnelFailed, result);
    Send(Step::AwaitingConnect, request, result);
    return Judged::Advanced;
}

ProxyHandshake::Judged ProxyHandshake::JudgeConnectAnswer(Result &result) {
    // A refusal is known from the first two bytes; the bound address that
    // follows a success must be swallowed whole, so the game stream starts
    // right after it.
    if (Unread() < 2)
        return Judged::NeedMore;
    if (Peek(0) != SocksVersion || Peek(1) != 0)
        return Refuse(ProxyTunnelFailed, result);
    if (Unread() < 4)
        return Judged::NeedMore;
    std::size_t length = 0;
    switch (Peek(3)) {
    // Header, four address bytes and two port bytes: 10 in all.
    case AddressIPv4:
        length = 4 + 4 + 2;
        break;
    case AddressIPv6:
        length = 4 + 16 + 2;
        break;
    case AddressDomain:
        if (Unread() < 5)
            return Judged::NeedMore;
        // For example, a 9-byte name gives 4 + 1 + 9 + 2 = 16 bytes.
        length = 4 + 1 + std::size_t{Peek(4)} + 2;
        break;
    default:
        // Without a known address form the answer's end is unknown.
        return Refuse(ProxyTunnelFailed, result);
    }
    if (Unread() < length)
        return Judged::NeedMore;
    Consume(length);
    step_ = Step::Open;
    // Whatever follows the answer already belongs to the game stream and is copied out in order.
    result.toGame.reserve(Unread());
    while (Unread() > 0) {
        result.toGame.push_back(Peek(0));
        Consume(1);
    }
    RestartBuffer();
    // NeedMore stops the judging loop; Receive then sees Open and reports TunnelOpen.
    return Judged::NeedMore;
}

void ProxyHandshake::Send(Step next, const std::vector<std::uint8_t> &message, Result &result) {
    result.toProxy.insert(result.toProxy.end(), message.begin(), message.end());
    step_ = next;
    // The buffer starts afresh for the answer; bytes already here beyond the
    // judged reply are its first bytes, so they move to the front.
    std::array<std::uint8_t, ProxyBufferSize> kept{};
    const std::size_t count = Unread();
    for (std::size_t i = 0; i < count; ++i)
        kept[i] = Peek(i);
    buffer_ = kept;
    read_ = 0;
    write_ = count;
}

ProxyHandshake::Judged ProxyHandshake::Refuse(std::string_view message, Result &result) {
    step_ = Step::Failed;
    result.kind = Result::Kind::Refused;
    result.message = message;
    // Buffered bytes are dropped along with the failure.
    RestartBuffer();
    return Judged::Refused;
}

bool ProxyHandshake::Store(std::uint8_t byte) {
    buffer_[write_] = byte;
    write_ = (write_ + 1) % ProxyBufferSize;
    // Write catching up with read means the ring is full, so it holds at most one byte fewer than
    // ProxyBufferSize.
    return write_ != read_;
}

std::size_t ProxyHandshake::Unread() const {
    // Adding the size before the modulo keeps the result non-negative when write_ has wrapped
    // behind read_.
    return (write_ + ProxyBufferSize - read_) % ProxyBufferSize;
}

std::uint8_t ProxyHandshake::Peek(std::size_t offset) const {
    return buffer_[(read_ + offset) % ProxyBufferSize];
}

void ProxyHandshake::Consume(std::size_t count) {
    read_ = (read_ + count) % ProxyBufferSize;
}

void ProxyHandshake::RestartBuffer() {
    write_ = 0;
    read_ = 0;
}

} // namespace drovash
