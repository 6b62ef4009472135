// Video between three clients at kelvra-server's relay, each camera filming
// its player's test pattern: the panes show the right opponents, photos are
// pictures, a player who leaves is unlinked, a peer that never asks for the
// full stream gets the throttled frames, and a wrong token gets nothing.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "net/stream_socket.h"
#include "support/mouse.h"
#include "support/wait.h"
#include "three_tables.h"
#include "video/p2p_socket.h"
#include "video/relay_protocol.h"
#include "video/relay_socket.h"
#include "video/table_video.h"
#include "video/test_pattern.h"
#include "video/test_pattern_capture.h"
#include "video/video_places.h"
#include "video/video_show.h"

#include <QDir>
#include <QImage>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace drovash::testing {
namespace {

const QStringList Accounts{u"alice"_qs, u"bob"_qs, u"carol"_qs};

bool Near(const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           60;
}

// The colour band at the top of a pane's picture.
QColor BandOf(QWidget *pane) {
    const QImage shot = pane->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 5);
}

struct VideoTables : ThreeTables {
    bool Start() {
        return Launch({u"--bots"_qs, u"0"_qs, u"--think-ms"_qs, u"0"_qs}, 3, false,
                      [this](TableFixture &t) {
                          t.realVideo = true;
                          t.videoPort = server.VideoPort();
                          t.table = t.MakeTable();
                      });
    }
    // Started, and every table seated and logged in at the relay.
    bool StartSeated() {
        return Start() &&
               TickAllUntil(
                   [&] {
                       for (int i = 0; i < 3; ++i)
                           if (At(i).state.PlayerCount != 3 || !Video(i).state().VideoLoggedIn)
                               return false;
                       return true;
                   },
                   6000);
    }
    TableVideo &Video(int i) { return At(i).video(); }
    // Every table films one picture.
    void Film() {
        for (int i = 0; i < 3; ++i)
            Film(i);
    }
    void Film(int i) {
        TableFixture &t = *tables[static_cast<std::size_t>(i)];
        t.clock.Advance(0.1);
        if (auto *camera = static_cast<TestPatternCapture *>(t.table->video().vcap1()))
            camera->FrameTimer().Fire();
    }
    bool AllPanesShow() {
        for (int i = 0; i < 3; ++i)
            for (int v : {1, 2})
                if (!Video(i).vshow1[static_cast<std::size_t>(v)]->isVisible())
                    return false;
        return true;
    }
};

// A relay client spoken by hand: it logs in, may ask for a peer, and counts
// the pictures it is sent. It never asks for the full stream.
struct RawRelayClient {
    QTcpSocket socket;
    RelayDecoder decoder{RelayDirection::ToClient};
    int serverState = -1;
    int pictures = 0;
    int peerState = 0;
    int formats = 0;

    RawRelayClient(std::uint16_t port, const QString &account, const QByteArray &token) {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { Read(); });
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        socket.waitForConnected(5000);
        socket.write(EncodeRelayMessage(
            {.type = RelayType::Login, .value = 2, .token = token, .account = account}));
    }
    void Ask(const QString &peer) {
        socket.write(
            EncodeRelayMessage({.type = RelayType::ConnectPeer, .slot = 1, .account = peer}));
    }
    void Read() {
        const QByteArray bytes = socket.readAll();
        std::span<const char> rest(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        while (const auto message = decoder.Next(rest)) {
            if (message->type == RelayType::ServerState)
                serverState = message->value;
            else if (message->type == RelayType::PeerState)
                peerState = message->value;
            else if (message->type == RelayType::Format)
                ++formats;
            else if (message->type == RelayType::VideoFrame && !message->data.isEmpty())
                ++pictures;
        }
    }
};

TEST(VideoAgainstServer, EachPaneShowsItsOpponentAndAPlayerWhoLeavesIsUnlinked) {
    VideoTables t;
    ASSERT_TRUE(t.StartSeated());
    ASSERT_TRUE(t.TickAllUntil([&] { return t.AllPanesShow(); }, 6000, [&] { t.Film(); }))
        << "every opponent's pane opens";
    for (int round = 0; round < 10; ++round) {
        t.Film();
        WaitUntil([] { return false; }, 5);
    }
    for (int i = 0; i < 3; ++i)
        for (int v : {1, 2}) {
            const QString opponent = t.At(i).state.Player[static_cast<std::size_t>(v)].UserId;
            ASSERT_TRUE(Accounts.contains(opponent));
            const QColor seen = BandOf(t.Video(i).vshow1[static_cast<std::size_t>(v)]);
            EXPECT_TRUE(Near(seen, PatternColour(opponent)))
                << Accounts[i].toStdString() << " view " << v << " shows "
                << seen.name().toStdString() << " for " << opponent.toStdString();
        }

    // A photo of each view of alice's table is a picture of that opponent.
    TableFixture &alice = *t.tables[0];
    QDir album(alice.dir.filePath(u"photo"_qs));
    for (int v : {1, 2}) {
        album.removeRecursively();
        QTest::mouseClick(t.Video(0).ImCmd[static_cast<std::size_t>(v == 1 ? 6 : 10)],
                          Qt::LeftButton);
        const QStringList photos = album.entryList({u"*.bmp"_qs}, QDir::Files);
        ASSERT_EQ(photos.size(), 1);
        const QImage photo(album.filePath(photos[0]));
        ASSERT_FALSE(photo.isNull());
        const QString opponent = alice.table->state.Player[static_cast<std::size_t>(v)].UserId;
        EXPECT_TRUE(Near(photo.pixelColor(160, 40), PatternColour(opponent))) << v;
    }

    // Carol leaves: both other tables close her pane and drop their link to her.
    std::array<std::size_t, 2> carolsView{};
    for (int i : {0, 1})
        for (std::size_t v : {1u, 2u})
            if (t.At(i).state.Player[v].UserId == u"carol"_qs)
                carolsView[static_cast<std::size_t>(i)] = v;
    ASSERT_NE(carolsView[0], 0u);
    ASSERT_NE(carolsView[1], 0u);
    t.At(2).exits().Leave();
    const auto unlinked = [&] {
        for (int i : {0, 1}) {
            const P2PSocket &socket = t.Video(i).socket();
            if (socket.UserID(1) == u"carol"_qs || socket.UserID(2) == u"carol"_qs ||
                t.Video(i).vshow1[carolsView[static_cast<std::size_t>(i)]]->isVisible())
                return false;
        }
        return true;
    };
    EXPECT_TRUE(t.TickAllUntil(unlinked, 6000));
}

TEST(VideoAgainstServer, AfterAVideoConnectionIsCutBothSidesSeeEachOtherAgain) {
    VideoTables t;
    ASSERT_TRUE(t.StartSeated());
    ASSERT_TRUE(t.TickAllUntil([&] { return t.AllPanesShow(); }, 6000, [&] { t.Film(); }));
    // The panes that show alice: her own two, and bob's and carol's pane of her.
    std::vector<VideoShow *> panes{t.Video(0).vshow1[1], t.Video(0).vshow1[2]};
    for (int i : {1, 2})
        for (std::size_t v : {1u, 2u})
            if (t.At(i).state.Player[v].UserId == u"alice"_qs)
                panes.push_back(t.Video(i).vshow1[v]);
    ASSERT_EQ(panes.size(), 4u);
    const auto dimmed = [&](bool on) {
        return std::all_of(panes.begin(), panes.end(), [on](VideoShow *pane) {
            return pane->isVisible() && pane->IsDimmed() == on;
        });
    };

    auto &alice = static_cast<RelaySocket &>(t.Video(0).socket());
    StreamSocket *line = alice.findChild<StreamSocket *>();
    ASSERT_NE(line, nullptr);
    line->Abort();
    EXPECT_TRUE(t.TickAllUntil([&] { return dimmed(true); }, 6000))
        << "a stopped stream shows as stopped on both sides";
    ASSERT_TRUE(alice.RetryTimer().IsActive());
    alice.RetryTimer().Fire(); // the retry's ten seconds are up
    EXPECT_TRUE(t.TickAllUntil([&] { return dimmed(false); }, 6000, [&] { t.Film(); }))
        << "the video comes back on both sides";
}

TEST(VideoAgainstServer, ACameraSwitchedOffShowsThePlayersPortraitOnTheOtherSides) {
    VideoTables t;
    ASSERT_TRUE(t.StartSeated());
    ASSERT_TRUE(t.TickAllUntil([&] { return t.AllPanesShow(); }, 6000, [&] { t.Film(); }));
    std::vector<VideoShow *> bobsPanes;
    for (int i : {0, 2})
        for (std::size_t v : {1u, 2u})
            if (t.At(i).state.Player[v].UserId == u"bob"_qs)
                bobsPanes.push_back(t.Video(i).vshow1[v]);
    ASSERT_EQ(bobsPanes.size(), 2u);

    ClickAt(t.Video(1).ImCmd[CameraSwitchCommand]);
    const auto portraits = [&] {
        return std::none_of(bobsPanes.begin(), bobsPanes.end(),
                            [](VideoShow *pane) { return pane->isVisible(); });
    };
    EXPECT_TRUE(t.TickAllUntil(portraits, 6000, [&] { t.Film(); }));
    EXPECT_FALSE(t.Video(1).vcap1()->IsOpening());
    EXPECT_FALSE(t.At(1).state.VideoReady) << "bob films nothing";
    // The others' pictures still reach bob.
    EXPECT_TRUE(t.Video(1).vshow1[1]->isVisible());
    EXPECT_TRUE(t.Video(1).vshow1[2]->isVisible());
}

TEST(VideoAgainstServer, APeerBelowTheFullStreamGetsThrottledFramesAndAWrongTokenNone) {
    VideoTables t;
    ASSERT_TRUE(t.StartSeated());

    RawRelayClient impostor(t.server.VideoPort(), u"bob"_qs, "ffffffffffffffffffffffffffffffff");
    // Carol's video comes back by hand: it links with alice and never asks for more.
    RawRelayClient carol(t.server.VideoPort(), u"carol"_qs, TestToken.toLatin1());
    ASSERT_TRUE(t.TickAllUntil([&] { return carol.serverState == 2; }, 2000));
    carol.Ask(u"alice"_qs);
    // Alice answers the link with her format, setting and (still empty) last frame.
    ASSERT_TRUE(t.TickAllUntil([&] { return carol.peerState >= 10 && carol.formats > 0; }, 2000));
    // Alice herself holds carol's slot as linked, below the full stream, before she films.
    const P2PSocket &alicesLinks = t.Video(0).socket();
    ASSERT_TRUE(t.TickAllUntil(
        [&] {
            for (int slot = 1; slot <= alicesLinks.PeerSlots(); ++slot)
                if (alicesLinks.UserID(slot) == u"carol"_qs &&
                    alicesLinks.PeerState(slot) == kPeerLinked)
                    return true;
            return false;
        },
        2000));
    for (int capture = 1; capture <= 50; ++capture) {
        t.Film(0); // only alice films: bob is still linked to carol's account
        t.TickAllUntil([] { return false; }, 3);
    }
    t.TickAllUntil([] { return false; }, 30);
    EXPECT_EQ(carol.pictures, 5) << "frames 1, 2, 3, 24 and 45";
    EXPECT_EQ(impostor.serverState, 0);
    EXPECT_EQ(impostor.pictures, 0);
}

} // namespace
} // namespace drovash::testing
