#include "display/window_system.h"

#include <QGuiApplication>
#include <QWidget>

namespace drovash {

bool PlatformRaisesWindows(QStringView platform) {
    return platform != u"offscreen" && platform != u"minimal";
}

void RaiseWindow(QWidget &window) {
    // The platform is chosen once per process.
    static const bool raises = PlatformRaisesWindows(QGuiApplication::platformName());
    if (raises)
        window.raise();
}

void BringWindowForward(QWidget &window) {
    // Only the minimised state is left; a compositor cannot hand back a
    // minimised window, and asking it costs nothing.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    RaiseWindow(window);
    window.activateWindow();
}

} // namespace drovash
