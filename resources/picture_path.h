#pragma once

#include <QString>

// Resource paths of the compiled-in pictures.
//
// Numbered pictures live at ":/pictures/<id>.png" (the enlarged video
// windows' backgrounds 540..545 are JPEG data, ".jpg"); skins at
// ":/skins/<name>.png" (names in resources/README.md).  Every picture has an
// "@2x" twin drawn at twice the size; QImageReader gives it a device pixel
// ratio of 2, so it shows at the same logical size, only sharper.  An id that
// has no picture gives a path that loads nothing.

// The path to load for a screen of the given device pixel ratio: the @2x
// twin from a ratio of 1.5 on.
QString PicturePath(int id, qreal devicePixelRatio = 1.0);
QString SkinPath(const char *name, qreal devicePixelRatio = 1.0);

// The pictures sit in a static library, whose resource registration the
// linker drops unless something refers to it: call this once before the first
// picture is loaded.
void InitDrovashResources();
