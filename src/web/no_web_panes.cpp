/*
 * Drops every address, so no pane is ever loaded or shown.
 */
#include "web/no_web_panes.h"

namespace drovash {

void NoWebPanes::Navigate(int, const QString &) {}

} // namespace drovash
