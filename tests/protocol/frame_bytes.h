#pragma once
// Frames with known bytes for the decoder tables: every byte a background
// value, then single bytes, little-endian words and text written over it. A
// background other than 0 shows a decoder reading a neighbour of its field.

#include "protocol/frame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace drovash::testing {

struct FrameBytes {
    std::uint8_t background = 0;
    std::vector<std::pair<std::size_t, std::uint8_t>> bytes{};
    std::vector<std::pair<std::size_t, std::uint32_t>> words{};
    std::vector<std::pair<std::size_t, std::string>> texts{}; // one byte per character

    Frame Build() const {
        Frame frame;
        frame.fill(background);
        for (const auto &[at, byte] : bytes)
            frame[at] = byte;
        for (const auto &[at, word] : words)
            WriteU32(frame, at, word);
        for (const auto &[at, text] : texts)
            for (std::size_t i = 0; i < text.size(); ++i)
                frame[at + i] = static_cast<std::uint8_t>(text[i]);
        return frame;
    }
};

// An expected run of words: all `fill`, except the listed indexes.
template <std::size_t N>
std::array<std::uint32_t, N> Words(std::uint32_t fill,
                                   std::vector<std::pair<std::size_t, std::uint32_t>> set = {}) {
    std::array<std::uint32_t, N> words;
    words.fill(fill);
    for (const auto &[index, word] : set)
        words[index] = word;
    return words;
}

} // namespace drovash::testing
