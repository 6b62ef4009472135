#include "aids/wild_marks.h"

#include "aids/aid_art.h"
#include "aids/wild_badge.h"
#include "display/main_form.h"
#include "display/picture_box.h"

namespace drovash {
namespace {

constexpr QRectF WildRankPlace{8, 594, 80, 24};
// A hand needs a few dozen badged faces; frames naming every picture with
// every rank must not grow the cache without end.
constexpr qsizetype MostBadgedFaces = 128;

} // namespace

WildMarks::WildMarks(MainForm &form, bool on) : on_(on) {
    imgWildRank = new PictureBox(QStringLiteral("imgWildRank"), form.Pic1);
}

const QPixmap &WildMarks::Face(int pictureId, const QPixmap &plain, CardCode code, int standsFor) {
    if (!on_ || !IsWild(code) || plain.isNull())
        return plain;
    const QString second = WildStandsForText(code, standsFor);
    // A face and the rank it stood for (0 when it stood for itself) name the picture.
    const int key = pictureId * 32 + (second.isEmpty() ? 0 : (standsFor & 31));
    auto found = faces_.find(key);
    if (found == faces_.end()) {
        if (faces_.size() >= MostBadgedFaces)
            faces_.clear();
        found = faces_.insert(key, WithWildBadge(plain, second));
    }
    return *found;
}

void WildMarks::ShowWildRank(int rank) {
    const QString face = FaceName(rank);
    if (!on_ || face.isEmpty()) {
        shownRank_ = 0;
        imgWildRank->hide();
        return;
    }
    auto found = plaques_.find(rank);
    if (found == plaques_.end())
        found = plaques_.insert(
            rank, PaintPill(imgWildRank->size(), ratio_, GoldFace, QStringLiteral("赖子 ") + face));
    imgWildRank->SetPicture(*found);
    imgWildRank->show();
    imgWildRank->raise();
    shownRank_ = rank;
}

void WildMarks::Place(Units units, qreal ratio) {
    ratio_ = ratio;
    plaques_.clear(); // painted again at the new size
    imgWildRank->setGeometry(Scaled(WildRankPlace, units));
    const int rank = shownRank_;
    shownRank_ = 0;
    imgWildRank->hide();
    if (rank != 0)
        ShowWildRank(rank);
}

} // namespace drovash
