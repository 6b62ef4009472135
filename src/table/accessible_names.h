#pragma once
// What a screen reader hears at the table: the name of every card, button,
// clock and board as it stands at the moment it is read, and the
// announcements of the turn and of the other players' plays.

#include <QString>

namespace drovash {

class PictureBox;
struct TableContext;

// A card picture by its index p = 16 * suit index + face: "红桃A", "方块10";
// the jokers "小王" and "大王"; the back "牌背". Empty for no card.
QString CardPictureName(int p);
// The place of a view at the table: "自己", "左家", "右家".
QString ViewName(int view);
// The kind of a play as players call it: "对子", "三带一", "硬炸弹".
QString PlayKindName(int kind);
// "左家出 对子", "右家不出".
QString PlayAnnouncement(int view, int kind);

// A card image shows card picture p from now on: its name follows it.
void NoteCardPicture(PictureBox &card, int p);

// Gives every painted control of the table its role and name; once, when
// the table is built.
void NameTableControls(TableContext &context);

// Tells the screen reader what happened: the turn, a play.
void AnnounceAtTable(TableContext &context, const QString &text);

} // namespace drovash
