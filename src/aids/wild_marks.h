#pragma once
// The wild-card aid: every wild card face the table draws carries a badge,
// and the hand's wild rank shows below the base score once it is known.

#include "display/table_layout.h"
#include "rules/card.h"

#include <QHash>
#include <QPixmap>

namespace drovash {

class MainForm;
class PictureBox;

class WildMarks {
public:
    WildMarks(MainForm &form, bool on);

    bool On() const { return on_; }
    // The picture to draw for `code`: `plain` (the card picture `pictureId`)
    // for a natural card or with the aid off, else the badged face, painted
    // at its first use. `standsFor` is the rank a played card counted as, 0
    // for a card not played.
    const QPixmap &Face(int pictureId, const QPixmap &plain, CardCode code, int standsFor);

    // The plaque "赖子 7" below the base score; rank 0 takes it away.
    void ShowWildRank(int rank);
    int ShownWildRank() const { return shownRank_; }
    // Badged faces painted and kept; never more than a bound.
    qsizetype FacesKept() const { return faces_.size(); }
    void Place(Units units, qreal ratio);

    PictureBox *imgWildRank = nullptr;

private:
    bool on_;
    qreal ratio_ = 1;
    int shownRank_ = 0;
    QHash<int, QPixmap> faces_;
    QHash<int, QPixmap> plaques_;
};

} // namespace drovash
