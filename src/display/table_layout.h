#pragma once
// The two layout passes: every table control gets its place and size, in
// design units of the 1024 x 768 table times the scale, once at start-up.

#include <QRect>
#include <QRectF>

namespace drovash {

class MainForm;
class PictureCache;
struct PictureIds;

struct Units {
    float x = 1.0f;
    float y = 1.0f;
    bool Small() const { return x < 1.0f; }
};

// A design rectangle at the table's scale.
QRect Scaled(QRectF design, Units units);

// Avatars, video frames, table buttons, player labels, location panel, ready marks.
void LayoutFirstPass(MainForm &form, Units units, PictureCache &pictures, const PictureIds &ids);
// Clock, play and bid buttons, bottom cards, flying card, card images, fans,
// word images, base score, chat area.
void LayoutSecondPass(MainForm &form, Units units, PictureCache &pictures, const PictureIds &ids);

// The pictures of the table surface and its strips, the biggest of the
// first paint.
struct SurfaceSkins {
    const char *table;
    const char *top = "dinglan";
    const char *bottom = "dilan";
};
SurfaceSkins SurfaceSkinsFor(Units units);

// The table surface and its strips for the screen's size.
void LayoutSurface(MainForm &form, Units units, PictureCache &pictures);
// The two halves of it: the surface's pictures, and the places of its
// pieces. Nothing is drawn before the window is shown, so the start-up places
// the surface in its first layout step and gives it its pictures (decoded on
// another thread meanwhile) just before the window shows.
void PaintSurface(MainForm &form, Units units, PictureCache &pictures);
void PlaceSurface(MainForm &form, Units units);

} // namespace drovash
