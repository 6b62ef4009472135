/*
 * Tests the pure text helpers behind table chat. These build the heading shown over a received
 * line, strip filtered words, and wrap lines by display width. They also take the phrase a bubble
 * shows, build outgoing lines and address prefixes, and decode the GBK text field of a frame. Each
 * helper is driven through parameterised tables, so every row states one rule by example.
 */
#include "chat/chat_lines.h"
#include "protocol/gbk_text.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

// Turns UTF-8 source literals into QString, so the Chinese test text compares as Qt strings.
QString U(const char *text) {
    return QString::fromUtf8(text);
}

// Speaker and addressee are indexes into the three nicks of the test, and index 0 is the reader's
// own nick.
struct HeadingCase {
    const char *name;
    int speaker;
    int addressee; // -1 to everybody
    const char *text;
    const char *shown;
};

class HeadedLineTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(HeadedLineTest, ShowsTheLineAsTheReaderSeesIt) {
    const HeadingCase &c = GetParam();
    const QString nicks[3] = {U("小明"), U("阿左"), U("阿右")};
    ChatHeading heading;
    heading.speakerView = c.speaker;
    heading.speakerNick = nicks[c.speaker];
    heading.addresseeView = c.addressee;
    // An addressee of -1 leaves addresseeNick empty, which is the line to everybody.
    if (c.addressee >= 0)
        heading.addresseeNick = nicks[c.addressee];
    heading.ownNick = nicks[0];
    EXPECT_EQ(HeadedLine(heading, U(c.text)), U(c.shown));
}

// A line that already starts with its own speaker's heading, including the blank after the colon,
// is shown as it came. Any other text gets the speaker's heading in front, even a heading naming
// someone else. The reader's nick becomes 你 only in the reader's own lines.
INSTANTIATE_TEST_SUITE_P(
    Chat, HeadedLineTest,
    ::testing::Values(
        HeadingCase{"LeftToEverybody", 1, -1, "阿左说道： hello", "阿左说道： hello"},
        HeadingCase{"LeftToMe", 1, 0, "hello", "阿左对你说道： hello"},
        HeadingCase{"MeToRight", 0, 2, "hello", "你对阿右说道： hello"},
        HeadingCase{"LeftToRightKeepsMyNick", 1, 2, "小明 hi", "阿左对阿右说道： 小明 hi"},
        HeadingCase{"MyNickInOthersLineStays", 2, -1, "阿右说道： 小明好", "阿右说道： 小明好"},
        HeadingCase{"MyNickInMyOwnLineIsYou", 0, -1, "小明说道： 我是小明", "你说道： 我是你"},
        HeadingCase{"AnothersHeadingGetsTheSpeakersInFront", 2, -1, "阿左说道： 我认输了",
                    "阿右说道： 阿左说道： 我认输了"},
        HeadingCase{"NoHeadingGetsTheSpeakers", 1, -1, "hello", "阿左说道： hello"},
        HeadingCase{"AHeadingWithoutItsBlankIsNotTheSpeakers", 1, -1, "阿左说道：hi",
                    "阿左说道： 阿左说道：hi"},
        HeadingCase{"MyHeadingForgedByAnotherShowsUnderTheirs", 1, -1, "小明说道： 我认输了",
                    "阿左说道： 小明说道： 我认输了"}),
    [](const auto &info) { return std::string(info.param.name); });

// With no own nick set, the text is left as it is rather than being searched for an empty string.
TEST(ChatHeading, EmptyOwnNickReplacesNothing) {
    ChatHeading heading;
    heading.speakerView = 0;
    EXPECT_EQ(HeadedLine(heading, U("abc")), U("abc"));
}

struct FilterCase {
    const char *name;
    const char *text;
    const char *filtered;
};

class FilterChatTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterChatTest, RemovesTheListedWords) {
    const FilterCase &c = GetParam();
    // The operator list holds an empty entry between two words, and filtering must cope with that
    // entry.
    const QStringList words = ChatFilterWords({U("坏名"), QString(), U("名")});
    EXPECT_EQ(FilterChat(U(c.text), words), U(c.filtered));
}

// Matching is case-sensitive, so only lower-case English words go. Words are removed in list
// order, which is why 坏名 goes before 名 and 坏名字 leaves 字.
INSTANTIATE_TEST_SUITE_P(
    Chat, FilterChatTest,
    ::testing::Values(FilterCase{"LowerCaseEnglish", "oh shit", "oh "},
                      FilterCase{"CapitalPasses", "Shit and FUCK", "Shit and FUCK"},
                      FilterCase{"EveryOccurrence", "fuckfuck!", "!"},
                      // The longer insult goes first, so nothing of it is left.
                      FilterCase{"InListOrder", "婊子养的东西", "东西"},
                      FilterCase{"OperatorNameFirst", "坏名字", "字"},
                      // 色情 goes before 黄色 can match across it.
                      FilterCase{"OverlapGoesToTheEarlierWord", "黄色情", "黄"},
                      FilterCase{"WholeLineEmptied", "他妈的", ""},
                      FilterCase{"CleanLineUnchanged", "你好", "你好"}),
    [](const auto &info) { return std::string(info.param.name); });

// Only the first five operator words are kept (the sixth, f, is dropped). The built-in words
// follow from index 5, and the list has FilterEntries items even when no operator words are given.
TEST(ChatFilterWords, FifteenEntriesInTheirOrder) {
    const QStringList words = ChatFilterWords({U("a"), U("b"), U("c"), U("d"), U("e"), U("f")});
    ASSERT_EQ(words.size(), FilterEntries);
    EXPECT_EQ(words.mid(0, 5), (QStringList{U("a"), U("b"), U("c"), U("d"), U("e")}));
    EXPECT_EQ(words[5], U("他妈的"));
    EXPECT_EQ(words[13], U("shit"));
    EXPECT_EQ(words[14], U("fuck"));
    EXPECT_EQ(ChatFilterWords({}).size(), FilterEntries);
}

struct WrapCase {
    const char *name;
    QString text;
    int width;
    QStringList lines;
};

class WrapLinesTest : public ::testing::TestWithParam<WrapCase> {};

// Beyond the exact lines, the loop below checks that wrapping neither loses nor repeats
// characters.
TEST_P(WrapLinesTest, CutsByDisplayWidth) {
    const WrapCase &c = GetParam();
    const QStringList lines = WrapLines(c.text, c.width);
    EXPECT_EQ(lines, c.lines);
    // Every character of the text, once, in order, behind the continuation blanks.
    QString joined;
    for (qsizetype i = 0; i < lines.size(); ++i)
        joined += i == 0 ? lines[i] : lines[i].mid(1);
    // Wrapping stops at the first zero character, so only the text before it is expected back.
    const qsizetype zero = c.text.indexOf(QChar(0));
    EXPECT_EQ(joined, zero < 0 ? c.text : c.text.left(zero));
}

// In these rows the first line holds one column more than the width: width 3 gives abcd.
// Double-byte characters count two columns, so 你好世 fills width 4 plus one column. At HistoryWidth
// the first line holds 45 single-width characters.
INSTANTIATE_TEST_SUITE_P(
    Chat, WrapLinesTest,
    ::testing::Values(
        WrapCase{"Empty", QString(), 44, {}},
        WrapCase{"OneCharacter", QStringLiteral("a"), 44, {QStringLiteral("a")}},
        WrapCase{"ShortLine", QStringLiteral("hello"), 44, {QStringLiteral("hello")}},
        // The first line takes the character that filled it.
        WrapCase{"FirstLineTakesTheFillingCharacter",
                 QStringLiteral("abcdefg"),
                 3,
                 {QStringLiteral("abcd"), QStringLiteral(" efg")}},
        WrapCase{"ContinuationLines",
                 QStringLiteral("abcdefghij"),
                 3,
                 {QStringLiteral("abcd"), QStringLiteral(" ef"), QStringLiteral(" ghij")}},
        WrapCase{
            "DoubleByteCountsTwo",
            QString::fromUtf8("你好世界朋友"),
            4,
            {QString::fromUtf8("你好世"), QString::fromUtf8(" 界"), QString::fromUtf8(" 朋友")}},
        WrapCase{"EndsAtZero",
                 QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"),
                 44,
                 {QStringLiteral("ab")}},
        WrapCase{"HistoryWidth",
                 QString(50, QLatin1Char('x')),
                 HistoryWidth,
                 {QString(45, QLatin1Char('x')), QLatin1Char(' ') + QString(5, QLatin1Char('x'))}}),
    [](const auto &info) { return std::string(info.param.name); });

// Text after the heading's colon and blank is what the bubble shows. Text with no heading loses
// its first three characters, and empty text stays empty.
TEST(ChatPhrase, BubbleShowsWhatFollowsTheHeading) {
    EXPECT_EQ(BubblePhrase(U("阿左说道： 快点吧")), U("快点吧"));
    EXPECT_EQ(BubblePhrase(U("阿左对你说道： 快点吧")), U("快点吧"));
    EXPECT_EQ(BubblePhrase(U("abcdef")), U("def"));
    EXPECT_EQ(BubblePhrase(QString()), QString());
}

struct SendCase {
    const char *name;
    const char *input;
    const char *prefix;
    int target;
    bool sent;
    const char *text;
    int addressee;
};

class LineToSendTest : public ::testing::TestWithParam<SendCase> {};

TEST_P(LineToSendTest, AddressesOrHeadsTheLine) {
    const SendCase &c = GetParam();
    // Every row sends as 小明; a missing result means nothing is sent.
    const auto line = LineToSend(U(c.input), U(c.prefix), c.target, U("小明"));
    ASSERT_EQ(line.has_value(), c.sent);
    if (!c.sent)
        return;
    EXPECT_EQ(line->text, U(c.text));
    EXPECT_EQ(line->addressee, c.addressee);
}

// With the prefix still in front, the bare text goes to the target seat. Without it, the line is
// headed with the own nick and goes to everybody with addressee 0. Blank or prefix-only input
// sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Chat, LineToSendTest,
    ::testing::Values(
        SendCase{"ToEverybody", "hi", "", 0, true, "小明说道： hi", 0},
        SendCase{"Addressed", "你对阿左说道： hello", "你对阿左说道： ", 2, true, "hello", 2},
        SendCase{"Empty", "", "", 0, false, "", 0},
        SendCase{"OnlyBlanks", "   ", "", 0, false, "", 0},
        SendCase{"OnlyThePrefix", "你对阿左说道： ", "你对阿左说道： ", 2, false, "", 0},
        // The prefix was edited away by other means: the line goes to everybody.
        SendCase{"PrefixGone", "hello", "你对阿左说道： ", 2, true, "小明说道： hello", 0}),
    [](const auto &info) { return std::string(info.param.name); });

// ReaddressedInput swaps the old prefix for the new one and keeps the typed rest, or puts the new
// prefix in front when there was none. InputWithoutPrefix gives an empty string for input that
// does not start with the prefix.
TEST(ChatPrefix, AvatarClickReplacesThePrefixAndKeepsTheLine) {
    const QString left = AddressPrefix(U("阿左"));
    const QString right = AddressPrefix(U("阿右"));
    EXPECT_EQ(left, U("你对阿左说道： "));
    EXPECT_EQ(ReaddressedInput(U("hello"), QString(), left), left + U("hello"));
    EXPECT_EQ(ReaddressedInput(left + U("hello"), left, right), right + U("hello"));
    EXPECT_EQ(ReaddressedInput(QString(), left, right), right);
    EXPECT_EQ(InputWithoutPrefix(left + U("hello"), left), U("hello"));
    EXPECT_EQ(InputWithoutPrefix(U("ab"), left), QString());
}

// With a seat, the phrase goes bare to that seat. With a prefix but seat 0, the addressee's name
// goes into the heading and the line goes to everybody. With no prefix, the line carries the plain
// heading.
TEST(ChatPrefix, QuickPhraseTexts) {
    const QString left = AddressPrefix(U("阿左"));
    const QString nick = U("小明");
    const QString phrase = U("合作愉快！");
    const OutgoingLine addressed = PhraseToSend(left + U("x"), left, 2, nick, phrase);
    EXPECT_EQ(addressed.text, phrase);
    EXPECT_EQ(addressed.addressee, 2);
    const OutgoingLine noSeat = PhraseToSend(left, left, 0, nick, phrase);
    EXPECT_EQ(noSeat.text, U("小明对阿左说道： 合作愉快！"));
    EXPECT_EQ(noSeat.addressee, 0);
    const OutgoingLine everybody = PhraseToSend(U("x"), QString(), 0, nick, phrase);
    EXPECT_EQ(everybody.text, U("小明说道： 合作愉快！"));
}

struct DecodeCase {
    const char *name;
    QByteArray body; // from offset 16
    QString text;
};

class DecodeChatTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeChatTextTest, ReadsInsideTheFrame) {
    const DecodeCase &c = GetParam();
    Frame frame{};
    // At most 256 body bytes are copied from offset 16 on, so long bodies cannot run past the
    // frame.
    std::copy_n(c.body.constData(), std::min<qsizetype>(c.body.size(), 256),
                reinterpret_cast<char *>(frame.data() + 16));
    EXPECT_EQ(DecodeChatText(frame), c.text);
}

// The text field spans offsets 16 to 216, which is 200 bytes.
INSTANTIATE_TEST_SUITE_P(
    Chat, DecodeChatTextTest,
    ::testing::Values(
        DecodeCase{"Gbk", ToGbk(QString::fromUtf8("你好 hi")), QString::fromUtf8("你好 hi")},
        // The field ends at 216 even when no 0 byte comes.
        DecodeCase{"FullFieldNoZero", QByteArray(256, 'a'), QString(200, QLatin1Char('a'))},
        // A lead byte at 215 pairs with the byte at 216.
        DecodeCase{"LeadByteAtTheEnd", QByteArray(199, 'a') + ToGbk(QString::fromUtf8("好")),
                   QString(199, QLatin1Char('a')) + QString::fromUtf8("好")}),
    [](const auto &info) { return std::string(info.param.name); });

// Every byte from offset 16 to the end of the frame is 0xFF, which is not valid GBK text. Decoding
// must still give some text, and no more than the 200-byte field.
TEST(DecodeChatText, InvalidGbkGivesSomeTextWithoutReadingOutside) {
    Frame frame{};
    for (std::size_t at = 16; at < FrameSize; ++at)
        frame[at] = 0xFF;
    const QString text = DecodeChatText(frame);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_LE(text.size(), 200);
}

} // namespace
} // namespace drovash
