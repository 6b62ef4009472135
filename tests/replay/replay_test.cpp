// A hand played at a table is kept, and played back on a table of its own
// draws the same settlement; the replay's bar drives it and nothing can send.

#include "history/hand_folder.h"
#include "history/hand_keeper.h"
#include "history/replay_socket.h"
#include "history_views/replay_bar.h"
#include "panels/hero.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "protocol/outbound_frames.h"
#include "replay/settled_table.h"
#include "shell/history_commands.h"
#include "shell/replay_session.h"
#include "shell/seated_table.h"
#include "support/mouse.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace drovash::testing {
namespace {

// Our play of `code` as the server relays it to the table.
Frame RelayOf(std::uint32_t code) {
    // Frame starts zeroed, so only the bytes set here differ from an empty frame. Our seat goes at
    // offset 6, the right seat at offset 11, and PutCode writes the card code from offset 20.
    Frame frame{};
    frame[3] = 6;
    frame[6] = OwnSeat;
    frame[11] = RightSeat;
    frame[17] = 1;
    frame[18] = 1;
    PutCode(frame, 20, code);
    return frame;
}

// A hand at the seated table: the left player leads a 5, we answer with the
// single the hint raises, played with the mouse, and the server settles.
struct PlayedHand : SeatedTable {
    // The live table as it stood right after settlement, taken before the hand file is looked for.
    TableAtSettlement live;
    // Path of the kept file for hand 1. It stays empty if the keeper gives none within the wait,
    // which the tests assert against.
    QString file;

    PlayedHand() {
        // The deal comes first, then the left player's lead, and Dispatch waits for MyPlayTurn, so
        // the hint and play clicks both come on our turn.
        Deal();
        Dispatch(PlayFrame(LeftSeat, OwnSeat, 1, {{5, 4}}),
                 [&] { return table->state.MyPlayTurn; });
        ClickAt(form().Operation[1]);
        std::uint32_t raised = 0;
        // Walks our hand and keeps the code of the last raised card; zero afterwards means the
        // hint raised nothing.
        for (int i = 0; i < table->state.Player[0].CardCount; ++i)
            if (Raised(i))
                raised = table->state.Player[0].Cards[static_cast<std::size_t>(i)].Code;
        EXPECT_NE(raised, 0u);
        ClickAt(form().Operation[0]);
        // The play is only relayed back once the table has actually put it on the wire.
        EXPECT_TRUE(TickUntil([&] { return !PlaysSent().empty(); }));
        server.Send(RelayOf(raised)); // the live table drew it when we played
        // A few ticks let the relayed play reach the table before the next frames are dispatched.
        Ticks(4);
        // The right seat passes with an empty play, which ends our turn; the settlement that
        // follows then clears InHand.
        Dispatch(PlayFrame(RightSeat, LeftSeat, 0, {}), [&] { return !table->state.MyPlayTurn; });
        Dispatch(SettlementFrame(), [&] { return !table->state.InHand; });
        live = Snapshot(*table);
        // The result of this wait is ignored here; an empty file is caught by the tests that use
        // it.
        TickUntil([&] { return !table->handKeeper()->FileOfHand(1).isEmpty(); });
        file = table->handKeeper()->FileOfHand(1);
    }
};

// The kept file is read inside an immediately invoked lambda so the HandFile can go straight into
// the base constructor. A read error fails the expectation, but the HandFile is still passed on.
// The replay shares the hand's clock and roles, writes under a replay subfolder, and counts any
// terminate call on the hand.
struct Replay : SteppedReplay {
    explicit Replay(PlayedHand &hand)
        : SteppedReplay(
              [&] {
                  HandFile kept;
                  EXPECT_EQ(ReadReplayFile(hand.file, kept), QString());
                  return kept;
              }(),
              hand.clock, hand.roles, hand.dir.filePath(QStringLiteral("replay")),
              [&hand] { ++hand.terminations; }) {}
};

TEST(Replay, AKeptHandDrawsTheSameSettlementAsTheLiveTable) {
    PlayedHand hand;
    ASSERT_FALSE(hand.file.isEmpty());
    Replay replay(hand);
    ASSERT_TRUE(replay.PlayToTheEnd());
    replay.Ticks(2);
    // The whole settled picture must match the live one field by field, as TableAtSettlement
    // compares it.
    EXPECT_EQ(Snapshot(replay.table()), hand.live);
    Hero &live = hand.table->panels().hero(), &replayed = replay.table().panels().hero();
    EXPECT_EQ(Lines(replayed.Num), Lines(live.Num));
    // For every view, the grade lists, the profile coins and the cash labels must all match the
    // live table's.
    for (std::size_t v = 0; v < Views; ++v) {
        EXPECT_EQ(Lines(replayed.Grade[v]), Lines(live.Grade[v]));
        EXPECT_EQ(replay.table().state.Profile[v].Coins, hand.table->state.Profile[v].Coins);
        EXPECT_EQ(replay.table().mainForm().Cash[v]->text(), hand.form().Cash[v]->text());
    }
    EXPECT_EQ(replay.table().state.Player[0].CardCount, 15); // our card left the hand
    // The count slot of our play row shows a single card played.
    EXPECT_EQ(replay.table().state.ShownPlay[0][PlayRowCount], 1);
    // The replay made no terminate call at any point.
    EXPECT_EQ(hand.terminations, 0);
}

TEST(Replay, TheFileHoldsNoTokenAndTheHandsFiguresAreTheTables) {
    PlayedHand hand;
    QFile file(hand.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The raw bytes are searched for the token's Latin-1 form, so it must appear nowhere in the
    // file, whether in parsed fields or not.
    EXPECT_FALSE(bytes.contains(TestToken.toLatin1()));
    const HandFileRead read = ReadHandFile(bytes);
    ASSERT_EQ(read.error, HandFileError::None);
    for (const HandEntry &entry : read.hand.entries) {
        // No entry may be a sent Login frame, and every entry's session tag must be zeroed.
        EXPECT_NE(CommandOf(entry.frame) == Command::Login && entry.way == FrameWay::Sent, true);
        EXPECT_EQ(SessionTagOf(entry.frame), (SessionTagBytes{0, 0}));
    }
    const HandHeader &header = read.hand.header;
    EXPECT_EQ(header.account, QStringLiteral("alice"));
    EXPECT_EQ(header.room, QStringLiteral("新手房"));
    EXPECT_TRUE(header.figures.finished);
    EXPECT_TRUE(header.figures.coins);
    EXPECT_EQ(header.figures.coinChange, -20);
    // The stored coins after the hand equal seat 0's coins on the live table once settled.
    EXPECT_EQ(header.figures.coinsAfter,
              static_cast<std::int64_t>(hand.table->state.Profile[0].Coins));
    // The room name also appears in the kept file's path.
    EXPECT_TRUE(hand.file.contains(QStringLiteral("新手房")));
}

TEST(Replay, AHandCutOffByLeavingIsKeptUnfinished) {
    SeatedTable t;
    t.Deal();
    // Closing the table right after the deal cuts the hand off; up to 20 ticks are then allowed
    // for its file to appear.
    t.table->exits().CloseTable();
    t.TickUntil([&] { return !HandFiles(t.dir.filePath(QStringLiteral("hands"))).isEmpty(); }, 20);
    const auto headers = ReadHandHeaders(t.dir.filePath(QStringLiteral("hands")));
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_FALSE(headers[0].header.figures.finished);
}

// The bar's buttons, clicked where they stand on the table window.
TEST(Replay, TheBarPausesStepsRestartsAndSetsTheSpeed) {
    PlayedHand hand;
    Replay replay(hand);
    ReplayBar &bar = replay.session->bar();
    // The bar is a child of the replay table's form, so the form is shown and the bar's buttons
    // are clicked where they stand on the table window.
    ASSERT_EQ(bar.parentWidget(), &replay.table().mainForm());
    replay.table().mainForm().show();
    ReplaySocket &socket = replay.session->socket();
    EXPECT_TRUE(socket.Playing());

    ClickAt(bar.playButton); // pause
    EXPECT_FALSE(socket.Playing());
    // While paused, 100 ticks deliver nothing, and one step click delivers exactly one more frame.
    const std::size_t before = socket.Delivered();
    replay.Ticks(100);
    EXPECT_EQ(socket.Delivered(), before);
    ClickAt(bar.stepButton);
    EXPECT_EQ(socket.Delivered(), before + 1);

    // The fourth speed button sets 4x, and only one speed button is checked at a time.
    ClickAt(bar.speedButtons[3]);
    EXPECT_EQ(socket.Speed(), 4.0);
    EXPECT_TRUE(bar.speedButtons[3]->isChecked());
    EXPECT_FALSE(bar.speedButtons[1]->isChecked());
    ClickAt(bar.playButton);
    EXPECT_TRUE(socket.Playing());
    ASSERT_TRUE(replay.PlayToTheEnd());

    ClickAt(bar.restartButton);
    // Restart is awaited until the delivered count drops back to zero. The chosen speed stays, the
    // table is back at hand number 0, and a second play to the end must still match the live
    // snapshot.
    WaitUntil([&] { return replay.session->socket().Delivered() == 0; }, 2000);
    EXPECT_EQ(replay.session->socket().Delivered(), 0u);
    EXPECT_EQ(replay.session->socket().Speed(), 4.0); // the speed stays as chosen
    EXPECT_EQ(replay.table().state.HandNo, 0);
    ASSERT_TRUE(replay.PlayToTheEnd());
    EXPECT_EQ(Snapshot(replay.table()), hand.live);
}

// Whatever the handlers offer, the replay's table never sends: the buttons
// stay off, and a click on them does nothing.
TEST(Replay, NothingCanBeSentFromAReplay) {
    PlayedHand hand;
    Replay replay(hand);
    MainForm &form = replay.table().mainForm();
    form.show();
    // Waiting for DealDone first means the handlers have had their chance to set the buttons
    // before they are forced on.
    replay.TickUntil([&] { return replay.table().state.DealDone; });
    for (PictureBox *button : {form.Operation[0], form.Operation[1], form.Operation[2],
                               form.btnJiaofen[0], form.AnNiu[TableButton::Start]}) {
        button->show();
        button->setEnabled(true); // as a handler would offer it
    }
    // One tick must be enough for the replay table to switch the forced buttons off again; clicks
    // on them afterwards must not add to what the socket swallowed.
    replay.Ticks(1);
    for (PictureBox *button : {form.Operation[0], form.Operation[2], form.btnJiaofen[0],
                               form.AnNiu[TableButton::Start]}) {
        EXPECT_FALSE(button->isEnabled());
        ClickAt(button);
    }
    ASSERT_TRUE(replay.PlayToTheEnd());
    // Only the login the table tries as it starts went into the socket, and no further.
    EXPECT_EQ(replay.session->socket().Swallowed(), static_cast<qsizetype>(FrameSize));
}

// The name labels the case in failure messages and is also its file name in the temporary folder.
struct BadFile {
    const char *name;
    QByteArray bytes;
};

TEST(Replay, AFileThatCannotBeReplayedSaysWhy) {
    QTemporaryDir dir;
    HandFile hand;
    // Three default entries give a valid file long enough that cutting 100 bytes off still leaves
    // a non-empty one.
    hand.entries.resize(3);
    const QByteArray good = WriteHandFile(hand);
    const std::vector<BadFile> files = {
        {"empty", {}},
        {"truncated", good.left(good.size() - 100)},
        {"random", QByteArray("\x13\x37 not a hand at all")},
        {"newer",
         [&] {
             QByteArray newer = good;
             // Only byte 8 differs from the good file, so this case's rejection rests on that one
             // byte.
             newer[8] = 9;
             return newer;
         }()},
    };
    for (const BadFile &bad : files) {
        const QString path = dir.filePath(QString::fromLatin1(bad.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bad.bytes);
        file.close();
        HandFile read;
        // ReadReplayFile returns an empty string on success and a message otherwise, so each bad
        // file must produce a message.
        EXPECT_FALSE(ReadReplayFile(path, read).isEmpty()) << bad.name;
    }
    HandFile read;
    // A path that does not exist must give a message with this opening.
    EXPECT_TRUE(ReadReplayFile(dir.filePath(QStringLiteral("missing")), read)
                    .startsWith(QStringLiteral("无法打开")));
}

// Speed defaults to 1.0, and the file and shot default to empty. A missing file, a non-numeric
// speed, an unknown option or a line that does not start with an option all yield no command.
TEST(Replay, CommandLines) {
    struct Case {
        const char *name;
        QStringList arguments;
        std::optional<HistoryCommand> command;
    };
    using Kind = HistoryCommand::Kind;
    const std::vector<Case> cases = {
        {"replay", {"--replay", "a.hand"}, HistoryCommand{Kind::Replay, "a.hand", 1.0, {}}},
        {"replay at 4x to a shot",
         {"--replay", "a.hand", "--speed", "4", "--shot", "x.png"},
         HistoryCommand{Kind::Replay, "a.hand", 4.0, "x.png"}},
        {"chart of the kept hands", {"--chart"}, HistoryCommand{Kind::Chart, {}, 1.0, {}}},
        {"chart of a folder to a shot",
         {"--chart", "/tmp/h", "--shot", "c.png"},
         HistoryCommand{Kind::Chart, "/tmp/h", 1.0, "c.png"}},
        {"replay without a file", {"--replay"}, std::nullopt},
        {"bad speed", {"--replay", "a", "--speed", "fast"}, std::nullopt},
        {"unknown option", {"--replay", "a", "--loud", "1"}, std::nullopt},
        {"a launch line", {"alice$token$"}, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto parsed = ParseHistoryCommand(c.arguments);
        // ASSERT_EQ stops the test on a mismatch, and the continue skips the cases expected to
        // fail, so c.command is only dereferenced when it holds a value.
        ASSERT_EQ(parsed.has_value(), c.command.has_value()) << c.name;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->kind, c.command->kind) << c.name;
        EXPECT_EQ(parsed->file, c.command->file) << c.name;
        EXPECT_EQ(parsed->speed, c.command->speed) << c.name;
        EXPECT_EQ(parsed->shot, c.command->shot) << c.name;
    }
}

} // namespace
} // namespace drovash::testing
