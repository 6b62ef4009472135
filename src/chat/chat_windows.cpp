/*
 * Builds the two skinned side windows and reads the quick-phrase files. Each window gets a close
 * strip Label1, and the window's own eventFilter turns a left press on it into hide(). Talk also
 * forwards key presses in its history list to the KeyDown callback without consuming them. The
 * phrase window stacks two lists in one place and shows one at a time; ReadPhrases fills each list
 * from its own INI section.
 */
#include "chat/chat_windows.h"

#include "display/picture_cache.h"
#include "store/ini_file.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

namespace drovash {
namespace {

constexpr QSize WindowSize{320, 180};
constexpr double ListPoints = 9;
// The count is checked before lines are added, so one wrapped line may carry the history past 100
// until the next trim.
constexpr int HistoryLimit = 100;
// A phrase file can name any number; more entries than this are no list a
// player could use, and they would cost the table its start.
constexpr int MostPhrases = 1000;

QLabel *CloseStrip(QWidget *window) {
    auto *strip = new QLabel(window);
    strip->setObjectName(QStringLiteral("Label1"));
    strip->setGeometry(8, 0, 305, 17);
    strip->setCursor(Qt::PointingHandCursor);
    strip->installEventFilter(window);
    return strip;
}

bool IsLeftPress(QEvent *event) {
    return event->type() == QEvent::MouseButtonPress &&
           static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
}

} // namespace

TalkWindow::TalkWindow(PictureCache &pictures, QWidget *owner)
    : SkinWindow(QStringLiteral("Talk"), pictures, "talk", WindowSize, owner) {
    setWindowTitle(QStringLiteral("聊天记录"));
    Text1 = PanelList(QStringLiteral("Text1"), this, {8, 16, 305, 158}, ListPoints);
    Text1->installEventFilter(this);
    Label1 = CloseStrip(this);
}

// Empties the whole list, not just its oldest lines: once it holds 101 items, the next add starts
// from nothing.
void TalkWindow::TrimHistory() {
    if (Text1->count() > HistoryLimit)
        Text1->clear();
}

void TalkWindow::AddLine(const QStringList &parts) {
    TrimHistory();
    Text1->addItems(parts);
    Text1->scrollToBottom();
}

bool TalkWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Label1 && IsLeftPress(event)) {
        hide();
        return true;
    }
    // The key still goes on to the base filter and to the list itself.
    if (watched == Text1 && event->type() == QEvent::KeyPress && KeyDown)
        KeyDown(static_cast<QKeyEvent *>(event)->key());
    return SkinWindow::eventFilter(watched, event);
}

HuifuWindow::HuifuWindow(PictureCache &pictures, QWidget *owner)
    : SkinWindow(QStringLiteral("huifu"), pictures, "huifu", WindowSize, owner) {
    setWindowTitle(QStringLiteral("快捷短语"));
    List1 = PanelList(QStringLiteral("List1"), this, {8, 16, 305, 156}, ListPoints);
    List2 = PanelList(QStringLiteral("List2"), this, {8, 16, 305, 156}, ListPoints);
    List2->hide();
    Label1 = CloseStrip(this);
}

// isVisibleTo asks about the list relative to this window, so the answer holds while the window
// itself is hidden.
int HuifuWindow::ShownList() const {
    return List2->isVisibleTo(this) ? 2 : 1;
}

void HuifuWindow::ShowList(int list) {
    List1->setVisible(list == 1);
    List2->setVisible(list == 2);
}

bool HuifuWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Label1 && IsLeftPress(event)) {
        hide();
        return true;
    }
    return SkinWindow::eventFilter(watched, event);
}

QStringList ReadPhrases(const QString &file, int list) {
    classIniFile ini;
    ini.INIFileName = file;
    const IniDocument document = ini.Read();
    const QString section = QStringLiteral("chat%1").arg(list);
    bool ok = false;
    const int count = IniKeyText(document.Value(section, QStringLiteral("num"))).toInt(&ok);
    QStringList phrases;
    // A num that is not a number leaves ok false and the list empty. A zero or negative num gives
    // no keys. A num of 5000 reads only keys 1 to 1000.
    for (int key = 1; ok && key <= std::min(count, MostPhrases); ++key)
        phrases << IniKeyText(document.Value(section, QString::number(key)));
    return phrases;
}

} // namespace drovash
