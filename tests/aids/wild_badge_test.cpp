/*
 * Tests the wild-card aids: the second-line text naming what a played wild card stood for, the
 * badge painted onto a copy of a card face, the WildMarks cache that hands out badged faces, and
 * the pill painting used by the aid art. Card faces come from a PictureCache, looked up through
 * InitPictureIds(true).CardPicId and PictureIndex. The tests compare pixmaps by cacheKey and by
 * image contents.
 */
#include "aids/aid_art.h"
#include "aids/wild_badge.h"
#include "aids/wild_marks.h"
#include "display/main_form.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

TEST(WildBadge, TheSecondLineNamesTheFaceAPlayedWildCardStoodFor) {
    struct Case {
        const char *name;
        CardCode code;
        int standsFor;
        QString text;
    };
    const CardCode wildSeven = MakeCard(7, 2, true);
    const std::vector<Case> cases = {
        {"a natural card has no badge", MakeCard(9, 1), 12, {}},
        {"a wild card in the hand", wildSeven, 0, {}},
        {"a wild card played as itself", wildSeven, 7, {}},
        {"played as a 10", wildSeven, 10, u"10"_qs},
        {"played as a queen", wildSeven, kRankQueen, u"Q"_qs},
        {"played as a 2", wildSeven, kRankTwo, u"2"_qs},
        {"played as the face 3", wildSeven, kRankThree, u"3"_qs},
        {"played as the 3 below a 4", wildSeven, kRankBelowFour, u"3"_qs},
        {"a rank no card has", wildSeven, 17, {}},
    };
    // Text appears only for a wild card whose stands-for rank is neither 0 nor its own rank and is
    // a rank some card has. kRankThree and kRankBelowFour both read "3", and 17 gives no text.
    for (const Case &c : cases)
        EXPECT_EQ(WildStandsForText(c.code, c.standsFor), c.text) << c.name;
}

TEST(WildBadge, PaintsOnTheLeftStripOfACopyAtTheFacesPixelRatio) {
    // Runs at ratios 1.0 and 2.0 so the badged copy is checked to keep the face's device pixel
    // ratio.
    for (const qreal ratio : {1.0, 2.0}) {
        PictureCache pictures(ratio);
        const QPixmap &face = pictures.Picture(
            PictureAt(InitPictureIds(true).CardPicId, PictureIndex(MakeCard(9, 2))));
        ASSERT_FALSE(face.isNull());
        const QImage before = face.toImage();
        const QImage badged = WithWildBadge(face, u"Q"_qs).toImage();
        // The cached face must be unchanged, so WithWildBadge paints onto a copy.
        EXPECT_EQ(face.toImage(), before) << "the cached face stays plain";
        EXPECT_EQ(badged.size(), before.size());
        EXPECT_EQ(badged.devicePixelRatio(), ratio);
        // Something changed inside the left fifth of the card, nothing right of it.
        const QRect strip(0, 0, before.width() / 4, before.height());
        // The badge changes pixels inside the left strip, which is width / 4 wide, and leaves
        // every pixel to its right identical.
        EXPECT_NE(badged.copy(strip), before.copy(strip));
        const QRect rest(before.width() / 4, 0, before.width() - before.width() / 4,
                         before.height());
        EXPECT_EQ(badged.copy(rest), before.copy(rest));
    }
}

TEST(WildMarks, PaintsEachBadgedFaceOnceAndLeavesNaturalCardsPlain) {
    MainForm form;
    PictureCache pictures;
    const int id = PictureAt(InitPictureIds(true).CardPicId, PictureIndex(MakeCard(7, 2)));
    const QPixmap &plain = pictures.Picture(id);
    WildMarks marks(form, /*on=*/true);
    const CardCode wild = MakeCard(7, 2, true);
    // A natural card gets the plain pixmap back, with the same cacheKey.
    EXPECT_EQ(marks.Face(id, plain, MakeCard(7, 2), 0).cacheKey(), plain.cacheKey());
    // A wild card in the hand (stands-for 0) gets a badged copy.
    const qint64 inHand = marks.Face(id, plain, wild, 0).cacheKey();
    EXPECT_NE(inHand, plain.cacheKey());
    // Standing for its own rank, 7, reuses the in-hand face.
    EXPECT_EQ(marks.Face(id, plain, wild, 7).cacheKey(), inHand) << "played as itself";
    // Repeating the same request returns the same cacheKey, so the face is painted once and then
    // shared.
    EXPECT_EQ(marks.Face(id, plain, wild, 0).cacheKey(), inHand) << "drawn once, then shared";
    // Standing for another rank, 9, gives a different face.
    EXPECT_NE(marks.Face(id, plain, wild, 9).cacheKey(), inHand);

    // With the aid off, even a wild card standing for 9 gets the plain pixmap.
    WildMarks off(form, /*on=*/false);
    EXPECT_EQ(off.Face(id, plain, wild, 9).cacheKey(), plain.cacheKey());
}

TEST(AidArt, APillIsPaintedAtThePixelRatioOfTheScreen) {
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QPixmap pill = PaintPill(QSize(80, 28), ratio, GoldFace, u"记牌"_qs);
        // The logical size stays 80 by 28 while the pixel size scales, for example to 120 by 42 at
        // ratio 1.5.
        EXPECT_EQ(pill.deviceIndependentSize(), QSizeF(80, 28)) << ratio;
        EXPECT_EQ(pill.size(), QSize(80, 28) * ratio) << ratio;
    }
}

} // namespace
} // namespace drovash
