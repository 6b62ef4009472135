#pragma once
// The two web panes of the table (1 beside the table, 2 under it).

#include <QString>

namespace drovash {

class WebPanes {
public:
    virtual ~WebPanes() = default;

    // Callers pass only http and https addresses.
    virtual void Navigate(int pane, const QString &address) = 0;
    // A pane whose page is in shows behind everything else on the table,
    // where the cards played over it stay in sight; a pane without a page
    // stays as it is.
    virtual void ShowAtBack(int pane) = 0;
};

} // namespace drovash
