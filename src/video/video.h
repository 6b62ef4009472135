#pragma once
// What the table asks of its video: the login at the video relay, the local
// camera, the opponents' streams and their windows.

#include <QByteArray>
#include <QString>

namespace drovash {

class Video {
public:
    virtual ~Video() = default;

    // Start-up: the video login at the game server's host with the game
    // login's account and session token.
    virtual void Login(const QString &host, const QString &account, const QByteArray &token) = 0;
    // The local camera over the local player's picture.
    virtual void StartCamera() = 0;
    // An opponent at a view (1 left, 2 right) sat down: matched to a video
    // peer once the first video login has linked those already seated.
    virtual void LinkPlayer(int view) = 0;
    // The opponent at a view left the table: the view's pane and window close.
    virtual void PlayerLeft(int view) = 0;
    // A player left: while logged in at the relay, the account's link is dropped.
    virtual void UnlinkAccount(const QString &account) = 0;
    // Leaving the table: every peer is dropped and its windows close.
    virtual void DropPeers() = 0;
    // The table closed or the player left it: the camera stops, the relay is left (and not
    // retried) until the next table, and the opponents' panes clear.
    virtual void LeftTable() = 0;
    // The hall seats the player at a table again: the relay login of start-up again, and the
    // camera.
    virtual void NextTable() = 0;
    // Back to the hall: the enlarged window of the local camera closes.
    virtual void CloseLocalWindow() = 0;
    // The table window was minimised: the enlarged video windows that are
    // open close.
    virtual void CloseEnlargedWindows() = 0;
    // The table window came back: each visible opponent pane repaints its
    // last frame (the desktop dropped what it showed).
    virtual void RepaintPanes() = 0;
    // The program ends: logged out, the camera stopped, the windows closed.
    virtual void Shutdown() = 0;
};

} // namespace drovash
