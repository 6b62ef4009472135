/*
 * Tests HallLink against a FakeHall that shares its temporary directory: messages and system
 * commands reaching the hall, finding a hall by its title, hearing the hall close, holding records
 * until Hook, and following a title change to another hall. In each test the link and the hall are
 * built on the same dir.path(), and the link's title picks which hall it talks to.
 */
#include "shell/hall_link.h"
#include "support/fake_hall.h"
#include "support/wait.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace drovash {
namespace {

using testing::FakeHall;
using testing::WaitUntil;

TEST(HallLink, PostsAndSystemCommandsReachTheHall) {
    QTemporaryDir dir;
    FakeHall hall(dir.path(), u"游戏大厅"_qs);
    HallLink link(dir.path());
    link.SetTitle(u"游戏大厅"_qs);
    link.Post(0x303);
    EXPECT_TRUE(link.Restore());
    EXPECT_TRUE(link.Minimize());
    ASSERT_TRUE(WaitUntil([&] { return hall.heard.size() == 3; }));
    EXPECT_EQ(hall.Messages(), (std::vector<std::uint32_t>{0x303, 0x112, 0x112}));
    EXPECT_EQ(hall.heard[1].wParam, 0xF120u);
    EXPECT_EQ(hall.heard[2].wParam, 0xF020u);
}

// Closed is not called when Find simply fails for another title. It is called exactly once, when
// the hooked hall itself closes.
TEST(HallLink, TheHallEndingIsHeardAtOnceAndOnlyThen) {
    QTemporaryDir dir;
    auto hall = std::make_unique<FakeHall>(dir.path(), u"Quenmere"_qs);
    HallLink link(dir.path());
    link.SetTitle(u"Quenmere"_qs);
    int closed = 0;
    link.Closed = [&] { ++closed; };
    link.Hook();
    ASSERT_TRUE(WaitUntil([&] { return hall->Clients() == 1; }));
    link.SetTitle(u"Another"_qs);
    EXPECT_FALSE(link.Find()) << "looking for another hall";
    EXPECT_EQ(closed, 0) << "is not the hall going";
    link.SetTitle(u"Quenmere"_qs);
    ASSERT_TRUE(link.Find());
    hall->Close();
    EXPECT_TRUE(WaitUntil([&] { return closed == 1; }));
}

TEST(HallLink, AMissingHallIsNotFound) {
    QTemporaryDir dir;
    HallLink link(dir.path());
    link.SetTitle(u"nobody"_qs);
    EXPECT_FALSE(link.Find());
    EXPECT_FALSE(link.Restore());
    link.Post(0x16); // dropped quietly
}

TEST(HallLink, RecordsWaitForTheHook) {
    QTemporaryDir dir;
    FakeHall hall(dir.path(), u"Quenmere"_qs);
    HallLink link(dir.path());
    link.SetTitle(u"Quenmere"_qs);
    std::vector<std::uint32_t> received;
    link.MessageArrived = [&](const HallRecord &record) { received.push_back(record.message); };
    ASSERT_TRUE(link.Find());
    ASSERT_TRUE(WaitUntil([&] { return hall.Clients() == 1; }));
    hall.Send(0x465);
    hall.Send(0x400);
    // The predicate is never true, so this just runs the event loop for 100 ms to give early
    // records a chance to arrive too soon.
    WaitUntil([] { return false; }, 100);
    EXPECT_TRUE(received.empty());
    link.Hook();
    EXPECT_EQ(received, (std::vector<std::uint32_t>{0x465, 0x400}));
    hall.Send(0x7777);
    ASSERT_TRUE(WaitUntil([&] { return received.size() == 3; }));
    EXPECT_EQ(received.back(), 0x7777u) << "unknown numbers pass through unchanged";
}

// After SetTitle, the next Post goes to the hall with the new title. Each hall hears exactly one
// post, and the second hall hears 2.
TEST(HallLink, ATitleChangeFindsTheOtherHall) {
    QTemporaryDir dir;
    FakeHall first(dir.path(), u"first"_qs);
    FakeHall second(dir.path(), u"second"_qs);
    HallLink link(dir.path());
    link.SetTitle(u"first"_qs);
    link.Post(1);
    link.SetTitle(u"second"_qs);
    link.Post(2);
    ASSERT_TRUE(WaitUntil([&] { return first.heard.size() == 1 && second.heard.size() == 1; }));
    EXPECT_EQ(second.heard[0].message, 2u);
}

} // namespace
} // namespace drovash
