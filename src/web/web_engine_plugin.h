#pragma once
// The browser engine lives in a plugin of its own, loaded at the first page
// a pane shows, so a table whose panes stay empty never loads it.

#include "web/web_pane_surface.h"
#include "web/web_panes.h"

#include <QtPlugin>

#include <memory>

namespace drovash {

class WebEnginePlugin {
public:
    virtual ~WebEnginePlugin() = default;
    virtual std::unique_ptr<WebPanes> MakePanes(const WebPaneSurface &surface,
                                                const WebPaneSettings &settings) = 0;
};

} // namespace drovash

#define DrovashWebEnginePlugin_iid "org.drovash.WebEnginePlugin/1"
Q_DECLARE_INTERFACE(drovash::WebEnginePlugin, DrovashWebEnginePlugin_iid)
