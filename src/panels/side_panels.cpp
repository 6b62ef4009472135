#include "panels/side_panels.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "panels/chu_pai.h"
#include "panels/hero.h"
#include "panels/information.h"
#include "panels/score.h"
#include "state/table_state.h"
#include "store/ini_file.h"

namespace drovash {

SidePanels::SidePanels(MainForm &form, const TableState &state, PictureCache &pictures,
                       QString recordPath)
    : form_(form), state_(state), recordPath_(std::move(recordPath)) {
    QWidget *owner = form.window();
    score_ = new Score(pictures, owner);
    hero_ = new Hero(pictures, owner);
    information_ = new Information(pictures, owner);
    chuPai_ = new ChuPai(pictures, owner);
    hero_->ReplayHand = [this](int hand) { ReplayHand(hand); };
    for (int v = 0; v < Views; ++v) {
        PictureBox *avatar = form.Tou[static_cast<std::size_t>(v)];
        if (avatar)
            QObject::connect(avatar, &PictureBox::mouseMoved, score_,
                             [this, v] { TouMouseMove(v); });
    }
}

SidePanels::~SidePanels() {
    delete chuPai_.data();
    delete information_.data();
    delete hero_.data();
    delete score_.data();
}

Score &SidePanels::score() {
    return *score_;
}
Hero &SidePanels::hero() {
    return *hero_;
}
Information &SidePanels::information() {
    return *information_;
}
ChuPai &SidePanels::chuPai() {
    return *chuPai_;
}

void SidePanels::ReplayHand(int hand) {
    classIniFile file;
    file.INIFileName = recordPath_;
    ScoreLists lists = score_->Lists();
    LoadHandRecord(file, hand, lists);
    score_->SetLists(lists);
    ShowCentred(*score_, form_);
}

void SidePanels::TouMouseMove(int index) {
    if (index < 0 || index >= Views || information_->isVisible())
        return;
    const PlayerProfile &profile = state_.Profile[static_cast<std::size_t>(index)];
    if (profile.NickName.isEmpty())
        return;
    const QWidget *table = form_.window();
    const QPoint surface = form_.Pic1 ? form_.Pic1->mapTo(table, QPoint()) : QPoint();
    QPoint place =
        PlayerCardPlace(index, TableRectFor(*information_, *table), surface, state_.UnitX < 1.0f);
    if (const PictureBox *frame = form_.ImgKuang[static_cast<std::size_t>(index)]) {
        const QRect around =
            InTableWindow(*frame).translated(TableRectFor(*information_, *table).topLeft());
        place = PlaceClearOf(place, information_->size(), around);
    }
    information_->move(place);
    information_->Fill(profile);
    ShowOnTable(*information_);
}

} // namespace drovash
