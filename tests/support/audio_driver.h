#pragma once
// SDL's audio driver for one test, put back after it.

#include <QByteArray>
#include <QtGlobal>

namespace drovash::testing {

struct AudioDriver {
    QByteArray before = qgetenv("SDL_AUDIODRIVER");
    explicit AudioDriver(const char *name) { qputenv("SDL_AUDIODRIVER", name); }
    ~AudioDriver() {
        if (before.isEmpty())
            qunsetenv("SDL_AUDIODRIVER");
        else
            qputenv("SDL_AUDIODRIVER", before);
    }
};

} // namespace drovash::testing
