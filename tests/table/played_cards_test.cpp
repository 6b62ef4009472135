/*
 * Tests how plays from the other seats are drawn, counted and remembered, and how revealed cards
 * are ordered. PlayFixture seats the local player at seat bit 2 and gives both other seats sixteen
 * cards whose control indices match their slots. Play builds a command 6 frame, with the seat bit
 * at byte 6, the card count at byte 17, the play kind at byte 18 and four-byte codes from byte 20,
 * and hands it straight to HandlePlay without the dispatcher.
 */
#include "display/picture_box.h"
#include "support/table_fixture.h"
#include "table/hand_view.h"
#include "table/played_cards.h"
#include "table/reset.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

struct PlayFixture : HandlerFixture {
    PlayFixture() {
        LayOut();
        form.show();
        ResetTable(context);
        ClearSeats(state);
        // With the local player at seat bit 2, bit 4 is the left player (view 1) and bit 1 the
        // right player (view 2), as the tests below use.
        state.Player[0].Seat = 2;
        for (int v = 1; v <= 2; ++v) {
            state.Player[static_cast<std::size_t>(v)].CardCount = 16;
            for (int k = 0; k < HandRoom; ++k)
                state.Player[static_cast<std::size_t>(v)].Cards[static_cast<std::size_t>(k)].Ctrl =
                    static_cast<std::int16_t>(k);
        }
    }

    // A play by seat bit `seat` of the given codes.
    void Play(std::uint8_t seat, std::initializer_list<std::uint32_t> codes,
              std::uint8_t kind = 1) {
        Frame frame{};
        frame[3] = 6;
        frame[6] = seat;
        frame[17] = static_cast<std::uint8_t>(codes.size());
        frame[18] = kind;
        std::size_t at = 20;
        for (std::uint32_t code : codes) {
            // A code holds an id in its top byte, the rank in bits 8 to 15 and the suit in the low
            // byte, so 0x01000601 is card 1, rank 6, suit 1.
            WriteU32(frame, at, code);
            at += 4;
        }
        HandlePlay(context, frame);
    }
};

TEST(HandlePlay, ASingleFromTheLeftSitsCentredOnTheRowAndShrinksTheFan) {
    PlayFixture f;
    f.Play(4, {0x01000601u}); // a 6, seat bit 4: the left player
    PictureBox *card = f.form.cardImage1[0];
    EXPECT_TRUE(card->isVisible());
    // A lone card is centred on HandX: its left edge sits half of its 80-pixel width to the left.
    EXPECT_EQ(card->x(), f.state.Player[1].HandX - 40);
    EXPECT_EQ(card->y(), f.state.Player[1].HandY);
    EXPECT_EQ(card->size(), QSize(80, 108));
    EXPECT_EQ(f.state.Player[1].CardCount, 15);
    EXPECT_EQ(f.state.LastPlayKind, 1);
    EXPECT_EQ(f.state.LastPlayRanks[0], 6);
    // PlayedSlot is indexed by view minus one, so the left player's count is now one.
    EXPECT_EQ(f.state.PlayedSlot[0], 1);
    EXPECT_EQ(f.form.shanImage[0]->size(), QSize(211, 143)) << "the fifteen-card fan";
    EXPECT_EQ(f.state.WordView, 1);
    EXPECT_TRUE(f.state.TaskOn[9]);
}

TEST(HandlePlay, OnlyTheNewestPlayOfAPlayerStaysVisible) {
    PlayFixture f;
    f.Play(4, {0x01000601u});
    f.Play(4, {0x02000702u, 0x03000704u}, 2);
    f.Play(4, {0x04000901u});
    EXPECT_FALSE(f.form.cardImage1[0]->isVisible());
    EXPECT_FALSE(f.form.cardImage1[1]->isVisible());
    EXPECT_FALSE(f.form.cardImage1[2]->isVisible());
    EXPECT_TRUE(f.form.cardImage1[3]->isVisible());
    // The two-card play before the last is remembered with 2 at index 20 of OlderPlay, and the
    // shown play starts at slot 3, the fourth box.
    EXPECT_EQ(f.state.OlderPlay[1][20], 2);
    EXPECT_EQ(f.state.ShownPlay[1][0], 3);
}

TEST(HandlePlay, AWildCardCountsAsTheRankItStandsFor) {
    PlayFixture f;
    // In 0x05010982 byte 2 is the wild flag, as WildSevensDealFrame sets it, and the high nibble
    // of the low byte, 8, is the rank the card stands for.
    f.Play(1, {0x05010982u, 0x06000801u}, 2); // a wild 9 acting as 8, and a natural 8
    EXPECT_EQ(f.state.LastPlayRanks[0], 8);
    EXPECT_EQ(f.state.LastPlayRanks[1], 8);
    f.Play(1, {0x07010902u}); // a wild 9 acting as the face 3 (nibble 0)
    // Nibble 0 stands for rank value 16, the value the 3 carries here.
    EXPECT_EQ(f.state.LastPlayRanks[0], 16);
}

TEST(HandlePlay, TheLastCardsEmptyTheHand) {
    PlayFixture f;
    f.state.Player[2].CardCount = 2;
    f.Play(1, {0x08000501u, 0x09000502u}, 2);
    // Emptying the right seat's hand records view 2 and hides its fan.
    EXPECT_EQ(f.state.EmptiedView, 2);
    EXPECT_FALSE(f.form.shanImage[1]->isVisible());
}

TEST(HandlePlay, PlaysOfTheLocalSeatAndOverlongRowsAreSafe) {
    PlayFixture f;
    // Seat bit 2 is the local seat, so the play is not recorded.
    f.Play(2, {0x01000601u});
    EXPECT_EQ(f.state.LastPlayKind, 0) << "our own play was drawn when we made it";
    // With 18 slots used, a four-card play would need slots past 19, so the count is left at 18.
    f.state.PlayedSlot[0] = 18;
    f.Play(4, {0x01000601u, 0x02000601u, 0x03000601u, 0x04000601u});
    EXPECT_EQ(f.state.PlayedSlot[0], 18) << "slots past 19 stop the row";
}

TEST(RevealedCards, StandInRankOrderAboveThePlayedRow) {
    PlayFixture f;
    f.state.PlayedSlot[1] = 2; // two cards already played by the right player
    auto &cards = f.state.Player[2].Cards;
    const std::uint32_t codes[] = {0x01000F01u, 0x02000D02u, 0x03001004u,
                                   0x04000708u}; // 2, K, 3, 7
    for (std::size_t k = 0; k < 4; ++k)
        cards[2 + k].Code = codes[k];
    // Sorts the four cards from index 2 by rank value, highest first: 16 (the 3), 15 (the 2), 13
    // (the K), 7.
    ShowRevealedCards(f.context, 2, 2, 4);
    EXPECT_EQ(cards[2].Code, 0x03001004u) << "the 3 leads";
    EXPECT_EQ(cards[3].Code, 0x01000F01u);
    EXPECT_EQ(cards[4].Code, 0x02000D02u);
    EXPECT_EQ(cards[5].Code, 0x04000708u);
    PictureBox *first = f.form.cardImage2[static_cast<std::size_t>(cards[2].Ctrl)];
    PictureBox *last = f.form.cardImage2[static_cast<std::size_t>(cards[5].Ctrl)];
    EXPECT_TRUE(first->isVisible());
    EXPECT_LT(first->x(), last->x());
    // Revealed cards stand one and a half card heights above the hand row.
    EXPECT_EQ(first->y(), f.state.Player[2].HandY - first->height() * 3 / 2);
}

} // namespace
} // namespace drovash
