// The table's kept hands: recorded around the dispatch, replayed and
// charted from the history board.

#include "display/main_form.h"
#include "history/hand_folder.h"
#include "history/hand_keeper.h"
#include "history_views/coins_chart.h"
#include "panels/hero.h"
#include "panels/side_panels.h"
#include "shell/table.h"

#include <QCoreApplication>
#include <QProcess>

namespace drovash {

// With a hand keeper, sent frames are recorded, closing the table cuts the record off, and each
// kept hand marks the history board as replayable. The board's hooks are set whenever the Hero
// panel is made. The coins chart is hooked every time; the kept-hand hooks only with a keeper.
void Table::WireHistory() {
    if (handKeeper_) {
        connection_->FrameSent = [this](const Frame &frame) { handKeeper_->Sent(frame); };
        exits_->Closing = [this] { handKeeper_->CutOff(); };
        handKeeper_->Kept = [this](const QString &) { panels_->hero().ShowReplayable(); };
    }
    panels_->WhenHeroMade([this](Hero &hero) {
        hero.ShowCoinsChart = [this] { ShowCoinsChart(); };
        if (!handKeeper_)
            return;
        // A hand counts as kept when the keeper has a non-empty file path for it.
        hero.HasKeptHand = [this](int hand) { return !handKeeper_->FileOfHand(hand).isEmpty(); };
        hero.ReplayKeptHand = [this](int hand) {
            const QString path = handKeeper_->FileOfHand(hand);
            // The openReplay option gets the path when it is set. Otherwise a detached copy of
            // this program starts with "--replay" and the path.
            if (options_.openReplay)
                options_.openReplay(path);
            else
                QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                        {QStringLiteral("--replay"), path});
        };
    });
}

void Table::ShowCoinsChart() {
    // The chart is made once, parented to the main form. Without a keeper, it is given an empty
    // list of hands; with one, it gets the headers read from the keeper's folder.
    if (!coinsChart_)
        coinsChart_ = new CoinsChart(mainForm_.get());
    coinsChart_->ShowHands(handKeeper_ ? [this] {
        std::vector<HandHeader> headers;
        for (KeptHeader &kept : ReadHandHeaders(handKeeper_->Folder()))
            headers.push_back(std::move(kept.header));
        return headers;
    }()
                                       : std::vector<HandHeader>{});
    coinsChart_->Place();
    coinsChart_->show();
    coinsChart_->raise();
}

} // namespace drovash
