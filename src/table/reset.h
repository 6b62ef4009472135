#pragma once
// Brings the table back to the start of a hand. Always called as a pair:
// ResetTable with ClearSeats, or ResetTable then ClearSeatsAndQueues when the
// client itself starts the next hand. Seats, accounts and profiles stay.

namespace drovash {

struct Rings;
struct TableContext;
struct TableState;

// The per-hand display state and the table's pictures.
void ResetTable(TableContext &context);
// The three places' hands and the per-hand bookkeeping.
void ClearSeats(TableState &state);
// ClearSeats, and both rings emptied: frames of the old hand are dropped.
void ClearSeatsAndQueues(TableState &state, Rings &rings);

// The two pairs as the table uses them: the table handed back or filled
// again, and a hand the client starts itself.
void ClearTable(TableContext &context);     // ClearSeats, then ResetTable
void PrepareNewHand(TableContext &context); // ResetTable, then ClearSeatsAndQueues

// The state half of ResetTable, for callers without a window.
void ResetTableState(TableState &state);

} // namespace drovash
