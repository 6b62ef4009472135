#pragma once
// A whole table, logged in at a server on loopback, with a hand dealt.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "panels/hero.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "support/table_fixture.h"

#include <QTest>

#include <algorithm>

namespace drovash::testing {

// Our turn to lead on a dealt table, the first card raised by a click, the
// score board and history board open.
struct DealtTable : TableFixture {
    // With ownParts the table runs its own chat and sound, windows and all,
    // instead of the recorder.
    explicit DealtTable(QSize screen = QSize(1280, 1024), const Frame &deal = DealFrame(),
                        bool ownParts = false)
        : TableFixture(QStringLiteral("Quenmere"), false, screen, ownParts) {
        if (ownParts) {
            ownChat = true;
            table = MakeTable();
        }
        table->Start(LaunchLineFor(server.Port()));
        TickUntil([&] { return server.Frames().size() == 1; });
        server.Send(AdmittedFrame());
        TickUntil([&] { return table->state.LoginOk; });
        table->state.Player[0].Seat = 2;
        table->state.Player[1].Seat = 4;
        table->state.Profile[1].NickName = QStringLiteral("left");
        server.Send(deal);
        TickUntil([&] { return table->state.InHand && table->state.DealDone; });
        Frame lead{};
        lead[3] = 6;
        lead[11] = 2;
        lead[15] = 1;
        server.Send(lead);
        TickUntil([&] { return table->state.MyPlayTurn; });
        MainForm &form = table->mainForm();
        form.show();
        for (PictureBox *control : {form.Operation[5], form.btnJiaofen[0], form.AnNiu[3]})
            control->show();
        QTest::mouseClick(Card(0), Qt::LeftButton);
        table->panels().score().show();
        table->panels().hero().show();
    }

    PictureBox *Card(int position) {
        const int image = table->state.Player[0].Cards[static_cast<std::size_t>(position)].Ctrl;
        return table->mainForm().cardImage0[static_cast<std::size_t>(image)];
    }

    int PlaysSent() {
        testing::WaitUntil([] { return false; }, 20);
        Ticks(2);
        testing::WaitUntil([] { return false; }, 20);
        const auto frames = server.Frames();
        return static_cast<int>(
            std::count_if(frames.begin(), frames.end(), [](const Frame &f) { return f[3] == 7; }));
    }

    bool BoardsOpen() {
        return table->panels().score().isVisible() && table->panels().hero().isVisible();
    }
};

} // namespace drovash::testing
