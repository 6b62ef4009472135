// The table client: the hall starts it with one launch line.

#include "shell/launch_line.h"
#include "shell/table.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("drovash"));
    QApplication::setApplicationDisplayName(QStringLiteral("Drovash"));
    QApplication::setQuitOnLastWindowClosed(false);

    drovash::TableOptions options;
    // The demo plays the local seat by itself.
    options.autoPlay = qEnvironmentVariableIntValue("DROVASH_AUTOPLAY") == 1;
    drovash::Table table(options);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/18.png"))); // the card back
    table.Start(drovash::JoinCommandLine(app.arguments().mid(1)));
    return app.exec();
}
