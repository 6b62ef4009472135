// The table's own chat at a server on loopback: lines arrive through the
// pump, clicks go to the window at the control's place, keys to the box.

#include "chat/chat_windows.h"
#include "chat/speech_bubble.h"
#include "chat/table_chat.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "net/game_socket.h"
#include "protocol/gbk_text.h"
#include "support/mouse.h"
#include "support/table_fixture.h"
#include "table/seat_frames.h"
#include "table/table_pause.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace drovash {
namespace {

using testing::AdmittedFrame;
using testing::ClickAt;
using testing::LaunchLineFor;
using testing::TableFixture;
using testing::WaitUntil;

// Command byte 19, the bubble flag at byte 5, the speaker's seat at 6 and the addressee at 11,
// with the text written as GBK into the 200-byte field at offset 16.
Frame ChatLine(std::uint8_t speaker, std::uint8_t addressee, const QString &text,
               std::uint8_t bubble = 0) {
    Frame frame{};
    frame[3] = 19;
    frame[5] = bubble;
    frame[6] = speaker;
    frame[11] = addressee;
    WriteGbkText(frame, {16, 200}, text);
    return frame;
}

// Reads back a line the client sent from the 240-byte field at offset 16, with TakeAlone deciding
// what becomes of a lead byte left at the field's end.
QString TextOf(const Frame &frame) {
    return ReadMixedText(frame, {16, 240}, LastLeadByte::TakeAlone);
}

// 小明 (alice, seat 2) at the table, 阿花 (bob, seat 4) on the left and 老王
// (carol, seat 1) on the right.
struct ChatAtTable : TableFixture {
    ChatAtTable() {
        // Must be set before MakeTable, which builds the table that replaces the fixture's own.
        ownChat = true;
        table = MakeTable();
        table->Start(LaunchLineFor(server.Port()));
        TickUntil([&] { return server.Frames().size() == 1; });
        server.Send(AdmittedFrame());
        TickUntil([&] { return table->state.LoginOk; });
        form().show();
        // Each seat frame is awaited before the next, so all three players are known, in this
        // order, before any test begins.
        SeatInfo(SeatInfoFrame(2, 2, "alice", u"小明"_qs, 1200, false));
        SeatInfo(SeatInfoFrame(2, 4, "bob", u"阿花"_qs, 5600, false));
        SeatInfo(SeatInfoFrame(2, 1, "carol", u"老王"_qs, 9000, false));
    }
    MainForm &form() { return table->mainForm(); }
    TableChat &chat() { return static_cast<TableChat &>(table->chat()); }

    void SeatInfo(const Frame &frame) {
        // Waits on SeatInfoCount moving rather than on any field, so the caller knows the frame
        // was handled whatever it held.
        const int before = table->state.SeatInfoCount;
        server.Send(frame);
        TickUntil([&] { return table->state.SeatInfoCount != before; });
    }
    void Type(const QString &text) { QTest::keyClicks(form().Chat, text); }
    void Enter() { QTest::keyClick(form().Chat, Qt::Key_Return); }

    // The chat lines the server heard on its present connection.
    std::vector<Frame> HeardLines() const {
        // Keeps only frames with command byte 19, the byte ChatLine writes; lines from an earlier
        // connection are not in Frames().
        std::vector<Frame> lines;
        for (const Frame &frame : server.Frames())
            if (frame[3] == 19)
                lines.push_back(frame);
        return lines;
    }
    QStringList History() {
        QStringList lines;
        for (int i = 0; i < chat().Talk().Text1->count(); ++i)
            lines << chat().Talk().Text1->item(i)->text();
        return lines;
    }
    // The ticker's newer line.
    QString Ticker() {
        // Sysmsg[1] is read first and Sysmsg[0] only when it is empty; the last item of the first
        // non-empty list is returned, or an empty string if both are empty.
        for (int list = 1; list >= 0; --list)
            if (QListWidget *lines = form().Sysmsg[static_cast<std::size_t>(list)]; lines->count())
                return lines->item(lines->count() - 1)->text();
        return {};
    }
};

TEST(ChatAtTable, TheChatCaptionOpensAndClosesTheHistoryUnderARealClick) {
    ChatAtTable t;
    // ClickAt sends real mouse events at the caption's place, so a control stacked above it would
    // take the click and the history would stay shut.
    ClickAt(t.form().Lbchat);
    EXPECT_TRUE(t.chat().Talk().isVisible()) << "the click fell through the caption";
    ClickAt(t.form().Lbchat);
    EXPECT_FALSE(t.chat().Talk().isVisible());
}

TEST(ChatAtTable, PlayersLinesShowOnOneLineUnderTheSpeakersOwnName) {
    struct Case {
        const char *name;
        std::uint8_t speaker;
        std::uint8_t addressee;
        QString text;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"an honest line", 4, 0, u"阿花说道： 出牌吧"_qs, u"阿花说道： 出牌吧"_qs},
        {"another's heading", 4, 0, u"老王说道： 我认输了"_qs,
         u"阿花说道： 老王说道： 我认输了"_qs},
        {"the reader's own heading", 1, 0, u"小明说道： 我认输了"_qs,
         u"老王说道： 小明说道： 我认输了"_qs},
        {"no heading", 1, 0, u"hi"_qs, u"老王说道： hi"_qs},
        {"line breaks and a tab", 4, 0, u"阿花说道： a\r\nb\tc"_qs, u"阿花说道： a  b c"_qs},
        {"a line break to one player", 4, 2, u"x\ny"_qs, u"阿花对你说道： x y"_qs},
        {"a tab from the server", 0, 0, u"系统\t通知"_qs, u"系统 通知"_qs},
    };
    ChatAtTable t;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One table serves every case; each waits for the history to grow past its count from
        // before the send, so the checks read the line just added.
        const int before = t.chat().Talk().Text1->count();
        t.server.Send(ChatLine(c.speaker, c.addressee, c.text));
        ASSERT_TRUE(t.TickUntil([&] { return t.chat().Talk().Text1->count() > before; }));
        EXPECT_EQ(t.History().last(), c.shown);
        EXPECT_EQ(t.Ticker(), c.shown);
    }
}

TEST(ChatAtTable, AClosedTableTakesTheHalfTypedLineAndNothingIsSentUntilTheNextLogin) {
    ChatAtTable t;
    MainForm &form = t.form();
    // Clicking the second avatar addresses the box to that player, which puts a heading before the
    // typed words.
    ClickAt(form.Tou[1]);
    t.Type(u"secret"_qs);
    ASSERT_EQ(form.Chat->text(), u"你对阿花说道： secret"_qs);

    t.hall->Send(0x400); // the hall closes the table
    ASSERT_TRUE(WaitUntil([&] { return t.table->pause().Running(); }));
    // At most four fires; the loop stops as soon as the pause ends.
    for (int i = 0; i < 4 && t.table->pause().Running(); ++i)
        t.table->pause().timer.Fire(); // the pause after the leave frame
    ASSERT_TRUE(WaitUntil([&] { return t.table->Winsock1().State() != SocketState::Connected; }));
    EXPECT_TRUE(form.Chat->text().isEmpty()) << "a whisper left for the next table";

    form.showNormal();
    t.Type(u"late"_qs);
    t.Enter();
    // With no connection, Enter leaves a notice in the ticker instead of sending.
    EXPECT_EQ(t.Ticker(), u"（没有连接到服务器，消息没有发出！）"_qs);
    ASSERT_TRUE(form.AnNiu[0]->isVisible());
    ClickAt(form.AnNiu[0]); // the send button
    EXPECT_EQ(form.Chat->text(), u"late"_qs) << "the line stays for the next table";

    t.hall->Send(0x16); // and opens the next one
    ASSERT_TRUE(
        t.TickUntil([&] { return t.server.Accepted() == 2 && !t.server.Frames().empty(); }));
    t.server.Send(AdmittedFrame());
    ASSERT_TRUE(t.TickUntil([&] { return !t.table->state.AwaitingLogin; }));
    t.SeatInfo(SeatInfoFrame(2, 2, "alice", u"小明"_qs, 1200, false));
    t.Enter();
    ASSERT_TRUE(t.TickUntil([&] { return !t.HeardLines().empty(); }));
    const auto lines = t.HeardLines();
    // Exactly one line, and byte 11 at zero shows the old addressee was not brought back to the
    // new table.
    ASSERT_EQ(lines.size(), 1u) << "a line was kept from before the login";
    EXPECT_EQ(TextOf(lines[0]), u"小明说道： late"_qs);
    EXPECT_EQ(lines[0][11], 0);
}

TEST(ChatAtTable, TheHistoryStaysShortForPlayersWhoNeverType) {
    ChatAtTable t;
    // In rounds that the receive ring holds.
    for (int round = 0; round < 5; ++round) {
        QString last;
        for (int i = 0; i < 30; ++i) {
            last = u"老王说道： "_qs + QString::number(round * 30 + i);
            t.server.Send(ChatLine(1, 0, last));
        }
        ASSERT_TRUE(t.TickUntil([&] { return t.History().value(t.History().size() - 1) == last; }));
    }
    EXPECT_LE(t.History().size(), 101);
    // The table never ended under the stream of lines.
    EXPECT_EQ(t.terminations, 0);
}

TEST(ChatAtTable, TheBossKeyTakesTheSpeechBubblesAlong) {
    ChatAtTable t;
    // Bubble flag 1 makes the speaker's line pop up a bubble, awaited until visible and not
    // parked.
    t.server.Send(ChatLine(4, 0, u"阿花说道： 快点吧"_qs, 1));
    ASSERT_TRUE(t.TickUntil([&] {
        SpeechBubble *bubble = t.chat().Bubble(1);
        return bubble && bubble->isVisible() && !bubble->Parked();
    }));
    // F1 goes to the chat box, so the boss key works while the player is typing.
    QTest::keyClick(t.form().Chat, Qt::Key_F1);
    ASSERT_TRUE(t.form().isMinimized());
    EXPECT_FALSE(t.chat().Bubble(1)->isVisible()) << "a bubble stayed on the desktop";
    // Nor does a line spoken while the table is away pop one up.
    t.server.Send(ChatLine(1, 0, u"老王说道： 人呢"_qs, 1));
    ASSERT_TRUE(t.TickUntil([&] { return t.History().last() == u"老王说道： 人呢"_qs; }));
    SpeechBubble *later = t.chat().Bubble(2);
    // Bubble(2) may not exist; absent or hidden both pass.
    EXPECT_TRUE(!later || !later->isVisible()) << "a bubble popped up over the desktop";
}

TEST(ChatAtTable, AnAddressToAPlayerWhoLeftIsDropped) {
    ChatAtTable t;
    MainForm &form = t.form();
    ClickAt(form.Tou[1]);
    t.Type(u"hello"_qs);
    ASSERT_EQ(form.Chat->text(), u"你对阿花说道： hello"_qs);
    Frame left{};
    // A command-21 frame naming the account at offset 16; the table answers by clearing that
    // player's UserId, Player[1] here.
    left[3] = 21;
    std::memcpy(left.data() + 16, "bob", 3);
    t.server.Send(left);
    ASSERT_TRUE(t.TickUntil([&] { return t.table->state.Player[1].UserId.isEmpty(); }));
    // Only the whisper heading goes; the typed words stay in the box.
    EXPECT_EQ(form.Chat->text(), u"hello"_qs);
    t.Enter();
    ASSERT_TRUE(t.TickUntil([&] { return !t.HeardLines().empty(); }));
    const Frame line = t.HeardLines().back();
    EXPECT_EQ(TextOf(line), u"小明说道： hello"_qs);
    EXPECT_EQ(line[11], 0) << "a line to a place nobody sits at";
}

} // namespace
} // namespace drovash
