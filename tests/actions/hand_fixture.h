/*
 * Extends HandlerFixture with a hand in play and shared helpers: Deal fills and lays out the local
 * hand, Raise lifts card images, MyTurn and TableShows set the turn and the play to beat, and Sent
 * drains the outgoing frames. Events are cleared after the reset, so tests hear only what their
 * own calls cause.
 */
#pragma once
// A laid-out table in a hand: the local player at seat bit 2, a hand of the
// test's cards shown in the row, connected, logged in.

#include "display/picture_box.h"
#include "table/hand_view.h"
#include "table/reset.h"
#include "table/table_fixture.h"

#include <initializer_list>

namespace drovash {

// Packs a code with the id in the top byte, 0x10000 as the wild flag, the rank from bit 8 and the
// suit at the bottom: Card(13, 4, 4) is 0x04000D04.
inline std::uint32_t Card(int rank, int suit, int id, bool wild = false) {
    return (static_cast<std::uint32_t>(id) << 24) | (wild ? 0x10000u : 0u) |
           (static_cast<std::uint32_t>(rank) << 8) | static_cast<std::uint32_t>(suit);
}

struct HandFixture : HandlerFixture {
    std::vector<std::vector<std::vector<int>>> offered; // readings offered to choose from
    std::function<void(int)> choose;

    HandFixture() {
        LayOut();
        form.show();
        ResetTable(context);
        ClearSeats(state);
        roles.events.clear(); // the tests hear only what the hand does
        state.Player[0].Seat = 2;
        state.LoginOk = true;
        state.InHand = true;
        socket.state = SocketState::Connected;
    }

    void Deal(std::initializer_list<std::uint32_t> codes) {
        PlayerSeat &local = state.Player[0];
        local.CardCount = 0;
        for (std::uint32_t code : codes) {
            const int i = local.CardCount++;
            // Slot i takes image i, so right after Deal, positions and image indexes agree.
            local.Cards[static_cast<std::size_t>(i)] = {code, static_cast<std::int16_t>(i)};
            DrawCard(context, 0, i, CardPictureIndex(code));
        }
        LayOutHand(context, /*keepRaised=*/false);
    }

    // The indexes are images, which match positions only until a play or a sort; each image is
    // lifted a fifth of its height above HandTop.
    void Raise(std::initializer_list<int> positions) {
        for (int i : positions) {
            PictureBox *card = form.cardImage0[static_cast<std::size_t>(i)];
            card->move(card->x(), state.HandTop - card->height() / 5);
        }
    }

    void MyTurn(bool freeLead) {
        state.MyPlayTurn = true;
        state.PlayOpen = true;
        if (freeLead)
            state.LastPlayKind = 0;
    }

    void TableShows(std::int16_t kind, std::initializer_list<std::int16_t> ranks) {
        state.LastPlayKind = kind;
        state.LastPlayCount = static_cast<std::int16_t>(ranks.size());
        std::copy(ranks.begin(), ranks.end(), state.LastPlayRanks.begin());
    }

    // Drains every queued frame, so a later call returns only the frames queued since.
    std::vector<Frame> Sent() {
        std::vector<Frame> frames;
        Frame frame;
        while (connection.rings.TakeQueuedFrame(frame))
            frames.push_back(frame);
        return frames;
    }
};

} // namespace drovash
