// The handshake as bytes in and bytes out: every proxy conversation is also
// replayed byte by byte and split at every point, since a TCP stream may cut
// or glue the proxy's replies anywhere.

#include "net/proxy_handshake.h"
#include "proxy/bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace drovash {
namespace {

using testing::Bytes;
using testing::Hex;
using testing::Join;
using Kind = ProxyHandshake::Result::Kind;
using Step = ProxyHandshake::Step;

// Greeting as the client sends it: SOCKS version 5 offering two methods, no authentication (00)
// and username/password (02); MethodNotOffered relies on method 01 being absent from this list.
const Bytes Greeting = Hex("05 02 00 02");
const Bytes ChoosesPassword = Hex("05 02");
const Bytes ChoosesNoAuth = Hex("05 00");
const Bytes AuthAccepted = Hex("01 00");
const Bytes IPv4Answer = Hex("05 00 00 01 7f 00 00 01 04 38");
const Bytes GameBytes = Hex("2a 00 11 ff 00");

// The default host is a dotted IPv4 address, so the connect request uses the four-byte address
// form; ServerByName and the too-long and empty cases pass a host that forces the name form or a
// refusal.
ProxyTarget Target(std::string host = "192.0.2.7") {
    return {"ab", "c", std::move(host), 4116};
}
// Built from Target(): version 01, then length 02 with "ab" as 61 62, then length 01 with "c" as
// 63.
const Bytes AuthFromTarget = Hex("01 02 61 62 01 63");
const Bytes ConnectFromTarget = Hex("05 01 00 01 c0 00 02 07 10 14");

// What a caller sees over one conversation: while the handshake runs each
// arrival goes to Receive; once the tunnel is open arrivals are game bytes.
struct Conversation {
    // Everything the client would have written to the proxy: the greeting from Connected, then
    // each toProxy in arrival order.
    Bytes sent;
    // toGame from Receive, plus every whole arrival that came after the tunnel opened.
    Bytes game;
    // The last kind other than Pending or Send that Receive returned; it stays Pending if the
    // handshake never ended.
    Kind outcome = Kind::Pending;
    std::string_view message;
    // Overwritten from State() at the end of Converse, so this default is never what a test reads.
    Step step = Step::Connecting;
};

// Runs one fresh handshake over the given arrivals and records what a caller would see. Start must
// succeed and Connected must be called before any Receive, as on a real socket.
Conversation Converse(const ProxyTarget &target, const std::vector<Bytes> &arrivals) {
    ProxyHandshake handshake;
    Conversation seen;
    EXPECT_TRUE(handshake.Start(target));
    seen.sent = handshake.Connected();
    for (const Bytes &arrival : arrivals) {
        // Once the tunnel is open, arrivals no longer pass through Receive, which mirrors
        // ProxyClient. After a refusal they still do, and that is how ProxyRefuses checks that
        // trailing bytes change nothing.
        if (seen.outcome == Kind::TunnelOpen) {
            seen.game.insert(seen.game.end(), arrival.begin(), arrival.end());
            continue;
        }
        const ProxyHandshake::Result result = handshake.Receive(arrival);
        seen.sent.insert(seen.sent.end(), result.toProxy.begin(), result.toProxy.end());
        seen.game.insert(seen.game.end(), result.toGame.begin(), result.toGame.end());
        // Pending and Send mean the handshake is still running. Any other kind ends it and carries
        // the message.
        if (result.kind != Kind::Pending && result.kind != Kind::Send) {
            seen.outcome = result.kind;
            seen.message = result.message;
        }
    }
    seen.step = handshake.State();
    return seen;
}

// The ways one stream of proxy bytes can be cut into arrivals.
std::vector<std::pair<std::string, std::vector<Bytes>>> Cuttings(const Bytes &stream) {
    std::vector<std::pair<std::string, std::vector<Bytes>>> cuttings;
    cuttings.push_back({"in one arrival", {stream}});
    std::vector<Bytes> single;
    for (const std::uint8_t byte : stream)
        single.push_back({byte});
    cuttings.push_back({"byte by byte", single});
    // Split points run from 1 to size-1, so neither piece is ever empty.
    for (std::size_t at = 1; at < stream.size(); ++at) {
        cuttings.push_back({"split at " + std::to_string(at),
                            {Bytes(stream.begin(), stream.begin() + static_cast<long>(at)),
                             Bytes(stream.begin() + static_cast<long>(at), stream.end())}});
    }
    return cuttings;
}

// fromProxy is the proxy's whole byte stream, including any game bytes after the connect answer.
// expectSent and expectGame must match for every cutting of it.
struct TunnelCase {
    std::string name;
    ProxyTarget target;
    Bytes fromProxy;
    Bytes expectSent;
    Bytes expectGame;
};
// gtest prints the parameter through this overload, so failures show the case name instead of a
// byte dump.
void PrintTo(const TunnelCase &c, std::ostream *os) {
    *os << c.name;
}

class TunnelOpens : public ::testing::TestWithParam<TunnelCase> {};

// Each cutting gets its own fresh handshake through Converse. A reply cut inside a length-prefixed
// address or glued to game bytes must give the same result as one whole arrival.
TEST_P(TunnelOpens, HowEverTheRepliesAreCut) {
    const TunnelCase &c = GetParam();
    for (const auto &[how, arrivals] : Cuttings(c.fromProxy)) {
        SCOPED_TRACE(how);
        const Conversation seen = Converse(c.target, arrivals);
        EXPECT_EQ(seen.outcome, Kind::TunnelOpen);
        EXPECT_EQ(seen.step, Step::Open);
        EXPECT_EQ(seen.sent, c.expectSent);
        EXPECT_EQ(seen.game, c.expectGame);
    }
}

Bytes Repeated(std::uint8_t byte, std::size_t count) {
    return Bytes(count, byte);
}

// The bound-address cases check that the answer's length is taken from its address form: nine name
// bytes after length 09, none after 00, 255 after ff, and sixteen for form 04, with the two port
// bytes after them. GameBytesLookLikeAReply checks that bytes after the answer go to the game
// untouched, even when they are a valid reply.
INSTANTIATE_TEST_SUITE_P(
    Proxy, TunnelOpens,
    ::testing::Values(
        TunnelCase{"UserPassword", Target(),
                   Join({ChoosesPassword, AuthAccepted, IPv4Answer, GameBytes}),
                   Join({Greeting, AuthFromTarget, ConnectFromTarget}), GameBytes},
        // The proxy waives authentication: no state 4, the connect request
        // follows the greeting at once.
        TunnelCase{"NoAuthSkipsAuthentication", Target(),
                   Join({ChoosesNoAuth, IPv4Answer, GameBytes}),
                   Join({Greeting, ConnectFromTarget}), GameBytes},
        TunnelCase{"NothingAfterTheAnswer",
                   Target(),
                   Join({ChoosesNoAuth, IPv4Answer}),
                   Join({Greeting, ConnectFromTarget}),
                   {}},
        TunnelCase{
            "DomainBoundAddress", Target(),
            Join({ChoosesNoAuth, Hex("05 00 00 03 09"),
                  Bytes{'p', 'r', 'o', 'x', 'y', '.', 'l', 'a', 'n'}, Hex("04 38"), GameBytes}),
            Join({Greeting, ConnectFromTarget}), GameBytes},
        TunnelCase{"EmptyDomainBoundAddress", Target(),
                   Join({ChoosesNoAuth, Hex("05 00 00 03 00 04 38"), GameBytes}),
                   Join({Greeting, ConnectFromTarget}), GameBytes},
        TunnelCase{"LongestDomainBoundAddress", Target(),
                   Join({ChoosesNoAuth, Hex("05 00 00 03 ff"), Repeated('x', 255), Hex("04 38"),
                         GameBytes}),
                   Join({Greeting, ConnectFromTarget}), GameBytes},
        TunnelCase{"IPv6BoundAddress", Target(),
                   Join({ChoosesPassword, AuthAccepted, Hex("05 00 00 04"), Repeated(0xfe, 16),
                         Hex("04 38"), GameBytes}),
                   Join({Greeting, AuthFromTarget, ConnectFromTarget}), GameBytes},
        TunnelCase{"ServerByName", Target("game.lan"), Join({ChoosesNoAuth, IPv4Answer, GameBytes}),
                   Join({Greeting, Hex("05 01 00 03 08"),
                         Bytes{'g', 'a', 'm', 'e', '.', 'l', 'a', 'n'}, Hex("10 14")}),
                   GameBytes},
        TunnelCase{"GameBytesLookLikeAReply", Target(),
                   Join({ChoosesNoAuth, IPv4Answer, ChoosesNoAuth, IPv4Answer}),
                   Join({Greeting, ConnectFromTarget}), Join({ChoosesNoAuth, IPv4Answer})}),
    [](const auto &info) { return info.param.name; });

// expectSent is what goes out before the refusal. message is compared with the named constant that
// Receive puts in the result.
struct RefusalCase {
    std::string name;
    ProxyTarget target;
    Bytes fromProxy;
    Bytes expectSent;
    std::string_view message;
};
void PrintTo(const RefusalCase &c, std::ostream *os) {
    *os << c.name;
}

class ProxyRefuses : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ProxyRefuses, WithItsMessageAndNothingMoreSent) {
    const RefusalCase &c = GetParam();
    // Bytes after the refusing reply must not revive the handshake.
    const Bytes stream = Join({c.fromProxy, ChoosesNoAuth, IPv4Answer});
    // Only the whole and byte-by-byte cuttings are used. Byte by byte, the refusal is judged
    // before any of the trailing good reply arrives, and those bytes must still go unheard.
    for (const auto &cutting : {Cuttings(stream)[0], Cuttings(stream)[1]}) {
        SCOPED_TRACE(cutting.first);
        const Conversation seen = Converse(c.target, cutting.second);
        EXPECT_EQ(seen.outcome, Kind::Refused);
        EXPECT_EQ(seen.message, c.message);
        EXPECT_EQ(seen.step, Step::Failed);
        EXPECT_EQ(seen.sent, c.expectSent);
        EXPECT_TRUE(seen.game.empty());
    }
}

// ServerNameTooLong and NoServerHost send only the greeting: the refusal comes when the method
// choice arrives and the connect request cannot be built from a 256-character or empty host. After
// AuthAccepted the same failure is reported.
INSTANTIATE_TEST_SUITE_P(
    Proxy, ProxyRefuses,
    ::testing::Values(
        RefusalCase{"NoAcceptableMethod", Target(), Hex("05 ff"), Greeting, ProxyRequestFailed},
        RefusalCase{"MethodNotOffered", Target(), Hex("05 01"), Greeting, ProxyRequestFailed},
        RefusalCase{"MethodFromSocks4", Target(), Hex("04 02"), Greeting, ProxyRequestFailed},
        RefusalCase{"WrongPassword", Target(), Join({ChoosesPassword, Hex("01 01")}),
                    Join({Greeting, AuthFromTarget}), ProxyUserRejected},
        RefusalCase{"AuthAnswerOfWrongVersion", Target(), Join({ChoosesPassword, Hex("05 00")}),
                    Join({Greeting, AuthFromTarget}), ProxyUserRejected},
        // Judged on its first two bytes: the rest of the answer never comes.
        RefusalCase{"ConnectionRefusedByServer", Target(), Join({ChoosesNoAuth, Hex("05 05")}),
                    Join({Greeting, ConnectFromTarget}), ProxyTunnelFailed},
        RefusalCase{"ConnectAnswerOfWrongVersion", Target(),
                    Join({ChoosesNoAuth, Hex("01 00 00 01 00 00 00 00 00 00")}),
                    Join({Greeting, ConnectFromTarget}), ProxyTunnelFailed},
        RefusalCase{"UnknownBoundAddressForm", Target(),
                    Join({ChoosesNoAuth, Hex("05 00 00 02 00 00 00 00 00 00")}),
                    Join({Greeting, ConnectFromTarget}), ProxyTunnelFailed},
        RefusalCase{"ServerNameTooLong", Target(std::string(256, 'g')), ChoosesNoAuth, Greeting,
                    ProxyTunnelFailed},
        RefusalCase{"ServerNameTooLongAfterAuth", Target(std::string(256, 'g')),
                    Join({ChoosesPassword, AuthAccepted}), Join({Greeting, AuthFromTarget}),
                    ProxyTunnelFailed},
        RefusalCase{"NoServerHost", Target(""), ChoosesNoAuth, Greeting, ProxyTunnelFailed}),
    [](const auto &info) { return info.param.name; });

// build is deferred in a std::function, so the free request builders run inside the test body and
// their failures are tied to this case.
struct RequestCase {
    std::string name;
    std::function<Bytes()> build;
    Bytes expect;
};
void PrintTo(const RequestCase &c, std::ostream *os) {
    *os << c.name;
}

class ProxyRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ProxyRequest, Bytes) {
    EXPECT_EQ(GetParam().build(), GetParam().expect);
}

// The four-byte form 01 is used only for exactly four non-empty numbers of at most 255. Anything
// else becomes form 03 with a length byte, as in "1.2.3" → 05 then 31 2e 32 2e 33. Ports are
// big-endian: 1 → 00 01, 80 → 00 50, 65535 → ff ff. A 256-byte name yields an empty request.
INSTANTIATE_TEST_SUITE_P(
    Proxy, ProxyRequest,
    ::testing::Values(
        RequestCase{"TwoCharUserOneCharPassword", [] { return ProxyAuthRequest("ab", "c"); },
                    Hex("01 02 61 62 01 63")},
        RequestCase{"EmptyPasswordKeepsItsLength", [] { return ProxyAuthRequest("ab", ""); },
                    Hex("01 02 61 62 00")},
        RequestCase{"EmptyUserAndPassword", [] { return ProxyAuthRequest("", ""); },
                    Hex("01 00 00")},
        RequestCase{"NonAsciiUserBytesAsGiven", [] { return ProxyAuthRequest("\xd5\xc5", "p"); },
                    Hex("01 02 d5 c5 01 70")},
        RequestCase{"DottedAddress", [] { return ProxyConnectRequest("192.0.2.7", 4116); },
                    Hex("05 01 00 01 c0 00 02 07 10 14")},
        RequestCase{"ExtremeAddressAndPort", [] { return ProxyConnectRequest("255.0.0.0", 65535); },
                    Hex("05 01 00 01 ff 00 00 00 ff ff")},
        RequestCase{"ThreeNumbersIsAName", [] { return ProxyConnectRequest("1.2.3", 1); },
                    Hex("05 01 00 03 05 31 2e 32 2e 33 00 01")},
        RequestCase{"NumberOver255IsAName", [] { return ProxyConnectRequest("1.2.3.256", 1); },
                    Join({Hex("05 01 00 03 09"), Bytes{'1', '.', '2', '.', '3', '.', '2', '5', '6'},
                          Hex("00 01")})},
        RequestCase{"FiveNumbersIsAName", [] { return ProxyConnectRequest("1.2.3.4.5", 1); },
                    Join({Hex("05 01 00 03 09"), Bytes{'1', '.', '2', '.', '3', '.', '4', '.', '5'},
                          Hex("00 01")})},
        RequestCase{
            "EmptyNumberIsAName", [] { return ProxyConnectRequest("1..3.4", 1); },
            Join({Hex("05 01 00 03 06"), Bytes{'1', '.', '.', '3', '.', '4'}, Hex("00 01")})},
        RequestCase{"LongestName", [] { return ProxyConnectRequest(std::string(255, 'h'), 80); },
                    Join({Hex("05 01 00 03 ff"), Bytes(255, 'h'), Hex("00 50")})},
        RequestCase{
            "NameTooLong", [] { return ProxyConnectRequest(std::string(256, 'h'), 80); }, {}}),
    [](const auto &info) { return info.param.name; });

// User and password each carry one length byte, so 255 bytes fit and 256 do not. A failed Start
// also discards the target of the earlier successful one, since Connected then yields nothing.
TEST(ProxyHandshake, CredentialsMustFitTheirLengthByte) {
    ProxyHandshake handshake;
    EXPECT_TRUE(handshake.Start({std::string(255, 'u'), std::string(255, 'p'), "10.0.0.1", 1}));
    EXPECT_FALSE(handshake.Start({std::string(256, 'u'), "p", "10.0.0.1", 1}));
    EXPECT_TRUE(handshake.Connected().empty());
    EXPECT_FALSE(handshake.Start({"u", std::string(256, 'p'), "10.0.0.1", 1}));
    EXPECT_TRUE(handshake.Connected().empty());
}

// ProxyStep is 0 after Start and 2 once the greeting has been handed out. A second Connected
// returns nothing, so a repeated connected signal cannot resend the greeting.
TEST(ProxyHandshake, GreetingGoesOutOnceAndRestartBeginsAfresh) {
    ProxyHandshake handshake;
    ASSERT_TRUE(handshake.Start(Target()));
    EXPECT_EQ(handshake.ProxyStep(), 0);
    EXPECT_EQ(handshake.Connected(), Greeting);
    EXPECT_EQ(handshake.ProxyStep(), 2);
    EXPECT_TRUE(handshake.Connected().empty());
    EXPECT_EQ(handshake.Receive(Hex("05")).kind, Kind::Pending);

    // A reconnect starts over; the half reply of the old connection is gone.
    ASSERT_TRUE(handshake.Start(Target()));
    // Start empties the reply buffer. The lone 00 below is therefore an incomplete reply and stays
    // Pending, where a leftover 05 would have made it a complete no-auth choice.
    EXPECT_EQ(handshake.ProxyWrite(), 0u);
    EXPECT_EQ(handshake.Connected(), Greeting);
    const ProxyHandshake::Result result = handshake.Receive(Hex("00"));
    EXPECT_EQ(result.kind, Kind::Pending);
    EXPECT_EQ(handshake.ProxyStep(), 2);
}

// ProxyBuffer, ProxyRead and ProxyWrite expose the reply buffer: the stored bytes, the read
// position and the count written.
TEST(ProxyHandshake, ReplyIsJudgedOnlyWhenComplete) {
    ProxyHandshake handshake;
    ASSERT_TRUE(handshake.Start(Target()));
    handshake.Connected();
    EXPECT_EQ(handshake.Receive(Hex("05")).kind, Kind::Pending);
    EXPECT_EQ(handshake.ProxyStep(), 2);
    EXPECT_EQ(handshake.ProxyBuffer()[0], 0x05);
    EXPECT_EQ(handshake.ProxyWrite(), 1u);

    // The method choice plus the first byte of the auth answer: the auth
    // request goes out and the buffer restarts holding just that byte.
    const ProxyHandshake::Result auth = handshake.Receive(Hex("02 01"));
    EXPECT_EQ(auth.kind, Kind::Send);
    EXPECT_EQ(auth.toProxy, AuthFromTarget);
    EXPECT_EQ(handshake.ProxyStep(), 4);
    // The judged two bytes are removed, not just skipped: the leftover 01 moves to index 0, with
    // read back at 0 and write at 1.
    EXPECT_EQ(handshake.ProxyRead(), 0u);
    EXPECT_EQ(handshake.ProxyWrite(), 1u);
    EXPECT_EQ(handshake.ProxyBuffer()[0], 0x01);

    // The 00 completes the 01 00 auth answer, so the connect request goes out in the same call and
    // the step moves to 6.
    EXPECT_EQ(handshake.Receive(Hex("00")).toProxy, ConnectFromTarget);
    EXPECT_EQ(handshake.ProxyStep(), 6);
    const Bytes answer = Join({IPv4Answer, GameBytes});
    // Nine of the ten IPv4 answer bytes are not enough to judge it. The tenth, arriving with the
    // game bytes, opens the tunnel and hands those bytes out as toGame.
    EXPECT_EQ(handshake.Receive(Bytes(answer.begin(), answer.begin() + 9)).kind, Kind::Pending);
    const ProxyHandshake::Result open = handshake.Receive(Bytes(answer.begin() + 9, answer.end()));
    EXPECT_EQ(open.kind, Kind::TunnelOpen);
    EXPECT_EQ(open.toGame, GameBytes);
}

// noise is a complete no-auth choice plus a connect answer, so it would advance any handshake that
// was awaiting a reply.
TEST(ProxyHandshake, BytesWhenNothingIsAwaitedChangeNothing) {
    const Bytes noise = Join({ChoosesNoAuth, IPv4Answer});
    auto expectUnmoved = [&](ProxyHandshake &handshake) {
        const Step step = handshake.State();
        const std::size_t write = handshake.ProxyWrite();
        const ProxyHandshake::Result result = handshake.Receive(noise);
        EXPECT_EQ(result.kind, Kind::Pending);
        EXPECT_TRUE(result.toProxy.empty());
        EXPECT_TRUE(result.toGame.empty());
        EXPECT_EQ(handshake.State(), step);
        EXPECT_EQ(handshake.ProxyWrite(), write);
    };
    {
        SCOPED_TRACE("never started");
        ProxyHandshake handshake;
        expectUnmoved(handshake);
    }
    {
        SCOPED_TRACE("still connecting");
        ProxyHandshake handshake;
        handshake.Start(Target());
        expectUnmoved(handshake);
        // Bytes received before the connection completes are dropped and do not consume the
        // greeting.
        EXPECT_EQ(handshake.Connected(), Greeting);
    }
    {
        SCOPED_TRACE("tunnel open");
        ProxyHandshake handshake;
        handshake.Start(Target());
        handshake.Connected();
        ASSERT_EQ(handshake.Receive(noise).kind, Kind::TunnelOpen);
        expectUnmoved(handshake);
    }
    {
        SCOPED_TRACE("refused");
        ProxyHandshake handshake;
        handshake.Start(Target());
        handshake.Connected();
        ASSERT_EQ(handshake.Receive(Hex("05 ff")).kind, Kind::Refused);
        expectUnmoved(handshake);
    }
}

// The buffer holds 1023 unjudged bytes; the 1024th overflows it, even when
// the arrival starts with a good reply, because all of it is stored first.
struct OverflowCase {
    std::string name;
    std::vector<Bytes> arrivals;
    Kind expect;
};
void PrintTo(const OverflowCase &c, std::ostream *os) {
    *os << c.name;
}

class ProxyBufferLimit : public ::testing::TestWithParam<OverflowCase> {};

// After the no-auth choice the connect answer is awaited, so every later byte is stored in the
// buffer until judged.
TEST_P(ProxyBufferLimit, At1024Bytes) {
    ProxyHandshake handshake;
    ASSERT_TRUE(handshake.Start(Target()));
    handshake.Connected();
    ASSERT_EQ(handshake.Receive(ChoosesNoAuth).kind, Kind::Send);
    ProxyHandshake::Result last;
    for (const Bytes &arrival : GetParam().arrivals)
        last = handshake.Receive(arrival);
    EXPECT_EQ(last.kind, GetParam().expect);
    if (last.kind == Kind::TunnelOpen) {
        // The 10-byte answer is consumed and the rest is game: 1023 − 10 = 1013 bytes.
        EXPECT_EQ(last.toGame.size(), 1023u - IPv4Answer.size());
    } else {
        EXPECT_EQ(handshake.State(), Step::Failed);
        // After BufferFull the handshake is Failed and a valid answer no longer moves it.
        EXPECT_EQ(handshake.Receive(IPv4Answer).kind, Kind::Pending);
    }
}

// Pads the 10-byte IPv4 answer with 0x33 up to total. 1023 gives the answer plus 1013 game bytes,
// and 1024 crosses the limit.
Bytes AnswerPadded(std::size_t total) {
    Bytes bytes = IPv4Answer;
    bytes.resize(total, 0x33);
    return bytes;
}

// OverflowsWithWhatWaited reaches 1024 with 1 stored byte plus a 1023-byte arrival.
// LargeArrivalOfJunk checks that one arrival far over the limit fails instead of being stored.
INSTANTIATE_TEST_SUITE_P(
    Proxy, ProxyBufferLimit,
    ::testing::Values(
        OverflowCase{"Holds1023", {AnswerPadded(1023)}, Kind::TunnelOpen},
        OverflowCase{"OverflowsAt1024", {AnswerPadded(1024)}, Kind::BufferFull},
        OverflowCase{"OverflowsWithWhatWaited", {Hex("05"), Bytes(1023, 0x33)}, Kind::BufferFull},
        OverflowCase{"LargeArrivalOfJunk", {Bytes(5000, 0x05)}, Kind::BufferFull}),
    [](const auto &info) { return info.param.name; });

} // namespace
} // namespace drovash
