#pragma once
// What of a child widget shows on its window: its rectangle less every shown
// piece stacked in front of it there (the later siblings of the widget and of
// each widget it stands in, by their masks where they have one). A window of
// its own drawn at a child's place takes this outline, so that the pieces in
// front of the child stay in sight.

#include <QRegion>

class QWidget;

namespace drovash {

// In the widget's own coordinates.
QRegion UncoveredRegion(const QWidget &widget);

} // namespace drovash
