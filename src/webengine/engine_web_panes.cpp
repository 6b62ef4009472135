#include "webengine/engine_web_panes.h"

#include "web/shared_gl_context.h"
#include "web/web_address.h"
#include "webengine/ad_pane.h"
#include "webengine/pane_profile.h"

#include <QDesktopServices>
#include <QQuickWindow>
#include <QUrl>

namespace drovash {

EngineWebPanes::EngineWebPanes(WebPaneSurface surface, WebPaneSettings settings)
    : surface_(std::move(surface)), settings_(std::move(settings)) {
    // The pages are drawn in software, before the engine's first view. A view
    // drawn with OpenGL would have the whole table window composed through
    // OpenGL at every repaint of the table (each video frame; on software GL
    // a full pass over the window), and the process would load a GL driver
    // for two small ads.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    EnsureSharedGlContext(); // before the engine's first object
    if (!settings_.openInBrowser)
        settings_.openInBrowser = [](const QUrl &url) { QDesktopServices::openUrl(url); };
}

EngineWebPanes::~EngineWebPanes() = default;

AdPane *EngineWebPanes::pane(int pane) const {
    return pane == 1 || pane == 2 ? panes_[static_cast<std::size_t>(pane - 1)].get() : nullptr;
}

void EngineWebPanes::Navigate(int pane, const QString &address) {
    if ((pane != 1 && pane != 2) || !IsWebAddress(address))
        return;
    const QUrl url(address, QUrl::StrictMode);
    if (settings_.withoutSandbox && !IsLoopbackUrl(url))
        return;
    if (!profile_)
        profile_ = std::make_unique<PaneProfile>(settings_.dataFolder, settings_.withoutSandbox);
    auto &slot = panes_[static_cast<std::size_t>(pane - 1)];
    if (!slot)
        slot = std::make_unique<AdPane>(
            pane, surface_.surface, *profile_,
            [place = surface_.place, pane] { return place(pane); }, surface_.inFront,
            settings_.openInBrowser);
    slot->Navigate(url);
}

void EngineWebPanes::ShowAtBack(int pane) {
    if (AdPane *ad = this->pane(pane))
        ad->ShowAtBack();
}

} // namespace drovash
