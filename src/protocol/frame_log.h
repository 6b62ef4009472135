#pragma once
// The debug log line of a frame: a prefix, then all 272 bytes in decimal,
// each followed by one blank.

#include "protocol/frame.h"

#include <string>
#include <string_view>

namespace drovash {

inline constexpr std::string_view SentPrefix = "发送指令：";
inline constexpr std::string_view ReceivedPrefix = "接收指令：";

std::string FrameLogLine(std::string_view prefix, const Frame &frame);

} // namespace drovash
