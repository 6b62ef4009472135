#include "actions/keyboard_help.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

namespace drovash {

KeyboardHelp::KeyboardHelp(QWidget &table) {
    panel = new QLabel(&table);
    panel->setObjectName(QStringLiteral("KeyboardHelp"));
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The dark wood and gold rim of the table's other panels.
    panel->setStyleSheet(QStringLiteral("#KeyboardHelp { background: rgba(44, 28, 18, 235);"
                                        " border: 2px solid #e2b84a; border-radius: 8px;"
                                        " color: #ffe9a8; padding: 10px 16px; }"));
    panel->setText(Lines().join(u'\n'));
    panel->setAccessibleName(QStringLiteral("键盘操作"));
    panel->hide();
}

QStringList KeyboardHelp::Lines() {
    return {
        QStringLiteral("键盘操作"),
        QStringLiteral("← →\t移动选牌框"),
        QStringLiteral("Shift + ← →\t边移动边选牌"),
        QStringLiteral("Home / End\t到第一张 / 最后一张"),
        QStringLiteral("↑ 或 空格\t选中或放下这张牌"),
        QStringLiteral("回车\t出牌 (选择出牌方式时: ↑ ↓ 选择, 回车确定)"),
        QStringLiteral("P\t不出"),
        QStringLiteral("H\t提示 (再按换下一种)"),
        QStringLiteral("Esc\t放下所有选中的牌; 没有选中的牌时离开牌桌; 关闭窗口"),
        QStringLiteral("1 2 3\t叫 10 / 20 / 30 分"),
        QStringLiteral("0\t不叫"),
        QStringLiteral("Tab\t在牌桌与聊天框之间切换"),
        QStringLiteral("F1\t老板键"),
        QStringLiteral("F2\t记牌器"),
        QStringLiteral("F12 或 ?\t显示或关闭本帮助"),
    };
}

void KeyboardHelp::Toggle() {
    if (IsOpen())
        return Hide();
    QWidget *table = panel->parentWidget();
    QFont font = panel->font();
    font.setPixelSize(std::max(11, table->height() / 50));
    panel->setFont(font);
    panel->adjustSize();
    panel->move((table->width() - panel->width()) / 2, (table->height() - panel->height()) / 3);
    panel->show();
    panel->raise();
}

void KeyboardHelp::Hide() {
    panel->hide();
}

bool KeyboardHelp::IsOpen() const {
    return !panel->isHidden();
}

} // namespace drovash
