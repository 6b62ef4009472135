// Decodes arbitrary relay byte streams in either direction, cut into arrivals
// at points the input chooses, and checks that the cutting never changes the
// messages or the failure, that every message encodes back to what was read,
// and that the format blocks and frames the messages carry decode within
// their bounds.
//
// Input: one option byte (bit 0: the direction; bits 1-7: the arrival size),
// then the stream.

#include "support/require.h"
#include "video/frame_codec.h"
#include "video/relay_protocol.h"

#include <cstdint>
#include <span>
#include <vector>

namespace {

using drovash::RelayDecoder;
using drovash::RelayDirection;
using drovash::RelayMessage;
using drovash::fuzz::Require;

struct Decoded {
    std::vector<RelayMessage> messages;
    bool failed = false;
};

Decoded Decode(RelayDirection direction, std::span<const char> stream, std::size_t cut) {
    RelayDecoder decoder(direction);
    Decoded decoded;
    while (!stream.empty()) {
        std::span<const char> arrival = stream.first(std::min(cut, stream.size()));
        stream = stream.subspan(arrival.size());
        while (auto message = decoder.Next(arrival))
            decoded.messages.push_back(*message);
        Require(arrival.empty() || decoder.Failed());
        Require(decoder.Held() <=
                static_cast<qsizetype>(drovash::kRelayHeaderSize + drovash::kRelayMostPayload));
    }
    decoded.failed = decoder.Failed();
    return decoded;
}

void CheckCarried(const RelayMessage &message) {
    if (message.type == drovash::RelayType::Format) {
        if (const auto format = drovash::DecodeCaptureFormat(message.data))
            Require(drovash::EncodeCaptureFormat(*format) == message.data.left(10));
    } else if (message.type == drovash::RelayType::VideoFrame) {
        const QImage picture = drovash::DecodeFrame(message.data);
        Require(picture.isNull() ||
                picture.size() == QSize(drovash::kFrameWidth, drovash::kFrameHeight));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto direction = data[0] & 1 ? RelayDirection::ToClient : RelayDirection::ToRelay;
    const std::size_t cut = data[0] >> 1 ? data[0] >> 1 : 1;
    const std::span<const char> stream(reinterpret_cast<const char *>(data + 1), size - 1);

    const Decoded whole = Decode(direction, stream, stream.size() + 1);
    const Decoded cutUp = Decode(direction, stream, cut);
    Require(cutUp.failed == whole.failed);
    Require(cutUp.messages == whole.messages);

    for (const RelayMessage &message : whole.messages) {
        const QByteArray encoded = drovash::EncodeRelayMessage(message);
        RelayDecoder again(direction);
        std::span<const char> bytes(encoded.constData(), static_cast<std::size_t>(encoded.size()));
        const auto read = again.Next(bytes);
        Require(read && *read == message && bytes.empty());
        CheckCarried(message);
    }
    return 0;
}
