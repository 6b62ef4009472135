/*
 * Finds the browser engine's helper program before the engine would, by testing candidate paths in
 * order and returning the first that is an executable file.
 */
#include "web/browser_helper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

namespace drovash {
namespace {

constexpr auto HelperName = "QtWebEngineProcess";

bool Runnable(const QString &path) {
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

} // namespace

QString BrowserHelper() {
    QStringList candidates;
    // An empty or unset variable falls back to Qt's program folder, then the application's own
    // folder.
    const QString named = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    // The engine looks nowhere else once the variable names a helper.
    if (!named.isEmpty())
        candidates << named;
    else
        candidates << QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u'/' +
                          QLatin1StringView(HelperName)
                   << QCoreApplication::applicationDirPath() + u'/' + QLatin1StringView(HelperName);
    for (const QString &candidate : std::as_const(candidates))
        if (Runnable(candidate))
            return candidate;
    // Empty when no candidate can be run.
    return {};
}

} // namespace drovash
