#pragma once
// Picture buttons light up under the pointer. A button only reports moves
// over itself, so each keeps a flag, and the surfaces around the buttons put
// the normal faces back when the pointer moves over them.

#include <array>
#include <functional>

namespace drovash {

class MainForm;
class PictureBox;
class PictureCache;
struct PictureIds;

class HoverFaces {
public:
    HoverFaces(MainForm &form, PictureCache &pictures, const PictureIds &ids);

    std::array<bool, 9> AnNiuHover{};
    std::array<bool, 6> OperationHover{};
    std::array<bool, 4> BidHover{};
    bool Word1Hover = false;
    bool Word2Hover = false;

    // The hover-in handlers of the four button families.
    void AnNiuMouseMove(int index);
    void OperationMouseMove(int index);
    void BidMouseMove(int index);
    void WordMouseMove(int link);
    // Pic1 and imgDilan: every button family back to normal, player card hidden.
    void ResetButtons();
    // imgLocation: the two quick-phrase links back to normal.
    void ResetLinks();

    // Hides the player card of the avatar hover, once it exists.
    std::function<void()> HideInformation;

private:
    void Connect();
    void SetFace(PictureBox *button, int id);

    MainForm &form_;
    PictureCache &pictures_;
    const PictureIds &ids_;
};

} // namespace drovash
