/*
 * Drives the play-command handlers through a HandFixture and checks what they send and change.
 * Each test deals a hand, sets whose turn it is, optionally puts a play on the table and raises
 * cards. It then calls PlaySelected, OperationClick, CardMouseDown, PlayByRightClick or
 * TableKeyDown. The frames gathered by f.Sent() are checked by byte index, along with the events,
 * sounds and offered readings recorded in f.roles and the fixture's state and form widgets. Each
 * test builds its own fixture, so nothing carries over between tests.
 */
#include "actions/play_commands.h"
#include "actions/selection.h"
#include "hand_fixture.h"
#include "rules/card.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace drovash {
namespace {

TEST(PlaySelected, LeadingWithASingleFour) {
    HandFixture f;
    f.Deal({Card(9, 1, 7), Card(4, 2, 33)});
    f.MyTurn(true);
    // Position 1 is the four. The frame carries that card's third constructor value, 33, at byte
    // 20, and the nine is left as the only card in slot 0.
    f.Raise({1});
    OperationClick(f.context, PlayButton::Play);
    const auto sent = f.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][15], 2);
    // For this lone natural single, byte 16 is 0, where the wild triple below gives 1, and bytes
    // 17 and 18 are both 1.
    EXPECT_EQ(sent[0][16], 0);
    EXPECT_EQ(sent[0][17], 1);
    EXPECT_EQ(sent[0][18], 1);
    EXPECT_EQ(sent[0][20], 33);
    EXPECT_EQ(f.state.Player[0].CardCount, 1);
    EXPECT_EQ(f.state.Player[0].Cards[0].Code, Card(9, 1, 7));
    // Sending the play closes it, so the same turn cannot send a second play.
    EXPECT_FALSE(f.state.PlayOpen);
    EXPECT_FALSE(f.state.TaskOn[6]);
    EXPECT_EQ(f.state.ShownPlay[0][20], 1);
    EXPECT_EQ(f.form.cardImage0[1]->y(), f.state.Player[0].HandY) << "in the play row";
}

// Three nines against a table pair of fives have the wrong shape. Nothing is sent, a notice is
// raised, and the cards stay up so the player can adjust them.
TEST(PlaySelected, FollowingAPairWithAHigherPairOrAWrongShape) {
    HandFixture f;
    f.Deal({Card(9, 1, 1), Card(9, 2, 2), Card(9, 4, 3), Card(4, 1, 4)});
    f.MyTurn(false);
    f.TableShows(2, {5, 5});
    f.Raise({0, 1, 2});
    PlaySelected(f.context);
    EXPECT_TRUE(f.Sent().empty());
    EXPECT_EQ(f.roles.events.back(), "notice");
    EXPECT_TRUE(IsRaised(f.context, 2)) << "the selection stays up";
    // Reselect comes before the new Raise, so the next play is judged on positions 0 and 1 alone.
    // Bytes 17 and 18 then read 2, where the single gave 1 and 1, and bytes 20 and 21 list the two
    // nines' third values.
    OperationClick(f.context, PlayButton::Reselect);
    f.Raise({0, 1});
    PlaySelected(f.context);
    const auto sent = f.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][18], 2);
    EXPECT_EQ(sent[0][17], 2);
    EXPECT_EQ(sent[0][20], 1);
    EXPECT_EQ(sent[0][21], 2);
}

// Two eights and a wild card make a triple. The frame counts one wild card at byte 16 and appends
// a four-byte block for it from byte 40.
TEST(PlaySelected, ATripleWithAWildCardCarriesItsBlock) {
    HandFixture f;
    f.Deal({Card(8, 1, 1), Card(8, 2, 2), Card(11, 4, 9, /*wild=*/true), Card(5, 1, 4)});
    f.MyTurn(true);
    f.Raise({0, 1, 2});
    PlaySelected(f.context);
    const auto sent = f.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][16], 1) << "one wild card";
    EXPECT_EQ(sent[0][18], 5);
    // The stood-for rank goes in the high nibble and the card's suit bit in the low nibble: 8 * 16
    // + 4 = 132. Byte 41 keeps its own rank, 11, and byte 43 its third value, 9.
    EXPECT_EQ(sent[0][40], 8 * 16 + 4) << "acts as an 8, its own suit bit";
    EXPECT_EQ(sent[0][41], 11);
    EXPECT_EQ(sent[0][42], 1);
    EXPECT_EQ(sent[0][43], 9);
}

TEST(PlaySelected, AnAmbiguousSelectionAsksAndPlaysTheChosenReading) {
    HandFixture f;
    // 4, 5 and a wild card: 3-4-5 or 4-5-6.
    f.Deal({Card(4, 1, 1), Card(5, 2, 2), Card(13, 4, 3, /*wild=*/true), Card(10, 1, 4)});
    f.MyTurn(true);
    f.Raise({0, 1, 2});
    // More than one reading fits, so nothing is sent yet. Two readings are offered and the choose
    // callback is left for the player.
    PlaySelected(f.context);
    EXPECT_TRUE(f.Sent().empty());
    ASSERT_EQ(f.roles.offered.size(), 2u);
    // Each reading offers the raised cards themselves, suits and all, the
    // wild one with the rank it would stand for.
    for (const auto &reading : f.roles.offered) {
        std::vector<std::uint32_t> codes;
        for (const ReadingCard &card : reading)
            codes.push_back(card.code);
        // The order of cards inside a reading is not fixed, so the codes are sorted before being
        // compared with the sorted raised cards.
        std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes,
                  (std::vector<std::uint32_t>{Card(4, 1, 1), Card(5, 2, 2), Card(13, 4, 3, true)}));
        for (const ReadingCard &card : reading) {
            // Only the wild card may stand for another rank. Every natural card stands for its
            // own.
            if (!IsWild(card.code)) {
                EXPECT_EQ(card.standsFor, Rank(card.code));
            }
        }
    }
    const auto &second = f.roles.offered[1];
    ASSERT_TRUE(f.roles.choose);
    // Choosing index 1 sends that reading as a straight.
    f.roles.choose(1);
    const auto sent = f.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][18], 3) << "a straight";
    // The wild card's block holds its stood-for rank in the high nibble of byte 40, as in the
    // triple test. That rank must match the wild entry of the second offered reading.
    const int wildRank = sent[0][40] >> 4;
    EXPECT_TRUE(std::any_of(second.begin(), second.end(), [&](const ReadingCard &card) {
        return IsWild(card.code) && card.standsFor == wildRank;
    }));
}

TEST(PlaySelected, ALateChoiceAfterTheTurnEndedPlaysNothing) {
    HandFixture f;
    f.Deal({Card(4, 1, 1), Card(5, 2, 2), Card(13, 4, 3, true)});
    f.MyTurn(true);
    f.Raise({0, 1, 2});
    PlaySelected(f.context);
    // The turn ends between the question and the answer. The late choice must then be dropped
    // instead of sending a play out of turn.
    f.state.MyPlayTurn = false;
    f.roles.choose(0);
    EXPECT_TRUE(f.Sent().empty());
}

TEST(PlaySelected, NothingRaisedOrNotConnectedDoesNothing) {
    HandFixture f;
    f.Deal({Card(4, 1, 1)});
    f.MyTurn(true);
    // First call: nothing is raised.
    PlaySelected(f.context);
    f.Raise({0});
    // Second call: a card is raised but the socket is closed. Neither call sends a frame or
    // records any event, not even a notice.
    f.socket.state = SocketState::Closed;
    PlaySelected(f.context);
    EXPECT_TRUE(f.Sent().empty());
    EXPECT_TRUE(f.roles.events.empty());
}

TEST(PlaySelected, TwoCardsLeftWarnWithTheVoice) {
    HandFixture f;
    f.state.Profile[0].Male = 1;
    f.Deal({Card(4, 1, 1), Card(6, 2, 2), Card(7, 1, 3)});
    f.MyTurn(true);
    // Playing one of three cards leaves two. The frame then carries 6 at byte 102 and 1 or 2 at
    // byte 103, and the last queued sound starts with the voice prefix checked below.
    f.Raise({0});
    PlaySelected(f.context);
    const auto sent = f.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][102], 6);
    EXPECT_TRUE(sent[0][103] == 1 || sent[0][103] == 2);
    EXPECT_TRUE(f.roles.sounds.back().startsWith(u"v3zop201060"_qs));
}

TEST(PassButton, OnALeadOnlyTheSoundPlays) {
    HandFixture f;
    f.MyTurn(true);
    // On a free lead, Pass sends no frame and only plays the pass sound. PlayOpen stays set, so
    // the player must still lead.
    OperationClick(f.context, PlayButton::Pass);
    EXPECT_TRUE(f.Sent().empty());
    EXPECT_EQ(f.roles.sounds, QStringList{u"sys080.wav"_qs});
    EXPECT_TRUE(f.state.PlayOpen);
}

TEST(HintButton, CyclesThroughTheHintsAndStartsAgain) {
    HandFixture f;
    f.Deal({Card(9, 1, 1), Card(7, 2, 2), Card(6, 4, 3)});
    f.MyTurn(false);
    // A single five is on the table. The six, seven and nine at positions 2, 1 and 0 all beat it.
    f.TableShows(1, {5});
    std::vector<int> raised;
    // Each press leaves exactly one card raised: four presses record four indices. So a hint
    // lowers the previous one before raising the next, and after the highest it wraps to the
    // lowest again.
    for (int press = 0; press < 4; ++press) {
        OperationClick(f.context, PlayButton::Hint);
        for (int i = 0; i < 3; ++i)
            if (IsRaised(f.context, i))
                raised.push_back(i);
    }
    EXPECT_EQ(raised, (std::vector<int>{2, 1, 0, 2})) << "lowest first, then around again";
    EXPECT_TRUE(f.Sent().empty());
}

// Nothing in a four and a five beats a pair of sixteens. Hint then sends a frame with 7 at byte 3
// and 1 at byte 15 and closes the play, without the sound the Pass button plays.
TEST(HintButton, PassesWhenNothingBeatsTheTable) {
    HandFixture f;
    f.Deal({Card(4, 1, 1), Card(5, 2, 2)});
    f.MyTurn(false);
    f.TableShows(2, {16, 16});
    OperationClick(f.context, PlayButton::Hint);
    const auto sent = f.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], 7);
    EXPECT_EQ(sent[0][15], 1);
    EXPECT_FALSE(f.state.PlayOpen);
    EXPECT_FALSE(f.roles.sounds.contains(u"sys080.wav"_qs));
}

TEST(PreviousPlays, WorkOncePerHand) {
    HandFixture f;
    f.state.LastPlaysViewable = true;
    f.state.OlderPlay[1][0] = 5;
    f.state.OlderPlay[1][20] = 1;
    // The older plays are shown only while LastPlaysViewable is set, and showing them clears it.
    OperationClick(f.context, PlayButton::PreviousPlays);
    EXPECT_TRUE(f.form.cardImage1[5]->isVisible());
    EXPECT_FALSE(f.state.LastPlaysViewable);
    f.form.cardImage1[5]->hide();
    // A second press after hiding the card does not bring it back.
    OperationClick(f.context, PlayButton::PreviousPlays);
    EXPECT_FALSE(f.form.cardImage1[5]->isVisible());
}

TEST(Selection, ClicksToggleWithTheirSoundsAndRightClicksPlayOnlyInTurn) {
    HandFixture f;
    f.Deal({Card(4, 1, 1)});
    // A left click toggles the card: the first click raises it with sys020.wav, and the second
    // lowers it with sys030.wav.
    CardMouseDown(f.context, 0, false);
    EXPECT_TRUE(IsRaised(f.context, 0));
    CardMouseDown(f.context, 0, false);
    EXPECT_FALSE(IsRaised(f.context, 0));
    EXPECT_EQ(f.roles.sounds, (QStringList{u"sys020.wav"_qs, u"sys030.wav"_qs}));
    // Position 7 is past the end of a one-card hand, so the click is ignored.
    CardMouseDown(f.context, 7, false); // not in the hand
    EXPECT_FALSE(IsRaised(f.context, 7));
    CardMouseDown(f.context, 0, false);
    // Card 0 is raised again. A right click out of turn must still send nothing.
    CardMouseDown(f.context, 0, true);
    EXPECT_TRUE(f.Sent().empty()) << "not our turn";
    f.MyTurn(true);
    // Once it is our turn, a right-click play sends the raised card.
    PlayByRightClick(f.context);
    EXPECT_EQ(f.Sent().size(), 1u);
}

TEST(Keys, AltThenCOrCThenAltOpenTheChatWindow) {
    HandFixture f;
    const auto talks = [&] {
        return std::count(f.roles.events.begin(), f.roles.events.end(), "ShowTalkWindow");
    };
    // KeyState persists across calls and remembers the previous keys, so Alt and C are recognised
    // as a pair in either order.
    KeyState keys;
    for (int key : {KeyAlt, KeyC})
        TableKeyDown(f.context, keys, key);
    EXPECT_EQ(talks(), 1);
    // Another key between Alt and C breaks the pair, so no second chat window opens.
    for (int key : {KeyAlt, 65, KeyC})
        TableKeyDown(f.context, keys, key);
    EXPECT_EQ(talks(), 1);
    for (int key : {KeyC, KeyAlt})
        TableKeyDown(f.context, keys, key);
    EXPECT_EQ(talks(), 2);
    // F1 turns on automatic play and sets the turn time to 0.
    TableKeyDown(f.context, keys, KeyF1);
    EXPECT_TRUE(f.state.AutoPlay);
    EXPECT_EQ(f.state.TurnTime, 0);
}

} // namespace
} // namespace drovash
