#include "table/settlement.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/turn_clock.h"
#include "net/connection.h"
#include "net/pump.h"
#include "panels/hero.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "sound/sound.h"
#include "state/table_state.h"
#include "store/ini_file.h"
#include "table/hand_view.h"
#include "table/settlement_lines.h"
#include "table/table_context.h"
#include "table/table_sounds.h"

#include <QLabel>
#include <QListWidget>

#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace drovash {
namespace {

constexpr std::int32_t ResultPictureTicks = 80; // about 4 seconds

constexpr int StartSeconds = 15;
constexpr int LandlordWonPicture = 0; // ResultPicId entries
constexpr int LandlordLostPicture = 2;

// Turns opponent `opponent`'s remaining cards face up. False when a card would
// lie past the hand, which ends the settlement's handling.
bool Reveal(TableContext &context, const SettlementFields &fields, const Settlement &settlement,
            int opponent) {
    const int v = settlement.revealedView[static_cast<std::size_t>(opponent)];
    if (v != 1 && v != 2)
        return true;
    PlayerSeat &player = context.state.Player[static_cast<std::size_t>(v)];
    const int start = context.state.PlayedSlot[static_cast<std::size_t>(v - 1)];
    const int count = player.CardCount;
    for (int i = start; i < start + count; ++i) {
        if (i < 0 || i >= HandRoom)
            return false;
        player.Cards[static_cast<std::size_t>(i)].Code = RevealedCode(fields, opponent, i - start);
    }
    if (count > 0)
        ShowRevealedCards(context, v, start, count);
    return true;
}

void ShowResultPicture(TableContext &context) {
    const TableState &state = context.state;
    const bool landlordWon =
        state.LandlordView < Views && state.Player[state.LandlordView].HandScore > 0;
    PictureBox *picture = context.form.ImgWin;
    picture->SetPicture(context.pictures.Picture(PictureAt(
        context.ids.ResultPicId, landlordWon ? LandlordWonPicture : LandlordLostPicture)));
    picture->show();
    picture->raise();
    context.state.WinTicks = 0;
}

void ArmStartCountdown(TableContext &context) {
    TableState &state = context.state;
    state.TaskOn[Task::BidCountdown] = true;
    state.TaskTicks[Task::BidCountdown] = 0;
    state.Countdown = StartSeconds;
    ShowStartCountdown(context);
    context.form.lblDifen->hide();
}

void RecordHand(const SidePanels &panels, Score &score, int handNo) {
    if (panels.RecordPath().isEmpty())
        return;
    classIniFile file;
    file.INIFileName = panels.RecordPath();
    SaveHandRecord(file, handNo, score.Lists());
    // Saving parses the whole record, every hand of the session, and frees it
    // again at once: megabytes by a few hundred hands. Hand them back to the
    // system, so that a long session's footprint stays at what it keeps.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

void ShowSettlement(TableContext &context, const Frame &frame, SidePanels &panels) {
    TableState &state = context.state;
    MainForm &form = context.form;
    Score &score = panels.score();
    Hero &hero = panels.hero();

    for (PictureBox *fan : form.shanImage)
        fan->hide();
    for (PictureBox *bottomCard : form.imgDipai)
        bottomCard->hide();
    const SettlementFields fields = DecodeSettlementFrame(frame);
    const Settlement settlement = SettlementInViews(fields, state.Player[0].Seat);
    for (int opponent = 0; opponent < RevealedOpponents; ++opponent) {
        if (!Reveal(context, fields, settlement, opponent))
            return;
    }
    state.RoomBase = static_cast<std::int32_t>(settlement.roomBase);

    // Coins, wins and losses first: the picture, the names and the labels show them.
    ApplySettlement(state, settlement);
    ShowResultPicture(context);
    for (int v = 0; v < Views; ++v) {
        const auto c = static_cast<std::size_t>(v);
        score.SetName(v, state.Profile[c].NickName, state.Player[c].HandScore > 0);
    }
    const SettlementText text = SettlementLines(settlement, state.BaseScore, state.EmptiedView);
    score.AppendLines(text.lists);
    for (const SettlementEntry &entry : settlement.entries) {
        const QString title = LevelTitle(entry.level);
        if (title.isEmpty())
            continue;
        QLabel *level = form.Level[static_cast<std::size_t>(entry.view)];
        level->setText(title);
        level->raise();
    }

    // A row replays the record section of its place in the list. The first
    // hand of a new table writes section 1 again, so the rows of the table
    // before no longer match their sections and go.
    if (state.HandNo == 0)
        hero.ClearHands();
    // Hand numbers stop at the largest a record section can carry.
    if (state.HandNo < std::numeric_limits<std::int16_t>::max())
        ++state.HandNo;
    hero.AddHand(HandNumberLine(state.HandNo), text.grade);

    const QString unit = CurrencyWord(settlement.coins);
    for (int v = 0; v < Views; ++v) {
        const auto c = static_cast<std::size_t>(v);
        form.Cash[c]->setText(QString::number(state.Profile[c].Coins) + unit);
    }
    if (!form.window()->isMinimized())
        ShowCentred(score, form);

    form.Sysmsg[0]->clear();
    form.ShowSystemLine(0, QStringLiteral("请点击【继续】按钮继续游戏！"));
    state.ButtonLatch[TableButton::Start] = false;
    state.InHand = false;
    state.HandPrepared = false;
    form.Sysmsg[1]->clear();
    form.ShowSystemLine(1, QStringLiteral("游戏将在15秒内开始"));
    if (!state.IsSpectator)
        ArmStartCountdown(context);
    ResumeMusic(context);
    PlayEffect(context, state.CoinChange[0] > 0 ? QStringLiteral("sys121.wav")
                                                : QStringLiteral("sys150.wav"));
    RecordHand(panels, score, state.HandNo);
}

void ShowStartCountdown(TableContext &context) {
    constexpr int WarningBelow = 6;
    const TableState &state = context.state;
    // The countdown is the local player's own: it readies this seat when it runs out.
    context.turnClock.MoveTo(0, Units{state.UnitX, state.UnitY});
    context.turnClock.Show(state.Countdown);
    context.turnClock.Paint(state.Countdown, state.Countdown < WarningBelow);
}

void AddResultPictureTimeout(Pump &pump, TableContext &context) {
    pump.AddTask(Task::ResultPicture, TaskPeriod::EveryTick, [&context] {
        if (context.form.ImgWin->isVisible() && context.state.WinTicks > ResultPictureTicks)
            context.form.ImgWin->hide();
    });
}

} // namespace drovash
