// Reads an arbitrary file as a kept hand: a hand that reads writes back to
// a file that reads the same, its header reads alone from the front, and anything else is
// named as a fault and gives no frames.

#include "history/hand_file.h"
#include "support/require.h"

#include <QByteArray>

#include <cstdint>

using drovash::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const drovash::HandFileRead read = drovash::ReadHandFile(bytes);
    const drovash::HandHeaderRead front =
        drovash::ReadHandHeader(bytes.left(drovash::HandHeaderBytesAtMost));
    if (read.error != drovash::HandFileError::None) {
        Require(read.hand.entries.empty());
        Require(!drovash::HandFileErrorText(read.error).isEmpty());
        return 0;
    }
    Require(front.error == drovash::HandFileError::None);
    Require(front.header.startedMs == read.hand.header.startedMs);
    Require(front.header.account == read.hand.header.account);
    // Text is kept as UTF-8: once written, a hand reads back and writes the same bytes.
    const QByteArray again = drovash::WriteHandFile(read.hand);
    const drovash::HandFileRead reread = drovash::ReadHandFile(again);
    Require(reread.error == drovash::HandFileError::None);
    Require(reread.hand.entries.size() == read.hand.entries.size());
    Require(drovash::WriteHandFile(reread.hand) == again);
    return 0;
}
