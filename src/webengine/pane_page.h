#pragma once
// The page of one web pane: it goes only to http and https addresses, shows
// no dialogs and no file chooser, and hands a window the user asked for to
// the user's own browser.

#include <QWebEnginePage>

#include <functional>

namespace drovash {

class PanePage final : public QWebEnginePage {
    Q_OBJECT
public:
    PanePage(QWebEngineProfile *profile, std::function<void(const QUrl &)> openInBrowser,
             QObject *parent);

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

    std::function<void(const QUrl &)> openInBrowser_;
};

} // namespace drovash
