// The table client: the hall starts it with one launch line.

#include "shell/launch_line.h"
#include "shell/operator_site_setting.h"
#include "shell/program_folder.h"
#include "shell/table.h"
#include "web/plugin_web_panes.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include <unistd.h>

int main(int argc, char *argv[]) {
    // The browser engine of the web panes refuses to start its sandbox as
    // root; only then does it run without one.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("drovash"));
    QApplication::setApplicationDisplayName(QStringLiteral("Drovash"));
    QApplication::setQuitOnLastWindowClosed(false);

    drovash::TableOptions options;
    // The demo plays the local seat by itself.
    options.autoPlay = qEnvironmentVariableIntValue("DROVASH_AUTOPLAY") == 1;
    options.operatorSite =
        drovash::ReadOperatorSite(drovash::ProgramFolder(), drovash::OperatorSiteFromEnvironment());
    options.webPanes = [](const drovash::WebPaneSurface &surface) {
        return std::make_unique<drovash::PluginWebPanes>(
            drovash::InFolder(drovash::ProgramFolder(), QStringLiteral("drovash-webengine.so")),
            surface, drovash::WebPaneSettings{drovash::WritableFolder(), {}});
    };
    drovash::Table table(options);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/18.png"))); // the card back
    table.Start(drovash::JoinCommandLine(app.arguments().mid(1)));
    return app.exec();
}
