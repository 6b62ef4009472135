#pragma once
// Where the hall socket lives: hall and table find each other by the hall
// window's title, which names the socket without ever becoming part of a path.

#include <QString>

namespace drovash {

// The folder of the hall sockets and the instance lock: $XDG_RUNTIME_DIR/quenmere,
// else /tmp/quenmere-<uid>; created with mode 0700.
QString HallSocketDir();
// <dir>/hall-<first 16 hex digits of SHA-256 of the title's UTF-8>.sock: the
// title never becomes part of the path itself.
QString HallSocketPath(const QString &dir, const QString &title);

} // namespace drovash
