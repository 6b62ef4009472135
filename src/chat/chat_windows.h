#pragma once
// The two small windows beside the table: the history Talk and the quick
// phrases huifu, each 320 x 180 with a close strip Label1 across the top.

#include "panels/skin_window.h"

#include <QStringList>

#include <functional>

class QLabel;
class QListWidget;

namespace drovash {

class PictureCache;

class TalkWindow final : public SkinWindow {
public:
    TalkWindow(PictureCache &pictures, QWidget *owner);

    QListWidget *Text1 = nullptr;
    QLabel *Label1 = nullptr;

    // A key pressed in the history (Qt key code).
    std::function<void(int)> KeyDown;

    // Adds a line, wrapped into its parts, and scrolls to it; a long history
    // starts afresh first, so it stays short for players who never type.
    void AddLine(const QStringList &parts);
    // A history of more than 100 lines empties.
    void TrimHistory();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class HuifuWindow final : public SkinWindow {
public:
    HuifuWindow(PictureCache &pictures, QWidget *owner);

    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QLabel *Label1 = nullptr;

    // The list shown: 1 or 2.
    int ShownList() const;
    void ShowList(int list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The phrases of a phrase file: section "chat<list>", "num" of them under
// keys "1".."num"; whatever cannot be read is left out or empty.
QStringList ReadPhrases(const QString &file, int list);

} // namespace drovash
