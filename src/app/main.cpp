// The table client: the hall starts it with one launch line.

#include "shell/launch_line.h"
#include "shell/table.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("drovash"));
    QApplication::setQuitOnLastWindowClosed(false);

    drovash::Table table;
    table.Start(drovash::JoinCommandLine(app.arguments().mid(1)));
    return app.exec();
}
