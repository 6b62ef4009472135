#pragma once
// The notice shown when the player's selection may not be played. Its
// picture carries the text; the label over the drawn buttons closes it.

#include "panels/skin_window.h"

namespace drovash {

class PictureBox;
class PictureCache;

class ChuPai : public SkinWindow {
public:
    explicit ChuPai(PictureCache &pictures, QWidget *owner = nullptr);

    PictureBox *Label1 = nullptr;
};

} // namespace drovash
