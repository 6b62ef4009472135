#include "app/font_set_up.h"

#include <fontconfig/fontconfig.h>

namespace drovash {

// The toolkit's own set-up finds the configuration made and goes on.
FontSetUp::FontSetUp() : thread_([] { FcInit(); }) {}

void FontSetUp::Wait() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace drovash
