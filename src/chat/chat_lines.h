#pragma once
// The rules of a chat line, apart from any window: how a received frame reads,
// the heading it is shown under, the word filter, the wrapping of the history
// and the address prefix of the input box.

#include "protocol/frame.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace drovash {

// The line of a chat frame: from offset 16 up to a 0 byte or offset 216; a
// lead byte at 215 pairs with the byte after the field, as senders write it.
QString DecodeChatText(const Frame &frame);

// The line as one line: every control character (a peer's CR, LF or TAB)
// shows as a blank, so a line never breaks the history's or ticker's items.
QString OneLine(const QString &text);

// Who spoke to whom, by view position; addressee -1 when the line goes to everybody.
struct ChatHeading {
    QString speakerNick;
    QString addresseeNick;
    QString ownNick;
    int speakerView = 0;
    int addresseeView = -1;
};

// The line as the history shows it: a line to one player gets "A对B说道： "
// in front; a line to everybody shows under the speaker's own nick, which is
// put in front when the sender wrote none or another's; the local nick
// becomes "你" in the lines the local player took part in, so players read
// who they spoke with.
QString HeadedLine(const ChatHeading &heading, const QString &text);

// The words removed from every player's line, in the order they are removed.
// The first five are operator data and may be empty (an empty one is skipped).
inline constexpr int FilterNameEntries = 5;
inline constexpr int FilterEntries = 15;
QStringList ChatFilterWords(const QStringList &names);
// Every occurrence of each entry removed, in list order, case-sensitive.
QString FilterChat(const QString &text, const QStringList &words);

// How wide a character shows: a double-byte character of the code page takes two units.
int DisplayWidth(QChar c);
// The history's lines of a text: up to about `width` units each, the
// continuation lines indented by one blank; the text ends at a 0 character.
QStringList WrapLines(const QString &text, int width);
inline constexpr int HistoryWidth = 44;

// The ticker shows a line's first 45 characters; a bubble shows what follows
// the first "说道： " of that.
inline constexpr int TickerLength = 45;
QString BubblePhrase(const QString &tickerText);

// "你对" nick "说道： ", the address prefix of the input box.
QString AddressPrefix(const QString &nick);
inline constexpr const char *SaysMark = "说道： ";

// The text and addressee of a line leaving the input box; nothing when the
// line is empty, blank or only the prefix.
struct OutgoingLine {
    QString text;
    int addressee = 0; // seat bit, 0 to everybody
};
std::optional<OutgoingLine> LineToSend(const QString &input, const QString &prefix, int target,
                                       const QString &ownNick);
// The input box text after an avatar click: the old prefix dropped, the new in front.
QString ReaddressedInput(const QString &input, const QString &oldPrefix, const QString &newPrefix);
// The input box text once Backspace inside the prefix took the whole prefix.
QString InputWithoutPrefix(const QString &textBeforeKey, const QString &prefix);
// The text of a quick phrase: just the phrase to an addressed player; with a
// prefix of no known seat the heading is written into the line for everybody.
OutgoingLine PhraseToSend(const QString &input, const QString &prefix, int target,
                          const QString &ownNick, const QString &phrase);

} // namespace drovash
