#include "webengine/engine_web_panes.h"

#include "web/shared_gl_context.h"

#include "web/web_address.h"
#include "webengine/ad_pane.h"
#include "webengine/pane_host.h"
#include "webengine/pane_profile.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace drovash {

EngineWebPanes::EngineWebPanes(WebPaneSurface surface, WebPaneSettings settings)
    : EngineWebPanes(std::move(surface), std::move(settings),
                     PaneDrawingFor(QGuiApplication::platformName())) {}

EngineWebPanes::EngineWebPanes(WebPaneSurface surface, WebPaneSettings settings,
                               PaneDrawing drawing)
    : surface_(std::move(surface)), settings_(std::move(settings)), drawing_(drawing) {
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
            settings_.openInBrowser, drawing_);
    slot->Navigate(url);
}

void EngineWebPanes::ShowAtBack(int pane) {
    if (AdPane *ad = this->pane(pane))
        ad->ShowAtBack();
}

} // namespace drovash
