/*
 * Drives TableChat at a seated table of three through real key presses and mouse clicks on the
 * table form. Each test then checks the frames that reach a memory socket, the history list, the
 * ticker, the speech bubbles and the phrase windows. Timers are fired by hand and time comes from
 * a manual clock, so pauses and fades happen only when a test asks. Views 0 to 2 map to seats 1, 2
 * and 4, and the helpers below build incoming chat frames and read back what was shown.
 */
#include "chat/chat_windows.h"
#include "chat/speech_bubble.h"
#include "chat/table_chat.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "net/connection.h"
#include "net/frame_log_file.h"
#include "net/game_socket.h"
#include "net/pump_tasks.h"
#include "net/table_timer.h"
#include "protocol/gbk_text.h"
#include "state/clock.h"
#include "state/table_state.h"
#include "support/sent_frames.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace drovash {
namespace {

QString U(const char *text) {
    return QString::fromUtf8(text);
}

// Phrase files are written in GBK, as ReadPhrases reads them. A failed open ends only this helper.
void WriteGbkFile(const QString &path, const QString &text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ToGbk(text));
}

// A seated table of three: the local player 小明 in seat 1, 阿左 on the
// left in seat 2, 阿右 on the right in seat 4.
class ChatTable : public ::testing::Test {
protected:
    // chat1.txt holds three phrases and chat2.txt two, each with a num count. Showing the form and
    // focusing the Chat box lets the key clicks reach it.
    ChatTable() {
        WriteGbkFile(folder.filePath("chat1.txt"),
                     U("[chat1]\r\nnum=3\r\n1=大家好\r\n2=快点吧\r\n3=合作愉快！\r\n"));
        WriteGbkFile(folder.filePath("chat2.txt"), U("[chat2]\r\nnum=2\r\n1=再见\r\n2=谢谢\r\n"));
        const char *nicks[] = {"小明", "阿左", "阿右"};
        const std::uint8_t seats[] = {1, 2, 4};
        for (std::size_t v = 0; v < 3; ++v) {
            state.Profile[v].NickName = U(nicks[v]);
            state.Player[v].Seat = seats[v];
        }
        state.LoginOk = true;
        socket.state = SocketState::Connected;
        form.move(100, 50);
        form.show();
        form.Chat->show();
        form.Chat->setFocus();
    }

    // Flushes every queued frame, then returns all frames the socket has received so far. Counts
    // therefore add up over a test.
    std::vector<Frame> Sent() {
        while (connection.SendQueuedFrame()) {
        }
        return testing::SentFrames(socket);
    }

    void Type(const QString &text) { QTest::keyClicks(form.Chat, text); }
    void Enter() { QTest::keyClick(form.Chat, Qt::Key_Return); }

    // Builds a received chat frame: byte 3 holds 19 as in the chat frames sent, byte 5 the bubble
    // flag, byte 6 the speaker seat and byte 11 the addressee seat (0 for everybody). The text is
    // GBK at offsets 16 to 216.
    Frame Line(std::uint8_t speaker, std::uint8_t addressee, const QString &text,
               std::uint8_t bubble = 0) {
        Frame frame{};
        frame[3] = 19;
        frame[5] = bubble;
        frame[6] = speaker;
        frame[11] = addressee;
        WriteGbkText(frame, {16, 200}, text);
        return frame;
    }

    QStringList History() {
        QStringList lines;
        for (int i = 0; i < chat.Talk().Text1->count(); ++i)
            lines << chat.Talk().Text1->item(i)->text();
        return lines;
    }

    // One entry per ticker list: its first row, or an empty string when the list is empty.
    QStringList Ticker() {
        QStringList lines;
        for (QListWidget *list : form.Sysmsg)
            lines << (list->count() ? list->item(0)->text() : QString());
        return lines;
    }

    QTemporaryDir folder;
    TableState state;
    MemorySocket socket;
    FrameLogFile log;
    Connection connection{state, socket, log};
    MainForm form;
    PictureCache pictures;
    ManualClock clock;
    int altC[2] = {0, 0};
    // The phrase file paths and the operator filter word 坏人 are passed in; with manual set, the
    // tests fire its timers themselves.
    TableChat chat{state,
                   connection,
                   form,
                   pictures,
                   clock,
                   std::span<int, 2>(altC),
                   {folder.filePath("chat1.txt"), folder.filePath("chat2.txt"), {U("坏人")}},
                   /*manual=*/true};
};

QString TextOf(const Frame &frame) {
    // Reads a wider field than the 200 bytes written, taking a lone last lead byte as it stands.
    return ReadMixedText(frame, {16, 240}, LastLeadByte::TakeAlone);
}

// The second Enter comes within the pause after the first line. It sends nothing, puts the
// too-fast notice in the history and still empties the box. The sent frame carries speaker seat 1
// and addressee 0.
TEST_F(ChatTable, EnterSendsOneLineEvery800Milliseconds) {
    Type(QStringLiteral("hi"));
    Enter();
    Type(QStringLiteral("again"));
    Enter();
    auto frames = Sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][3], 19);
    EXPECT_EQ(frames[0][6], 1);
    EXPECT_EQ(frames[0][11], 0);
    EXPECT_EQ(TextOf(frames[0]), U("小明说道： hi"));
    EXPECT_EQ(History(), QStringList{U("（发送消息太快！）")});
    EXPECT_TRUE(form.Chat->text().isEmpty());

    chat.TimerChat().Fire();
    EXPECT_FALSE(chat.TimerChat().IsActive());
    Type(QStringLiteral("ok"));
    Enter();
    frames = Sent();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(TextOf(frames[1]), U("小明说道： ok"));
}

// Blank text stays in the box unsent, yet ChatReady drops as after a sent line. A box holding only
// the prefix sends nothing and keeps the prefix.
TEST_F(ChatTable, EmptyBlankOrPrefixOnlyLinesAreNotSent) {
    Type(QStringLiteral("   "));
    Enter();
    EXPECT_EQ(form.Chat->text(), QStringLiteral("   ")); // kept, and the pause still runs
    EXPECT_FALSE(chat.ChatReady);
    chat.TimerChat().Fire();
    form.Chat->clear();
    chat.AddressPlayer(1);
    Enter();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(form.Chat->text(), U("你对阿左说道： "));
}

// AddressPlayer takes a view. Readdressing swaps the prefix and keeps the typed text, and the
// frame carries the seat of view 2 (4) with the bare text.
TEST_F(ChatTable, AvatarClicksAddressThePlayerAndEnterSendsTheBareLine) {
    Type(QStringLiteral("hello"));
    chat.AddressPlayer(1);
    EXPECT_EQ(form.Chat->text(), U("你对阿左说道： hello"));
    chat.AddressPlayer(2);
    EXPECT_EQ(form.Chat->text(), U("你对阿右说道： hello"));
    chat.AddressPlayer(0); // one's own picture does nothing
    EXPECT_EQ(form.Chat->text(), U("你对阿右说道： hello"));
    Enter();
    const auto frames = Sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][11], 4);
    EXPECT_EQ(TextOf(frames[0]), QStringLiteral("hello"));
    EXPECT_TRUE(chat.ChatPrefix.isEmpty());
}

// Without a login, or when the player has no nick, addressing leaves both the box and ChatPrefix
// untouched.
TEST_F(ChatTable, AddressingNeedsALoginAndANick) {
    state.LoginOk = false;
    chat.AddressPlayer(1);
    state.LoginOk = true;
    state.Profile[2].NickName.clear();
    chat.AddressPlayer(2);
    EXPECT_TRUE(form.Chat->text().isEmpty());
    EXPECT_TRUE(chat.ChatPrefix.isEmpty());
}

TEST_F(ChatTable, BackspaceInsideThePrefixTakesItWhole) {
    const QString prefix = U("你对阿左说道： ");
    // Caret 3 is inside the prefix and the other caret sits at its end. Both drop the whole prefix
    // and reset ChatTarget to 0.
    for (int caret : {3, static_cast<int>(prefix.size())}) {
        chat.AddressPlayer(1);
        Type(QStringLiteral("hello"));
        form.Chat->setCursorPosition(caret);
        QTest::keyClick(form.Chat, Qt::Key_Backspace);
        EXPECT_EQ(form.Chat->text(), QStringLiteral("hello")) << caret;
        EXPECT_TRUE(chat.ChatPrefix.isEmpty());
        EXPECT_EQ(chat.ChatTarget, 0);
        form.Chat->clear();
    }
    // Past the prefix Backspace deletes one character, and the addressing stays.
    chat.AddressPlayer(1);
    Type(QStringLiteral("hello"));
    QTest::keyClick(form.Chat, Qt::Key_Backspace);
    EXPECT_EQ(form.Chat->text(), prefix + QStringLiteral("hell"));
    // ChatTarget holds the seat of view 1, which is 2.
    EXPECT_EQ(chat.ChatTarget, 2);
}

// Each way the box can lose the prefix other than Backspace inside it: the
// addressing ends with it, so a later Backspace takes one character and the
// line goes to everybody.
TEST_F(ChatTable, TheAddressingEndsWhenTheBoxNoLongerStartsWithThePrefix) {
    struct Case {
        const char *name;
        std::function<void()> losePrefix;
    };
    const std::vector<Case> cases = {
        {"Enter too soon after a line",
         [&] {
             Type(QStringLiteral("first"));
             Enter();
             chat.AddressPlayer(1);
             Type(QStringLiteral("hello"));
             Enter(); // too fast: the box empties
             ASSERT_TRUE(form.Chat->text().isEmpty());
             Type(QStringLiteral("hello"));
         }},
        {"everything selected and typed over",
         [&] {
             chat.AddressPlayer(1);
             Type(QStringLiteral("secret"));
             QTest::keyClick(form.Chat, Qt::Key_A, Qt::ControlModifier);
             Type(QStringLiteral("hello"));
         }},
        {"the prefix deleted from its start",
         [&] {
             chat.AddressPlayer(1);
             Type(QStringLiteral("hello"));
             QTest::keyClick(form.Chat, Qt::Key_Home);
             for (qsizetype i = 0; i < U("你对阿左说道： ").size(); ++i)
                 QTest::keyClick(form.Chat, Qt::Key_Delete);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.losePrefix();
        ASSERT_EQ(form.Chat->text(), QStringLiteral("hello"));
        // The caret goes to the end first, so the Backspace cannot fall inside a lost prefix.
        // Losing exactly one character shows that no addressing is left.
        QTest::keyClick(form.Chat, Qt::Key_End);
        QTest::keyClick(form.Chat, Qt::Key_Backspace);
        EXPECT_EQ(form.Chat->text(), QStringLiteral("hell"));
        // Firing here ends any pause before Enter, and the second Fire below clears the pause for
        // the next case.
        chat.TimerChat().Fire();
        Enter();
        const auto frames = Sent();
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(TextOf(frames.back()), U("小明说道： hell"));
        EXPECT_EQ(frames.back()[11], 0);
        chat.TimerChat().Fire();
        form.Chat->clear();
    }
}

TEST_F(ChatTable, SpectatorsCannotSendByEnterButTheButtonSends) {
    state.IsSpectator = true;
    Type(QStringLiteral("hi"));
    Enter();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(form.Chat->text(), QStringLiteral("hi"));
    chat.SendInputLine();
    // The second call finds the box already emptied by the first, so only one frame goes out.
    chat.SendInputLine(); // the button knows no pause
    const auto frames = Sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(TextOf(frames[0]), U("小明说道： hi"));
    // A box holding only the prefix is emptied by the button and sends nothing.
    chat.AddressPlayer(1);
    chat.SendInputLine();
    EXPECT_TRUE(form.Chat->text().isEmpty());
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ChatTable, LongLinesAreCutToOneHundredCharacters) {
    // The box is still empty, so this first call sends nothing.
    chat.SendInputLine();
    form.Chat->setText(QString(150, QLatin1Char('x')));
    chat.SendInputLine();
    const auto frames = Sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(TextOf(frames[0]).size(), 100);
}

// The two ticker lists hold the last two lines, newest in the second. Speaker seat 1 is the
// reader, so that line is headed with 你.
TEST_F(ChatTable, ReceivedLinesFillHistoryAndTicker) {
    chat.HandleChat(Line(2, 0, U("阿左说道： 你好")));
    EXPECT_EQ(Ticker(), (QStringList{U("阿左说道： 你好"), QString()}));
    chat.HandleChat(Line(2, 1, U("hello")));
    EXPECT_EQ(Ticker(), (QStringList{U("阿左说道： 你好"), U("阿左对你说道： hello")}));
    chat.HandleChat(Line(1, 4, U("third")));
    EXPECT_EQ(Ticker(), (QStringList{U("阿左对你说道： hello"), U("你对阿右说道： third")}));
    EXPECT_EQ(History(), (QStringList{U("阿左说道： 你好"), U("阿左对你说道： hello"),
                                      U("你对阿右说道： third")}));
    // History rows must not be editable.
    EXPECT_EQ(chat.Talk().Text1->item(0)->flags() & Qt::ItemIsEditable, Qt::NoItemFlags);
}

// The reader's own line leaves the blink off. A line from any other seat starts it with eight
// runs.
TEST_F(ChatTable, LinesFromOthersBlinkTheChatButton) {
    chat.HandleChat(Line(1, 0, U("小明说道： mine")));
    EXPECT_FALSE(state.TaskOn[Task::ChatBlink]);
    chat.HandleChat(Line(4, 0, U("阿右说道： yours")));
    EXPECT_TRUE(state.TaskOn[Task::ChatBlink]);
    EXPECT_EQ(state.BlinkCount, 8);
}

TEST_F(ChatTable, FilterAndServerLines) {
    chat.HandleChat(Line(2, 0, U("阿左说道： shit 坏人 Shit")));
    // Removed words leave their blanks behind; Shit passes because matching is case-sensitive.
    EXPECT_EQ(History().last(), U("阿左说道：   Shit"));
    // A line the filter empties shows nothing at all.
    chat.HandleChat(Line(2, 1, QString()));
    chat.HandleChat(Line(0x12, 0, U("他妈的")));
    // A server line: no heading, no filter, no blink.
    state.TaskOn[Task::ChatBlink] = false;
    chat.HandleChat(Line(0, 0, U("系统：shit")));
    // The empty line from 阿左 still shows its heading, while the 0x12 line adds no row.
    EXPECT_EQ(History(),
              (QStringList{U("阿左说道：   Shit"), U("阿左对你说道： "), U("系统：shit")}));
    EXPECT_FALSE(state.TaskOn[Task::ChatBlink]);
}

// The frames carry out-of-range seats, 0xFF text filling the frame and a speaker without a nick.
// HandleChat must take them all and still record history.
TEST_F(ChatTable, HostileFramesStayInside) {
    Frame full{};
    full[3] = 19;
    full[6] = 0xFF;
    full[11] = 0xFF;
    full[5] = 1;
    for (std::size_t at = 16; at < FrameSize; ++at)
        full[at] = 0xFF;
    chat.HandleChat(full);
    for (int seat : {0x80, 0x08, 0x0F, 0x40}) {
        Frame frame = Line(static_cast<std::uint8_t>(seat), static_cast<std::uint8_t>(seat),
                           QStringLiteral("x"), 1);
        chat.HandleChat(frame);
    }
    state.Profile[1].NickName.clear(); // an empty seat speaks
    chat.HandleChat(Line(2, 0, QStringLiteral("y"), 1));
    EXPECT_FALSE(History().isEmpty());
}

TEST_F(ChatTable, SpokenLinesPopABubbleBesideTheSpeaker) {
    // Seat 4 is view 2, so its bubble is the only one and sits at the shown table-window point.
    // The bubble shows the phrase without its heading, as plain text.
    chat.HandleChat(Line(4, 0, U("阿右说道： 快点吧"), 1));
    SpeechBubble *bubble = chat.Bubble(2);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->parentWidget(), form.window()) << "drawn on the table window";
    EXPECT_EQ(bubble->pos(), QPoint(11400 / 15, 2250 / 15));
    EXPECT_EQ(bubble->labPhrase->text(), U("快点吧"));
    EXPECT_EQ(bubble->labPhrase->textFormat(), Qt::PlainText);
    EXPECT_EQ(chat.Bubble(1), nullptr);
    // After 4.2 seconds on the clock, the fade timer parks and hides the bubble.
    clock.Advance(4.2);
    bubble->tmrFadeIn().Fire();
    EXPECT_TRUE(bubble->Parked());
    EXPECT_TRUE(bubble->isHidden());

    // The next spoken line of the view replaces its bubble.
    chat.HandleChat(Line(4, 1, U("再见"), 1));
    ASSERT_NE(chat.Bubble(2), nullptr);
    EXPECT_EQ(chat.Bubble(2)->labPhrase->text(), U("再见"));
    EXPECT_FALSE(chat.Bubble(2)->Parked());
}

// Clicking imgword1 again hides list 1, and clicking imgword2 while it is open switches to list 2.
// Clicking Label1 closes the window.
TEST_F(ChatTable, PhraseLinksOpenSwitchAndCloseTheLists) {
    QTest::mouseClick(form.imgword1, Qt::LeftButton);
    HuifuWindow &huifu = chat.huifu();
    EXPECT_TRUE(huifu.isVisible());
    EXPECT_EQ(huifu.ShownList(), 1);
    EXPECT_EQ(huifu.List1->count(), 3);
    EXPECT_EQ(huifu.size(), QSize(320, 180));
    QTest::mouseClick(form.imgword1, Qt::LeftButton);
    EXPECT_FALSE(huifu.isVisible());
    QTest::mouseClick(form.imgword1, Qt::LeftButton);
    QTest::mouseClick(form.imgword2, Qt::LeftButton);
    EXPECT_TRUE(huifu.isVisible());
    EXPECT_EQ(huifu.ShownList(), 2);
    QTest::mouseClick(huifu.Label1, Qt::LeftButton);
    EXPECT_FALSE(huifu.isVisible());
}

void DoubleClickItem(QListWidget *list, int row) {
    list->doItemsLayout(); // a list lays its items out lazily
    const QRect place = list->visualItemRect(list->item(row));
    // A real double click: a click, then the second press that the system
    // reports as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// The first phrase, row 1 of chat1, is sent headed with bubble flag 1 and bytes 9 and 13 at 0. The
// second goes to view 1, which is seat 2, bare, with byte 9 at 1 and byte 13 at 97. It still goes
// out at once after the first, and it clears both the box and the prefix.
TEST_F(ChatTable, DoubleClickedPhrasesGoOutAsSpokenLines) {
    state.IsSpectator = true; // phrases are for spectators too
    QTest::mouseClick(form.imgword1, Qt::LeftButton);
    DoubleClickItem(chat.huifu().List1, 1);
    EXPECT_FALSE(chat.huifu().isVisible());

    chat.AddressPlayer(1);
    Type(QStringLiteral("x"));
    QTest::mouseClick(form.imgword2, Qt::LeftButton);
    DoubleClickItem(chat.huifu().List2, 0);
    const auto frames = Sent();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(TextOf(frames[0]), U("小明说道： 快点吧"));
    EXPECT_EQ(frames[0][5], 1);
    EXPECT_EQ(frames[0][9], 0);
    EXPECT_EQ(frames[0][13], 0);
    EXPECT_EQ(TextOf(frames[1]), U("再见"));
    EXPECT_EQ(frames[1][5], 1);
    EXPECT_EQ(frames[1][9], 1);
    EXPECT_EQ(frames[1][11], 2);
    EXPECT_EQ(frames[1][13], 97);
    EXPECT_EQ(frames[1][15], 0);
    EXPECT_TRUE(form.Chat->text().isEmpty());
    EXPECT_TRUE(chat.ChatPrefix.isEmpty());
}

TEST_F(ChatTable, ChatWindowOpensBesideTheTableAndAltCClosesIt) {
    QTest::mouseClick(form.Lbchat, Qt::LeftButton);
    TalkWindow &talk = chat.Talk();
    ASSERT_TRUE(talk.isVisible());
    EXPECT_EQ(talk.parentWidget(), form.window()) << "drawn on the table window";
    const QRect table = form.window()->rect();
    // The window is placed at 30% across and 66% down the table window.
    EXPECT_EQ(talk.pos(), QPoint(table.left() + static_cast<int>(0.3 * table.width()),
                                 table.top() + static_cast<int>(0.66 * table.height())));
    EXPECT_EQ(talk.size(), QSize(320, 180));
    // Alt followed by X and then C leaves the window open, while Alt directly followed by C closes
    // it.
    QTest::keyClick(talk.Text1, Qt::Key_Alt);
    QTest::keyClick(talk.Text1, Qt::Key_X);
    QTest::keyClick(talk.Text1, Qt::Key_C);
    EXPECT_TRUE(talk.isVisible());
    QTest::keyClick(talk.Text1, Qt::Key_Alt);
    QTest::keyClick(talk.Text1, Qt::Key_C);
    EXPECT_FALSE(talk.isVisible());
    // Two clicks on Lbchat open the window and close it again.
    QTest::mouseClick(form.Lbchat, Qt::LeftButton);
    QTest::mouseClick(form.Lbchat, Qt::LeftButton);
    EXPECT_FALSE(talk.isVisible());
}

TEST_F(ChatTable, SmallScreenPlaces) {
    // At this unit size the talk window takes a fixed spot. Opening the phrases hides the talk
    // window and places them from Pic1 at 22% and 60% of the table.
    state.UnitX = state.UnitY = 0.78125f;
    chat.ToggleTalkWindow();
    EXPECT_EQ(chat.Talk().pos(), QPoint(2650 / 15, 5400 / 15));
    chat.TogglePhrases(1);
    EXPECT_FALSE(chat.Talk().isVisible());
    const QRect table = form.window()->rect();
    EXPECT_EQ(chat.huifu().pos(),
              QPoint(table.left() + form.Pic1->x() + static_cast<int>(0.22 * table.width()),
                     table.top() + form.Pic1->y() + static_cast<int>(0.60 * table.height())));
}

// With more than one hundred lines, any key press in the Chat box empties the history.
TEST_F(ChatTable, HistoryEmptiesPastOneHundredLinesAtAKeyPress) {
    for (int i = 0; i < 101; ++i)
        chat.HandleChat(Line(0, 0, QString::number(i)));
    QTest::keyClick(form.Chat, Qt::Key_A);
    EXPECT_EQ(chat.Talk().Text1->count(), 0);
}

// Closing the table empties the history and removes view 1's bubble.
TEST_F(ChatTable, ClosingTheTableEmptiesTheHistoryAndDropsTheBubbles) {
    chat.HandleChat(Line(2, 0, U("阿左说道： hi"), 1));
    chat.TableClosed();
    EXPECT_EQ(chat.Talk().Text1->count(), 0);
    EXPECT_EQ(chat.Bubble(1), nullptr);
}

struct PhraseFileCase {
    const char *name;
    const char *contents; // nullptr: no file
    int count;
    const char *first;
};

class PhraseFileTest : public ::testing::TestWithParam<PhraseFileCase> {};

// Section chat1 is read: num sets the count, and numbered keys fill their slots whatever their
// file order. Missing keys stay empty, and num is capped at 1000. No file, no num, a non-numeric
// num or another section all give an empty list.
TEST_P(PhraseFileTest, ListsShowWhatCanBeRead) {
    const PhraseFileCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("chat1.txt");
    if (c.contents)
        WriteGbkFile(path, QString::fromUtf8(c.contents));
    const QStringList phrases = ReadPhrases(path, 1);
    EXPECT_EQ(phrases.size(), c.count);
    if (!phrases.isEmpty()) {
        EXPECT_EQ(phrases[0], QString::fromUtf8(c.first));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chat, PhraseFileTest,
    ::testing::Values(PhraseFileCase{"Missing", nullptr, 0, ""}, PhraseFileCase{"Empty", "", 0, ""},
                      PhraseFileCase{"KeyOrder", "[chat1]\nnum=3\n3=c\n1=a\n2=b\n", 3, "a"},
                      PhraseFileCase{"MissingKeysAreEmpty", "[chat1]\nnum=3\n2=b\n", 3, ""},
                      PhraseFileCase{"NumNotANumber", "[chat1]\nnum=abc\n1=a\n", 0, ""},
                      PhraseFileCase{"HugeNumIsBounded", "[chat1]\nnum=10000\n1=a\n", 1000, "a"},
                      PhraseFileCase{"NoNum", "[chat1]\n1=a\n", 0, ""},
                      PhraseFileCase{"OtherSection", "[chat2]\nnum=1\n1=a\n", 0, ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace drovash
