#pragma once
// The table's video before a camera and peers are driven: no camera opens
// and no peer is linked.

#include "video/video.h"

namespace drovash {

class NoVideo final : public Video {
public:
    void StartCamera() override;
    void LinkPlayer(int view) override;
    void DropPeers() override;
    void CloseEnlargedWindows() override;
    void RepaintPanes() override;
    void Shutdown() override;
};

} // namespace drovash
