#pragma once
// One web pane of the table (WebBrowser1 or WebBrowser2): hidden until its
// page has loaded, then put in its place in front; hidden for good once a
// page fails to load. It never shows a context menu.

#include <QObject>
#include <QRect>

#include <functional>

class QUrl;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace drovash {

class AdPane final : public QObject {
    Q_OBJECT
public:
    AdPane(int pane, QWidget *surface, QWebEngineProfile *profile, std::function<QRect()> place,
           std::function<void(const QUrl &)> openInBrowser);
    ~AdPane() override;

    void Navigate(const QUrl &url);
    bool Failed() const { return failed_; }
    QWebEngineView *view() const { return view_; }

signals:
    // The page is in (or failed); the pane has taken its place or hidden.
    void Settled(bool ok);

private:
    void LoadFinished(bool ok);

    QWebEngineView *view_ = nullptr; // a child of the table surface
    std::function<QRect()> place_;
    bool failed_ = false;
};

} // namespace drovash
