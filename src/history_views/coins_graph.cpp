/*
 * Finds and loads the plugin that draws the coins chart's graph.
 */
#include "history_views/coins_graph.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QtDebug>

namespace drovash {

QString CoinsGraphPluginFile() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/drovash-chart.so");
}

CoinsGraphPlugin *LoadCoinsGraph(const QString &pluginFile) {
    QPluginLoader loader(pluginFile);
    // Null when the file fails to load or its instance does not implement CoinsGraphPlugin.
    auto *plugin = qobject_cast<CoinsGraphPlugin *>(loader.instance());
    if (!plugin)
        qWarning("no coins graph: %s", qPrintable(loader.errorString()));
    return plugin;
}

} // namespace drovash
