#pragma once
// The badge on a wild card's face: "赖" on a wild card in a hand, "赖" and
// the face it stood for on a wild card played as another rank.

#include "rules/card.h"

#include <QPixmap>
#include <QString>

namespace drovash {

// The face printed for a rank: 4..10, J, Q, K, A, 2, and 3 for ranks 16 and
// 3 (the wild card below a 4). Empty for any other rank.
QString FaceName(int rank);

// The second line of a wild card's badge: the face it stood for when played
// as another rank, else empty. `standsFor` is 0 for a card not played.
QString WildStandsForText(CardCode code, int standsFor);

// The card face with the wild badge painted on its left edge, the strip of a
// card that stays in view where a row overlaps its cards.
QPixmap WithWildBadge(const QPixmap &face, const QString &standsFor);

} // namespace drovash
