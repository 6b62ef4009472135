#include "video/frame_pacer.h"

#include <algorithm>

namespace drovash {

bool FramePacer::Take(double now) {
    // A quarter spacing early still counts: a camera filming at the rate itself jitters.
    if (due_ && now < *due_ - spacing_ / 4)
        return false;
    // The next picture is due one spacing after this one was due, so a camera a little faster
    // than the rate is not halved; but a due time is never more than one spacing old.
    due_ = (due_ ? std::max(*due_, now - spacing_) : now) + spacing_;
    return true;
}

} // namespace drovash
