/*
 * Forwards each seen card to the state's tally, and on request refreshes the counter and shows the
 * tally's wild rank.
 */
#include "table/seen_cards.h"

#include "aids/player_aids.h"
#include "state/table_state.h"
#include "table/table_context.h"

namespace drovash {

void NoteSeenCard(TableContext &context, CardCode code) {
    context.state.SeenCards.Note(code);
}

void ShowSeenCards(TableContext &context) {
    context.aids.counter.Refresh();
    context.aids.wildMarks.ShowWildRank(context.state.SeenCards.WildRank());
}

} // namespace drovash
