#pragma once
// The three player aids of a table, each its own object; the table builds
// them once and hands them to its handlers through the context.

#include "aids/aid_switches.h"
#include "aids/auto_play_badge.h"
#include "aids/card_counter.h"
#include "aids/wild_marks.h"

namespace drovash {

struct PlayerAids {
    PlayerAids(MainForm &form, const CardTally &tally, AidSwitches switches)
        : wildMarks(form, switches.wildMarks), counter(form, tally, switches.cardCounter),
          autoPlayBadge(form, switches.autoPlayBadge) {}

    // Sizes and paints their pictures for the table's scale and pixel ratio.
    void Place(Units units, qreal ratio) {
        wildMarks.Place(units, ratio);
        counter.Place(units, ratio);
        autoPlayBadge.Place(units, ratio);
    }

    WildMarks wildMarks;
    CardCounter counter;
    AutoPlayBadge autoPlayBadge;
};

} // namespace drovash
