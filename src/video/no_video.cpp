/*
 * Every method does nothing, so the table runs with no camera and no peers.
 */
#include "video/no_video.h"

namespace drovash {

void NoVideo::StartCamera() {}
void NoVideo::LinkPlayer(int) {}
void NoVideo::DropPeers() {}
void NoVideo::CloseEnlargedWindows() {}
void NoVideo::RepaintPanes() {}
void NoVideo::Shutdown() {}

} // namespace drovash
