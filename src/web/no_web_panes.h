#pragma once
// The table's web panes before a browser engine shows them: addresses are
// dropped and no pane appears.

#include "web/web_panes.h"

namespace drovash {

class NoWebPanes final : public WebPanes {
public:
    void Navigate(int pane, const QString &address) override;
    void ShowAtBack(int) override {}
};

} // namespace drovash
