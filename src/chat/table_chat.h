#pragma once
// The table's own chat: the input box and its address prefix, the history
// window Talk, the ticker, the quick phrases of huifu and a speech bubble per
// view. One object per table holds all of the chat's state.

#include "chat/chat.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <span>

namespace drovash {

class Clock;
class Connection;
class HuifuWindow;
class MainForm;
class PictureCache;
class SpeechBubble;
class TableTimer;
class TalkWindow;
struct TableState;

struct TableChatFiles {
    QString phrase1;         // chat1.txt
    QString phrase2;         // chat2.txt
    QStringList filterNames; // the operator's names at the head of the word filter
};

class TableChat final : public QObject, public Chat {
public:
    // `altC` is the Alt-then-C state the table's own key handler shares.
    TableChat(TableState &state, Connection &connection, MainForm &form, PictureCache &pictures,
              const Clock &clock, std::span<int, 2> altC, TableChatFiles files, bool manual);
    ~TableChat() override;

    void HandleChat(const Frame &frame) override;
    void ShowTalkWindow() override;
    void ToggleTalkWindow() override;
    void SendInputLine() override;
    void AddressPlayer(int view) override;
    void HideWindows() override;
    void HideTalkWindow() override;
    void TableClosed() override;
    void PlaceEmptied(int view) override;

    // The phrase links imgword1 and imgword2 (list 1 or 2).
    void TogglePhrases(int list);

    TableTimer &TimerChat() { return *timerChat_; }
    TalkWindow &Talk();
    HuifuWindow &huifu();
    // The bubble of a view once it spoke; null before.
    SpeechBubble *Bubble(int view) const;

    bool ChatReady = true;
    QString ChatText;
    QString ChatPrefix;
    int ChatTarget = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void EnterKey();
    void InputChanged();
    void ForgetPrefix();
    // Chat goes only to a table the player is logged in at.
    bool LoggedIn() const;
    // Not logged in: a system line says the line was not sent.
    bool RefusedOffline();
    void TalkKeyDown(int key);
    void ShowBubble(int view, const QString &phrase);
    void SendPhrase(int list, const QString &phrase);
    void Send(std::uint8_t addressee);
    QPoint TableTwips(double left, double top) const;

    TableState &state_;
    Connection &connection_;
    MainForm &form_;
    PictureCache &pictures_;
    const Clock &clock_;
    std::span<int, 2> altC_;
    TableChatFiles files_;
    QStringList filterWords_;
    bool manual_ = false;
    std::unique_ptr<TableTimer> timerChat_;
    std::unique_ptr<TalkWindow> talk_;
    std::unique_ptr<HuifuWindow> huifu_;
    std::array<std::unique_ptr<SpeechBubble>, 3> bubbles_;
    bool prefixCut_ = false;
    QString textBeforeKey_;
};

} // namespace drovash
