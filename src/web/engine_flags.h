#pragma once
// The browser engine's command line (QTWEBENGINE_CHROMIUM_FLAGS) for the
// table's panes: small ads that need one page process between them, no
// graphics work of their own and small caches.

#include <QByteArray>

namespace drovash {

// The user's own flags, as they stand, then each of the panes' flags the user
// did not give a value of their own. Features the panes switch off join the
// user's list of features switched off.
QByteArray EngineFlags(const QByteArray &userFlags);

} // namespace drovash
