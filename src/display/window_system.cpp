#include "display/window_system.h"

#include <QGuiApplication>
#include <QWidget>

namespace drovash {

bool PlatformRaisesWindows(QStringView platform) {
    return platform != u"offscreen" && platform != u"minimal";
}

void BringWindowForward(QWidget &window) {
    // Only the minimised state is left; a compositor cannot hand back a
    // minimised window, and asking it costs nothing.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    // The platform is chosen once per process.
    static const bool raises = PlatformRaisesWindows(QGuiApplication::platformName());
    if (raises)
        window.raise();
    window.activateWindow();
}

} // namespace drovash
