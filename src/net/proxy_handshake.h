#pragma once
// The SOCKS5 handshake (user name and password, RFC 1928 and 1929) as a plain
// state machine over bytes. The caller owns the socket: it calls Connected()
// when the proxy accepted TCP, feeds every arrival to Receive() and acts on the
// result. No Qt here, so the reply reader can be fuzzed on its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drovash {

struct ProxyTarget {
    std::string user; // bytes as sent; the caller encodes
    std::string password;
    std::string serverHost; // the game server, dotted IPv4 normally
    std::uint16_t serverPort = 0;
};

// Texts of the three refusals, shown to the user as they are.
inline constexpr std::string_view ProxyRequestFailed = "请求代理失败！";
inline constexpr std::string_view ProxyUserRejected = "代理服务器用户验证失败！";
inline constexpr std::string_view ProxyTunnelFailed = "通过代理连接主站失败！";

inline constexpr std::size_t ProxyBufferSize = 1024;

class ProxyHandshake {
public:
    // Numbered as the table reports ProxyStep; 1, 3 and 5 are passed through
    // while a message is built, so a caller only ever sees 0, 2, 4, 6, 7, 8.
    enum class Step : std::uint8_t {
        Connecting = 0,
        GreetingToSend = 1,
        AwaitingMethod = 2,
        AuthToSend = 3,
        AwaitingAuth = 4,
        ConnectToSend = 5,
        AwaitingConnect = 6,
        Open = 7,
        Failed = 8,
    };

    struct Result {
        enum class Kind { Pending, Send, Refused, TunnelOpen, BufferFull } kind = Kind::Pending;
        // Bytes for the proxy, in order. Besides Send, TunnelOpen and Refused
        // carry some when replies came glued; after a refusal they may be dropped.
        std::vector<std::uint8_t> toProxy;
        // TunnelOpen: bytes that followed the connect answer; they belong to the game stream.
        std::vector<std::uint8_t> toGame;
        // Refused: the text to show.
        std::string_view message;
    };

    // Begins a handshake (again) towards the proxy; false when the user name
    // or the password does not fit its one length byte.
    bool Start(const ProxyTarget &target);

    // The proxy accepted the TCP connection: returns the greeting to send.
    // Empty unless Start() succeeded and nothing was sent yet.
    std::vector<std::uint8_t> Connected();

    // One arrival from the proxy. Replies may come split or glued; each is
    // judged once its bytes are there, and the rest waits for the next step.
    Result Receive(std::span<const std::uint8_t> arrived);

    Step State() const { return step_; }
    std::uint8_t ProxyStep() const { return static_cast<std::uint8_t>(step_); }
    const std::array<std::uint8_t, ProxyBufferSize> &ProxyBuffer() const { return buffer_; }
    std::size_t ProxyWrite() const { return write_; }
    std::size_t ProxyRead() const { return read_; }

private:
    enum class Judged { NeedMore, Advanced, Refused };

    Judged JudgeMethodChoice(Result &result);
    Judged JudgeAuthAnswer(Result &result);
    Judged JudgeConnectAnswer(Result &result);
    Judged SendConnectRequest(Result &result);
    void Send(Step next, const std::vector<std::uint8_t> &message, Result &result);
    Judged Refuse(std::string_view message, Result &result);

    bool Store(std::uint8_t byte);
    std::size_t Unread() const;
    std::uint8_t Peek(std::size_t offset) const;
    void Consume(std::size_t count);
    void RestartBuffer();

    ProxyTarget target_;
    bool started_ = false;
    Step step_ = Step::Connecting;
    std::array<std::uint8_t, ProxyBufferSize> buffer_{};
    std::size_t write_ = 0;
    std::size_t read_ = 0;
};

// The request bytes, exposed for tests and for the log.
std::vector<std::uint8_t> ProxyGreeting();
std::vector<std::uint8_t> ProxyAuthRequest(std::string_view user, std::string_view password);
// Empty when the host cannot be named in a request (empty, or over 255 bytes).
std::vector<std::uint8_t> ProxyConnectRequest(std::string_view host, std::uint16_t port);

} // namespace drovash
