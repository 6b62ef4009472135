#pragma once
// The link to the hall: a local stream socket the hall listens on, found by
// the hall window's title. Both sides speak 12-byte records (message number,
// wParam, lParam; unsigned 32-bit little-endian).

#include "protocol/hall_messages.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLocalSocket;

namespace drovash {


struct HallRecord {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::uint32_t lParam = 0;
    bool operator==(const HallRecord &) const = default;
};

inline constexpr int HallRecordSize = 12;
std::array<char, HallRecordSize> EncodeHallRecord(const HallRecord &record);
HallRecord DecodeHallRecord(const char *bytes);

// The folder of the hall sockets and the instance lock: $XDG_RUNTIME_DIR/quenmere,
// else /tmp/quenmere-<uid>; created with mode 0700.
QString HallSocketDir();
// <dir>/hall-<first 16 hex digits of SHA-256 of the title's UTF-8>.sock: the
// title never becomes part of the path itself.
QString HallSocketPath(const QString &dir, const QString &title);

class HallLink : public QObject {
    Q_OBJECT
public:
    explicit HallLink(QString dir, QObject *parent = nullptr);
    ~HallLink() override;

    void SetTitle(const QString &title) { title_ = title; }
    const QString &Title() const { return title_; }

    // Finds the hall: the live connection, or a fresh one to the socket of the
    // current title.
    bool Find();
    // Posts (message, 0, 0); silently dropped when the hall is not found.
    void Post(std::uint32_t message);
    // The two system commands; false when the hall is not found.
    bool Restore();
    bool Minimize();

    // Records from the hall reach this once Hook() has run; earlier ones wait.
    std::function<void(const HallRecord &)> MessageArrived;
    void Hook();

private:
    bool Send(const HallRecord &record);
    void ReadRecords();
    void Deliver();

    QString dir_;
    QString title_;
    QString connectedPath_;
    QLocalSocket *socket_ = nullptr;
    QByteArray pending_;
    std::vector<HallRecord> waiting_;
    bool hooked_ = false;
};

} // namespace drovash
