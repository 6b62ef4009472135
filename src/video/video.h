#pragma once
// What the table asks of its video: the local camera and the opponents'
// streams.

namespace drovash {

class Video {
public:
    virtual ~Video() = default;

    // The local camera over the local player's picture.
    virtual void StartCamera() = 0;
    // Matches the opponent at a view (1 left, 2 right) to a video peer.
    virtual void LinkPlayer(int view) = 0;
    // Leaving the table: every peer is dropped and its windows close.
    virtual void DropPeers() = 0;
    // The table window was minimised: the enlarged video windows that are
    // open close.
    virtual void CloseEnlargedWindows() = 0;
    // The table window came back: each visible opponent pane repaints its
    // last frame (the desktop dropped what it showed).
    virtual void RepaintPanes() = 0;
    // The program ends: logged out, the camera stopped.
    virtual void Shutdown() = 0;
};

} // namespace drovash
