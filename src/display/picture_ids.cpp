/*
 * Fills the PictureIds tables that map table elements to numbered picture resources, in large or
 * small mode and with or without the four-colour deck. It also provides the helpers that read
 * those tables: a bounds-checked lookup, a test against the ranges of carried pictures, which card
 * indexes can be drawn, and the size and picture of the fan of hidden cards. Card indexes are 16 *
 * suit + face.
 */
#include "display/picture_ids.h"

#include "rules/card.h"
#include "state/table_state.h"

#include <algorithm>

namespace drovash {
namespace {

constexpr int Suits = 4;

// Both ends inclusive.
struct IdRange {
    int first;
    int last;
};

// Every picture the program carries.
constexpr std::array<IdRange, 18> PresentIds{{{3, 31},
                                              {35, 47},
                                              {51, 63},
                                              {130, 192},
                                              {212, 217},
                                              {221, 221},
                                              {225, 225},
                                              {229, 238},
                                              {240, 354},
                                              {370, 370},
                                              {375, 376},
                                              {500, 500},
                                              {516, 534},
                                              {540, 545},
                                              {603, 615},
                                              {619, 631},
                                              {703, 715},
                                              {719, 731}}};

// Word pictures exist only for the landlord's announcement (3, 7, 11: tail
// towards view 0, 1, 2) and the bids 10, 20 and pass of each view (12..20).
constexpr std::array<int, 12> WordsWithPicture{3, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// Numbers the entries consecutively; three entries from 150 become 150, 151, 152.
void Count(std::span<int> table, int firstId) {
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = firstId + static_cast<int>(i);
}

// The small faces run A, 2, 3, ..., K per suit from 301 + 13 * suit.
int SmallFaceId(int suit, int face) {
    // Faces 14 and 15 wrap to the start of the suit. For example, suit 1, face 14 gives 287 + 13 +
    // 14 = 314, which is 301 + 13 * 1, that suit's first face.
    return (face <= 13 ? 300 : 287) + 13 * suit + face;
}

// The four-colour deck's own diamonds and clubs (suits 0 and 1).
constexpr int FourColourLarge = 600;
constexpr int FourColourSmall = 700;
constexpr int FourColourSuits = 2;

void FillCards(std::array<int, 64> &cards, bool largeMode, bool fourColour) {
    for (int suit = 0; suit < Suits; ++suit) {
        // Only row 0 holds more than the 13 faces: the two jokers and the back.
        const int lastFace = largeMode && suit == 0 ? CardBackIndex : 15;
        for (int face = 3; face <= lastFace; ++face) {
            const int p = 16 * suit + face;
            // The face <= 15 test keeps row 0's entries past the 13 faces on their own ids. In
            // large mode, suit 1, face 3 is p = 19 and gets 619; in small mode it gets 719.
            if (fourColour && suit < FourColourSuits && face <= 15)
                cards[static_cast<std::size_t>(p)] =
                    (largeMode ? FourColourLarge : FourColourSmall) + p;
            else
                cards[static_cast<std::size_t>(p)] = largeMode ? p : SmallFaceId(suit, face);
        }
    }
    // Set last, so the back always maps to its own index; in small mode the loop never reaches it.
    cards[CardBackIndex] = CardBackIndex;
}

} // namespace

bool LargePictureMode(float unitX) {
    // An exact comparison: only unitX of exactly 1.0 selects large mode.
    return unitX == 1.0f;
}

void UseFourColourDeck(PictureIds &ids, bool largeMode, bool on) {
    // Rebuilds only the card table; the other tables keep their ids.
    FillCards(ids.CardPicId, largeMode, on);
}

PictureIds InitPictureIds(bool largeMode, bool fourColour) {
    PictureIds ids;
    FillCards(ids.CardPicId, largeMode, fourColour);

    const std::span<int> fans(ids.FanPicId);
    // The first half counts from 130 and the second from 260; FanPictureIndex picks the second
    // half when rich.
    Count(fans.first(FanEntries), 130);
    Count(fans.last(FanEntries), 260);

    if (largeMode) {
        Count(ids.AnNiuPicId, 150);
    } else {
        // The first two buttons have one size for both modes.
        Count(std::span<int>(ids.AnNiuPicId).first(2), 150);
        // So AnNiuPicId[2] is 283 in small mode against 152 in large mode.
        Count(std::span<int>(ids.AnNiuPicId).subspan(2), 283);
    }

    Count(ids.DialogPicId, 170);
    Count(ids.OperationPicId, 178);
    Count(ids.BidPicId, 212);
    // Only these entries get an id, for example entry 12 gets 230; all others keep their default.
    for (int entry : WordsWithPicture)
        ids.WordPicId[static_cast<std::size_t>(entry)] = 218 + entry;
    Count(ids.HeadPicId, 240);
    Count(ids.ReadyPicId, 280);
    ids.LandlordPicId = {370, 370};
    ids.ResultPicId = {375, 375, 376}; // 375 the landlord won, 376 the farmers
    Count(ids.VideoCmdPicId, 520);
    Count(ids.VideoWinPicId, 540);
    return ids;
}

int PictureAt(std::span<const int> table, int index) {
    // Out-of-range indexes give NoPicture instead of reading past the table.
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return NoPicture;
    return table[static_cast<std::size_t>(index)];
}

bool PictureExists(int id) {
    // A linear scan of the 18 inclusive ranges.
    return std::any_of(PresentIds.begin(), PresentIds.end(), [id](const IdRange &range) {
        return id >= range.first && id <= range.last;
    });
}

int CardPictureIndex(std::uint32_t code) {
    return PictureIndex(code);
}

bool IsDrawableCardIndex(int p) {
    if (p < 0 || p > 127)
        return false;
    const int row = p / 16;
    // Faces 3 to 15 are drawable in rows 0 to 7; positions 0 to 2 are drawable only in rows 1 and
    // 5.
    return p % 16 >= 3 || row == 1 || row == 5;
}

bool RichSet(std::uint64_t localCoins) {
    // The threshold for the rich fan sizes.
    return localCoins >= 10000;
}

// Width and height pairs for 1 to FanEntries hidden cards, in that order.
const std::array<int, 2 * FanEntries> FanSize{78,  103, 92,  107, 108, 113, 119, 116, 132, 122,
                                              142, 123, 154, 128, 166, 129, 175, 132, 185, 135,
                                              193, 136, 197, 137, 204, 141, 209, 140, 211, 143,
                                              213, 144, 214, 145, 215, 147, 215, 148, 215, 148};

const std::array<int, 2 * FanEntries> FanSizeRich{78,  103, 97,  110, 116, 114, 134, 119, 151, 122,
                                                  165, 126, 177, 129, 187, 133, 196, 136, 203, 140,
                                                  209, 144, 217, 146, 221, 150, 224, 153, 228, 157,
                                                  229, 159, 229, 161, 230, 165, 230, 169, 230, 169};

QSizeF FanSizeFor(int hiddenCards, bool rich) {
    const auto &sizes = rich ? FanSizeRich : FanSize;
    // Counts are clamped, so 0 or fewer reads as 1 card (78 by 103). For example, 3 cards, not
    // rich, gives at = 4, a fan of 108 by 113.
    const auto at = static_cast<std::size_t>(2 * (std::clamp(hiddenCards, 1, FanEntries) - 1));
    return {static_cast<qreal>(sizes[at]), static_cast<qreal>(sizes[at + 1])};
}

int FanPictureIndex(int hiddenCards, bool rich) {
    // For example, 3 hidden cards give index 2, or FanEntries + 2 when rich.
    return (rich ? FanEntries : 0) + std::clamp(hiddenCards, 1, FanEntries) - 1;
}

// Card k sits 0.22 * k actual widths right of the row's left edge. For example, a single card
// starts half a design width left of centreX.
double RowLeft(double centreX, int count, int k, double designWidth, double unitX,
               double actualWidth) {
    // 0.11 * n + 0.39 = (0.22 * (n - 1) + 1) / 2: half the row, in card widths.
    return centreX - (0.11 * count + 0.39) * designWidth * unitX + 0.22 * k * actualWidth;
}

} // namespace drovash
