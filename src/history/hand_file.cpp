/*
 * Serialises a kept hand to bytes and back. The layout is an 8-byte magic, a little-endian
 * version, a length-prefixed header, then a count and fixed-size entries. Writer appends
 * little-endian values and capped UTF-8 text. Reader takes them with bounds checks, and any short
 * read clears its ok flag. ReadFront parses everything up to the first entry and is shared by
 * ReadHandHeader, which stops there, and ReadHandFile, which goes on to check and copy the
 * entries.
 */
#include "history/hand_file.h"

#include <QtEndian>

#include <cstring>

namespace drovash {
namespace {

constexpr char Magic[8] = {'D', 'R', 'V', 'H', 'A', 'N', 'D', '\n'};
constexpr qsizetype MagicSize = sizeof(Magic);
// Each entry is a 4-byte time, a 1-byte direction and a whole frame.
constexpr qsizetype EntrySize = 4 + 1 + static_cast<qsizetype>(FrameSize);
// The longest UTF-8 a text field may hold, in bytes; it is enforced when writing and checked again
// when reading.
constexpr int TextBytesAtMost = 256;
// A hand of a few hundred frames is long; this keeps a damaged count from
// asking for gigabytes.
constexpr std::uint32_t EntriesAtMost = 100000;

namespace Flag {
// Bits of the single flags byte in the header, one for each HandFigures bool.
constexpr std::uint8_t Finished = 1;
constexpr std::uint8_t Coins = 2;
constexpr std::uint8_t Landlord = 4;
} // namespace Flag

class Writer {
public:
    template <typename T> void Put(T value) {
        char bytes[sizeof(T)];
        // Writing through qToLittleEndian makes the file's byte order independent of the
        // machine's.
        qToLittleEndian(value, bytes);
        out.append(bytes, sizeof(T));
    }
    void PutText(QString text) {
        // Cut whole characters only, so the text reads back as written.
        QByteArray utf8 = text.toUtf8();
        while (utf8.size() > TextBytesAtMost) {
            // A trailing low surrogate is chopped together with its high one so a pair is never
            // split. Re-encoding after each chop measures the real UTF-8 length; a 300-byte ASCII
            // text loses 44 characters before it fits.
            text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
            utf8 = text.toUtf8();
        }
        // The cast cannot truncate, since the loop left at most 256 bytes.
        Put<std::uint16_t>(static_cast<std::uint16_t>(utf8.size()));
        out.append(utf8);
    }
    QByteArray out;
};

// Reads never go past the end: a short read clears `ok` and gives zero.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : in_(bytes) {}
    template <typename T> T Take() {
        // Comparing the bytes left avoids computing an end position. Once ok is false every later
        // take fails too, so a run of takes can be checked once at the end.
        if (!ok || in_.size() - at_ < static_cast<qsizetype>(sizeof(T))) {
            ok = false;
            return T{};
        }
        const T value = qFromLittleEndian<T>(in_.data() + at_);
        at_ += sizeof(T);
        return value;
    }
    QByteArrayView TakeBytes(qsizetype n) {
        if (!ok || n < 0 || in_.size() - at_ < n) {
            ok = false;
            return {};
        }
        const QByteArrayView bytes = in_.sliced(at_, n);
        at_ += n;
        return bytes;
    }
    std::optional<QString> TakeText() {
        const auto size = Take<std::uint16_t>();
        // Writer never produces a length above the cap, so such a length marks the header as
        // damaged before any bytes are taken.
        if (size > TextBytesAtMost) {
            ok = false;
            return std::nullopt;
        }
        const QByteArrayView bytes = TakeBytes(size);
        if (!ok)
            return std::nullopt;
        return QString::fromUtf8(bytes);
    }
    qsizetype Left() const { return in_.size() - at_; }
    bool ok = true;

private:
    QByteArrayView in_;
    qsizetype at_ = 0;
};

// The field order here must match ReadFront's reads exactly: start time, flags, the three figures,
// then account and room.
QByteArray HeaderBytes(const HandHeader &header) {
    Writer w;
    w.Put<std::int64_t>(header.startedMs);
    const HandFigures &f = header.figures;
    w.Put<std::uint8_t>(static_cast<std::uint8_t>((f.finished ? Flag::Finished : 0) |
                                                  (f.coins ? Flag::Coins : 0) |
                                                  (f.landlord ? Flag::Landlord : 0)));
    w.Put<std::int64_t>(f.handScore);
    w.Put<std::int64_t>(f.coinChange);
    w.Put<std::int64_t>(f.coinsAfter);
    w.PutText(header.account);
    w.PutText(header.room);
    return w.out;
}

// The prelude and the header; the reader is left at the first entry.
HandHeaderRead ReadFront(Reader &r, qsizetype total) {
    HandHeaderRead read;
    // An empty input is told apart from a short one, so the player gets a distinct message.
    if (total == 0) {
        read.error = HandFileError::Empty;
        return read;
    }
    const QByteArrayView magic = r.TakeBytes(MagicSize);
    // r.ok is tested first, so memcmp never reads the empty view a failed take returns.
    if (!r.ok || std::memcmp(magic.data(), Magic, MagicSize) != 0) {
        read.error = HandFileError::NotAHandFile;
        return read;
    }
    read.header.version = r.Take<std::uint16_t>();
    if (!r.ok) {
        read.error = HandFileError::Truncated;
        return read;
    }
    // Only the exact current version is read; older and newer ones are both refused.
    if (read.header.version != HandFileVersion) {
        read.error = HandFileError::UnknownVersion;
        return read;
    }
    const auto headerSize = r.Take<std::uint16_t>();
    const QByteArrayView headerBytes = r.TakeBytes(headerSize);
    if (!r.ok) {
        read.error = HandFileError::Truncated;
        return read;
    }
    // The header gets its own Reader over just its bytes, so a field cannot read into the entries
    // and leftover bytes inside it can be detected.
    Reader h(headerBytes);
    HandHeader &header = read.header;
    header.startedMs = h.Take<std::int64_t>();
    const auto flags = h.Take<std::uint8_t>();
    // Flag bits other than these three are ignored.
    header.figures.finished = flags & Flag::Finished;
    header.figures.coins = flags & Flag::Coins;
    header.figures.landlord = flags & Flag::Landlord;
    header.figures.handScore = h.Take<std::int64_t>();
    header.figures.coinChange = h.Take<std::int64_t>();
    header.figures.coinsAfter = h.Take<std::int64_t>();
    const auto account = h.TakeText();
    const auto room = h.TakeText();
    // A later version may add fields behind these; this one has none.
    if (!h.ok || !account || !room || h.Left() != 0) {
        read.error = HandFileError::Damaged;
        return read;
    }
    header.account = *account;
    header.room = *room;
    return read;
}

} // namespace

// Messages are Chinese text shown to the player. None gives an empty string, and so does the final
// return for a value outside the enum.
QString HandFileErrorText(HandFileError error) {
    switch (error) {
    case HandFileError::None:
        return {};
    case HandFileError::Empty:
        return QStringLiteral("牌局文件是空的。");
    case HandFileError::NotAHandFile:
        return QStringLiteral("这不是牌局文件。");
    case HandFileError::UnknownVersion:
        return QStringLiteral("牌局文件的版本不认识，请用新版本的程序回放。");
    case HandFileError::Truncated:
        return QStringLiteral("牌局文件不完整（文件被截断了）。");
    case HandFileError::Damaged:
        return QStringLiteral("牌局文件已损坏。");
    }
    return {};
}

QByteArray WriteHandFile(const HandFile &hand) {
    Writer w;
    w.out.append(Magic, MagicSize);
    w.Put<std::uint16_t>(HandFileVersion);
    const QByteArray header = HeaderBytes(hand.header);
    // The header is at most 8 + 1 + 24 + 2 × (2 + 256) = 549 bytes, which fits the 16-bit length
    // and HandHeaderBytesAtMost.
    w.Put<std::uint16_t>(static_cast<std::uint16_t>(header.size()));
    w.out.append(header);
    w.Put<std::uint32_t>(static_cast<std::uint32_t>(hand.entries.size()));
    for (const HandEntry &entry : hand.entries) {
        w.Put<std::int32_t>(entry.ms);
        w.Put<std::uint8_t>(static_cast<std::uint8_t>(entry.way));
        w.out.append(reinterpret_cast<const char *>(entry.frame.data()),
                     static_cast<qsizetype>(FrameSize));
    }
    return w.out;
}

HandHeaderRead ReadHandHeader(const QByteArray &bytes) {
    Reader r(bytes);
    // Reading stops after the header, so a caller may pass only the file's first bytes.
    return ReadFront(r, bytes.size());
}

HandFileRead ReadHandFile(const QByteArray &bytes) {
    HandFileRead read;
    Reader r(bytes);
    HandHeaderRead front = ReadFront(r, bytes.size());
    read.error = front.error;
    read.hand.header = std::move(front.header);
    if (read.error != HandFileError::None)
        return read;
    const auto count = r.Take<std::uint32_t>();
    if (!r.ok) {
        read.error = HandFileError::Truncated;
        return read;
    }
    // The count must match the rest exactly: more bytes than count entries is damage, fewer is
    // truncation. With a count of 2, exactly 2 × EntrySize bytes must remain.
    if (count > EntriesAtMost || r.Left() > static_cast<qsizetype>(count) * EntrySize) {
        read.error = HandFileError::Damaged;
        return read;
    }
    if (r.Left() < static_cast<qsizetype>(count) * EntrySize) {
        read.error = HandFileError::Truncated;
        return read;
    }
    // The count has passed the EntriesAtMost check, so this reservation is bounded.
    read.hand.entries.reserve(count);
    std::int32_t last = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        HandEntry entry;
        entry.ms = r.Take<std::int32_t>();
        const auto way = r.Take<std::uint8_t>();
        const QByteArrayView frame = r.TakeBytes(static_cast<qsizetype>(FrameSize));
        // Times never run backwards and a frame either arrived or was sent.
        if (!r.ok || way > 1 || entry.ms < last) {
            read.error = HandFileError::Damaged;
            // On damage the entries read so far are dropped, but the parsed header is still
            // returned.
            read.hand.entries.clear();
            return read;
        }
        last = entry.ms;
        entry.way = static_cast<FrameWay>(way);
        // The view holds exactly FrameSize bytes here, because r.ok was checked above.
        std::memcpy(entry.frame.data(), frame.data(), FrameSize);
        read.hand.entries.push_back(entry);
    }
    return read;
}

} // namespace drovash
