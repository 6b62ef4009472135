/*
 * Handles the table's operation buttons and the playing of the raised cards. OperationClick routes
 * a click to the matching action. PlaySelected gathers the raised cards through CollectSelection
 * and has the rules classify and check them against the last play. It then shows the illegal
 * notice, plays at once, or offers the legal readings in a dialog whose answer is checked again
 * against the table. CarryOutPlay moves the played images into the play row, removes their items
 * from the local hand, spreads out the rest and sends the frame BuildPlayOf made. Selection is
 * read from each image's height, and Hint keeps its hints in state.Hint between clicks.
 */
#include "actions/play_commands.h"

#include "actions/selection.h"
#include "display/dialogs.h"
#include "display/hover_faces.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/turn_clock.h"
#include "net/connection.h"
#include "protocol/outbound_frames.h"
#include "rules/beating.h"
#include "rules/card.h"
#include "rules/classify.h"
#include "rules/hints.h"
#include "rules/playable_hints.h"
#include "sound/sound.h"
#include "sound/sound_files.h"
#include "state/table_state.h"
#include "table/hand_view.h"
#include "table/table_context.h"
#include "table/table_sounds.h"
#include "table/turns.h"

#include <QLabel>
#include <QRandomGenerator>

namespace drovash {
namespace {

// Voice number written into the play frame, with the take, when the local hand falls to one or two
// cards; the local voice file for that moment is named with "06".
constexpr std::uint8_t LastCardsVoice = 6;

// Copies only the last play's kind, count and ranks, the part of the table state the rules compare
// a play or a hint against.
TablePlay PlayToBeat(const TableState &state) {
    TablePlay table;
    table.LastPlayKind = state.LastPlayKind;
    table.LastPlayCount = state.LastPlayCount;
    table.LastPlayRanks = state.LastPlayRanks;
    return table;
}

// The hand items as the rules read them.
std::span<const HandItem> HandItems(const TableState &state) {
    // Player[0] is the local seat everywhere in this file.
    return ValidItems(state.Player[0].Cards, state.Player[0].CardCount);
}

// Closes the player's turn on screen: stops the countdown and its warning, hides the clock and the
// first three operation buttons (play, hint, pass), and clears PlayOpen, which also makes a
// pending reading choice do nothing.
void EndTurnDisplay(TableContext &context) {
    TableState &state = context.state;
    state.TaskOn[Task::PlayCountdown] = false;
    StopCountdownWarning(context);
    context.turnClock.Hide();
    state.PlayOpen = false;
    for (int j = 0; j < 3; ++j)
        context.form.Operation[static_cast<std::size_t>(j)]->hide();
}

// Puts the same three buttons back to their normal face, dropping any hover face, and disables
// them.
void RestoreAndDisablePlayButtons(TableContext &context) {
    for (int j = 0; j < 3; ++j) {
        PictureBox *button = context.form.Operation[static_cast<std::size_t>(j)];
        button->SetPicture(context.pictures.Picture(
            PictureAt(context.ids.OperationPicId, OperationNormalFace(j))));
        button->setEnabled(false);
    }
}

void SendPass(TableContext &context) {
    context.connection.SendCommand(BuildPassFrame(context.state.Player[0].Seat));
}

void Hint(TableContext &context) {
    TableState &state = context.state;
    // Lowering first leaves exactly the hinted cards raised, so a following play click plays the
    // hint.
    LowerRow(context);
    PlayEffect(context, QStringLiteral("sys110.wav"));
    const auto hand = HandItems(state);
    // A last play of kind 0 means the player leads: there is nothing to beat and nothing is
    // cached.
    if (state.LastPlayKind == 0) {
        const HandMask raise = LeadHint(hand, state.Hint);
        for (std::size_t i = 0; i < hand.size(); ++i)
            if (raise.test(i))
                RaiseCard(context, hand[i].Ctrl);
        return;
    }
    // Found and filtered only on the first click while HintsReady is false; each later click steps
    // through the same list with ShowNextHint.
    if (!state.Hint.HintsReady) {
        FindHints(PlayToBeat(state), hand, state.Hint);
        // A hint the play command would refuse only costs the player the turn.
        KeepPlayableHints(PlayToBeat(state), hand, state.Hint);
        state.Hint.HintsReady = true;
    }
    if (state.Hint.HintCount > 0) {
        LowerRow(context);
        const HintRaise next = ShowNextHint(hand, state.LastPlayCount, state.Hint);
        for (std::size_t i = 0; i < hand.size(); ++i)
            if (next.raise.test(i))
                RaiseCard(context, hand[i].Ctrl);
        return;
    }
    // Nothing beats the table: the turn passes by itself, without the pass sound.
    EndTurnDisplay(context);
    RestoreAndDisablePlayButtons(context);
    LowerRow(context);
    // No turn check is needed here: OperationClick only reaches Hint on the player's own turn.
    SendPass(context);
    context.dialogs.HideIllegalPlayNotice();
}

void Pass(TableContext &context) {
    TableState &state = context.state;
    // The sound plays before the lead check, so a refused pass on a lead still sounds.
    PlayEffect(context, QStringLiteral("sys080.wav"));
    if (state.LastPlayKind == 0)
        return; // a lead cannot be passed
    EndTurnDisplay(context);
    LowerRow(context);
    // The display is cleared even off turn; only the frame waits for MyPlayTurn.
    if (state.MyPlayTurn)
        SendPass(context);
    RestoreAndDisablePlayButtons(context);
}

void ShowPreviousPlays(TableContext &context) {
    TableState &state = context.state;
    // Viewable once: LastPlaysViewable is cleared here, so a second click does nothing until it is
    // set again.
    if (!state.InHand || !state.LastPlaysViewable)
        return;
    state.LastPlaysViewable = false;
    for (int v = 0; v < Views; ++v) {
        // For each view the current play row is hidden and the older play's images are shown on
        // top of it.
        HidePlayRow(context, v, state.ShownPlay[static_cast<std::size_t>(v)]);
        ForEachPlayedImage(context, v, state.OlderPlay[static_cast<std::size_t>(v)],
                           [](PictureBox *card) {
                               card->show();
                               card->raise();
                           });
    }
}

// Moves the played cards into the play row, the rest of the hand together,
// and sends the frame.
void CarryOutPlay(TableContext &context, const Selection &selection, const ReadingRow &reading,
                  int n) {
    TableState &state = context.state;
    MainForm &form = context.form;
    // The next turn starts from the full turn time.
    state.Countdown = state.TurnTime;
    EndTurnDisplay(context);
    // Disabled as well as hidden, without the face reset RestoreAndDisablePlayButtons does.
    for (int j = 0; j < 3; ++j)
        form.Operation[static_cast<std::size_t>(j)]->setEnabled(false);

    std::vector<int> order;
    // BuildPlayOf fills order with the selection index placed at each position, so the images and
    // codes below are taken in the play's order.
    Frame frame = BuildPlayOf(selection, reading, n, state.Player[0].Seat, order);
    PlayerSeat &local = state.Player[0];
    const auto ranks = RankListOf(reading, n);
    // Played cards take the size of cardImage1[0].
    const QSize played = form.cardImage1[0]->size();
    for (int i = 0; i < n; ++i) {
        const auto pick = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
        const int e = selection.images[pick];
        PictureBox *card = form.cardImage0[static_cast<std::size_t>(e)];
        card->hide();
        card->resize(played);
        card->move(CardLeft(context, local.HandX, n, i, 90, played.width()), local.HandY);
        card->show();
        DrawCardFace(context, 0, e, selection.codes[pick],
                     i < static_cast<int>(ranks.size()) ? ranks[static_cast<std::size_t>(i)] : 0);
        card->raise();
        // ShownPlay[0] keeps the image at each position and, at PlayRowCount, how many there are;
        // ShowPreviousPlays passes this row to HidePlayRow.
        state.ShownPlay[0][static_cast<std::size_t>(i)] = static_cast<std::int16_t>(e);
    }
    PlayEffect(context, QStringLiteral("sys070.wav"));
    state.ShownPlay[0][PlayRowCount] = static_cast<std::int16_t>(n);

    // The played images now stand above the hand: take their items out.
    int count = std::clamp<int>(local.CardCount, 0, HandRoom);
    for (int i = 0; i < count;) {
        if (IsRaised(context, local.Cards[static_cast<std::size_t>(i)].Ctrl)) {
            std::move(local.Cards.begin() + i + 1, local.Cards.begin() + count,
                      local.Cards.begin() + i);
            --count;
        } else {
            ++i;
        }
    }
    local.CardCount = static_cast<std::int16_t>(count);
    // The rest of the hand is spread again for the new count, each card keeping its own height;
    // items whose image index is out of range are skipped.
    for (int i = 0; i < count; ++i) {
        const int ctrl = local.Cards[static_cast<std::size_t>(i)].Ctrl;
        if (ctrl < 0 || ctrl >= CardImages)
            continue;
        PictureBox *card = form.cardImage0[static_cast<std::size_t>(ctrl)];
        card->hide();
        card->move(CardLeft(context, local.HandX, count, i, 90, card->width()), card->y());
        card->show();
    }

    // The voice number and take go into the frame before it is sent below, so they travel with the
    // play; RandomTake(2) gives 1 or 2.
    if ((count == 1 || count == 2) && state.VoiceOn) {
        const int take = RandomTake(2);
        frame[102] = LastCardsVoice;
        frame[103] = static_cast<std::uint8_t>(take);
        PlayVoice(context,
                  VoiceFileName(SeatIndex(local.Seat) + 1, state.Profile[0].Male, "06", take),
                  SoundChannel::LastCards);
    }
    // Everything above happens on screen either way; only the frame, the empty-hand mark and the
    // notice depend on MyPlayTurn.
    if (state.MyPlayTurn) {
        context.connection.SendCommand(frame);
        if (count == 0)
            state.EmptiedView = 0;
        context.dialogs.HideIllegalPlayNotice();
    }
}

// The selected cards in the order a reading would play them, each with the
// rank it would count as: the cards the player would see on the table.
std::vector<ReadingCard> ReadingCards(const Selection &selection, const ReadingRow &reading,
                                      int n) {
    std::vector<int> order;
    // Seat 0 only fills the argument: the frame is dropped and only order is used.
    BuildPlayOf(selection, reading, n, 0, order);
    const auto ranks = RankListOf(reading, n);
    std::vector<ReadingCard> cards;
    // order may hold fewer than n entries when the selection is shorter, since BuildPlayOf stops
    // at the smaller of the two.
    for (std::size_t i = 0; i < order.size(); ++i)
        cards.push_back(
            {selection.codes[static_cast<std::size_t>(order[i])], i < ranks.size() ? ranks[i] : 0});
    return cards;
}

} // namespace

int RandomTake(int n) {
    // A count of zero or less gives 1.
    if (n <= 0)
        return 1;
    const int r = QRandomGenerator::global()->bounded(7) + 1;
    // r runs 1..7 and a remainder of 0 counts as n. With n = 3: r of 1, 4 or 7 gives 1; 2 or 5
    // gives 2; 3 or 6 gives 3.
    return r % n == 0 ? n : r % n;
}

Selection CollectSelection(const TableContext &context) {
    Selection selection;
    const auto hand = HandItems(context.state);
    // Pass 0 takes raised items with wild flag 0, pass 1 those with flag 1; codes[k] and images[k]
    // always describe the same card.
    for (int wildPass = 0; wildPass < 2; ++wildPass)
        for (const HandItem &item : hand) {
            // The play takes natural cards first, then wild ones; a card with
            // any other flag value is not taken.
            if (WildFlag(item.Code) != wildPass || !IsRaised(context, item.Ctrl))
                continue;
            selection.codes.push_back(item.Code);
            selection.images.push_back(item.Ctrl);
            // Adds 1 only in the second pass, so wilds counts the wild cards taken.
            selection.wilds += wildPass;
        }
    return selection;
}

Frame BuildPlayOf(const Selection &selection, const ReadingRow &reading, int n, std::uint8_t seat,
                  std::vector<int> &order) {
    // Never more positions than selected cards, whatever n says.
    const int count = std::min<int>(n, static_cast<int>(selection.codes.size()));
    std::vector<bool> used(selection.codes.size(), false);
    std::vector<std::uint8_t> ids;
    std::vector<std::uint32_t> wildBlocks;
    order.clear();
    const auto ranks = RankListOf(reading, count);
    // Example: codes [natural 5, natural 5, wild] with ranks [5, 5, 5]: positions 0 and 1 take the
    // two natural fives, position 2 finds no free five and takes the wild, whose block carries
    // rank 5; order becomes [0, 1, 2].
    for (int i = 0; i < count; ++i) {
        const int rank = ranks[static_cast<std::size_t>(i)];
        int pick = -1;
        for (std::size_t c = 0; c < selection.codes.size() && pick < 0; ++c)
            if (!used[c] && !IsWild(selection.codes[c]) && Rank(selection.codes[c]) == rank)
                pick = static_cast<int>(c);
        for (std::size_t c = 0; c < selection.codes.size() && pick < 0; ++c)
            if (!used[c] && IsWild(selection.codes[c]))
                pick = static_cast<int>(c);
        if (pick < 0)
            pick = 0; // a reading always uses every card; never reached
        // Marking the card used keeps it from filling two positions.
        used[static_cast<std::size_t>(pick)] = true;
        order.push_back(pick);
        const std::uint32_t code = selection.codes[static_cast<std::size_t>(pick)];
        ids.push_back(static_cast<std::uint8_t>(CardId(code)));
        if (IsWild(code))
            wildBlocks.push_back(WildBlock(code, rank));
    }
    return BuildPlayFrame({.seat = seat,
                           .kind = static_cast<std::uint8_t>(KindOf(reading)),
                           .cardIds = ids,
                           .wildBlocks = wildBlocks});
}

void PlaySelected(TableContext &context) {
    TableState &state = context.state;
    // Without a connection the click does nothing at all, not even the notice.
    if (context.connection.Winsock1.State() != SocketState::Connected)
        return;
    const Selection selection = CollectSelection(context);
    const int n = static_cast<int>(selection.codes.size());
    // Nothing raised: no notice either.
    if (n == 0)
        return;
    Readings readings;
    // ClassifyPlay fills readings with the candidate readings of the cards; CheckPlay gives the
    // verdict against the last play and, for Legal, the one reading to use.
    const std::uint16_t result = ClassifyPlay(state.LastPlayKind, selection.codes, readings);
    const PlayCheck check = CheckPlay(result, readings, n, PlayToBeat(state));
    switch (check.verdict) {
    case PlayVerdict::Illegal:
        context.dialogs.ShowIllegalPlayNotice();
        return;
    case PlayVerdict::Legal:
        CarryOutPlay(context, selection, readings.Rows[static_cast<std::size_t>(check.reading)], n);
        return;
    case PlayVerdict::Ambiguous: {
        std::vector<int> rows;
        // rows maps each dialog entry back to its reading row; offered lists the same entries in
        // the same order.
        std::vector<std::vector<ReadingCard>> offered;
        for (int r = 0; r < kMaxReadings; ++r)
            if (check.playable[static_cast<std::size_t>(r)]) {
                rows.push_back(r);
                offered.push_back(
                    ReadingCards(selection, readings.Rows[static_cast<std::size_t>(r)], n));
            }
        // selection, readings, rows and n are copied into the callback because this function
        // returns before the choice is made; context is held by reference and must outlive the
        // dialog.
        context.dialogs.ChooseReading(offered, [&context, selection, readings, rows, n](int index) {
            TableState &now = context.state;
            // The table may have moved on while the player chose.
            if (index < 0 || index >= static_cast<int>(rows.size()) || !now.MyPlayTurn ||
                !now.PlayOpen || CollectSelection(context).codes != selection.codes)
                return;
            const int row = rows[static_cast<std::size_t>(index)];
            CarryOutPlay(context, selection, readings.Rows[static_cast<std::size_t>(row)], n);
        });
        return;
    }
    }
}

void OperationClick(TableContext &context, int index) {
    TableState &state = context.state;
    // Any button click first hides the illegal-play notice.
    context.dialogs.HideIllegalPlayNotice();
    // Nothing works before login; play, hint and pass (indices 0..2) also need the player's turn,
    // while sort, previous plays and reselect do not.
    if (!state.LoginOk || (index <= PlayButton::Pass && !state.MyPlayTurn))
        return;
    switch (index) {
    case PlayButton::Play:
        // Reset on every play click, even one the rules then refuse.
        state.TimeoutCount = 0;
        PlaySelected(context);
        break;
    case PlayButton::Hint:
        Hint(context);
        break;
    case PlayButton::Pass:
        Pass(context);
        break;
    case PlayButton::Order:
        if (state.InHand) {
            const bool wildsFirst = context.form.imgDizhu->isVisible();
            // The current RankOrderOn is passed and then flipped, so each click sorts the other
            // way from the last; imgDizhu's visibility goes in as wildsFirst.
            SortLocalHand(context, state.RankOrderOn, wildsFirst);
            state.RankOrderOn = !state.RankOrderOn;
        }
        break;
    case PlayButton::PreviousPlays:
        ShowPreviousPlays(context);
        break;
    case PlayButton::Reselect:
        LowerRow(context);
        break;
    default:
        break;
    }
}

} // namespace drovash
