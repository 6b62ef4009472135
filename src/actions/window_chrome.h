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

// Tells when the table window went down to the task bar and when it came
// back, from whatever the desktop reports. Some desktops (Wayland) never say
// that a window left the minimised state: the window given the keyboard
// again after it lost it, or shown again after it was hidden, says it then.
class MinimiseWatch {
public:
    enum class Change { None, Minimised, Restored };

    // The window's state changed; `active`: it has the keyboard now.
    Change StateChanged(bool wasMinimised, bool isMinimised, bool active);
    void Deactivated();
    Change Activated();
    void Unexposed();
    Change Exposed();

private:
    Change Restored();

    bool minimised_ = false;
    // Seen without the keyboard, or hidden, since it went down: a last
    // activation or paint on the window's way down is no return.
    bool inactive_ = false;
    bool hidden_ = false;
};

} // namespace drovash
