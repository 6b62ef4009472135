// The plugin the client loads at the coins chart's first opening.

#include "coins_graph/coins_graph_view.h"
#include "history_views/coins_graph.h"

#include <QObject>

namespace drovash {

class ChartsCoinsGraphPlugin final : public QObject, public CoinsGraphPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DrovashCoinsGraphPlugin_iid)
    Q_INTERFACES(drovash::CoinsGraphPlugin)
public:
    QWidget *MakeGraph(QWidget *parent) override { return new CoinsGraphView(parent); }
    void Draw(QWidget *graph, const std::vector<CoinsPoint> &points) override {
        static_cast<CoinsGraphView *>(graph)->Draw(points);
    }
};

} // namespace drovash

#include "coins_graph_plugin.moc"
