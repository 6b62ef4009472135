#pragma once
// A table under test: its own hall folder with a hall listening, a frame
// server on loopback, a hand-stepped clock and a pump ticked by hand.

#include "shell/table.h"
#include "shell/table_dialogs.h"
#include "state/clock.h"
#include "support/fake_hall.h"
#include "support/fake_p2p_socket.h"
#include "support/frame_server.h"
#include "support/recording_roles.h"
#include "support/wait.h"

#include <QTemporaryDir>

#include <memory>

namespace drovash::testing {

inline const QString TestToken = QStringLiteral("0123456789abcdef0123456789abcdef");

inline QString LaunchLineFor(std::uint16_t port, const QString &zero = QStringLiteral("0"),
                             const QString &proxyType = QStringLiteral("0"),
                             const QString &hallTitle = QStringLiteral("Quenmere"),
                             const QString &user = QStringLiteral("alice")) {
    return QStringLiteral("%6$%1$127.0.0.1$%2$新手房$%3$127.0.0.1$1080$$$%4$%5$Caption$")
        .arg(TestToken)
        .arg(port)
        .arg(proxyType, zero, hallTitle, user);
}

// A deal frame of sixteen real cards: 4..10 and J of suit 1, then of suit 2.
inline Frame DealFrame() {
    Frame frame{};
    frame[3] = 1;
    for (std::uint32_t k = 0; k < 16; ++k) {
        const std::uint32_t suit = k < 8 ? 1 : 2;
        const std::uint32_t rank = 4 + k % 8;
        const std::uint32_t code = ((k + 1) << 24) | (rank << 8) | suit;
        for (std::size_t b = 0; b < 4; ++b)
            frame[16 + 4 * k + b] = static_cast<std::uint8_t>(code >> (8 * b));
    }
    return frame;
}

// DealFrame with the 7s (suits 1 and 2) marked wild, as the server marks the
// hand's wild rank.
inline Frame WildSevensDealFrame() {
    Frame frame = DealFrame();
    for (std::size_t k = 0; k < 16; ++k)
        if (frame[16 + 4 * k + 1] == 7)
            frame[16 + 4 * k + 2] = 1;
    return frame;
}

// The server's login reply admitting the player, with its turn time.
inline Frame AdmittedFrame(std::uint8_t turnSeconds = 25) {
    Frame frame{};
    frame[3] = 18;
    frame[11] = turnSeconds;
    frame[15] = 1;
    return frame;
}

struct TableFixture {
    QTemporaryDir dir;
    ManualClock clock;
    FrameServer server;
    std::unique_ptr<FakeHall> hall;
    QStringList warnings;
    QStringList messages;
    int terminations = 0;
    RecordingRoles roles;     // the table's sound and chat
    std::vector<QUrl> opened; // pages sent to the browser
    bool browserInstalled = true;
    // The video: a relay link played by the test, unless realVideo links the
    // table to a relay at videoPort; the camera films the test pattern.
    FakeP2PSocket videoSocket;
    bool realVideo = false;
    std::uint16_t videoPort = 8888;
    std::unique_ptr<Table> table;
    bool autoPlay_ = false;
    QSize screen_;
    bool ownChat = false;   // the table's own chat instead of the recorder
    bool ownSound_ = false; // the table's own mixer instead of the recorder

    explicit TableFixture(const QString &hallTitle = QStringLiteral("Quenmere"),
                          bool autoPlay = false, QSize screen = QSize(1280, 1024),
                          bool ownSound = false)
        : autoPlay_(autoPlay), screen_(screen), ownSound_(ownSound) {
        hall = std::make_unique<FakeHall>(dir.path(), hallTitle);
        table = MakeTable();
    }

    std::unique_ptr<Table> MakeTable() {
        TableOptions options;
        options.hallDir = dir.path();
        options.logFolder = dir.path();
        options.recordFolder = dir.path();
        options.handsFolder = dir.filePath(QStringLiteral("hands"));
        options.manualTimers = true;
        options.clock = &clock;
        options.screen = screen_;
        options.showWarning = [this](const QString &text) { warnings << text; };
        options.showMessage = [this](const QString &text) { messages << text; };
        options.terminate = [this] { ++terminations; };
        options.autoPlay = autoPlay_;
        options.sound = ownSound_ ? nullptr : &roles;
        if (!ownChat)
            options.chat = &roles;
        options.phraseFolder = dir.path();
        if (!realVideo)
            options.videoSocket = &videoSocket;
        options.videoPort = videoPort;
        options.videoSource = CaptureSource::TestPattern;
        options.photoFolder = dir.filePath(QStringLiteral("photo"));
        auto made = std::make_unique<Table>(options);
        made->dialogs().OpenUrl = [this](const QUrl &url) {
            opened.push_back(url);
            return browserInstalled;
        };
        return made;
    }

    // Ticks the pump 50 ms apart, letting sockets deliver between ticks and
    // a running deal fly its cards.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            WaitUntil([] { return false; }, 1);
            clock.Advance(0.05);
            table->trmMovePai().Fire();
            table->trmMovePai().Fire();
            table->Tick();
        }
    }

    bool TickUntil(const std::function<bool()> &condition, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (condition())
                return true;
            Ticks(1);
        }
        return condition();
    }
};

} // namespace drovash::testing
