#pragma once
// Players leaving and the table closing: the player-left frame (21), the
// table-status frame (16) and the table-closed frame (22). When the hand or
// the table cannot go on, the table is emptied (EndTable) and the player
// waits in the other-exit notice until going back to the hall. The pauses
// of these sequences hold frames and input while the window paints on.

#include "protocol/frame.h"

#include <QString>

#include <functional>

namespace drovash {

struct PlayerProfile;
struct TableContext;

// The profile of a place that emptied: what the table showed of the player
// goes; the account, title and tags stay.
void ClearLeaverProfile(PlayerProfile &profile);

void HandlePlayerLeft(TableContext &context, const Frame &frame);
void HandleTableStatus(TableContext &context, const Frame &frame);
void HandleTableClosed(TableContext &context, const Frame &frame);

// Empties the table and shows the other-exit notice; `then` runs when done.
void EndTable(TableContext &context, std::function<void()> then);

// The Sysmsg line of a player who left: the nick name, what happened and the
// time as hour:minute:second without padding.
QString LeftLine(const QString &nickName, const char *what, int hour, int minute, int second);

} // namespace drovash
