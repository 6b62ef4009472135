#pragma once
// The browser engine reads the application's shared GL context as soon as it
// is loaded (its format, and whether it is valid), and ends the process when
// there is none. The panes draw their pages in software, so no GL driver is
// ever needed for them: the engine is given a context that is never created,
// which loads no driver and tells the engine that GL is not there.

namespace drovash {

// Sets the application's shared GL context once; later calls do nothing.
void EnsureSharedGlContext();

} // namespace drovash
