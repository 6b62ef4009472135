#include "display/window_system.h"

#include <QGuiApplication>
#include <QWidget>

namespace drovash {

bool PlatformRaisesWindows(QStringView platform) {
    return platform != u"offscreen" && platform != u"minimal";
}

void BringWindowForward(QWidget &window) {
    // The platform is chosen once per process.
    static const bool raises = PlatformRaisesWindows(QGuiApplication::platformName());
    if (raises)
        window.raise();
    window.activateWindow();
}

} // namespace drovash
