#include "chat/table_chat.h"

#include "chat/chat_lines.h"
#include "chat/chat_windows.h"
#include "chat/speech_bubble.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/table_windows.h"
#include "net/connection.h"
#include "net/game_socket.h"
#include "net/pump_tasks.h"
#include "net/table_timer.h"
#include "protocol/outbound_frames.h"
#include "state/table_state.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace drovash {
namespace {

// After a line leaves by Enter, ChatReady stays false for this long; an Enter in between shows
// TooFast.
constexpr int ChatPauseMs = 800;
constexpr double TwipsPerPixel = 15;
// Stored in BlinkCount for the chat-blink task each time another player's line arrives.
constexpr std::int16_t BlinkChanges = 8;
const char *const TooFast = "（发送消息太快！）";
const char *const NotLoggedIn = "（没有连接到服务器，消息没有发出！）";

// A spoken line fades to 210 in steps of 8, holds 2000 and fades by 4.
constexpr int BubblePeak = 210, BubbleFadeIn = 8, BubbleFadeOut = 4, BubbleShowTime = 2000;
// Where each view's bubble stands, in twips from the table window's corner.
constexpr QPointF BubbleAt[3] = {{1500, 8550}, {1050, 2250}, {11400, 2250}};

namespace ChatFrameAt {
// HandleChat shows a bubble only when this byte is 1; SendPhrase sets it on every phrase.
constexpr std::size_t Bubble = 5;
// Set, together with PhraseMark, only for phrases from the second list.
constexpr std::size_t PhraseList = 9;
constexpr std::size_t PhraseMark = 13;
} // namespace ChatFrameAt
constexpr std::uint8_t SecondListMark = 97;

} // namespace

TableChat::TableChat(TableState &state, Connection &connection, MainForm &form,
                     PictureCache &pictures, const Clock &clock, std::span<int, 2> altC,
                     TableChatFiles files, bool manual)
    : state_(state), connection_(connection), form_(form), pictures_(pictures), clock_(clock),
      altC_(altC), files_(std::move(files)), filterWords_(ChatFilterWords(files_.filterNames)),
      manual_(manual), timerChat_(std::make_unique<TableTimer>(ChatPauseMs, manual)) {
    // The timer stops itself on its first tick, so each Start gives one pause rather than a
    // repeating one.
    timerChat_->Tick = [this] {
        timerChat_->Stop();
        ChatReady = true;
    };
    // The filter sees key presses before the line edit does, which lets Enter be consumed and
    // Backspace be inspected first.
    form_.Chat->installEventFilter(this);
    connect(form_.Chat, &QLineEdit::textChanged, this, [this] { InputChanged(); });
    // The caption is a control, unlike the table's other captions: a click
    // on it must not fall through to the strip below.
    form_.Lbchat->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    form_.Lbchat->installEventFilter(this);
    form_.window()->installEventFilter(this);
    connect(form_.imgword1, &PictureBox::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            TogglePhrases(1);
    });
    connect(form_.imgword2, &PictureBox::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            TogglePhrases(2);
    });
}

TableChat::~TableChat() = default;

// Created on first need; that first call also routes the history's keys to TalkKeyDown.
TalkWindow &TableChat::Talk() {
    if (!talk_) {
        talk_ = std::make_unique<TalkWindow>(pictures_, form_.window());
        talk_->KeyDown = [this](int key) { TalkKeyDown(key); };
    }
    return *talk_;
}

// The phrase files are read once, at creation. A double-click on either list sends that item with
// its list number.
HuifuWindow &TableChat::huifu() {
    if (!huifu_) {
        huifu_ = std::make_unique<HuifuWindow>(pictures_, form_.window());
        huifu_->List1->addItems(ReadPhrases(files_.phrase1, 1));
        huifu_->List2->addItems(ReadPhrases(files_.phrase2, 2));
        for (int list : {1, 2})
            connect(list == 1 ? huifu_->List1 : huifu_->List2, &QListWidget::itemDoubleClicked,
                    this, [this, list](QListWidgetItem *item) { SendPhrase(list, item->text()); });
    }
    return *huifu_;
}

// Gives nullptr for views outside 0..2 and for a view that has shown no bubble yet.
SpeechBubble *TableChat::Bubble(int view) const {
    return view >= 0 && view < 3 ? bubbles_[static_cast<std::size_t>(view)].get() : nullptr;
}

void TableChat::HandleChat(const Frame &frame) {
    QString line = OneLine(DecodeChatText(frame));
    // The low four bits are the seat: a byte of 0x13 gives seat 3. Seat 0 marks a line with no
    // player, which gets no heading, filter, bubble or blink.
    const int speakerSeat = frame[FrameAt::Seat] & 15;
    int speaker = -1;
    if (speakerSeat != 0) {
        const int own = state_.Player[0].Seat;
        speaker = ViewOfSeat(speakerSeat, own);
        ChatHeading heading;
        heading.speakerView = speaker;
        heading.speakerNick = state_.Profile[static_cast<std::size_t>(speaker)].NickName;
        heading.ownNick = state_.Profile[0].NickName;
        // A non-zero Value byte is the addressee's seat, and the heading then names both players.
        if (const int addressee = frame[FrameAt::Value]; addressee != 0) {
            heading.addresseeView = ViewOfSeat(addressee, own);
            heading.addresseeNick =
                state_.Profile[static_cast<std::size_t>(heading.addresseeView)].NickName;
        }
        // A line to everybody that the filter empties shows nothing, even
        // once the speaker's nick is put in front of it.
        if (heading.addresseeView < 0 && FilterChat(line, filterWords_).isEmpty())
            return;
        // Filtering runs after the heading is built, so filter words are also cut from nicks and
        // from the inserted text.
        line = FilterChat(HeadedLine(heading, line), filterWords_);
    }
    // An empty line adds nothing to the history or the ticker.
    if (line.isEmpty())
        return;
    Talk().AddLine(WrapLines(line, HistoryWidth));
    // The bubble phrase is taken from this 45-character cut, so a bubble never shows more than
    // what follows the mark within it.
    const QString ticker = line.left(TickerLength);
    form_.ShowSystemLine(ticker);
    if (speaker < 0)
        return;
    // No bubble fades on a table that is away.
    if (frame[ChatFrameAt::Bubble] == 1 && !form_.window()->isMinimized()) {
        ShowBubble(speaker, BubblePhrase(ticker));
        form_.Chat->setFocus();
    }
    // Lines of view 0, the local player, do not blink the button. Zeroing the task's ticks
    // restarts a blink already running.
    if (speaker > 0) {
        state_.BlinkCount = BlinkChanges;
        state_.TaskOn[Task::ChatBlink] = true;
        state_.TaskTicks[Task::ChatBlink] = 0;
    }
}

void TableChat::ShowBubble(int view, const QString &phrase) {
    const auto v = static_cast<std::size_t>(view);
    const QPixmap &picture = pictures_.Skin(view == 0   ? "speakbox0"
                                            : view == 1 ? "speakbox1"
                                                        : "speakbox2");
    // A new line replaces the view's bubble outright: the old one is destroyed mid-fade instead of
    // waiting for it to end.
    bubbles_[v].reset(); // the last line's bubble goes with its fade
    bubbles_[v] = std::make_unique<SpeechBubble>(view, picture, QPointF(state_.UnitX, state_.UnitY),
                                                 clock_, manual_, form_.window());
    const QPointF at = BubbleAt[v];
    bubbles_[v]->showMe(TableTwips(at.x(), at.y()), phrase, BubblePeak, BubbleFadeIn, BubbleFadeOut,
                        BubbleShowTime);
}

// Twips divided by 15 and scaled by the unit factors: view 0's bubble at (1500, 8550) with both
// units 1 lands at (100, 570).
QPoint TableChat::TableTwips(double left, double top) const {
    // The bubbles are drawn on the table window, from its corner.
    return QPoint(static_cast<int>(left * state_.UnitX / TwipsPerPixel),
                  static_cast<int>(top * state_.UnitY / TwipsPerPixel));
}

// Minimizing only hides the bubbles and lets the event through. A left press on the caption
// toggles the history and is consumed. In the input box, Enter is consumed. Backspace is recorded
// but passed on, so the edit deletes a character, and the textChanged that follows reaches
// InputChanged.
bool TableChat::eventFilter(QObject *watched, QEvent *event) {
    if (watched == form_.window() && event->type() == QEvent::WindowStateChange &&
        form_.window()->isMinimized()) {
        // A bubble's fade stops with the table; it starts afresh at the next line.
        for (auto &bubble : bubbles_)
            if (bubble)
                bubble->hide();
        return QObject::eventFilter(watched, event);
    }
    if (watched == form_.Lbchat && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        ToggleTalkWindow();
        return true;
    }
    if (watched != form_.Chat || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // Every key typed gives the history a chance to empty past 100 lines, even while it is hidden.
    if (talk_)
        talk_->TrimHistory();
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        EnterKey();
        return true;
    }
    if (key == Qt::Key_Backspace && !ChatPrefix.isEmpty()) {
        textBeforeKey_ = form_.Chat->text();
        // The cursor is inside the prefix or right after its last character. With a 7-character
        // prefix, cursor 7 cuts it, while cursor 8 deletes normally.
        if (ChatPrefix.size() >= form_.Chat->cursorPosition())
            prefixCut_ = true;
    }
    return false;
}

// prefixCut_ is cleared before setText because setText fires textChanged again. On that second
// pass the prefix is already empty, so nothing more happens.
void TableChat::InputChanged() {
    if (prefixCut_) {
        // Backspace inside the prefix takes the whole prefix and ends the addressing.
        prefixCut_ = false;
        const QString rest = InputWithoutPrefix(textBeforeKey_, ChatPrefix);
        ForgetPrefix();
        form_.Chat->setText(rest);
        form_.Chat->end(false);
        return;
    }
    // A box emptied, selected over or cut into at its start no longer shows
    // the prefix; the addressing ends with it, or a later Backspace would
    // take a prefix that is not there and the text behind it.
    if (!ChatPrefix.isEmpty() && !form_.Chat->text().startsWith(ChatPrefix))
        ForgetPrefix();
}

// A ChatTarget of 0 sends the next line to everybody.
void TableChat::ForgetPrefix() {
    ChatPrefix.clear();
    ChatTarget = 0;
}

bool TableChat::LoggedIn() const {
    // The login flag outlives a closed table until the next login reply, and
    // a frame queued without a connection would go out at the next table.
    return state_.LoginOk && !state_.AwaitingLogin && state_.GameStream &&
           connection_.Winsock1.State() == SocketState::Connected;
}

// On refusal, the notice goes to the system line and the caller returns with the input left in
// place.
bool TableChat::RefusedOffline() {
    if (LoggedIn())
        return false;
    form_.ShowSystemLine(QString::fromUtf8(NotLoggedIn));
    return true;
}

// Spectators' Enter is swallowed with no effect. While paused, a non-empty box is thrown away with
// TooFast in the history. When ready, even an empty or prefix-only line starts the pause, though
// nothing is sent and the box is left as it is.
void TableChat::EnterKey() {
    if (state_.IsSpectator)
        return;
    if (!ChatReady) {
        if (!form_.Chat->text().isEmpty()) {
            Talk().AddLine({QString::fromUtf8(TooFast)});
            prefixCut_ = false;
            ForgetPrefix();
            form_.Chat->clear();
        }
        return;
    }
    const QString input = form_.Chat->text();
    const auto line = LineToSend(input, ChatPrefix, ChatTarget, state_.Profile[0].NickName);
    // The line stays in the box for when the table is back.
    if (line && RefusedOffline())
        return;
    ChatReady = false;
    timerChat_->Start();
    if (line) {
        ChatText = line->text;
        Send(static_cast<std::uint8_t>(line->addressee));
    }
}

// Follows EnterKey's path without the spectator check or the pause. Unless refused offline, the
// box and the prefix are always cleared, even when there is nothing to send.
void TableChat::SendInputLine() {
    const QString input = form_.Chat->text();
    const auto line = LineToSend(input, ChatPrefix, ChatTarget, state_.Profile[0].NickName);
    if (line && RefusedOffline())
        return;
    prefixCut_ = false;
    ForgetPrefix();
    form_.Chat->clear();
    if (line) {
        ChatText = line->text;
        Send(static_cast<std::uint8_t>(line->addressee));
    }
}

// ChatTarget is left as it is; LineToSend and PhraseToSend use it only when the box still holds a
// non-empty prefix.
void TableChat::Send(std::uint8_t addressee) {
    ChatPrefix.clear();
    prefixCut_ = false;
    form_.Chat->clear();
    connection_.SendCommand(BuildChatFrame(state_.Player[0].Seat, addressee), ChatText);
}

// Only other players' views, with the login flag set and a known nick, can be addressed. The old
// prefix is swapped for the new one, and the text typed behind it is kept.
void TableChat::AddressPlayer(int view) {
    if (!state_.LoginOk || view <= 0 || view >= Views)
        return;
    const QString &nick = state_.Profile[static_cast<std::size_t>(view)].NickName;
    if (nick.isEmpty())
        return;
    const QString prefix = AddressPrefix(nick);
    ChatTarget = state_.Player[static_cast<std::size_t>(view)].Seat;
    const QString text = ReaddressedInput(form_.Chat->text(), ChatPrefix, prefix);
    ChatPrefix = prefix;
    prefixCut_ = false;
    form_.Chat->setText(text);
    form_.Chat->end(false);
    form_.Chat->setFocus();
}

// Phrases skip the 800 ms pause. A phrase from list 1 keeps the box and its prefix, so addressing
// goes on. List 2 clears both before sending.
void TableChat::SendPhrase(int list, const QString &phrase) {
    if (RefusedOffline())
        return huifu().hide();
    const OutgoingLine line = PhraseToSend(form_.Chat->text(), ChatPrefix, ChatTarget,
                                           state_.Profile[0].NickName, phrase);
    Frame frame = BuildChatFrame(state_.Player[0].Seat, static_cast<std::uint8_t>(line.addressee));
    frame[ChatFrameAt::Bubble] = 1;
    if (list == 2) {
        frame[ChatFrameAt::PhraseList] = 1;
        frame[ChatFrameAt::PhraseMark] = SecondListMark;
        prefixCut_ = false;
        form_.Chat->clear();
        ChatPrefix.clear();
    }
    ChatText = line.text;
    connection_.SendCommand(frame, ChatText);
    huifu().hide();
}

// Alt followed by C in the history hides it. Alt sets the first flag, C sets the second, and any
// other key clears both: Alt, C hides; Alt, X, C does not.
void TableChat::TalkKeyDown(int key) {
    if (key == Qt::Key_Alt) {
        altC_[0] = 1;
    } else {
        altC_[1] = key == Qt::Key_C ? 1 : 0;
        if (key != Qt::Key_C)
            altC_[0] = 0;
    }
    if (altC_[0] == 1 && altC_[1] == 1) {
        altC_[0] = altC_[1] = 0;
        Talk().hide();
    }
}

// Places the window 30% across and 66% down the table rectangle before showing it.
void TableChat::ShowTalkWindow() {
    const QRect table = TableRectFor(Talk(), form_);
    Talk().move(table.left() + static_cast<int>(0.3 * table.width()),
                table.top() + static_cast<int>(0.66 * table.height()));
    ShowOnTable(Talk());
}

// Hides the phrase window first, so at most one side window is open. With UnitY below 1, the
// window goes to the fixed point (176, 360), which is 2650 and 5400 twips divided by 15.
void TableChat::ToggleTalkWindow() {
    if (huifu_)
        huifu_->hide();
    if (Talk().isVisible())
        return Talk().hide();
    if (state_.UnitY < 1) {
        Talk().move(static_cast<int>(2650 / TwipsPerPixel), static_cast<int>(5400 / TwipsPerPixel));
        ShowOnTable(Talk());
        return;
    }
    ShowTalkWindow();
}

// The open list's own button closes the window; the other button switches lists and leaves the
// window open.
void TableChat::TogglePhrases(int list) {
    if (talk_)
        talk_->hide();
    HuifuWindow &window = huifu();
    if (window.isVisible()) {
        if (window.ShownList() == list)
            window.hide();
        else
            window.ShowList(list);
        return;
    }
    const QRect table = TableRectFor(window, form_);
    // With UnitX below 1, the position is offset by Pic1's place and uses 22% and 60% of the table
    // rectangle.
    if (state_.UnitX >= 1) {
        window.move(table.left() + static_cast<int>(0.30 * table.width()),
                    table.top() + static_cast<int>(0.66 * table.height()));
    } else {
        const QPoint surface = form_.Pic1->pos();
        window.move(table.left() + surface.x() + static_cast<int>(0.22 * table.width()),
                    table.top() + surface.y() + static_cast<int>(0.60 * table.height()));
    }
    window.ShowList(list);
    ShowOnTable(window);
}

void TableChat::HideWindows() {
    HideTalkWindow();
    if (huifu_)
        huifu_->hide();
}

void TableChat::HideTalkWindow() {
    if (talk_)
        talk_->hide();
}

// Empties the history, hides both windows, destroys every bubble, and drops the prefix and the
// typed line.
void TableChat::TableClosed() {
    if (talk_)
        talk_->Text1->clear();
    HideWindows();
    for (auto &bubble : bubbles_)
        bubble.reset();
    // A line half typed to a player of this table is no line for the next.
    prefixCut_ = false;
    ForgetPrefix();
    form_.Chat->clear();
}

// Acts only when the prefix addresses the seat that view holds at the time of the call. The
// prefix's length in characters is cut from the front of the box, and the rest is kept.
void TableChat::PlaceEmptied(int view) {
    if (view <= 0 || view >= Views || ChatPrefix.isEmpty() || ChatTarget == 0 ||
        ChatTarget != state_.Player[static_cast<std::size_t>(view)].Seat)
        return;
    const QString rest = InputWithoutPrefix(form_.Chat->text(), ChatPrefix);
    prefixCut_ = false;
    ForgetPrefix();
    form_.Chat->setText(rest);
    form_.Chat->end(false);
}

} // namespace drovash
