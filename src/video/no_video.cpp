#include "video/no_video.h"

namespace drovash {

void NoVideo::StartCamera() {}
void NoVideo::LinkPlayer(int) {}

} // namespace drovash
