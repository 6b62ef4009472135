// Feeds arbitrary proxy byte streams to the handshake, cut into arrivals at
// points the input chooses, and checks that the cutting never changes what the
// client sends, what reaches the game stream or how the handshake ends.
//
// Input: one option byte, then chunks of (length byte, that many bytes).
// Option bits 0-1 pick the credentials, bits 2-3 the game server's host, bits
// 4-5 a valid opening the proxy stream starts with, so the fuzzer reaches the
// later states without first having to find them.

#include "net/proxy_handshake.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

using drovash::ProxyHandshake;
using drovash::ProxyTarget;
using Bytes = std::vector<std::uint8_t>;
using Kind = ProxyHandshake::Result::Kind;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

ProxyTarget TargetFor(std::uint8_t options) {
    ProxyTarget target;
    switch (options & 3) {
    case 0:
        break;
    case 1:
        target.user = "ab";
        target.password = "c";
        break;
    case 2:
        target.user = std::string(255, 'u');
        target.password = std::string(255, 'p');
        break;
    default:
        target.user = "\xd5\xc5";
        break;
    }
    switch ((options >> 2) & 3) {
    case 0:
        target.serverHost = "192.0.2.7";
        break;
    case 1:
        target.serverHost = "game.lan";
        break;
    case 2:
        target.serverHost = std::string(256, 'g');
        break;
    default:
        target.serverHost = "";
        break;
    }
    target.serverPort = 4116;
    return target;
}

Bytes OpeningFor(std::uint8_t options) {
    switch ((options >> 4) & 3) {
    case 1:
        return {0x05, 0x00};
    case 2:
        return {0x05, 0x02, 0x01, 0x00};
    case 3:
        return {0x05, 0x02};
    default:
        return {};
    }
}

struct Seen {
    Bytes sent;
    Bytes game;
    Kind end = Kind::Pending;
    std::string_view message;
    std::uint8_t step = 0;
};

bool operator==(const Seen &a, const Seen &b) {
    return a.sent == b.sent && a.game == b.game && a.end == b.end && a.message == b.message &&
           a.step == b.step;
}

void CheckResult(const ProxyHandshake &handshake, const ProxyHandshake::Result &result) {
    Require(handshake.ProxyWrite() < drovash::ProxyBufferSize);
    Require(handshake.ProxyRead() < drovash::ProxyBufferSize);
    const std::uint8_t step = handshake.ProxyStep();
    Require(step == 2 || step == 4 || step == 6 || step == 7 || step == 8);
    switch (result.kind) {
    case Kind::Pending:
        Require(result.toProxy.empty() && result.toGame.empty());
        break;
    case Kind::Send:
        Require(!result.toProxy.empty() && result.toGame.empty());
        Require(step == 4 || step == 6);
        break;
    case Kind::TunnelOpen:
        Require(handshake.State() == ProxyHandshake::Step::Open);
        break;
    case Kind::Refused:
        Require(handshake.State() == ProxyHandshake::Step::Failed);
        Require(result.message == drovash::ProxyRequestFailed ||
                result.message == drovash::ProxyUserRejected ||
                result.message == drovash::ProxyTunnelFailed);
        Require(result.toGame.empty());
        break;
    case Kind::BufferFull:
        Require(handshake.State() == ProxyHandshake::Step::Failed);
        Require(result.toProxy.empty() && result.toGame.empty());
        break;
    }
}

// Plays the arrivals as the table would: to the handshake while it runs, to
// the game stream once the tunnel is open, nowhere after a failure.
Seen Play(const ProxyTarget &target, const std::vector<Bytes> &arrivals) {
    ProxyHandshake handshake;
    Seen seen;
    Require(handshake.Start(target));
    seen.sent = handshake.Connected();
    Require(seen.sent == Bytes({0x05, 0x02, 0x00, 0x02}));
    for (const Bytes &arrival : arrivals) {
        if (seen.end == Kind::TunnelOpen) {
            seen.game.insert(seen.game.end(), arrival.begin(), arrival.end());
            continue;
        }
        const ProxyHandshake::Result result = handshake.Receive(arrival);
        if (seen.end != Kind::Pending) {
            // Finished handshakes take nothing more.
            Require(result.kind == Kind::Pending);
            continue;
        }
        CheckResult(handshake, result);
        seen.sent.insert(seen.sent.end(), result.toProxy.begin(), result.toProxy.end());
        seen.game.insert(seen.game.end(), result.toGame.begin(), result.toGame.end());
        if (result.kind != Kind::Pending && result.kind != Kind::Send) {
            seen.end = result.kind;
            seen.message = result.message;
        }
    }
    seen.step = handshake.ProxyStep();
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t options = data[0];
    const ProxyTarget target = TargetFor(options);

    std::vector<Bytes> chunks;
    Bytes stream = OpeningFor(options);
    if (!stream.empty())
        chunks.push_back(stream);
    for (std::size_t at = 1; at < size;) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        const Bytes chunk(data + at + 1, data + at + 1 + length);
        chunks.push_back(chunk);
        stream.insert(stream.end(), chunk.begin(), chunk.end());
        at += 1 + length;
    }

    std::vector<Bytes> single;
    for (const std::uint8_t byte : stream)
        single.push_back({byte});
    const Seen byteByByte = Play(target, single);
    Require(byteByByte.end != Kind::BufferFull);
    Require(byteByByte.game.size() <= stream.size());

    // Arrivals of at most 255 bytes can never fill the buffer, since at most
    // an unfinished reply waits; so the cutting must not matter.
    Require(Play(target, chunks) == byteByByte);

    const Seen whole = Play(target, {stream});
    if (stream.size() < drovash::ProxyBufferSize)
        Require(whole == byteByByte);
    else
        Require(whole.end == Kind::BufferFull);
    return 0;
}
