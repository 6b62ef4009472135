#pragma once
// The two web panes on the browser engine. The profile and each pane are
// made with their first page.

#include "web/web_pane_surface.h"
#include "web/web_panes.h"

#include <array>
#include <memory>

namespace drovash {

class AdPane;
class PaneProfile;

class EngineWebPanes final : public WebPanes {
public:
    EngineWebPanes(WebPaneSurface surface, WebPaneSettings settings);
    ~EngineWebPanes() override;

    // Addresses that are not web pages (without the sandbox: not of this
    // machine) and panes other than 1 and 2 are dropped.
    void Navigate(int pane, const QString &address) override;
    void ShowAtBack(int pane) override;

    // Pane 1 or 2, or null before its first page.
    AdPane *pane(int pane) const;

private:
    WebPaneSurface surface_;
    WebPaneSettings settings_;
    std::unique_ptr<PaneProfile> profile_;
    std::array<std::unique_ptr<AdPane>, 2> panes_; // go before the profile
};

} // namespace drovash
