#pragma once
// The side windows' look for a window of any size, painted in the colours of
// the skins (tools/art/panels.py): a wooden rim, a parchment body with a gold
// line, and a gilded ribbon carrying the title. For windows whose size
// follows their content, which no fixed skin can fit.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace drovash {

// How much of the top the ribbon takes, and the rim on the other sides.
inline constexpr int PanelTitleBand = 30;
inline constexpr int PanelRim = 10;

// The panel at `size` logical pixels for a screen of pixel ratio `ratio`;
// its corners are clear, so a window can take its outline (SkinShape).
QPixmap PaintPanel(QSize size, qreal ratio, const QString &title);

} // namespace drovash
