#pragma once
// Which player aids are on. Each is on unless the player's settings file
// `aids.ini` (the folder the client writes to, beside the hand record)
// turns it off with 0 in section [aids]:
//
//   [aids]
//   wild_marks=1
//   card_counter=1
//   auto_play_badge=1

#include <QString>

namespace drovash {

inline constexpr const char *AidSwitchesFile = "aids.ini";

struct AidSwitches {
    bool wildMarks = true;
    bool cardCounter = true;
    bool autoPlayBadge = true;
};

// The switches in `aids.ini` of `folder`; a missing file or key leaves an aid on.
AidSwitches ReadAidSwitches(const QString &folder);

} // namespace drovash
