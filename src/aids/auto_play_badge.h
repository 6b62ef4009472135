#pragma once
// The automatic-play badge: "托管中" beside the local player's picture while
// the client plays for the player; the table hands control back at a click.

#include "display/table_layout.h"

namespace drovash {

class MainForm;
class PictureBox;

class AutoPlayBadge {
public:
    AutoPlayBadge(MainForm &form, bool on);

    bool On() const { return on_; }
    // Shows the badge while `autoPlay`; with the aid off it never shows.
    void Show(bool autoPlay);
    void Place(Units units, qreal ratio);

    PictureBox *imgAutoPlay = nullptr;

private:
    bool on_;
};

} // namespace drovash
