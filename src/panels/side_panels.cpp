/*
 * Creates each side window on first use, with the table window as owner, and tracks it with a
 * QPointer; a window that has already gone reads as null, so the destructor's delete of it does
 * nothing. Hovering a MainForm avatar is the only path wired at construction, and it places and
 * fills the player card. The history board's replay request comes back into ReplayHand, which
 * loads one hand of the record into the score board.
 */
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
    : form_(form), state_(state), pictures_(pictures), recordPath_(std::move(recordPath)) {
    for (int v = 0; v < Views; ++v) {
        PictureBox *avatar = form.Tou[static_cast<std::size_t>(v)];
        if (avatar)
            hovers_.push_back(QObject::connect(avatar, &PictureBox::mouseMoved, avatar,
                                               [this, v] { TouMouseMove(v); }));
    }
}

SidePanels::~SidePanels() {
    // The hover links capture this but last as long as the avatars, so they are cut before this
    // object goes.
    for (const QMetaObject::Connection &hover : hovers_)
        QObject::disconnect(hover);
    delete chuPai_.data();
    delete information_.data();
    delete hero_.data();
    delete score_.data();
}

Score &SidePanels::score() {
    if (!score_)
        score_ = new Score(pictures_, form_.window());
    return *score_;
}

Hero &SidePanels::hero() {
    if (!hero_) {
        hero_ = new Hero(pictures_, form_.window());
        // ReplayHand is always routed back here; the wiring from WhenHeroMade adds the rest.
        hero_->ReplayHand = [this](int hand) { ReplayHand(hand); };
        if (wireHero_)
            wireHero_(*hero_);
    }
    return *hero_;
}

Information &SidePanels::information() {
    if (!information_)
        information_ = new Information(pictures_, form_.window());
    return *information_;
}

ChuPai &SidePanels::chuPai() {
    if (!chuPai_)
        chuPai_ = new ChuPai(pictures_, form_.window());
    return *chuPai_;
}

void SidePanels::WhenHeroMade(std::function<void(Hero &)> wire) {
    wireHero_ = std::move(wire);
    if (hero_ && wireHero_)
        wireHero_(*hero_);
}

void SidePanels::HideAll(bool noticeToo) {
    for (QWidget *window : std::initializer_list<QWidget *>{score_, hero_, information_})
        if (window)
            window->hide();
    if (noticeToo && chuPai_)
        chuPai_->hide();
}

void SidePanels::ReplayHand(int hand) {
    classIniFile file;
    file.INIFileName = recordPath_;
    Score &board = score();
    // The board's current lines are handed to LoadHandRecord, and the result replaces all of them.
    ScoreLists lists = board.Lists();
    LoadHandRecord(file, hand, lists);
    board.SetLists(lists);
    ShowCentred(board, form_);
}

void SidePanels::TouMouseMove(int index) {
    // A card that is already showing blocks a new one, so moving between avatars keeps the first
    // card until it is hidden.
    if (index < 0 || index >= Views || (information_ && information_->isVisible()))
        return;
    const PlayerProfile &profile = state_.Profile[static_cast<std::size_t>(index)];
    // No card is made for a profile with an empty nick name.
    if (profile.NickName.isEmpty())
        return;
    Information &card = information();
    const QWidget *table = form_.window();
    // This is where the table surface sits inside the window, or the origin when Pic1 is absent.
    const QPoint surface = form_.Pic1 ? form_.Pic1->mapTo(table, QPoint()) : QPoint();
    QPoint place = PlayerCardPlace(index, TableRectFor(card, *table), surface, state_.UnitX < 1.0f);
    if (const PictureBox *frame = form_.ImgKuang[static_cast<std::size_t>(index)]) {
        const QRect around = InTableWindow(*frame).translated(TableRectFor(card, *table).topLeft());
        // The card is kept off that view's frame, which is shifted into screen terms by the same
        // table rectangle.
        place = PlaceClearOf(place, card.size(), around);
    }
    card.move(place);
    card.Fill(profile);
    ShowOnTable(card);
}

} // namespace drovash
