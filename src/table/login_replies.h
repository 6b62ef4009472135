#pragma once
// The server's answers to the login and to the reconnect login.

#include "protocol/frame.h"
#include "table/table_context.h"

#include <QString>

namespace drovash {

void HandleLoginReply(TableContext &context, const Frame &frame);
void HandleReconnectReply(TableContext &context, const Frame &frame);

// Only web pages are ever shown in the panes: an address the server sends
// with any other scheme (file:, javascript:, ...) is ignored.
bool IsWebAddress(const QString &address);

// The operator's web site, for the welcome line and the second ad pane.
inline constexpr auto OperatorSite = "www.kelvra.example";
QString OperatorAdPage(bool fullSizeLayout);
// The operator's page of this game's rules.
QString RulesPage();

} // namespace drovash
