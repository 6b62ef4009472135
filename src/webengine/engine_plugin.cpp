// The plugin the client loads at the first page a pane shows.

#include "web/web_engine_plugin.h"
#include "webengine/engine_web_panes.h"

#include <QObject>

namespace drovash {

class EnginePlugin final : public QObject, public WebEnginePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DrovashWebEnginePlugin_iid)
    Q_INTERFACES(drovash::WebEnginePlugin)
public:
    std::unique_ptr<WebPanes> MakePanes(const WebPaneSurface &surface,
                                        const WebPaneSettings &settings) override {
        return std::make_unique<EngineWebPanes>(surface, settings);
    }
};

} // namespace drovash

#include "engine_plugin.moc"
