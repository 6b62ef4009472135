#pragma once
// The table's chat before the chat windows exist: lines from the server are
// dropped and the history window does not open.

#include "chat/chat.h"

namespace drovash {

class NoChat final : public Chat {
public:
    void HandleChat(const Frame &frame) override;
    void ShowTalkWindow() override;
    void ToggleTalkWindow() override;
    void SendInputLine() override;
    void AddressPlayer(int view) override;
    void HideWindows() override;
    void TableClosed() override;
};

} // namespace drovash
