/*
 * Gives the table's controls accessible names and roles, and builds the spoken texts for cards,
 * seats and plays. NameTableControls installs a name provider on card images, buttons, the clock
 * and the seat panels. The providers for cards, the clock and the seat panels are lambdas run when
 * the name is asked for, so they read the current form and state. Card images learn which picture
 * they show through NoteCardPicture, and CardPictureName later turns that number into text.
 */
#include "table/accessible_names.h"

#include "aids/player_aids.h"
#include "aids/wild_badge.h"
#include "display/accessible_controls.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_ids.h"
#include "state/table_state.h"
#include "table/table_context.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <array>

namespace drovash {
namespace {

// The card picture a card image shows, kept on the image itself.
constexpr const char *CardPictureProperty = "cardPicture";

constexpr std::array<const char *, 6> OperationNames{"出牌", "提示",   "不出",
                                                     "排序", "上一轮", "重选"};
constexpr std::array<const char *, 4> BidNames{"10分", "20分", "30分", "不叫"};
constexpr std::array<const char *, 9> TableButtonNames{
    "发送", "快捷聊天", "开始", "音效设置", "最小化", "战绩", "等级", "游戏规则", "离开"};

int CardPictureOf(const PictureBox &card) {
    const QVariant p = card.property(CardPictureProperty);
    // An image that was never given a picture gives -1.
    return p.isValid() ? p.toInt() : -1;
}

QString HandCardName(const TableContext &context, int image) {
    const PictureBox &card = *context.form.cardImage0[static_cast<std::size_t>(image)];
    QString name = CardPictureName(CardPictureOf(card));
    // A hand image gets the mark only when it belongs to the local hand and is drawn above
    // HandTop.
    if (HandHasImage(context.state, image) && card.y() < context.state.HandTop)
        name += QStringLiteral(" 已选");
    return name;
}

QString BoardName(const TableContext &context, int view) {
    const MainForm &form = context.form;
    const auto v = static_cast<std::size_t>(view);
    QStringList parts{ViewName(view)};
    for (const QLabel *label : {form.Nid[v], form.Cash[v], form.Level[v]})
        if (!label->text().isEmpty())
            parts << label->text();
    if (context.state.InHand)
        parts << QStringLiteral("剩%1张").arg(context.state.Player[v].CardCount);
    return parts.join(u' ');
}

void NameButtons(std::span<PictureBox *const> buttons, std::span<const char *const> names) {
    // Buttons and names are paired up to the shorter of the two spans. The name is copied into the
    // lambda because the lambda outlives this loop.
    for (std::size_t i = 0; i < buttons.size() && i < names.size(); ++i) {
        const QString name = QString::fromUtf8(names[i]);
        buttons[i]->SetAccessible(QAccessible::Button, [name] { return name; });
    }
}

} // namespace

QString CardPictureName(int p) {
    static const std::array<QString, 4> suits{QStringLiteral("方块"), QStringLiteral("梅花"),
                                              QStringLiteral("红桃"), QStringLiteral("黑桃")};
    // 16 and 17 are checked before the range test, because 16 % 16 and 17 % 16 are below 3 and
    // would otherwise give empty text.
    if (p == 16)
        return QStringLiteral("小王");
    if (p == 17)
        return QStringLiteral("大王");
    if (p == CardBackIndex)
        return QStringLiteral("牌背");
    if (p < 0 || p >= 64 || p % 16 < 3)
        return {};
    // For example, p = 37 gives suit index 2 and face 5, while face 3 is passed as kRankThree
    // instead. Values below 3 within each row of 16 have no name.
    const int face = p % 16;
    return suits[static_cast<std::size_t>(p / 16)] + FaceName(face == 3 ? kRankThree : face);
}

QString ViewName(int view) {
    switch (view) {
    case 0:
        return QStringLiteral("自己");
    case 1:
        return QStringLiteral("左家");
    case 2:
        return QStringLiteral("右家");
    default:
        return {};
    }
}

QString PlayKindName(int kind) {
    static const std::array<QString, 13> names{QString(),
                                               QStringLiteral("单张"),
                                               QStringLiteral("对子"),
                                               QStringLiteral("顺子"),
                                               QStringLiteral("连对"),
                                               QStringLiteral("三张"),
                                               QStringLiteral("三带一"),
                                               QStringLiteral("三赖子带对"),
                                               QStringLiteral("四赖子带两单"),
                                               QStringLiteral("四赖子带两对"),
                                               QStringLiteral("软炸弹"),
                                               QStringLiteral("硬炸弹"),
                                               QStringLiteral("特殊牌型")};
    // Kinds 1..12 have their own names; 0, negative or larger kinds fall back to one generic word.
    return kind > 0 && kind < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(kind)]
                                                             : QStringLiteral("牌");
}

QString PlayAnnouncement(int view, int kind) {
    // Kind 0 gets its own wording, with no play kind named.
    if (kind == 0)
        return ViewName(view) + QStringLiteral("不出");
    return ViewName(view) + QStringLiteral("出 ") + PlayKindName(kind);
}

void NoteCardPicture(PictureBox &card, int p) {
    card.setProperty(CardPictureProperty, p);
}

void NameTableControls(TableContext &context) {
    InstallAccessibleControls();
    MainForm &form = context.form;
    for (int i = 0; i < CardImages; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The lambda captures the context by reference and the index by value, so the context must
        // outlive the form's accessibility queries.
        form.cardImage0[at]->SetAccessible(QAccessible::Graphic,
                                           [&context, i] { return HandCardName(context, i); });
        // The left and right views' card images name only their picture, without the selection
        // mark the local hand gets.
        for (int view : {1, 2}) {
            PictureBox *card = form.CardImagesOf(view)[at];
            card->SetAccessible(QAccessible::Graphic,
                                [card] { return CardPictureName(CardPictureOf(*card)); });
        }
    }
    for (PictureBox *card : form.imgDipai)
        card->SetAccessible(QAccessible::Graphic,
                            [card] { return CardPictureName(CardPictureOf(*card)); });
    for (PictureBox *fan : form.shanImage)
        fan->SetAccessible(QAccessible::Graphic, [] { return QStringLiteral("牌背"); });
    NameButtons(form.Operation, OperationNames);
    NameButtons(form.btnJiaofen, BidNames);
    NameButtons(form.AnNiu, TableButtonNames);
    form.ImgClose->SetAccessible(QAccessible::Button, [] { return QStringLiteral("关闭"); });
    form.ImgMin->SetAccessible(QAccessible::Button, [] { return QStringLiteral("最小化"); });
    context.aids.counter.btnCounter->SetAccessible(QAccessible::Button,
                                                   [] { return QStringLiteral("记牌器"); });
    // The clock's name is built from the countdown label's text at the moment it is asked for.
    form.Time_Img->SetAccessible(QAccessible::Clock, [&form] {
        return QStringLiteral("还剩%1秒").arg(form.Number->text());
    });
    for (int view = 0; view < Views; ++view)
        form.Tou[static_cast<std::size_t>(view)]->SetAccessible(
            QAccessible::Grouping, [&context, view] { return BoardName(context, view); });
    for (QListWidget *lines : form.Sysmsg)
        lines->setAccessibleName(QStringLiteral("系统消息"));
    form.Chat->setAccessibleName(QStringLiteral("聊天输入"));
}

void AnnounceAtTable(TableContext &context, const QString &text) {
    Announce(*context.form.Announcement, text);
}

} // namespace drovash
