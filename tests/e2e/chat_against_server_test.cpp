// Chat lines between three clients at kelvra-server, typed and clicked as a
// player would.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "server_process.h"
#include "support/table_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::ServerProcess;

QStringList Ticker(Table &table) {
    QStringList lines;
    for (QListWidget *list : table.mainForm().Sysmsg)
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
    return lines;
}

bool Shows(Table &table, const QString &part) {
    for (const QString &line : Ticker(table))
        if (line.contains(part))
            return true;
    return false;
}

TEST(ChatAgainstServer, AnAddressedLineReachesOnlyItsPlayerAndALineToAllReachesEverybody) {
    ServerProcess server;
    ASSERT_TRUE(server.Start({"--bots", "0", "--ready-time", "600", "--seed", "4"}));
    std::vector<std::unique_ptr<testing::TableFixture>> tables;
    const QString users[] = {u"alice"_qs, u"bob"_qs, u"carol"_qs};
    for (const QString &user : users) {
        auto fixture = std::make_unique<testing::TableFixture>(u"Quenmere"_qs);
        fixture->ownChat = true;
        fixture->table = fixture->MakeTable();
        ASSERT_TRUE(fixture->table->Start(
            testing::LaunchLineFor(server.Port(), u"0"_qs, u"0"_qs, u"Quenmere"_qs, user)));
        tables.push_back(std::move(fixture));
    }
    const auto tickAll = [&](const std::function<bool()> &done) {
        for (int round = 0; round < 3000; ++round) {
            if (done())
                return true;
            tables[static_cast<std::size_t>(round % 3)]->Ticks(1);
        }
        return done();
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
    for (auto &t : tables)
        EXPECT_EQ(t->terminations, 0);
}

} // namespace
} // namespace drovash
