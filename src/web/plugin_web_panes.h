#pragma once
// Web panes that load the browser engine plugin at their first page and
// hand every page to the panes it makes. A plugin or a browser helper that is
// missing, or a plugin that fails to load, leaves the panes empty, and the
// table plays on.

#include "web/web_pane_surface.h"
#include "web/web_panes.h"

#include <memory>

class QPluginLoader;

namespace drovash {

class PluginWebPanes final : public WebPanes {
public:
    PluginWebPanes(QString pluginFile, WebPaneSurface surface, WebPaneSettings settings);
    ~PluginWebPanes() override;

    void Navigate(int pane, const QString &address) override;
    void ShowAtBack(int pane) override;

    bool Loaded() const { return panes_ != nullptr; }

private:
    void Load();

    QString pluginFile_;
    WebPaneSurface surface_;
    WebPaneSettings settings_;
    bool tried_ = false;
    std::unique_ptr<QPluginLoader> loader_;
    std::unique_ptr<WebPanes> panes_; // made by the plugin; goes before the plugin could
};

} // namespace drovash
