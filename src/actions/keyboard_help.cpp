/*
 * Builds and shows the key list panel over the table widget. The panel is created on the first
 * Toggle, with a title row and one row per Keys() entry. Text() joins the same entries into the
 * screen-reader description, so the panel and the description come from one list. Each time it
 * opens, Toggle sizes the font to the table's height and places the panel centred across, a third
 * of the way down.
 */
#include "actions/keyboard_help.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace drovash {
namespace {

// The same title serves the panel's first row, its accessible name and the first line of Text().
const QString Title = QStringLiteral("键盘操作");

} // namespace

void KeyboardHelp::MakePanel() {
    panel = new QFrame(&table_);
    panel->setObjectName(QStringLiteral("KeyboardHelp"));
    // Mouse events pass through the panel to the table beneath, so clicks still reach the cards
    // while the list is open.
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The dark wood and gold rim of the table's other panels.
    panel->setStyleSheet(QStringLiteral("#KeyboardHelp { background: rgba(44, 28, 18, 235);"
                                        " border: 2px solid #e2b84a; border-radius: 8px; }"
                                        " QLabel { background: transparent; color: #ffe9a8; }"));
    panel->setAccessibleName(Title);
    panel->setAccessibleDescription(Text());
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 10, 16, 12);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(2);
    auto *title = new QLabel(Title, panel);
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(QStringLiteral("font-weight: bold; color: #ffffff;"));
    grid->addWidget(title, 0, 0, 1, 2);
    // Row 0 is the title across both columns. Each key takes the next row, with the key in column
    // 0 and its meaning in column 1.
    int row = 1;
    for (const auto &[key, what] : Keys()) {
        for (int column = 0; column < 2; ++column) {
            auto *label = new QLabel(column == 0 ? key : what, panel);
            label->setTextFormat(Qt::PlainText);
            grid->addWidget(label, row, column);
        }
        ++row;
    }
}

std::vector<std::pair<QString, QString>> KeyboardHelp::Keys() {
    return {
        {QStringLiteral("← →"), QStringLiteral("移动选牌框")},
        {QStringLiteral("Shift + ← →"), QStringLiteral("边移动边选牌")},
        {QStringLiteral("Home / End"), QStringLiteral("到第一张 / 最后一张")},
        {QStringLiteral("↑ 或 空格"), QStringLiteral("选中或放下这张牌")},
        {QStringLiteral("回车"), QStringLiteral("出牌 (选择出牌方式时: ↑ ↓ 选择, 回车确定)")},
        {QStringLiteral("P"), QStringLiteral("不出")},
        {QStringLiteral("H"), QStringLiteral("提示 (再按换下一种)")},
        {QStringLiteral("Esc"), QStringLiteral("放下选中的牌; 没有选中的牌时离开牌桌; 关闭窗口")},
        {QStringLiteral("1 2 3"), QStringLiteral("叫 10 / 20 / 30 分")},
        {QStringLiteral("0"), QStringLiteral("不叫")},
        {QStringLiteral("Tab"), QStringLiteral("在牌桌与聊天框之间切换")},
        {QStringLiteral("F1"), QStringLiteral("老板键")},
        {QStringLiteral("F2"), QStringLiteral("记牌器")},
        {QStringLiteral("F12 或 ?"), QStringLiteral("显示或关闭本帮助")},
    };
}

QString KeyboardHelp::Text() {
    QStringList lines{Title};
    for (const auto &[key, what] : Keys())
        lines << key + QStringLiteral(": ") + what;
    return lines.join(u'\n');
}

void KeyboardHelp::Toggle() {
    // An open panel closes. A closed one is built if needed, resized and shown.
    if (IsOpen())
        return Hide();
    if (!panel)
        MakePanel();
    QFont font = panel->font();
    // The pixel size follows the table: a table 900 pixels high gives 18, and any table below 600
    // pixels gets the floor of 11.
    font.setPixelSize(std::max(11, table_.height() / 50));
    for (QLabel *label : panel->findChildren<QLabel *>())
        label->setFont(font);
    panel->adjustSize();
    // Example: on a 1000×800 table, a 400×300 panel goes to (300, 166).
    panel->move((table_.width() - panel->width()) / 2, (table_.height() - panel->height()) / 3);
    panel->show();
    panel->raise();
}

void KeyboardHelp::Hide() {
    if (panel)
        panel->hide();
}

bool KeyboardHelp::IsOpen() const {
    // The panel is null until the first Toggle, so it is checked before isHidden.
    return panel && !panel->isHidden();
}

} // namespace drovash
