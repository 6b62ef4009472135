#include "web/plugin_web_panes.h"

#include "web/shared_gl_context.h"
#include "web/web_engine_plugin.h"

#include <QPluginLoader>
#include <QtDebug>

namespace drovash {

PluginWebPanes::PluginWebPanes(QString pluginFile, WebPaneSurface surface, WebPaneSettings settings)
    : pluginFile_(std::move(pluginFile)), surface_(std::move(surface)),
      settings_(std::move(settings)) {}

// The plugin stays loaded to the end of the process: the engine's threads
// outlive the panes.
PluginWebPanes::~PluginWebPanes() = default;

void PluginWebPanes::Navigate(int pane, const QString &address) {
    if (!tried_)
        Load();
    if (panes_)
        panes_->Navigate(pane, address);
}

void PluginWebPanes::Load() {
    tried_ = true;
    EnsureSharedGlContext(); // the engine looks for it as soon as it is loaded
    loader_ = std::make_unique<QPluginLoader>(pluginFile_);
    auto *plugin = qobject_cast<WebEnginePlugin *>(loader_->instance());
    if (!plugin) {
        qWarning("web panes stay empty: %s", qPrintable(loader_->errorString()));
        return;
    }
    panes_ = plugin->MakePanes(surface_, settings_);
}

} // namespace drovash
