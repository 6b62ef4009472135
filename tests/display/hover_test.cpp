/*
 * Checks how HoverFaces swaps button and link faces as the pointer moves over the laid-out table
 * form. The fixture runs the surface layout and both layout passes at unit scale, counts calls to
 * HideInformation, and shows a 1024 by 768 form. Each test then moves the pointer and compares a
 * box's pixmap with the cache's picture by cache key, so a match means the box holds that very
 * cached pixmap.
 */
#include "display/hover.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/table_layout.h"
#include "support/mouse.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

struct HoverFixture {
    MainForm form;
    PictureCache pictures;
    PictureIds ids = InitPictureIds(true);
    HoverFaces hover{form, pictures, ids};
    int informationHidden = 0;

    HoverFixture() {
        LayoutSurface(form, Units{}, pictures);
        LayoutFirstPass(form, Units{}, pictures, ids);
        LayoutSecondPass(form, Units{}, pictures, ids);
        hover.HideInformation = [this] { ++informationHidden; };
        form.resize(1024, 768);
        form.Pic1->setGeometry(0, 0, 1024, 768);
        form.show();
    }
    qint64 Face(PictureBox *box) const { return box->pixmap().cacheKey(); }
    qint64 Picture(int id) { return pictures.Picture(id).cacheKey(); }
    void MoveOver(PictureBox *box) { testing::MouseMoveOver(box); }
};

TEST(Hover, TheStartButtonTakesTheRedContinueFaceAndRestsOnContinue) {
    HoverFixture f;
    EXPECT_EQ(f.Face(f.form.AnNiu[2]), f.Picture(f.ids.AnNiuPicId[4]));
    f.MoveOver(f.form.AnNiu[2]);
    EXPECT_EQ(f.Face(f.form.AnNiu[2]), f.Picture(f.ids.AnNiuPicId[7]));
    f.MoveOver(f.form.imgDilan);
    EXPECT_EQ(f.Face(f.form.AnNiu[2]), f.Picture(f.ids.AnNiuPicId[6]));
    EXPECT_FALSE(f.hover.AnNiuHover[2]);
}

TEST(Hover, NeighboursKeepTheirHoverFacesUntilASurfaceIsCrossed) {
    HoverFixture f;
    f.MoveOver(f.form.AnNiu[3]);
    f.MoveOver(f.form.AnNiu[4]);
    f.MoveOver(f.form.Operation[5]);
    f.MoveOver(f.form.btnJiaofen[3]);
    // Moving from one control straight to the next leaves each earlier one lit. Only the move onto
    // Pic1 puts them back to their normal faces, one id lower in each case checked, and it calls
    // HideInformation once.
    EXPECT_EQ(f.Face(f.form.AnNiu[3]), f.Picture(f.ids.AnNiuPicId[9]));
    EXPECT_EQ(f.Face(f.form.AnNiu[4]), f.Picture(f.ids.AnNiuPicId[11]));
    EXPECT_EQ(f.Face(f.form.Operation[5]), f.Picture(f.ids.OperationPicId[14]));
    EXPECT_EQ(f.Face(f.form.btnJiaofen[3]), f.Picture(f.ids.OperationPicId[7]));
    f.MoveOver(f.form.Pic1);
    EXPECT_EQ(f.Face(f.form.AnNiu[3]), f.Picture(f.ids.AnNiuPicId[8]));
    EXPECT_EQ(f.Face(f.form.Operation[5]), f.Picture(f.ids.OperationPicId[13]));
    EXPECT_EQ(f.Face(f.form.btnJiaofen[3]), f.Picture(f.ids.OperationPicId[6]));
    EXPECT_EQ(f.informationHidden, 1);
}

TEST(Hover, AFlaggedButtonIsNotRepaintedAndResetLooksOnlyAtFlags) {
    HoverFixture f;
    f.MoveOver(f.form.AnNiu[1]);
    f.form.AnNiu[1]->SetPicture(f.pictures.Picture(f.ids.AnNiuPicId[2])); // the chat blink
    // The second hover finds the face changed from outside and leaves it. AnNiu[5] was never
    // hovered, so the reset on Pic1 does not touch its face either.
    f.MoveOver(f.form.AnNiu[1]);
    EXPECT_EQ(f.Face(f.form.AnNiu[1]), f.Picture(f.ids.AnNiuPicId[2]));
    f.form.AnNiu[5]->SetPicture(f.pictures.Picture(f.ids.AnNiuPicId[0]));
    f.MoveOver(f.form.Pic1);
    EXPECT_EQ(f.Face(f.form.AnNiu[5]), f.Picture(f.ids.AnNiuPicId[0])) << "not hovered: untouched";
}

TEST(Hover, LinksLightUpAndTheLocationPanelPutsThemBack) {
    HoverFixture f;
    f.MoveOver(f.form.imgword2);
    EXPECT_EQ(f.Face(f.form.imgword2), f.Picture(519));
    f.MoveOver(f.form.Pic1);
    // Pic1 resets the buttons but not the link flag; imgLocation does. By the end of the three
    // surface moves HideInformation has run twice.
    EXPECT_TRUE(f.hover.Word2Hover) << "the table surface leaves the links alone";
    f.MoveOver(f.form.imgLocation);
    EXPECT_EQ(f.Face(f.form.imgword2), f.Picture(517));
    f.MoveOver(f.form.imgDinglan);
    EXPECT_EQ(f.informationHidden, 2);
}

} // namespace
} // namespace drovash
