#pragma once
// One web pane of the table (WebBrowser1 or WebBrowser2): hidden until its
// page has loaded, then put in its place, in front of the table's pictures
// but behind its cards; hidden for good once the address the table set
// fails to load or the page's process dies. Where the page leads by itself
// (a link, a download, a mail address) never hides it. It never shows a
// context menu.

#include <QObject>
#include <QRect>
#include <QUrl>

#include <functional>
#include <vector>

class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace drovash {

class PaneProfile;

class AdPane final : public QObject {
    Q_OBJECT
public:
    AdPane(int pane, QWidget *surface, const PaneProfile &profile, std::function<QRect()> place,
           std::vector<QWidget *> inFront, std::function<void(const QUrl &)> openInBrowser);
    ~AdPane() override;

    void Navigate(const QUrl &url);
    // Shown again and sent behind the rest of the surface, once a page was in.
    void ShowAtBack();
    bool Failed() const { return failed_; }
    QWebEngineView *view() const { return view_; }

signals:
    // The page is in (or failed); the pane has taken its place or hidden.
    void Settled(bool ok);

private:
    void LoadingChanged(const QWebEngineLoadingInfo &info);
    void Show();
    void Fail();

    QWebEngineView *view_ = nullptr; // a child of the table surface
    std::function<QRect()> place_;
    std::vector<QWidget *> inFront_;
    bool failed_ = false;
    bool shown_ = false;         // a page of the table's came in
    bool tablesAddress_ = false; // the load under way is of the address the table set
    QUrl awayUrl_;               // where the page last went its own way
};

} // namespace drovash
