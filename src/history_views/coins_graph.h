#pragma once
// The coins chart's graph is drawn by Qt Charts in a plugin of its own
// (coins_graph/), loaded at the chart's first opening: a player who never
// opens the chart does not load the chart libraries at start-up.

#include "history/coins_history.h"

#include <QString>
#include <QtPlugin>

#include <vector>

class QWidget;

namespace drovash {

class CoinsGraphPlugin {
public:
    virtual ~CoinsGraphPlugin() = default;
    // An empty graph, a child of `parent`.
    virtual QWidget *MakeGraph(QWidget *parent) = 0;
    // `graph`, made by MakeGraph, now draws these points.
    virtual void Draw(QWidget *graph, const std::vector<CoinsPoint> &points) = 0;
};

// The plugin beside the program.
QString CoinsGraphPluginFile();

// The plugin in `pluginFile`, loaded once and kept to the end of the
// process; null, with the reason on standard error, when it is missing or
// is not one.
CoinsGraphPlugin *LoadCoinsGraph(const QString &pluginFile);

} // namespace drovash

#define DrovashCoinsGraphPlugin_iid "org.drovash.CoinsGraphPlugin/1"
Q_DECLARE_INTERFACE(drovash::CoinsGraphPlugin, DrovashCoinsGraphPlugin_iid)
