// A dealt table as a screen reader walks it: every card, button, clock and
// board answers with its role and its name, and the turn and the others'
// plays are announced.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "shell/dealt_table.h"
#include "shell/seated_table.h"
#include "table/accessible_names.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

#include <map>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::DealtTable;
using testing::LeftSeat;
using testing::OwnSeat;
using testing::SeatedTable;

struct Heard {
    QAccessible::Role role;
    QString name;
};

// Every shown object under `root` by its object name, as the reader reaches it.
void Walk(QAccessibleInterface *node, std::map<QString, Heard> &out) {
    if (!node || node->state().invisible)
        return;
    // A side window that is not open hides its pieces from the reader.
    if (const auto *widget = qobject_cast<const QWidget *>(node->object());
        widget && !widget->isVisible())
        return;
    if (QObject *object = node->object(); object && !object->objectName().isEmpty())
        // The table's own control first: the boards on it reuse its names.
        out.emplace(object->objectName(), Heard{node->role(), node->text(QAccessible::Name)});
    for (int i = 0; i < node->childCount(); ++i)
        Walk(node->child(i), out);
}

std::map<QString, Heard> WalkTable(MainForm &form) {
    std::map<QString, Heard> heard;
    Walk(QAccessible::queryAccessibleInterface(&form), heard);
    return heard;
}

TEST(TableAccessible, EveryCardAndButtonOfADealtTableHasItsNameAndRole) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    const auto heard = WalkTable(form);
    const TableState &state = t.table->state;
    ASSERT_EQ(state.Player[0].CardCount, 16);
    int cards = 0;
    for (int i = 0; i < 16; ++i) {
        const PictureBox *card = t.Card(i);
        const auto found = heard.find(card->objectName());
        ASSERT_NE(found, heard.end()) << i;
        EXPECT_EQ(found->second.role, QAccessible::Graphic);
        const QString name = found->second.name;
        EXPECT_TRUE(name.startsWith(u"方块"_qs) || name.startsWith(u"梅花"_qs))
            << name.toStdString();
        EXPECT_EQ(name.endsWith(u" 已选"_qs), i == 0) << name.toStdString();
        ++cards;
    }
    EXPECT_EQ(cards, 16);
    // The dealt hand: 4..J of diamonds (suit bit 1) and of clubs (suit bit 2),
    // the highest first.
    EXPECT_EQ(heard.at(t.Card(0)->objectName()).name, u"梅花J 已选"_qs);
    EXPECT_EQ(heard.at(t.Card(15)->objectName()).name, u"方块4"_qs);

    struct Control {
        const char *object;
        QAccessible::Role role;
        const char *name;
    };
    for (const Control &c : std::initializer_list<Control>{
             {"Operation(0)", QAccessible::Button, "出牌"},
             {"Operation(1)", QAccessible::Button, "提示"},
             {"Operation(5)", QAccessible::Button, "重选"},
             {"btnJiaofen(0)", QAccessible::Button, "10分"},
             {"AnNiu(3)", QAccessible::Button, "音效设置"},
             {"shanImage(0)", QAccessible::Graphic, "牌背"},
             {"shanImage(1)", QAccessible::Graphic, "牌背"},
             {"imgDipai(0)", QAccessible::Graphic, "牌背"},
             {"btnCounter", QAccessible::Button, "记牌器"},
         }) {
        const auto found = heard.find(QString::fromLatin1(c.object));
        ASSERT_NE(found, heard.end()) << c.object;
        EXPECT_EQ(found->second.role, c.role) << c.object;
        EXPECT_EQ(found->second.name, QString::fromUtf8(c.name)) << c.object;
    }
    const Heard clock = heard.at(u"Time_Img"_qs);
    EXPECT_EQ(clock.role, QAccessible::Clock);
    EXPECT_EQ(clock.name, u"还剩%1秒"_qs.arg(form.Number->text()));
    EXPECT_FALSE(form.Number->text().isEmpty());
    const Heard left = heard.at(u"Tou(1)"_qs);
    EXPECT_EQ(left.role, QAccessible::Grouping);
    EXPECT_TRUE(left.name.startsWith(u"左家"_qs)) << left.name.toStdString();
    EXPECT_TRUE(left.name.endsWith(u"剩16张"_qs)) << left.name.toStdString();
    EXPECT_EQ(heard.at(u"Sysmsg(0)"_qs).role, QAccessible::List);
    EXPECT_EQ(heard.at(u"Sysmsg(0)"_qs).name, u"系统消息"_qs);
}

// The table's announcement line as a screen reader reads it. Qt sends the
// line's alert only to an active accessibility bridge, which the offscreen
// platform has not; the line's name is what the alert makes the reader say.
QString Announced(MainForm &form) {
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(form.Announcement);
    return line ? line->text(QAccessible::Name) : QString();
}

TEST(TableAccessible, TheOthersPlaysAndTheTurnAreAnnounced) {
    SeatedTable t;
    t.Deal();
    MainForm &form = t.form();
    t.Dispatch(testing::PlayFrame(LeftSeat, testing::RightSeat, 2, {{8, 1}, {8, 2}}),
               [&] { return !Announced(form).isEmpty(); });
    EXPECT_EQ(Announced(form), u"左家出 对子"_qs);
    t.Dispatch(testing::PlayFrame(testing::RightSeat, OwnSeat, 0, {}),
               [&] { return t.table->state.PlayOpen; });
    EXPECT_EQ(Announced(form), u"轮到你出牌"_qs);
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(form.Announcement);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->state().invisible) << "a reader finds the line";
}

TEST(TableAccessible, CardNamesFollowTheCardPictures) {
    struct Case {
        int picture;
        const char *name;
    } cases[] = {{2 * 16 + 14, "红桃A"},
                 {3 * 16 + 3, "黑桃3"},
                 {0 * 16 + 10, "方块10"},
                 {1 * 16 + 15, "梅花2"},
                 {17, "大王"},
                 {16, "小王"},
                 {CardBackIndex, "牌背"},
                 {-1, ""},
                 {64, ""},
                 {2 * 16 + 1, ""}};
    for (const Case &c : cases)
        EXPECT_EQ(CardPictureName(c.picture), QString::fromUtf8(c.name)) << c.picture;
    EXPECT_EQ(PlayAnnouncement(2, 0), u"右家不出"_qs);
    EXPECT_EQ(PlayAnnouncement(1, 6), u"左家出 三带一"_qs);
    EXPECT_EQ(PlayAnnouncement(1, 200), u"左家出 牌"_qs);
}

} // namespace
} // namespace drovash
