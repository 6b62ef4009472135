/*
 * Gives every table control its place, size and first picture, with design coordinates of the 1024
 * x 768 table turned into pixels by Scaled, which rounds each coordinate on its own. LayoutSurface
 * runs PaintSurface then PlaceSurface, but the two can also run apart. The passes must run in
 * order: LayoutSecondPass stacks three play buttons upward from imgLocation's pixel top, which
 * only LayoutFirstPass sets. Inside the second pass, Chat must get its geometry before
 * PlaceMessageLines, which measures its room from Chat's top. Most controls are left hidden;
 * labels, avatars, strips, table buttons and the chat area are shown.
 */
#include "display/table_layout.h"

#include "display/hover_faces.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "state/table_state.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <cmath>

namespace drovash {
namespace {

constexpr double DesignWidth = 1024;
constexpr double DesignHeight = 768;

void Place(QWidget *widget, QRectF design, Units units) {
    widget->setGeometry(Scaled(design, units));
}

// Places a picture control at its picture's own size (scaled).
void PlaceAtPictureSize(PictureBox *box, QPointF at, const QPixmap &picture, Units units) {
    // A null picture still gets a 40 x 30 design box; deviceIndependentSize divides the pixmap's
    // pixels by its device pixel ratio, so high-density skins keep their design size.
    const QSizeF size = picture.isNull() ? QSizeF(40, 30) : picture.deviceIndependentSize();
    Place(box, QRectF(at, size), units);
    box->SetPicture(picture);
}

void SetFontSize(QWidget *widget, int points) {
    // Only the point size changes; family and weight stay the widget's own.
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

void ShowInFront(QWidget *widget) {
    widget->show();
    widget->raise();
}

// The three opponents' and the local player's label columns.
constexpr double LabelLeft[3] = {181, 165, 852};
// Entry 0 stands on the bottom strip and entries 1 and 2 at the top; each column stacks name,
// coins and level downward.
constexpr double NameTop[3] = {700, 15, 15};
constexpr double CoinTop[3] = {724, 40, 40};
constexpr double LevelTop[3] = {744, 64, 64};
constexpr double LabelWidth = 130;
constexpr double LabelHeight = 20;

// The inside of the chat box drawn on the bottom strip: its gold rim runs
// round x 308..621, y 693..765.
constexpr QRectF ChatBoxInside{309, 694, 312, 71};
// In pixels, not design units: it is subtracted after scaling.
constexpr int GapAboveInput = 2;

// The height a row of `list` takes for a line of its font, descenders and all.
int LineHeight(const QListWidget *list) {
    // Builds the options of a list row with one line of text and asks the widget's style how high
    // it draws it. The sample mixes a CJK glyph, an accented capital and descenders so the row
    // covers the font's full ascent and descent.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    option.fontMetrics = QFontMetrics(list->font());
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("国Ágjpy");
    const QSize row =
        list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), list);
    // Some styles report a row lower than the font's own line height, so the larger of the two
    // wins.
    return std::max(row.height(), option.fontMetrics.height());
}

// The two message lines Sysmsg(0) and Sysmsg(1) fill the chat box above the
// input box, edge to edge, each at least as high as a line of its font.
void PlaceMessageLines(MainForm &form, Units units) {
    const QRect inside = Scaled(ChatBoxInside, units);
    // Full scale: Chat's top is 732 and the inside's top 694, so room = 732 - 2 - 694 = 36, 18 per
    // line. Small: lround(694 * 0.78125) = 542 and Chat's top 578, so room = 34, 17 per line.
    const int room = form.Chat->geometry().top() - GapAboveInput - inside.top();
    for (int i = 0; i < 2; ++i) {
        QListWidget *list = form.Sysmsg[static_cast<std::size_t>(i)];
        SetFontSize(list, units.Small() ? 7 : 9);
        // When a font line needs more than half the room, the lines take their font height and the
        // lower one reaches past the room's bottom edge.
        const int height = std::max(LineHeight(list), room / 2);
        list->setGeometry(inside.left(), inside.top() + i * height, inside.width(), height);
        list->show();
    }
}

} // namespace

// Width and height are scaled and rounded apart from x and y, so a box's right edge can sit one
// pixel off x + width rounded. Example at 0.78125: x 694 gives 542.1875, rounded to 542.
QRect Scaled(QRectF design, Units units) {
    const double x = design.x() * units.x;
    const double y = design.y() * units.y;
    return QRect(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                 static_cast<int>(std::lround(design.width() * units.x)),
                 static_cast<int>(std::lround(design.height() * units.y)));
}

SurfaceSkins SurfaceSkinsFor(Units units) {
    // Only the table skin depends on the scale; the top and bottom strips keep the struct's
    // default names.
    return {units.Small() ? "table_small" : "table_green"};
}

void LayoutSurface(MainForm &form, Units units, PictureCache &pictures) {
    PaintSurface(form, units, pictures);
    PlaceSurface(form, units);
}

void PaintSurface(MainForm &form, Units units, PictureCache &pictures) {
    const SurfaceSkins skins = SurfaceSkinsFor(units);
    form.Pic1->SetPicture(pictures.Skin(skins.table));
    if (units.Small())
        form.Pic2->SetPicture(pictures.Skin("table_small")); // only small screens borrow it
    form.imgDinglan->SetPicture(pictures.Skin(skins.top));
    form.imgDilan->SetPicture(pictures.Skin(skins.bottom));
}

void PlaceSurface(MainForm &form, Units units) {
    // Pic1 stretches its picture to its box.
    form.Pic1->setScaledContents(true);
    // Pic2 ends hidden whatever picture PaintSurface gave it.
    form.Pic2->hide();
    Place(form.imgDinglan, {0, 0, DesignWidth, 96}, units);
    // The bottom strip is 117 high and ends at the design bottom, so it spans y 651..768.
    Place(form.imgDilan, {0, DesignHeight - 117, DesignWidth, 117}, units);
    form.imgDinglan->show();
    form.imgDilan->show();
    // Both strips go to the bottom of their siblings' stacking order, so controls placed later
    // stay above them.
    form.imgDinglan->lower();
    form.imgDilan->lower();
}

void LayoutFirstPass(MainForm &form, Units units, PictureCache &pictures, const PictureIds &ids) {
    // The local player's avatar, bottom left, is larger than the two at the top.
    Place(form.Tou[0], {10, 666, 85, 84}, units);
    Place(form.Tou[1], {7, 15, 70, 62}, units);
    Place(form.Tou[2], {693, 15, 70, 62}, units);
    for (PictureBox *avatar : form.Tou)
        ShowInFront(avatar);

    const QPixmap &videoFrame = pictures.Skin("video_frame");
    // Only entries 1 and 2 of ImgKuang get a place and the video frame; entry 0 is left untouched.
    Place(form.ImgKuang[1], {0, 3, 126, 105}, units);
    Place(form.ImgKuang[2], {685, 3, 126, 105}, units);
    for (int v = 1; v <= 2; ++v) {
        form.ImgKuang[static_cast<std::size_t>(v)]->SetPicture(videoFrame);
        form.ImgKuang[static_cast<std::size_t>(v)]->hide();
    }

    for (std::size_t v = 0; v < 3; ++v) {
        Place(form.Nid[v], {LabelLeft[v], NameTop[v], LabelWidth, LabelHeight}, units);
        Place(form.Cash[v], {LabelLeft[v], CoinTop[v], LabelWidth, LabelHeight}, units);
        Place(form.Level[v], {LabelLeft[v], LevelTop[v], LabelWidth, LabelHeight}, units);
        if (units.Small()) {
            SetFontSize(form.Cash[v], 8);
            SetFontSize(form.Level[v], 8);
        }
        for (QLabel *label : {form.Nid[v], form.Cash[v], form.Level[v]})
            label->show();
    }

    Place(form.imgLocation, {632, 654, 394, 39}, units);
    form.imgLocation->SetPicture(pictures.Skin("location"));
    form.imgLocation->show();
    // The quick-phrase links stand right of the farthest a hand reaches (twenty
    // cards end at 733), so no card covers them and they cover no card; the
    // room's name follows them.
    Place(form.Location, {808, 668, 202, 20}, units);
    form.Location->show();
    Place(form.imgword1, {744, 659, 57, 13}, units);
    Place(form.imgword2, {744, 675, 57, 13}, units);
    form.imgword1->SetPicture(pictures.Picture(Word1Picture));
    form.imgword2->SetPicture(pictures.Picture(Word2Picture));
    ShowInFront(form.imgword1);
    ShowInFront(form.imgword2);

    const QPointF readyAt[3] = {{460, 610}, {60, 280}, {910, 280}};
    for (std::size_t v = 0; v < 3; ++v) {
        // All three ready marks are sized to the first ready picture.
        PlaceAtPictureSize(form.OK[v], readyAt[v], pictures.Picture(ids.ReadyPicId[0]), units);
        form.OK[v]->hide();
    }

    Place(form.AnNiu[TableButton::Send], {573, 730, 50, 30}, units);
    // Entries 1..8 fill two rows of four, 70 apart and 32 apart; i = 6 gives column 1, left 718,
    // top 731.
    for (int i = 1; i <= 8; ++i) {
        const int column = (i - 1) % 4;
        const double top = i <= 4 ? 699 : 699 + 32;
        Place(form.AnNiu[static_cast<std::size_t>(i)], {648.0 + 70.0 * column, top, 60, 30}, units);
    }
    for (int i = 0; i < 9; ++i) {
        PictureBox *button = form.AnNiu[static_cast<std::size_t>(i)];
        button->SetPicture(
            pictures.Picture(ids.AnNiuPicId[static_cast<std::size_t>(AnNiuNormalFace(i))]));
        ShowInFront(button);
    }
    // The start button begins in its start face.
    form.AnNiu[TableButton::Start]->SetPicture(pictures.Picture(ids.AnNiuPicId[AnNiuStartFace]));
}

void LayoutSecondPass(MainForm &form, Units units, PictureCache &pictures, const PictureIds &ids) {
    form.Time_Img->SetPicture(pictures.Skin("clock"));
    Place(form.Time_Img, {800, 550, 81, 38}, units);
    // The countdown sits 48 right and 6 down from the clock, the same offsets TurnClock::MoveTo
    // uses when it moves them later.
    Place(form.Number, {848, 556, 24, 24}, units);
    if (units.Small())
        SetFontSize(form.Number, 12);
    form.Time_Img->hide();
    form.Number->hide();

    // Play buttons: a row that the turn handling moves, and a column of three
    // small ones above the location panel, 10 pixels in from the table's edge.
    const QSizeF playSize = units.Small() ? QSizeF(72, 48) : QSizeF(60, 40);
    double left = 400;
    for (int j = 0; j <= 2; ++j) {
        Place(form.Operation[static_cast<std::size_t>(j)], {QPointF(left, 470), playSize}, units);
        // Each button starts 1.3 widths after the last: 400, 478, 556 at full scale.
        left += 1.3 * playSize.width();
    }
    // Its left edge is 1024 - 62 - 10 = 952 in design units; only x, width and height are used.
    const QRect small = Scaled({DesignWidth - 62 - 10, 0, 62, 25}, units);
    for (int j = 3; j <= 5; ++j)
        form.Operation[static_cast<std::size_t>(j)]->setGeometry(
            small.x(), form.imgLocation->y() - (j - 2) * small.height(), small.width(),
            small.height());
    for (int j = 0; j < 6; ++j) {
        PictureBox *button = form.Operation[static_cast<std::size_t>(j)];
        button->SetPicture(
            pictures.Picture(ids.OperationPicId[static_cast<std::size_t>(OperationNormalFace(j))]));
        button->hide();
    }

    left = 360;
    for (int k = 0; k < 4; ++k) {
        PictureBox *button = form.btnJiaofen[static_cast<std::size_t>(k)];
        Place(button, {QPointF(left, 470), playSize}, units);
        left += 1.2 * playSize.width();
        // The fourth bid button takes the same normal face as Operation[2].
        const int face = k < 3
                             ? ids.BidPicId[static_cast<std::size_t>(BidNormalFace(k))]
                             : ids.OperationPicId[static_cast<std::size_t>(OperationNormalFace(2))];
        button->SetPicture(pictures.Picture(face));
        button->hide();
    }

    left = 343;
    for (PictureBox *bottom : form.imgDipai) {
        Place(bottom, {left, 110, 75, 100}, units);
        // Bottom cards are 75 wide with a gap of 10, so their left edges run 343, 428, 513 and so
        // on.
        left += 75 + 10;
        bottom->hide();
    }

    Place(form.imgCardMove, {472, 285, 90, 120}, units);
    Place(form.imgCard[1], {100, 285, 90, 120}, units);
    Place(form.imgCard[2], {900, 285, 90, 120}, units);
    Place(form.ImgFaPai, {462, 145, 90, 120}, units);
    for (PictureBox *box : {form.imgCardMove, form.imgCard[1], form.imgCard[2], form.ImgFaPai})
        box->hide();

    for (PictureBox *card : form.cardImage0) {
        // All hand cards share left 0; the header's RowLeft takes design width 90 for the hand and
        // 80 for played cards, the same widths as these boxes.
        Place(card, {0, 565, 90, 120}, units);
        card->hide();
    }
    for (auto *images : {&form.cardImage1, &form.cardImage2})
        for (PictureBox *card : *images) {
            Place(card, {0, 280, 80, 108}, units);
            card->hide();
        }

    Place(form.shanImage[0], {30, 110, 200, 200}, units);
    Place(form.shanImage[1], {750, 110, 200, 200}, units);
    for (PictureBox *fan : form.shanImage)
        fan->hide();

    // All three bubbles are sized to WordPicId[15]'s picture.
    const QPixmap &word = pictures.Picture(ids.WordPicId[15]);
    PlaceAtPictureSize(form.Speak[1], {8, 335}, word, units);
    PlaceAtPictureSize(form.Speak[2], {936, 335}, word, units);
    if (units.Small())
        form.Speak[2]->move(710, form.Speak[2]->y());
    PlaceAtPictureSize(form.Speak[0], {460, 500}, word, units);
    for (PictureBox *speak : form.Speak)
        speak->hide();

    form.imgDifen->SetPicture(pictures.Skin("difen"));
    Place(form.imgDifen, {8, 550, 80, 40}, units);
    Place(form.lblDifen, {40, 558, 36, 28}, units);
    if (units.Small())
        SetFontSize(form.lblDifen, 12);
    form.imgDifen->hide();
    form.lblDifen->hide();

    PlaceAtPictureSize(form.imgDizhu, {130, 610}, pictures.Picture(ids.LandlordPicId[0]), units);
    form.imgDizhu->hide();
    Place(form.ImgWin, {30, 400, 250, 162}, units);
    form.ImgWin->hide();

    // The chat area between the local player's labels and the table buttons.
    const QRect chatColumn = Scaled({312, 0, 250, 0}, units);
    if (units.Small())
        form.Chat->setGeometry(chatColumn.x(), static_cast<int>(740 * units.y), chatColumn.width(),
                               static_cast<int>(22 * units.y));
    else
        form.Chat->setGeometry(chatColumn.x(), 732, chatColumn.width(), 33);
    SetFontSize(form.Chat, units.Small() ? 8 : 10);
    // Must follow the input box's geometry, from which the message lines measure their room.
    PlaceMessageLines(form, units);
    Place(form.Lbchat, {594, 695, 25, 33}, units);
    form.Chat->show();
    form.Lbchat->show();
    form.Lbchat->raise(); // the caption stands over the lines' ground
}

} // namespace drovash
