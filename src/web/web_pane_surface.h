#pragma once
// What a table hands the maker of its web panes.

#include <QRect>
#include <QString>

#include <functional>

class QUrl;
class QWidget;

namespace drovash {

struct WebPaneSurface {
    QWidget *surface = nullptr;           // the table surface the panes stand on
    std::function<QRect(int pane)> place; // where pane 1 or 2 stands, asked when its page is in
};

struct WebPaneSettings {
    QString dataFolder; // the browser profile's storage and cache go below it
    // Opens a page in the user's own browser; empty: the desktop's browser.
    std::function<void(const QUrl &)> openInBrowser;
};

} // namespace drovash
