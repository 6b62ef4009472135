#pragma once
// Where the hall socket lives: hall and table find each other by the hall
// window's title, which names the socket without ever becoming part of a path.

#include <QString>

namespace drovash {

// The folder of the hall sockets and the instance lock. Whoever can put a
// socket in it can pose as the hall, so only a folder of the user's own that
// nobody else may enter is used.
struct HallSocketFolder {
    QString path;
    QString refusal; // why the folder is not used; empty when it is
    bool Usable() const { return refusal.isEmpty(); }
};

// $QUENMERE_SOCKET_DIR when set, else $XDG_RUNTIME_DIR/quenmere, else
// /tmp/quenmere-<uid>; made with mode 0700 when missing (see CheckSocketFolder).
HallSocketFolder HallSocketDir();
// Makes the folder with mode 0700 when it is missing; then refuses it (a
// sentence that names it) when it is not a folder itself (a link, say),
// belongs to another user or is open to others in any way.
QString CheckSocketFolder(const QString &path);
// <dir>/hall-<first 16 hex digits of SHA-256 of the title's UTF-8>.sock: the
// title never becomes part of the path itself.
QString HallSocketPath(const QString &dir, const QString &title);

} // namespace drovash
