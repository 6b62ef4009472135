// The table's controls answering the pump, the handlers and the player.

#include "actions/auto_play.h"
#include "actions/bid_commands.h"
#include "actions/play_commands.h"
#include "actions/selection.h"
#include "actions/start_button.h"
#include "table/reset.h"
#include "display/hover_faces.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "panels/chu_pai.h"
#include "panels/hero.h"
#include "panels/information.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "shell/reading_chooser.h"
#include "shell/table.h"
#include "table/turn_display.h"

#include <QLabel>

namespace drovash {

void Table::ConnectControls() {
    MainForm &form = *mainForm_;
    TableContext &context = *context_;
    for (int i = 0; i < CardImages; ++i)
        connect(form.cardImage0[static_cast<std::size_t>(i)], &PictureBox::clicked, this,
                [this, &context, i](Qt::MouseButton button) {
                    Guarded([&] { CardMouseDown(context, i, button == Qt::RightButton); });
                });
    connect(form.Pic1, &PictureBox::clicked, this, [this, &context](Qt::MouseButton button) {
        Guarded([&] {
            HideSideWindows();
            if (button == Qt::RightButton)
                PlayByRightClick(context);
        });
    });
    connect(form.Pic2, &PictureBox::clicked, this, [this, &context](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            Guarded([&] { PlayByRightClick(context); });
    });
    for (int j = 0; j < 6; ++j)
        connect(form.Operation[static_cast<std::size_t>(j)], &PictureBox::clicked, this,
                [this, &context, j](Qt::MouseButton button) {
                    if (button == Qt::LeftButton)
                        Guarded([&] { OperationClick(context, j); });
                });
    for (int k = 0; k < 4; ++k)
        connect(form.btnJiaofen[static_cast<std::size_t>(k)], &PictureBox::clicked, this,
                [this, &context, k](Qt::MouseButton button) {
                    if (button == Qt::LeftButton)
                        Guarded([&] { BidClick(context, k); });
                });
    connect(form.AnNiu[2], &PictureBox::clicked, this, [this, &context](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            Guarded([&] { StartButtonClick(context); });
    });
    form.KeyDown = [this, &context](int key) {
        Guarded([&] { TableKeyDown(context, keys_, key); });
    };
}

// The pump's view of the table.

bool Table::ResultPictureVisible() { return mainForm_->ImgWin->isVisible(); }

void Table::HideResultPicture() { mainForm_->ImgWin->hide(); }

void Table::SetChatButtonPicture(int anNiuPicIndex) {
    mainForm_->AnNiu[1]->SetPicture(pictures_->Picture(PictureAt(ids_.AnNiuPicId, anNiuPicIndex)));
}

void Table::ShowCountdown(int value, bool warning) {
    PaintCountdown(*context_, value, warning);
}

void Table::HideClock() {
    mainForm_->Time_Img->hide();
    mainForm_->Number->hide();
}

void Table::PlayCountdownWarning() {
    if (state.VoiceOn)
        PlayEffect(QStringLiteral("tishi.wav"));
}

void Table::EnableMainForm() { mainForm_->setEnabled(true); }

void Table::HidePlayControls() {
    HideIllegalPlayNotice();
    for (int j = 0; j < 3; ++j)
        mainForm_->Operation[static_cast<std::size_t>(j)]->hide();
}

void Table::HideAway() {
    if (options_.autoPlay)
        return; // the demo's table plays in view
    HideSideWindows();
    mainForm_->showMinimized();
    MinimizeHall();
}

void Table::LowerRaisedCards() { LowerRow(*context_); }

void Table::MarkLocalPass() { drovash::MarkLocalPass(*context_); }

void Table::ShowAutoPlayedCard(int handIndex) { drovash::ShowAutoPlayedCard(*context_, handIndex); }

void Table::HideBidButtons() {
    for (PictureBox *bid : mainForm_->btnJiaofen) {
        bid->hide();
        bid->setEnabled(false);
    }
}

void Table::LatchStartButton() {
    mainForm_->AnNiu[2]->SetPicture(pictures_->Picture(PictureAt(ids_.AnNiuPicId, AnNiuNormalFace(2))));
}

void Table::HideWordPicture(int view) {
    if (view == 1 || view == 2)
        mainForm_->Speak[static_cast<std::size_t>(view)]->hide();
}

// What the handlers and the player's actions ask for.

void Table::PlayEffect(const QString &file) {
    if (state.SoundOn && EffectPlayed)
        EffectPlayed(file);
}

void Table::PlayVoice(const QString &file, int /*channel*/) {
    if (state.VoiceOn && EffectPlayed)
        EffectPlayed(file);
}

void Table::ShowIllegalPlayNotice() {
    ChuPai &notice = panels_->chuPai();
    notice.move(mainForm_->geometry().center() - notice.rect().center());
    notice.show();
    notice.raise();
}

void Table::HideIllegalPlayNotice() { panels_->chuPai().hide(); }

void Table::HideSideWindows() {
    panels_->score().hide();
    panels_->hero().hide();
    panels_->information().hide();
}

void Table::LeaveForHall() {
    state.HandPrepared = false;
    CloseTable();
    ClearSeats(state);
    ResetTable(*context_);
    if (!FindHall())
        EndProgram();
    mainForm_->showMinimized();
    RestoreHall();
}

void Table::ChooseReading(const std::vector<std::vector<int>> &rankLists,
                          std::function<void(int)> chosen) {
    if (!chooser_)
        chooser_ = std::make_unique<ReadingChooser>(*pictures_, ids_);
    const QPoint above = mainForm_->Pic1->mapToGlobal(
        QPoint(state.Player[0].HandX, state.HandTop - 10));
    chooser_->Offer(rankLists, [&] {
        std::vector<int> indexes(rankLists.size());
        for (std::size_t i = 0; i < indexes.size(); ++i)
            indexes[i] = static_cast<int>(i);
        return indexes;
    }(), above, [this, chosen](int index) { Guarded([&] { chosen(index); }); });
}

} // namespace drovash
