#include "web/plugin_web_panes.h"

#include "web/browser_helper.h"
#include "web/engine_flags.h"
#include "web/shared_gl_context.h"
#include "web/web_address.h"
#include "web/web_engine_plugin.h"

#include <QPluginLoader>
#include <QUrl>
#include <QtDebug>

namespace drovash {

PluginWebPanes::PluginWebPanes(QString pluginFile, WebPaneSurface surface, WebPaneSettings settings)
    : pluginFile_(std::move(pluginFile)), surface_(std::move(surface)),
      settings_(std::move(settings)) {}

// The plugin stays loaded to the end of the process: the engine's threads
// outlive the panes.
PluginWebPanes::~PluginWebPanes() = default;

void PluginWebPanes::Navigate(int pane, const QString &address) {
    // Without its sandbox the engine shows only the practice table's own
    // pages; a page from the network never reaches it, nor loads it.
    if (settings_.withoutSandbox &&
        !(IsWebAddress(address) && IsLoopbackUrl(QUrl(address, QUrl::StrictMode))))
        return;
    if (!tried_)
        Load();
    if (panes_)
        panes_->Navigate(pane, address);
}

void PluginWebPanes::ShowAtBack(int pane) {
    if (panes_)
        panes_->ShowAtBack(pane);
}

void PluginWebPanes::Load() {
    tried_ = true;
    if (BrowserHelper().isEmpty()) {
        qWarning("web panes stay empty: the browser helper QtWebEngineProcess is missing");
        return;
    }
    // The engine reads these once, when it starts with the first pane.
    if (settings_.withoutSandbox)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", EngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")));
    // The engine asks X11 for a GL configuration when it starts, even though
    // it draws nothing with GL, and the answer loads the GL driver (on
    // software GL with LLVM: about 40 MB). The table draws nothing with GL
    // either, so X11's GL is never opened, unless the user chose otherwise.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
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
