#pragma once
// The server's answers to the login and to the reconnect login.

#include "protocol/frame.h"
#include "table/table_context.h"

#include <QString>

namespace drovash {

void HandleLoginReply(TableContext &context, const Frame &frame);
void HandleReconnectReply(TableContext &context, const Frame &frame);

} // namespace drovash
