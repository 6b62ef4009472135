#pragma once
// The browser engine's command line (QTWEBENGINE_CHROMIUM_FLAGS) for the
// table's panes: two small ads that share one page process.

#include <QByteArray>

namespace drovash {

// The user's own flags, as they stand, then each of the panes' flags the user
// did not give a value of their own.
QByteArray EngineFlags(const QByteArray &userFlags);

} // namespace drovash
