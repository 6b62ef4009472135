#include "chat/no_chat.h"

namespace drovash {

void NoChat::HandleChat(const Frame &) {}
void NoChat::ShowTalkWindow() {}

} // namespace drovash
