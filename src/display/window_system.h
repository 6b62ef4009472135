#pragma once
// What the window system the table runs on can do with a top-level window.

#include <QStringView>

class QWidget;

namespace drovash {

// Whether the platform plugin named `platform` stacks windows on request:
// the headless plugins cannot, and say so on every try.
bool PlatformRaisesWindows(QStringView platform);

// Raises the top-level `window` above the desktop's others where the window
// system can; elsewhere it does nothing.
void RaiseWindow(QWidget &window);

// Brings the table window in front of the desktop's others and gives it the
// keyboard, raising it only where the window system can. Never a maximise and
// back: a compositor ends a fixed-size window's connection for that.
void BringWindowForward(QWidget &window);

} // namespace drovash
