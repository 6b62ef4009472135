/*
 * Checks three pure peer rules against hand-built slot states. SlotToLink picks the slot for an
 * account, ThrottledFrameGoes decides frame by frame whether a throttled frame goes out, and
 * RouteArrivedFrame decides which view an arrived frame belongs to and whether it is shown and
 * stored. No socket or timer is involved, so each expectation follows from the inputs alone.
 */
#include "video/peer_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace drovash {
namespace {

// One row: the two slots' current account and state, the account to link, the slot tried first,
// and the slot SlotToLink should return, where 0 means nothing is asked.
struct LinkCase {
    const char *name;
    PeerSlots peers;
    const char16_t *account;
    int firstSlot;
    int expected;
};

class SlotToLinkTest : public testing::TestWithParam<LinkCase> {};

TEST_P(SlotToLinkTest, PicksTheSlot) {
    const LinkCase &c = GetParam();
    // The account is built from a UTF-16 literal, so the empty case reaches SlotToLink as an empty
    // QString.
    EXPECT_EQ(SlotToLink(QString::fromUtf16(c.account), c.firstSlot, c.peers), c.expected);
}

// An account already held in a slot wins over the slot tried first: bob in slot two with firstSlot
// 1 gives 2 at state 5 but 0 at state 15. The name lambda makes each row's name its gtest name, so
// names must stay unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotToLinkTest,
    testing::Values(
        LinkCase{"BothFreeTheLeftPlayerTakesSlotOne", {}, u"bob", 1, 1},
        LinkCase{"TheRightPlayerAfterTheLeftTakesSlotTwo", {{{u"bob"_qs, 3}, {}}}, u"carol", 2, 2},
        LinkCase{"ASlotHoldingTheAccountKeepsIt", {{{}, {u"bob"_qs, 5}}}, u"bob", 1, 2},
        LinkCase{"AlreadyLinkedNothingIsAsked", {{{}, {u"bob"_qs, 15}}}, u"bob", 2, 0},
        LinkCase{"BothTakenByOthersTheFirstSlotIsLinkedAndAsksNothing",
                 {{{u"dan"_qs, 10}, {u"eve"_qs, 12}}},
                 u"bob",
                 1,
                 0},
        LinkCase{"AnEmptyAccountAsksNothing", {}, u"", 1, 0}),
    [](const testing::TestParamInfo<LinkCase> &info) { return info.param.name; });

// The count lives in the caller's `sent`, which must start at zero; over 70 calls the first three
// frames go, then one in every 21: frames 24, 45 and 66.
TEST(ThrottledFrameGoes, FirstThreeThenOneInTwentyOne) {
    std::int16_t sent = 0;
    std::vector<int> frames;
    for (int frame = 1; frame <= 70; ++frame)
        if (ThrottledFrameGoes(sent))
            frames.push_back(frame);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 24, 45, 66}));
}

// Bob is the left view (1) and carol the right (2); closed tells for each view whether it is
// closed, and the result gives the view (0 for none) and whether to show and store.
TEST(RouteArrivedFrame, ViewsStoreTheirFramesByTheirOwnRules) {
    const QString bob = u"bob"_qs, carol = u"carol"_qs;
    struct Case {
        PeerSlot slot;
        std::array<bool, 2> closed;
        ArrivedFrame expected;
    };
    // At state 10 a closed right view still stores, but a closed left view neither shows nor
    // stores; at state 5 the left drops the frame while the right stores it unshown. An account of
    // neither view, even an empty one, gets view 0.
    const Case cases[] = {
        {{bob, 10}, {false, false}, {1, true, true}},
        {{carol, 15}, {false, false}, {2, true, true}},
        {{bob, 10}, {true, false}, {1, false, false}},  // left closed: keeps the older frame
        {{carol, 10}, {false, true}, {2, false, true}}, // right closed: still kept
        {{bob, 5}, {false, false}, {1, false, false}},  // not linked: dropped for the left
        {{carol, 5}, {false, false}, {2, false, true}}, // and kept for the right
        {{u"dan"_qs, 15}, {false, false}, {0, false, false}},
        {{QString(), 15}, {false, false}, {0, false, false}},
    };
    for (const Case &c : cases) {
        // The cases have no names, so account and state label each failure.
        SCOPED_TRACE(c.slot.account.toStdString() + " " + std::to_string(c.slot.state));
        const ArrivedFrame got = RouteArrivedFrame(c.slot, bob, carol, c.closed);
        EXPECT_EQ(got.view, c.expected.view);
        EXPECT_EQ(got.show, c.expected.show);
        EXPECT_EQ(got.store, c.expected.store);
    }
}

} // namespace
} // namespace drovash
