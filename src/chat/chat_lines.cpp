#include "chat/chat_lines.h"

#include "protocol/gbk_text.h"

namespace drovash {
namespace {

constexpr TextField ChatTextField{FrameAt::Body, 200}; // 16..215
const QString You = QStringLiteral("你");

QString Says() {
    return QString::fromUtf8(SaysMark);
}

} // namespace

QString DecodeChatText(const Frame &frame) {
    return ReadMixedText(frame, ChatTextField, LastLeadByte::PairWithNext);
}

QString OneLine(const QString &text) {
    QString line = text;
    for (QChar &c : line)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return line;
}

QString HeadedLine(const ChatHeading &heading, const QString &text) {
    QString line = text;
    bool ownLine = heading.speakerView == 0;
    if (heading.addresseeView >= 0) {
        line = heading.speakerNick + QStringLiteral("对") + heading.addresseeNick + Says() + text;
        ownLine = ownLine || heading.addresseeView == 0;
    } else if (const QString own = heading.speakerNick + Says();
               !heading.speakerNick.isEmpty() && !text.startsWith(own)) {
        // The heading of a line to everybody is the sender's to write, and
        // so anyone's to fake. A place whose nick has not come yet has none
        // to put in front.
        line = own + text;
    }
    // An empty nick would match between every two characters.
    if (ownLine && !heading.ownNick.isEmpty())
        line.replace(heading.ownNick, You);
    return line;
}

QStringList ChatFilterWords(const QStringList &names) {
    QStringList words = names.mid(0, FilterNameEntries);
    while (words.size() < FilterNameEntries)
        words.append(QString());
    for (const char *word :
         {"他妈的", "她妈的", "它妈的", "婊子养的", "婊子", "淫", "色情", "黄色", "shit", "fuck"})
        words.append(QString::fromUtf8(word));
    return words;
}

QString FilterChat(const QString &text, const QStringList &words) {
    QString filtered = text;
    for (const QString &word : words)
        if (!word.isEmpty())
            filtered.remove(word, Qt::CaseSensitive);
    return filtered;
}

int DisplayWidth(QChar c) {
    return c.unicode() < 0x80 ? 1 : 2;
}

QStringList WrapLines(const QString &text, int width) {
    const qsizetype zero = text.indexOf(QChar(0));
    const qsizetype n = zero < 0 ? text.size() : zero;
    QStringList lines;
    int w = 0;
    qsizetype c = 0; // first character of the current line
    for (qsizetype i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        if (last || w >= width) {
            // The first line also takes the character that filled it; the
            // others leave it to open the next line, behind one blank.
            if (c == 0) {
                lines.append(text.mid(0, i + 1));
                c = i + 1;
            } else {
                lines.append(QLatin1Char(' ') + text.mid(c, (last ? n : i) - c));
                c = i;
            }
            w = 0;
        }
        w += DisplayWidth(text[i]);
    }
    return lines;
}

QString BubblePhrase(const QString &tickerText) {
    // Without the mark the phrase starts at the fourth character, as it always has.
    return tickerText.mid(tickerText.indexOf(QStringLiteral("说道")) + 4);
}

QString AddressPrefix(const QString &nick) {
    return QStringLiteral("你对") + nick + Says();
}

std::optional<OutgoingLine> LineToSend(const QString &input, const QString &prefix, int target,
                                       const QString &ownNick) {
    if (input.isEmpty() || input.trimmed() == prefix.trimmed())
        return std::nullopt;
    if (!prefix.isEmpty() && input.contains(prefix))
        return OutgoingLine{input.right(input.size() - prefix.size()), target};
    return OutgoingLine{ownNick + Says() + input, 0};
}

QString ReaddressedInput(const QString &input, const QString &oldPrefix, const QString &newPrefix) {
    QString body = input;
    if (!input.isEmpty() && body.contains(oldPrefix))
        body = body.right(body.size() - oldPrefix.size());
    return newPrefix + body;
}

QString InputWithoutPrefix(const QString &textBeforeKey, const QString &prefix) {
    return textBeforeKey.right(std::max<qsizetype>(0, textBeforeKey.size() - prefix.size()));
}

OutgoingLine PhraseToSend(const QString &input, const QString &prefix, int target,
                          const QString &ownNick, const QString &phrase) {
    if (!prefix.isEmpty() && input.contains(prefix)) {
        if (target == 0)
            return {ownNick + prefix.mid(1) + phrase, 0};
        return {phrase, target};
    }
    return {ownNick + Says() + phrase, 0};
}

} // namespace drovash
