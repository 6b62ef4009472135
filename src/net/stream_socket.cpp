/*
 * Wraps a nonblocking system socket in Qt socket notifiers, so connecting, sending and reading all
 * happen on the event loop. A connection goes from Closed through Connecting to Connected, and
 * Shut is the one way back to Closed; it reports the End through Ended last. attempt_ changes with
 * every Abort and every new connect, so a lookup or deferred failure made for an earlier attempt
 * does nothing. Unsent bytes wait in outgoing_ past sent_, received ones in incoming_ until Read
 * takes them.
 */
#include "net/stream_socket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace drovash {
namespace {

// Read in pieces, so that one burst never grows a buffer of its own.
constexpr qsizetype ReadPiece = 64 * 1024;

QByteArray AddressBytes(const void *address, std::size_t size) {
    return QByteArray(static_cast<const char *>(address), static_cast<qsizetype>(size));
}

// Every address of `host`, IPv4 and IPv6, as sockaddr bytes; blocks on a name.
std::vector<QByteArray> Resolve(const QByteArray &host, std::uint16_t port, bool numericOnly) {
    // A failed lookup yields an empty list; with numericOnly a name fails at once instead of
    // blocking, which is how ConnectToHost tells an address from a name.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | (numericOnly ? AI_NUMERICHOST : 0);
    addrinfo *found = nullptr;
    std::vector<QByteArray> addresses;
    if (getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return addresses;
    for (const addrinfo *at = found; at; at = at->ai_next)
        addresses.push_back(AddressBytes(at->ai_addr, at->ai_addrlen));
    freeaddrinfo(found);
    return addresses;
}

} // namespace

StreamSocket::StreamSocket(QObject *parent) : QObject(parent) {}

StreamSocket::~StreamSocket() {
    // Cleared first so the Abort below closes the socket without calling back into an owner being
    // destroyed.
    Ended = nullptr;
    Abort();
}

void StreamSocket::ConnectToHost(const QString &host, std::uint16_t port) {
    Abort();
    incoming_.clear();
    state_ = State::Connecting;
    const std::uint64_t attempt = ++attempt_;
    const QByteArray name = host.toUtf8();
    addresses_ = Resolve(name, port, true);
    // An empty name also goes this way: with no address, ConnectNext reports NotReached on the
    // event loop.
    if (!addresses_.empty() || name.isEmpty()) {
        ConnectNext(); // an address: the connect leaves now
        return;
    }
    // A name: looked up without holding the event loop.
    std::thread([self = QPointer<StreamSocket>(this), attempt, name, port] {
        std::vector<QByteArray> addresses = Resolve(name, port, false);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, attempt, addresses = std::move(addresses)]() mutable {
                // The answer runs on the application object's thread; the QPointer notices a
                // deleted socket, and the attempt check drops an answer made stale by a later
                // connect or Abort.
                if (!self || attempt != self->attempt_ || self->state_ != State::Connecting)
                    return;
                self->addresses_ = std::move(addresses);
                self->ConnectNext();
            },
            Qt::QueuedConnection);
    }).detach();
}

void StreamSocket::ConnectNext() {
    while (!addresses_.empty()) {
        const QByteArray address = addresses_.front();
        addresses_.erase(addresses_.begin());
        const auto *socketAddress = reinterpret_cast<const sockaddr *>(address.constData());
        // Each address gets its own socket; one that cannot be created or whose connect fails at
        // once is closed and the next address is tried.
        fd_ = socket(socketAddress->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0)
            continue;
        const int on = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (::connect(fd_, socketAddress, static_cast<socklen_t>(address.size())) == 0 ||
            errno == EINPROGRESS) {
            // Writable once connected, or once the attempt failed.
            writeNotifier_ = new QSocketNotifier(fd_, QSocketNotifier::Write, this);
            connect(writeNotifier_, &QSocketNotifier::activated, this, &StreamSocket::WriteReady);
            return;
        }
        ::close(fd_);
        fd_ = -1;
    }
    // Told on the event loop, never from inside ConnectToHost.
    const std::uint64_t attempt = attempt_;
    QMetaObject::invokeMethod(
        this,
        [this, attempt] {
            if (attempt == attempt_ && state_ == State::Connecting)
                Shut(End::NotReached);
        },
        Qt::QueuedConnection);
}

bool StreamSocket::ConnectToPath(const QString &path) {
    Abort();
    incoming_.clear();
    const QByteArray file = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Rejects a path leaving no room for the terminating zero in sun_path; the zero-initialized
    // address supplies it.
    if (file.isEmpty() || file.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, file.constData(), static_cast<std::size_t>(file.size()));
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return false;
    // The socket is blocking here, so the connect finishes at once; it turns nonblocking for the
    // notifiers. A failure returns false without Ended, and Connected is called before this
    // returns.
    if (::connect(fd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    state_ = State::Connecting;
    Opened();
    return true;
}

void StreamSocket::Opened() {
    state_ = State::Connected;
    // The connect-phase write notifier is replaced; the new write notifier stays disabled until
    // bytes are queued.
    DropNotifiers();
    writeNotifier_ = new QSocketNotifier(fd_, QSocketNotifier::Write, this);
    connect(writeNotifier_, &QSocketNotifier::activated, this, &StreamSocket::WriteReady);
    readNotifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(readNotifier_, &QSocketNotifier::activated, this, &StreamSocket::ReadReady);
    UpdateNotifiers();
    if (Connected)
        Connected();
}

void StreamSocket::WriteReady() {
    if (state_ == State::Connecting) {
        int error = 0;
        socklen_t size = sizeof error;
        if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            DropNotifiers();
            ::close(fd_);
            fd_ = -1;
            ConnectNext(); // the host's next address, if it has one
            return;
        }
        Opened();
        return;
    }
    Flush();
}

void StreamSocket::Abort() {
    // Bumping attempt_ silences any pending lookup or queued NotReached of the old attempt; Shut
    // runs only when not already Closed, so Ended fires once per connection.
    ++attempt_;
    addresses_.clear();
    if (state_ != State::Closed)
        Shut(End::Closed);
}

void StreamSocket::Close() {
    if (state_ == State::Connected && BytesToWrite() > 0) {
        closeWhenSent_ = true;
        return;
    }
    Abort();
}

void StreamSocket::Write(const char *data, qsizetype size) {
    if (state_ != State::Connected || size <= 0)
        return;
    outgoing_.append(data, size);
    Flush();
}

void StreamSocket::Flush() {
    while (state_ == State::Connected && BytesToWrite() > 0) {
        // EINTR retries and EAGAIN leaves the rest to the write notifier, which stays enabled
        // while bytes remain; MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
        const ssize_t sent = ::send(fd_, outgoing_.constData() + sent_,
                                    static_cast<std::size_t>(BytesToWrite()), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                break;
            Shut(End::Lost); // last: its handler may delete this socket
            return;
        }
        sent_ += sent;
    }
    // Fully sent, the buffer empties; otherwise the head goes only past 64 KiB, e.g. 70 KiB sent
    // of 100 KiB leaves 30 KiB with sent_ at 0, so not every send costs a copy.
    if (sent_ > 0 && BytesToWrite() == 0) {
        outgoing_.clear();
        sent_ = 0;
    } else if (sent_ > ReadPiece) {
        outgoing_.remove(0, sent_); // the sent head goes, now and then
        sent_ = 0;
    }
    if (state_ == State::Connected && closeWhenSent_ && BytesToWrite() == 0)
        Shut(End::Closed);
    else
        UpdateNotifiers();
}

bool StreamSocket::WaitForBytesWritten(int ms) {
    const QDeadlineTimer deadline(ms);
    while (state_ == State::Connected && BytesToWrite() > 0) {
        pollfd wait{fd_, POLLOUT, 0};
        // Returns false when poll times out or fails; a negative ms gives an endless deadline and
        // an unbounded wait.
        if (poll(&wait, 1, static_cast<int>(deadline.remainingTime())) <= 0)
            return false;
        Flush();
    }
    return BytesToWrite() == 0;
}

QByteArray StreamSocket::Read(qsizetype most) {
    const QByteArray taken = incoming_.left(most);
    incoming_.remove(0, taken.size());
    UpdateNotifiers();
    return taken;
}

void StreamSocket::SetReadBufferSize(qsizetype bytes) {
    readLimit_ = bytes;
    UpdateNotifiers();
}

void StreamSocket::HoldReading(bool hold) {
    if (held_ == hold)
        return;
    held_ = hold;
    UpdateNotifiers();
    // No new arrival would announce bytes already buffered, so they are announced again; the
    // lambda rechecks since the hold may be back or the bytes read by then.
    if (!hold && !incoming_.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!held_ && !incoming_.isEmpty() && ReadyRead)
                    ReadyRead();
            },
            Qt::QueuedConnection);
}

void StreamSocket::ReadReady() {
    qsizetype room = ReadPiece;
    // room is capped by what readLimit_ leaves: with a limit of 4096 and 3000 bytes waiting, at
    // most 1096 are read.
    if (readLimit_ > 0)
        room = std::min(room, readLimit_ - incoming_.size());
    if (room <= 0) {
        UpdateNotifiers();
        return;
    }
    const qsizetype before = incoming_.size();
    incoming_.resize(before + room);
    const ssize_t got = ::recv(fd_, incoming_.data() + before, static_cast<std::size_t>(room), 0);
    incoming_.resize(before + std::max<qsizetype>(got, 0));
    if (got > 0) {
        UpdateNotifiers();
        if (ReadyRead)
            ReadyRead();
        return;
    }
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    Shut(End::Lost); // the peer closed, or the connection failed
}

void StreamSocket::UpdateNotifiers() {
    if (readNotifier_)
        readNotifier_->setEnabled(state_ == State::Connected && !held_ &&
                                  (readLimit_ == 0 || incoming_.size() < readLimit_));
    if (writeNotifier_)
        writeNotifier_->setEnabled(state_ == State::Connecting ||
                                   (state_ == State::Connected && BytesToWrite() > 0));
}

// Notifiers go on the event loop: this may run inside one's own signal.
void StreamSocket::DropNotifiers() {
    for (QSocketNotifier **notifier : {&readNotifier_, &writeNotifier_}) {
        if (!*notifier)
            continue;
        (*notifier)->setEnabled(false);
        (*notifier)->deleteLater();
        *notifier = nullptr;
    }
}

// incoming_ is kept, so bytes received before a drop can still be read after Ended; only a new
// connect clears them. Ended comes after every field is reset.
void StreamSocket::Shut(End end) {
    DropNotifiers();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    state_ = State::Closed;
    outgoing_.clear();
    sent_ = 0;
    closeWhenSent_ = false;
    if (Ended)
        Ended(end);
}

} // namespace drovash
