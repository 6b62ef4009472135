#pragma once
// What a table hands the maker of its web panes.

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QUrl;
class QWidget;

namespace drovash {

struct WebPaneSurface {
    QWidget *surface = nullptr;           // the table surface the panes stand on
    std::function<QRect(int pane)> place; // where pane 1 or 2 stands, asked when its page is in
    // Pieces of the surface a pane never covers, however late its page
    // comes: the cards in the hand and on the table.
    std::vector<QWidget *> inFront;
};

struct WebPaneSettings {
    QString dataFolder; // the browser profile's storage and cache go below it
    // Opens a page or a mail address with the user's own program; empty: the
    // desktop's handler.
    std::function<void(const QUrl &)> openInBrowser;
    // The engine cannot sandbox its pages (the client runs as root): only
    // pages of this machine are shown, and the panes of any other stay empty.
    bool withoutSandbox = false;
};

} // namespace drovash
