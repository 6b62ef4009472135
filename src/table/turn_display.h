#pragma once
// What the turn handling shows: the clock beside the player to act with its
// countdown, the spoken-word bubbles, the landlord mark.

namespace drovash {

class Pump;
struct TableContext;

// The clock and countdown beside view 0, 1 or 2.
void MoveClock(TableContext &context, int view);
// Countdown := value, shown in green in front.
void ShowCountdown(TableContext &context, int value);
// Word bubble `wordEntry` (an entry of WordPicId) for view 1 or 2, with the
// word timeout armed; the other opponent's word is hidden.
void ShowWord(TableContext &context, int view, int wordEntry);
// Arms the word timeout and makes `view` the word view, hiding another one.
void TakeWordView(TableContext &context, int view);
// The opponents' word pictures leave after two seconds, in the pump's word
// slot.
void AddWordTimeout(Pump &pump, TableContext &context);
// The landlord mark at the landlord's place.
void PlaceLandlordMark(TableContext &context, int view);

// WordPicId entries.
int BidWordEntry(int view, int bid); // 0 = no bid
int PassWordEntry(int view);
int LandlordWordEntry(int view);

} // namespace drovash
