#include "webengine/pane_page.h"

#include "web/web_address.h"
#include "webengine/web_only_requests.h"

#include <QWebEngineNewWindowRequest>

namespace drovash {

PanePage::PanePage(QWebEngineProfile *profile, const WebOnlyRequests &rule,
                   std::function<void(const QUrl &)> openInBrowser, QObject *parent)
    : QWebEnginePage(profile, parent), rule_(rule), openInBrowser_(std::move(openInBrowser)) {
    connect(this, &QWebEnginePage::newWindowRequested, this, &PanePage::NewWindow);
    connect(this, &QWebEnginePage::featurePermissionRequested, this, &PanePage::DenyFeature);
}

bool PanePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) {
    // The table's own loads come typed, and their redirects follow them.
    if (isMainFrame && type != NavigationTypeTyped && type != NavigationTypeRedirect)
        emit LeftTheTablesAddress(url);
    if (rule_.Allowed(url))
        return true;
    if (type == NavigationTypeLinkClicked && IsDesktopLink(url) && openInBrowser_)
        openInBrowser_(url);
    return false;
}

// A page that opens windows by itself, in a loop or not, opens none: only a
// window the user asked for with a click reaches the browser. Not opening the
// request here drops the window the page wanted.
void PanePage::NewWindow(QWebEngineNewWindowRequest &request) {
    if (request.isUserInitiated() && IsDesktopLink(request.requestedUrl()) && openInBrowser_)
        openInBrowser_(request.requestedUrl());
}

void PanePage::DenyFeature(const QUrl &origin, Feature feature) {
    setFeaturePermission(origin, feature, PermissionDeniedByUser);
}

QStringList PanePage::chooseFiles(FileSelectionMode, const QStringList &, const QStringList &) {
    return {};
}

void PanePage::javaScriptAlert(const QUrl &, const QString &) {}

bool PanePage::javaScriptConfirm(const QUrl &, const QString &) {
    return false;
}

bool PanePage::javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) {
    return false;
}

} // namespace drovash
