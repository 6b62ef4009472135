// Plays arbitrary hall traffic and game frames into a started table: the
// hall's records arrive over the hall socket cut anywhere and reach the
// table's hall orders, the frames arrive from the game server between them.
// Whatever the order, the table must answer the hall only in whole records
// of the messages it knows.
//
// Input: chunks of (kind byte, length byte, that many bytes). An odd kind is
// hall bytes; an even kind is game bytes. A kind of 4 or more first runs the
// table for kind / 4 ticks.

#include "protocol/hall_messages.h"
#include "protocol/hall_record.h"
#include "support/require.h"
#include "support/table_harness.h"

#include <algorithm>
#include <cstdint>

namespace {

using drovash::fuzz::Require;
using drovash::fuzz::TableHarness;

bool KnownToHall(const drovash::HallRecord &record) {
    namespace Message = drovash::HallMessage;
    if (record.message == Message::SysCommand)
        return (record.wParam == Message::ScRestore || record.wParam == Message::ScMinimize) &&
               record.lParam == 0;
    const std::uint32_t known[] = {Message::Connecting, Message::Connected,    Message::Idle,
                                   Message::InHand,     Message::LoginPending, Message::Dealt};
    return std::find(std::begin(known), std::end(known), record.message) != std::end(known) &&
           record.wParam == 0 && record.lParam == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    TableHarness::Make(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    TableHarness &harness = TableHarness::Get();
    harness.Reset();
    for (std::size_t at = 0; at + 1 < size && !harness.table().Ended();) {
        const std::uint8_t kind = data[at];
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        const QByteArrayView bytes(reinterpret_cast<const char *>(data + at + 2),
                                   static_cast<qsizetype>(length));
        at += 2 + length;
        harness.Run(kind / 4);
        if (kind & 1) {
            // Every record survives its trip through the codec.
            for (qsizetype r = 0; r + drovash::HallRecordSize <= bytes.size();
                 r += drovash::HallRecordSize) {
                const drovash::HallRecord record = drovash::DecodeHallRecord(bytes.data() + r);
                const auto encoded = drovash::EncodeHallRecord(record);
                Require(QByteArrayView(encoded.data(), drovash::HallRecordSize) ==
                        bytes.sliced(r, drovash::HallRecordSize));
            }
            harness.FromHall(bytes);
        } else {
            harness.FromServer(bytes);
        }
        harness.Run(2);
    }
    harness.Settle();
    const QByteArray &replies = harness.ToHall();
    Require(replies.size() % drovash::HallRecordSize == 0);
    for (qsizetype r = 0; r < replies.size(); r += drovash::HallRecordSize)
        Require(KnownToHall(drovash::DecodeHallRecord(replies.constData() + r)));
    return 0;
}
