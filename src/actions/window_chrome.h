#pragma once
// The table window's own title bar and what the table does when its window
// is minimised and brought back.

namespace drovash {

struct TableContext;

// The drag strip was pressed: the chat's side windows go and the desktop
// moves the window with the pointer. False when the desktop refused: the
// window is then to be moved by hand.
bool StartWindowMove(TableContext &context);
// The window went down to the task bar: the enlarged video windows close and
// the voices fall silent.
void WindowMinimised(TableContext &context);
// The window came back: in front of the hall, which goes down, its video
// panes repainted; after the boss key or the second timed-out turn the
// player plays again by hand with the full turn time.
void WindowRestored(TableContext &context);

} // namespace drovash
