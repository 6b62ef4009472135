/*
 * Every Chat call has an empty body: callers may use it with no window, network or state effect.
 */
#include "chat/no_chat.h"

namespace drovash {

void NoChat::HandleChat(const Frame &) {}
void NoChat::ShowTalkWindow() {}
void NoChat::ToggleTalkWindow() {}
void NoChat::SendInputLine() {}
void NoChat::AddressPlayer(int) {}
void NoChat::HideWindows() {}
void NoChat::TableClosed() {}

} // namespace drovash
