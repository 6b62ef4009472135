// Chat lines between three clients at kelvra-server, typed and clicked as a
// player would.

#include "chat/chat_windows.h"
#include "chat/speech_bubble.h"
#include "chat/table_chat.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "support/table_fixture.h"
#include "three_tables.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

QStringList Ticker(Table &table) {
    QStringList lines;
    for (QListWidget *list : table.mainForm().Sysmsg)
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
    return lines;
}

// The view at which a table shows the player of another table.
int ViewOf(const Table &table, const Table &player) {
    for (int v = 1; v < 3; ++v)
        if (table.state.Player[static_cast<std::size_t>(v)].Seat == player.state.Player[0].Seat)
            return v;
    return -1;
}

void DoubleClickItem(QListWidget *list, int row) {
    list->doItemsLayout(); // a list lays its items out lazily
    const QRect place = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

bool Shows(Table &table, const QString &part) {
    for (const QString &line : Ticker(table))
        if (line.contains(part))
            return true;
    return false;
}

TEST(ChatAgainstServer, LinesPhrasesAndTheSendingPaceBetweenThreeTables) {
    testing::ThreeTables p;
    ASSERT_TRUE(p.Launch({"--bots", "0", "--ready-time", "600", "--seed", "4"}, 3, false,
                         [](testing::TableFixture &fixture) {
                             fixture.ownChat = true;
                             fixture.table = fixture.MakeTable();
                             // The phrase lists the program ships beside itself.
                             const QString shipped =
                                 QCoreApplication::applicationDirPath() + u"/../bin/chat2.txt"_qs;
                             QFile::copy(shipped, fixture.dir.filePath(u"chat2.txt"_qs));
                         }));
    auto &tables = p.tables;
    const auto tickAll = [&](const std::function<bool()> &done) {
        return p.TickAllUntil(done, 3000);
    };
    ASSERT_TRUE(tickAll([&] {
        for (auto &t : tables)
            if (t->table->state.PlayerCount < 3 || t->table->state.Profile[1].NickName.isEmpty() ||
                t->table->state.Profile[2].NickName.isEmpty())
                return false;
        return true;
    }));

    Table &alice = *tables[0]->table;
    MainForm &form = alice.mainForm();
    form.show();
    // The table at alice's left is addressed by a click on its picture.
    Table *left = nullptr;
    Table *other = nullptr;
    for (std::size_t k = 1; k < 3; ++k)
        (tables[k]->table->state.Player[0].Seat == alice.state.Player[1].Seat ? left : other) =
            tables[k]->table.get();
    ASSERT_TRUE(left && other);
    QTest::mouseClick(form.Tou[1], Qt::LeftButton);
    QTest::keyClicks(form.Chat, u"secret"_qs);
    QTest::keyClick(form.Chat, Qt::Key_Return);
    const QString heading = u"你对"_qs + alice.state.Profile[1].NickName + u"说道： secret"_qs;
    ASSERT_TRUE(tickAll([&] { return Shows(*left, u"对你说道： secret"_qs); }));
    EXPECT_TRUE(tickAll([&] { return Shows(alice, heading); })) << "the speaker hears its own line";

    QTest::keyClicks(form.Chat, u"hello"_qs);
    QTest::mouseClick(form.AnNiu[0], Qt::LeftButton); // the send button knows no pause
    ASSERT_TRUE(tickAll([&] { return Shows(*other, u"说道： hello"_qs); }));
    for (const QString &line : Ticker(*other))
        EXPECT_FALSE(line.contains(u"secret"_qs)) << "a line to one player went to a third";

    // A second Enter within 800 ms of the first sends nothing and says so.
    auto &aliceChat = static_cast<TableChat &>(alice.chat());
    QTest::keyClicks(form.Chat, u"again"_qs);
    QTest::keyClick(form.Chat, Qt::Key_Return);
    ASSERT_GT(aliceChat.Talk().Text1->count(), 0);
    EXPECT_EQ(aliceChat.Talk().Text1->item(aliceChat.Talk().Text1->count() - 1)->text(),
              u"（发送消息太快！）"_qs);
    EXPECT_TRUE(form.Chat->text().isEmpty());

    // A phrase of the second list pops a bubble at alice's seat on the other
    // two tables; the pace does not hold phrases back.
    QTest::mouseClick(form.imgword2, Qt::LeftButton);
    QListWidget *list2 = aliceChat.huifu().List2;
    ASSERT_GT(list2->count(), 1);
    const QString phrase = list2->item(1)->text();
    DoubleClickItem(list2, 1);
    for (Table *listener : {left, other}) {
        auto &chat = static_cast<TableChat &>(listener->chat());
        const int view = ViewOf(*listener, alice);
        ASSERT_GT(view, 0);
        ASSERT_TRUE(tickAll([&] {
            SpeechBubble *bubble = chat.Bubble(view);
            return bubble && !bubble->Parked() && bubble->labPhrase->text() == phrase;
        })) << "no bubble at alice's seat";
        const int elsewhere = 3 - view;
        EXPECT_TRUE(!chat.Bubble(elsewhere) || chat.Bubble(elsewhere)->Parked())
            << "a bubble at the wrong seat";
    }
    for (auto &t : tables)
        EXPECT_EQ(t->terminations, 0);
}

} // namespace
} // namespace drovash
