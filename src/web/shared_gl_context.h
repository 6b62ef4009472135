#pragma once
// The browser engine draws through a GL context shared with the window's.
// Qt makes that shared context at start-up when asked before the application
// object exists, which costs every table (memory and start-up time) even when
// no page is ever shown. The engine is loaded only at the first page, so the
// shared context is made then, before the engine is loaded.

namespace drovash {

// Makes the application's shared GL context once; later calls do nothing.
void EnsureSharedGlContext();

} // namespace drovash
