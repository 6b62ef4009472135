// Run by the X11 panes test on an X server of its own: a table surface with a
// card, both panes showing pages through the client's plugin. It prints how the table window is
// drawn and exits 0 when it is drawn plainly (a raster surface), 1 when it is composed through
// OpenGL, 2 when a page never showed.

#include "page_server.h"
#include "support/wait.h"
#include "web/plugin_web_panes.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

QRect PlaceOf(int pane) {
    return pane == 1 ? QRect(395, 18, 234, 60) : QRect(362, 280, 300, 100);
}

} // namespace

int main(int argc, char **argv) {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    drovash::testing::PageServer server;
    server.Page("/ad", "<body style='background:#0c0'>ad</body>");
    QTemporaryDir data;
    QWidget surface;
    surface.resize(1024, 768);
    auto *card = new QWidget(&surface);
    card->setGeometry(PlaceOf(2).adjusted(20, 20, -200, 0));
    card->show();
    surface.show();
    drovash::PluginWebPanes panes(QString::fromUtf8(DROVASH_WEBENGINE_PLUGIN),
                                  drovash::WebPaneSurface{&surface, PlaceOf, {card}},
                                  drovash::WebPaneSettings{data.path(), {}, geteuid() == 0});
    panes.Navigate(1, server.Url("/ad"));
    panes.Navigate(2, server.Url("/ad"));
    const bool shown = drovash::testing::WaitUntil(
        [&] {
            const auto *one = surface.findChild<QWidget *>(QStringLiteral("WebBrowser1"));
            const auto *two = surface.findChild<QWidget *>(QStringLiteral("WebBrowser2"));
            return one && two && one->isVisible() && two->isVisible();
        },
        60000);
    if (!shown) {
        std::puts("the pages never showed");
        return 2;
    }
    const bool plain = surface.windowHandle()->surfaceType() == QSurface::RasterSurface;
    std::puts(plain ? "the table window is drawn plainly"
                    : "the table window is composed through OpenGL");
    if (!plain)
        return 1;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly) && maps.readAll().contains("_dri.so")) {
        std::puts("a GL driver was loaded");
        return 3;
    }
    return 0;
}
