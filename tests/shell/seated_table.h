#pragma once
// A whole table at a server on loopback with all three places taken: we sit
// at seat bit 2, "bob" (4) on the left, "carol" (1) on the right. Frames for
// a hand as the server writes them.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "support/table_fixture.h"
#include "table/seat_frames.h"

#include <initializer_list>

namespace drovash::testing {

inline constexpr std::uint8_t OwnSeat = 2;
inline constexpr std::uint8_t LeftSeat = 4;
inline constexpr std::uint8_t RightSeat = 1;

struct Card {
    std::uint8_t rank;
    std::uint8_t suit = 1;
    bool wild = false;
};

inline std::uint32_t CodeOf(const Card &card, std::uint32_t id) {
    return (id << 24) | (card.wild ? 1u << 16 : 0u) | (std::uint32_t{card.rank} << 8) | card.suit;
}

inline void PutCode(Frame &frame, std::size_t at, std::uint32_t code) {
    for (std::size_t b = 0; b < 4; ++b)
        frame[at + b] = static_cast<std::uint8_t>(code >> (8 * b));
}

// A deal of these sixteen cards.
inline Frame DealOf(std::initializer_list<Card> cards) {
    Frame frame{};
    frame[3] = 1;
    std::uint32_t k = 0;
    for (const Card &card : cards) {
        PutCode(frame, 16 + 4 * k, CodeOf(card, k + 1));
        ++k;
    }
    return frame;
}

// `seat` played `cards` (none: a pass) and `next` acts.
inline Frame PlayFrame(std::uint8_t seat, std::uint8_t next, std::uint8_t kind,
                       std::initializer_list<Card> cards, bool newRound = false) {
    Frame frame{};
    frame[3] = 6;
    frame[6] = seat;
    frame[11] = next;
    frame[15] = newRound ? 1 : 0;
    frame[17] = static_cast<std::uint8_t>(cards.size());
    frame[18] = kind;
    std::uint32_t k = 0;
    for (const Card &card : cards) {
        PutCode(frame, 20 + 4 * k, CodeOf(card, 60 + k));
        ++k;
    }
    return frame;
}

// The hand is over: the left player won 40, we and the right player lost 20.
inline Frame SettlementFrame() {
    Frame frame{};
    frame[3] = 9;
    frame[11] = 100;
    frame[15] = 1;
    frame[176] = LeftSeat;
    frame[177] = RightSeat;
    const std::uint8_t seats[3] = {OwnSeat, LeftSeat, RightSeat};
    const std::uint8_t won[3] = {0, 1, 0};
    const std::uint8_t amount[3] = {20, 40, 20};
    for (std::size_t c = 0; c < 3; ++c) {
        frame[184 + c] = seats[c];
        frame[188 + c] = won[c];
        frame[192 + 8 * c] = amount[c];
        frame[216 + c] = won[c];
        frame[220 + 8 * c] = amount[c];
    }
    return frame;
}

struct Seating {
    QSize screen{1280, 1024};
    std::uint8_t turnSeconds = 60;
    bool autoPlay = false;   // a practice table's automatic play from the start
    bool tableChat = false;  // the table's own chat windows instead of the recorder
    bool tableSound = false; // the table's own sound and its settings window
};

struct SeatedTable : TableFixture {
    explicit SeatedTable(const Seating &seating = {})
        : TableFixture(QStringLiteral("Quenmere"), seating.autoPlay, seating.screen,
                       seating.tableSound) {
        if (seating.tableChat) {
            ownChat = true;
            table = MakeTable();
        }
        table->Start(LaunchLineFor(server.Port()));
        TickUntil([&] { return server.Frames().size() == 1; });
        server.Send(AdmittedFrame(seating.turnSeconds));
        TickUntil([&] { return table->state.LoginOk; });
        server.Send(SeatInfoFrame(OwnSeat, OwnSeat, "alice", u"小明"_qs, 1200, false));
        server.Send(SeatInfoFrame(OwnSeat, LeftSeat, "bob", u"阿花"_qs, 5600, false));
        server.Send(SeatInfoFrame(OwnSeat, RightSeat, "carol", u"老王"_qs, 9000, false));
        TickUntil([&] { return table->state.PlayerCount == 3; });
        form().showNormal();
    }

    MainForm &form() { return table->mainForm(); }

    void Deal(const Frame &deal = DealFrame()) {
        server.Send(deal);
        TickUntil([&] { return table->state.InHand && table->state.DealDone; });
    }

    void Dispatch(const Frame &frame, const std::function<bool()> &handled) {
        server.Send(frame);
        TickUntil(handled);
    }

    PictureBox *HandCard(int position) {
        const int image = table->state.Player[0].Cards[static_cast<std::size_t>(position)].Ctrl;
        return form().cardImage0[static_cast<std::size_t>(image)];
    }

    bool Raised(int position) { return HandCard(position)->y() < table->state.HandTop; }

    // A point of the window on the part of hand card `position` that shows
    // (each card lies over its left neighbour), near the row's foot.
    QPoint OnCard(int position) {
        PictureBox *card = HandCard(position);
        return card->mapTo(&form(), QPoint(card->width() / 10, card->height() - 10));
    }

    // The frames of command 7 (plays and passes) the server got.
    std::vector<Frame> PlaysSent() {
        std::vector<Frame> plays;
        for (const Frame &f : server.Frames())
            if (f[3] == 7)
                plays.push_back(f);
        return plays;
    }
};

} // namespace drovash::testing
