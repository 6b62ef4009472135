#include "webengine/pane_page.h"

#include "web/web_address.h"

#include <QWebEngineNewWindowRequest>

namespace drovash {

PanePage::PanePage(QWebEngineProfile *profile, std::function<void(const QUrl &)> openInBrowser,
                   QObject *parent)
    : QWebEnginePage(profile, parent), openInBrowser_(std::move(openInBrowser)) {
    connect(this, &QWebEnginePage::newWindowRequested, this, &PanePage::NewWindow);
    connect(this, &QWebEnginePage::featurePermissionRequested, this, &PanePage::DenyFeature);
}

bool PanePage::acceptNavigationRequest(const QUrl &url, NavigationType, bool) {
    return IsWebUrl(url);
}

// A page that opens windows by itself, in a loop or not, opens none: only a
// window the user asked for with a click reaches the browser. Not opening the
// request here drops the window the page wanted.
void PanePage::NewWindow(QWebEngineNewWindowRequest &request) {
    if (request.isUserInitiated() && IsWebUrl(request.requestedUrl()) && openInBrowser_)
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
