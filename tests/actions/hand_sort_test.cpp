// Sorting a hand after a play: the remaining cards keep the images they had,
// so the sorts must move pictures and raises between the hand's own images
// and leave the play row alone.

#include "actions/play_commands.h"
#include "actions/selection.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "hand_fixture.h"
#include "protocol/frame.h"

#include <gtest/gtest.h>

#include <set>

namespace drovash {
namespace {

// The cache key of the picture the code should show, matched against an image's pixmap key to
// prove which face that image shows.
qint64 FaceOf(HandFixture &f, std::uint32_t code) {
    return f.pictures.Picture(PictureAt(f.ids.CardPicId, CardPictureIndex(code))).cacheKey();
}

TEST(HandSort, AfterAPlayEveryCardKeepsItsOwnImageAndThePlayRowStays) {
    struct Sort {
        const char *name;
        bool byGroups;
    };
    // Plays position 0, 2 or 5 (first, middle or last of six) and tries both sorts, each pair in a
    // fresh fixture.
    for (int played : {0, 2, 5})
        for (const Sort sort : {Sort{"groups", true}, Sort{"rank", false}}) {
            SCOPED_TRACE(testing::Message() << "played position " << played << ", " << sort.name);
            HandFixture f;
            f.Deal({Card(7, 1, 1), Card(13, 2, 2), Card(5, 1, 3), Card(13, 4, 4), Card(9, 2, 5),
                    Card(7, 4, 6)});
            const std::uint32_t playedCode = f.state.Player[0].Cards[played].Code;
            f.MyTurn(true);
            f.Raise({played});
            PlaySelected(f.context);
            ASSERT_EQ(f.Sent().size(), 1u);
            // ShownPlay[0][0] holds the image index of the card now standing in the play row.
            const int playedImage = f.state.ShownPlay[0][0];
            PictureBox *rowCard = f.form.cardImage0[static_cast<std::size_t>(playedImage)];
            const QPoint rowPlace = rowCard->pos();

            SortLocalHand(f.context, sort.byGroups, /*wildsFirst=*/false);

            const PlayerSeat &local = f.state.Player[0];
            ASSERT_EQ(local.CardCount, 5);
            std::set<int> images;
            // Each remaining slot must point at its own face, lowered and visible. Five distinct
            // images, none of them the played one, show that no image is shared or taken from the
            // row.
            for (int i = 0; i < local.CardCount; ++i) {
                const CardSlot &slot = local.Cards[static_cast<std::size_t>(i)];
                ASSERT_GE(slot.Ctrl, 0);
                PictureBox *card = f.form.cardImage0[static_cast<std::size_t>(slot.Ctrl)];
                EXPECT_EQ(card->pixmap().cacheKey(), FaceOf(f, slot.Code)) << "position " << i;
                EXPECT_FALSE(IsRaised(f.context, slot.Ctrl)) << "position " << i;
                EXPECT_TRUE(card->isVisible());
                images.insert(slot.Ctrl);
            }
            EXPECT_EQ(images.size(), 5u);
            EXPECT_FALSE(images.contains(playedImage)) << "the played card left the hand";
            for (int i = 1; i < local.CardCount; ++i)
                EXPECT_LT(f.form.cardImage0[static_cast<std::size_t>(local.Cards[i - 1].Ctrl)]->x(),
                          f.form.cardImage0[static_cast<std::size_t>(local.Cards[i].Ctrl)]->x())
                    << "positions run left to right";
            // The sort must leave the play row's card where it stood, still showing its face.
            EXPECT_EQ(rowCard->pos(), rowPlace);
            EXPECT_TRUE(rowCard->isVisible());
            EXPECT_EQ(rowCard->pixmap().cacheKey(), FaceOf(f, playedCode));

            // Raising the card at position 1 by its image plays exactly that card.
            const CardSlot second = local.Cards[1];
            // second is a copy, so it still names the card after PlaySelected rewrites the hand's
            // slots.
            RaiseCard(f.context, second.Ctrl);
            f.MyTurn(true);
            PlaySelected(f.context);
            const auto sent = f.Sent();
            ASSERT_EQ(sent.size(), 1u);
            // One card goes out, and it is the card whose image was raised.
            EXPECT_EQ(sent[0][17], 1);
            EXPECT_EQ(sent[0][20], CardId(second.Code));
        }
}

// After the play the hand is 5, K, 9 at positions 0 to 2. The rank sort puts the 5 last, so only
// position 2 may still read as raised.
TEST(HandSort, ARaisedCardStaysRaisedWhereverItMoves) {
    HandFixture f;
    f.Deal({Card(5, 1, 1), Card(13, 2, 2), Card(9, 1, 3), Card(13, 4, 4)});
    f.MyTurn(true);
    f.Raise({3});
    PlaySelected(f.context); // the K of suit 4 goes out; items keep their images
    f.Sent();
    // Raised by its image, the one index that follows the card through the sort.
    RaiseCard(f.context, f.state.Player[0].Cards[0].Ctrl); // the 5, leftmost
    SortLocalHand(f.context, /*byGroups=*/false, /*wildsFirst=*/false);
    const PlayerSeat &local = f.state.Player[0];
    ASSERT_EQ(local.CardCount, 3);
    EXPECT_EQ(local.Cards[2].Code, Card(5, 1, 1));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(IsRaised(f.context, local.Cards[static_cast<std::size_t>(i)].Ctrl), i == 2)
            << "position " << i;
}

} // namespace
} // namespace drovash
