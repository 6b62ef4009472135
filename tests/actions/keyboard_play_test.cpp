// Which key does what: a key presses a button only while the mouse could,
// and moves over cards only while the hand shows.

#include "actions/keyboard_play.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

// A turn to follow: cards in hand, play, hint and pass offered.
KeyReach Following() {
    // Play, hint and pass sit at play indexes 0, 1 and 2, which the cases reach with Enter, H and
    // P.
    KeyReach reach;
    reach.handCards = 16;
    reach.play = {true, true, true};
    return reach;
}

// Following with the pass taken away, so P does nothing while Enter and H still act.
KeyReach Leading() {
    KeyReach reach = Following();
    reach.play[2] = false; // a lead cannot be passed
    return reach;
}

KeyReach Waiting() {
    // Only the hand count is set; the cases expect every button key to do nothing here.
    KeyReach reach;
    reach.handCards = 16;
    return reach;
}

// Bidding with 10 bid already: 20, 30 and no bid offered.
KeyReach BiddingAfterTen() {
    KeyReach reach = Waiting();
    // Bid indexes 0 to 3 take the keys 1, 2, 3 and 0. Index 0 is off, so key 1 does nothing while
    // 2, 3 and 0 bid.
    reach.bid = {false, true, true, true};
    return reach;
}

// Works on a copy and returns it, so changes nest, as in With(With(Following(), raised),
// helpOpen), and the base helpers stay untouched.
template <typename Change> KeyReach With(KeyReach reach, Change change) {
    change(reach);
    return reach;
}

// key and shift are the Qt key and modifier state, text is what the key typed (a carriage return
// for both Enter keys), reach is the table at the press, and expected is the move with its index.
struct KeyCase {
    const char *name;
    int key;
    bool shift;
    const char *text;
    KeyReach reach;
    KeyAction expected;
};

// Prints a case by its name in gtest's failure messages.
void PrintTo(const KeyCase &c, std::ostream *os) {
    *os << c.name;
}

class Keys : public testing::TestWithParam<KeyCase> {};

// Each case fixes one key in one table state and expects exactly one move.
TEST_P(Keys, ActOnlyWhereTheMouseCould) {
    const KeyCase &c = GetParam();
    EXPECT_EQ(DecideKey(c.key, c.shift, QString::fromUtf8(c.text), c.reach), c.expected);
}

// Each lambda changes one field of a KeyReach, to be applied through With.
const auto textFocus = [](KeyReach &r) { r.textFocus = true; };
const auto raised = [](KeyReach &r) { r.anyRaised = true; };
const auto helpOpen = [](KeyReach &r) { r.helpOpen = true; };
// No cards shown: the arrows and Space give Nothing.
const auto noCards = [](KeyReach &r) { r.handCards = 0; };
// With all three play buttons off, Enter does nothing even on a following turn.
const auto playDisabled = [](KeyReach &r) { r.play = {false, false, false}; };

using M = KeyMove;

// Read together, the cases set an order. With text focus, every key but F12 is Other and goes to
// the input. Escape first closes an open key list, then lowers raised cards, and only then is
// Other. Return and keypad Enter both play. Keys for a button not offered, and arrows or Space
// with no cards shown, give Nothing, while F1 and F2 are Other even mid-turn.
INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    testing::Values(
        KeyCase{"EnterPlays", Qt::Key_Return, false, "\r", Following(), {M::Operation, 0}},
        KeyCase{"KeypadEnterPlays", Qt::Key_Enter, false, "\r", Leading(), {M::Operation, 0}},
        KeyCase{"EnterOutsideTheTurn", Qt::Key_Return, false, "\r", Waiting(), {M::Nothing}},
        KeyCase{"EnterWithThePlayButtonsDisabled",
                Qt::Key_Return,
                false,
                "\r",
                With(Following(), playDisabled),
                {M::Nothing}},
        KeyCase{"HAsksForAHint", Qt::Key_H, false, "h", Leading(), {M::Operation, 1}},
        KeyCase{"HOutsideTheTurn", Qt::Key_H, false, "h", Waiting(), {M::Nothing}},
        KeyCase{"PPasses", Qt::Key_P, false, "p", Following(), {M::Operation, 2}},
        KeyCase{"POnALead", Qt::Key_P, false, "p", Leading(), {M::Nothing}},
        KeyCase{"PWhileBidding", Qt::Key_P, false, "p", BiddingAfterTen(), {M::Nothing}},
        KeyCase{
            "OneWhenTenIsNoLongerOffered", Qt::Key_1, false, "1", BiddingAfterTen(), {M::Nothing}},
        KeyCase{"TwoBidsTwenty", Qt::Key_2, false, "2", BiddingAfterTen(), {M::Bid, 1}},
        KeyCase{"ThreeBidsThirty", Qt::Key_3, false, "3", BiddingAfterTen(), {M::Bid, 2}},
        KeyCase{"ZeroBidsNothing", Qt::Key_0, false, "0", BiddingAfterTen(), {M::Bid, 3}},
        KeyCase{"ZeroOutsideTheBidding", Qt::Key_0, false, "0", Following(), {M::Nothing}},
        KeyCase{"OneDuringThePlay", Qt::Key_1, false, "1", Following(), {M::Nothing}},
        KeyCase{"LeftMovesTheMark", Qt::Key_Left, false, "", Waiting(), {M::FocusLeft}},
        KeyCase{"RightMovesTheMark", Qt::Key_Right, false, "", Waiting(), {M::FocusRight}},
        KeyCase{"ShiftLeftRaisesWhileMoving", Qt::Key_Left, true, "", Waiting(), {M::RaiseLeft}},
        KeyCase{"ShiftRightRaisesWhileMoving", Qt::Key_Right, true, "", Waiting(), {M::RaiseRight}},
        KeyCase{"HomeToTheFirstCard", Qt::Key_Home, false, "", Waiting(), {M::FocusFirst}},
        KeyCase{"EndToTheLastCard", Qt::Key_End, false, "", Waiting(), {M::FocusLast}},
        KeyCase{"UpTogglesTheCard", Qt::Key_Up, false, "", Waiting(), {M::Toggle}},
        KeyCase{"SpaceTogglesTheCard", Qt::Key_Space, false, " ", Following(), {M::Toggle}},
        KeyCase{"ArrowsWithNoHandShown",
                Qt::Key_Right,
                false,
                "",
                With(Waiting(), noCards),
                {M::Nothing}},
        KeyCase{"SpaceWithNoHandShown",
                Qt::Key_Space,
                false,
                " ",
                With(Waiting(), noCards),
                {M::Nothing}},
        KeyCase{"EscLowersTheRaisedCards",
                Qt::Key_Escape,
                false,
                "",
                With(Following(), raised),
                {M::LowerAll}},
        KeyCase{"EscWithNothingRaisedIsTheLeaveDialogs",
                Qt::Key_Escape,
                false,
                "",
                Following(),
                {M::Other}},
        KeyCase{"EscClosesTheKeyListFirst",
                Qt::Key_Escape,
                false,
                "",
                With(With(Following(), raised), helpOpen),
                {M::Help}},
        KeyCase{"F12ShowsTheKeyList", Qt::Key_F12, false, "", Waiting(), {M::Help}},
        KeyCase{"QuestionMarkShowsTheKeyList", Qt::Key_Question, true, "?", Waiting(), {M::Help}},
        KeyCase{
            "F12FromTheChatInput", Qt::Key_F12, false, "", With(Waiting(), textFocus), {M::Help}},
        KeyCase{"QuestionMarkTypedInTheChatInput",
                Qt::Key_Question,
                true,
                "?",
                With(Waiting(), textFocus),
                {M::Other}},
        KeyCase{"EnterInTheChatInputSendsTheLineNotThePlay",
                Qt::Key_Return,
                false,
                "\r",
                With(Following(), textFocus),
                {M::Other}},
        KeyCase{"PInTheChatInput", Qt::Key_P, false, "p", With(Following(), textFocus), {M::Other}},
        KeyCase{"SpaceInTheChatInput",
                Qt::Key_Space,
                false,
                " ",
                With(Following(), textFocus),
                {M::Other}},
        KeyCase{"TwoInTheChatInput",
                Qt::Key_2,
                false,
                "2",
                With(BiddingAfterTen(), textFocus),
                {M::Other}},
        KeyCase{"F1StaysTheBossKey", Qt::Key_F1, false, "", Following(), {M::Other}},
        KeyCase{"F2StaysTheCardCounter", Qt::Key_F2, false, "", Following(), {M::Other}}),
    [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace drovash
