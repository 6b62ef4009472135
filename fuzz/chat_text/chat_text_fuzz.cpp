// Decodes arbitrary chat frames and GBK fields, and runs the decoded line
// through the rules the chat window applies to it: the word filter, the
// history's wrapping, the bubble phrase and the input box's prefixes.
//
// Input: one byte for the wrapping width, then the frame's bytes (short
// inputs are padded with zeros, longer ones cut).

#include "chat/chat_lines.h"
#include "protocol/gbk_text.h"
#include "support/require.h"

#include <algorithm>
#include <cstdint>

namespace {

using drovash::fuzz::Require;

// The history's lines put back together: the continuation lines' blank dropped.
void CheckWrapping(const QString &text, int width) {
    const QStringList lines = drovash::WrapLines(text, width);
    const qsizetype zero = text.indexOf(QChar(0));
    QString joined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            Require(lines[i].startsWith(u' '));
            joined += lines[i].mid(1);
        } else {
            joined += lines[i];
        }
    }
    Require(joined == text.left(zero < 0 ? text.size() : zero));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const int width = data[0] % 64;
    drovash::Frame frame{};
    std::copy_n(data + 1, std::min(size - 1, frame.size()), frame.begin());

    const QString text = drovash::DecodeChatText(frame);
    // At most a character a byte of the 200-byte field and the byte after it.
    Require(text.size() <= 201);
    Require(!text.contains(QChar(0)));
    CheckWrapping(text, width);
    CheckWrapping(text, drovash::HistoryWidth);

    // Shown, the line keeps its length and breaks no list item.
    const QString shown = drovash::OneLine(text);
    Require(shown.size() == text.size());
    for (const QChar c : shown)
        Require(c.category() != QChar::Other_Control && c != QChar::LineSeparator &&
                c != QChar::ParagraphSeparator);

    const QStringList words = drovash::ChatFilterWords({text.left(2), QString(), text.mid(5, 1)});
    Require(words.size() == drovash::FilterEntries);
    const QString filtered = drovash::FilterChat(text, words);
    Require(filtered.size() <= text.size());
    drovash::BubblePhrase(text.left(drovash::TickerLength));

    // The line typed into the input box, addressed to a nick taken from it.
    const QString nick = text.left(width % 8);
    const QString prefix = drovash::AddressPrefix(nick);
    const QString input = drovash::ReaddressedInput(text, QString(), prefix);
    Require(input.startsWith(prefix));
    if (const auto line = drovash::LineToSend(input, prefix, 2, nick))
        Require(line->text.size() <= input.size() || line->addressee == 0);
    drovash::InputWithoutPrefix(text, prefix);
    drovash::PhraseToSend(input, prefix, width % 4, nick, text.right(3));

    // Every reading of a text field gives at most a character a byte and
    // stops at its 0; only a lead byte in the last place of the field may
    // take the byte after it.
    const drovash::TextField field{static_cast<std::size_t>(width), 40};
    const auto fieldWidth = static_cast<qsizetype>(field.width);
    for (const QString &read :
         {drovash::ReadAsciiText(frame, field), drovash::ReadDoubleByteText(frame, field),
          drovash::ReadMixedText(frame, field, drovash::LastLeadByte::TakeAlone)})
        Require(read.size() <= fieldWidth && !read.contains(QChar(0)));
    const QString paired =
        drovash::ReadMixedText(frame, field, drovash::LastLeadByte::PairWithNext);
    Require(paired.size() <= fieldWidth + 1 && !paired.contains(QChar(0)));

    // Written back by the sending rule, a field holds only what fits.
    drovash::Frame written{};
    const qsizetype count = drovash::WriteGbkText(written, field, text);
    Require(count >= 0 && count <= text.size());
    for (std::size_t at = 0; at < written.size(); ++at)
        Require(written[at] == 0 || (at >= field.offset && at < field.offset + field.width));
    return 0;
}
