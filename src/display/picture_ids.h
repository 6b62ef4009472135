#pragma once
// Which numbered picture each table slot shows, and the plain rules that pick
// a slot: card faces, fans of hidden cards and the overlap of a card row.
// No widgets here; the controls load whatever id these tables name.

#include <QSizeF>

#include <array>
#include <cstdint>
#include <span>

namespace drovash {

// An entry with no picture. No resource carries this id, so loading it
// changes nothing, as for any missing id.
inline constexpr int NoPicture = 0;

inline constexpr int CardBackIndex = 18; // the card back, the same picture in both modes
inline constexpr int FanEntries = 20;    // one fan per hidden-card count 1..20
inline constexpr int DealerPileId = 500;

struct PictureIds {
    std::array<int, 64> CardPicId{};
    std::array<int, 2 * FanEntries> FanPicId{}; // 0..19 light backs, 20..39 dark backs
    std::array<int, 20> AnNiuPicId{};
    std::array<int, 8> DialogPicId{};
    std::array<int, 15> OperationPicId{};
    std::array<int, 6> BidPicId{};
    std::array<int, 21> WordPicId{};
    std::array<int, 20> HeadPicId{}; // 0..9 men, 10..19 women
    std::array<int, 3> ReadyPicId{};
    std::array<int, 2> LandlordPicId{};
    std::array<int, 3> ResultPicId{};
    std::array<int, 13> VideoCmdPicId{};
    std::array<int, 6> VideoWinPicId{};
};

// Large faces are drawn only at full scale (UnitX exactly 1).
bool LargePictureMode(float unitX);

// With fourColour the diamonds are blue and the clubs green (the hearts stay
// red and the spades black).
PictureIds InitPictureIds(bool largeMode, bool fourColour = false);
// The card faces of the two-colour or the four-colour deck from now on.
void UseFourColourDeck(PictureIds &ids, bool largeMode, bool on);

// The entry `index` of a table, or NoPicture when the index lies outside it,
// so an index computed from a frame can never read past a table.
int PictureAt(std::span<const int> table, int index);

// Whether the program carries a picture under this id.
bool PictureExists(int id);

// The card picture index p = 16 * suit index + face (3 for rank 16, else the
// rank) of a card code. Unchecked: pass it through IsDrawableCardIndex.
int CardPictureIndex(std::uint32_t code);

// False for indexes no deck can produce: negative, above 127, or a face
// below 3 outside the rows that hold the jokers and the back (1) and row 5.
bool IsDrawableCardIndex(int p);

// The local player counts as rich from 10000 coins on; rich players see
// the dark fans and the bigger fan sizes.
bool RichSet(std::uint64_t localCoins);

// Fan sizes in design units for 1..20 hidden cards: width, height per count.
extern const std::array<int, 2 * FanEntries> FanSize;
extern const std::array<int, 2 * FanEntries> FanSizeRich;

// Size of the fan for `hiddenCards`, clamped into 1..20, in design units.
QSizeF FanSizeFor(int hiddenCards, bool rich);

// FanPicId entry for `hiddenCards` (clamped into 1..20): c - 1, or 20 + c - 1
// when rich. One card is also the face-down bottom card.
int FanPictureIndex(int hiddenCards, bool rich);

// Left edge of card k (0-based) of a row of `count` cards centred on
// `centreX`: each card shows 0.22 of its width before the next covers it.
// `designWidth` is 90 for the hand, 80 for played cards; `actualWidth` is
// the width of the row's first image.
double RowLeft(double centreX, int count, int k, double designWidth, double unitX,
               double actualWidth);

} // namespace drovash
