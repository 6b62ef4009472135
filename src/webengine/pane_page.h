#pragma once
// The page of one web pane: it goes only to the addresses its profile
// allows, shows no dialogs and no file chooser, and hands a window the user
// asked for to the user's own browser. A click on a link the pane may not
// follow goes to the desktop's handler when it is a web page or a mail
// address, and nowhere otherwise.

#include <QWebEnginePage>

#include <functional>

namespace drovash {

class WebOnlyRequests;

class PanePage final : public QWebEnginePage {
    Q_OBJECT
public:
    PanePage(QWebEngineProfile *profile, const WebOnlyRequests &rule,
             std::function<void(const QUrl &)> openInBrowser, QObject *parent);

signals:
    // The page goes its own way (a link, a form, a script): what it loads
    // next is no longer the address the table set.
    void LeftTheTablesAddress(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg,
                          const QString &defaultValue, QString *result) override;

private:
    void NewWindow(QWebEngineNewWindowRequest &request);
    void DenyFeature(const QUrl &origin, Feature feature);

    const WebOnlyRequests &rule_;
    std::function<void(const QUrl &)> openInBrowser_;
};

} // namespace drovash
