#pragma once
// VosSet, the sound settings window: the music, the effects, the voices and
// (on full-size screens) the table's cloth switched at a click, each click
// taking effect at once; cancel undoes every switch since the window opened.

#include "panels/skin_window.h"

#include <array>

namespace drovash {

class MainForm;
class PictureBox;
class PictureCache;
class Sound;
struct PictureIds;
struct TableState;

class VosSet : public SkinWindow {
public:
    enum Item { Music = 0, Effects = 1, Voices = 2, Cloth = 3, Items = 4 };

    VosSet(TableState &state, Sound &sound, MainForm &form, PictureCache &pictures,
           const PictureIds &ids);

    // Shows the window at its place beside the table, or hides it.
    void Toggle();
    // Where the window opens for a table window at `table` (pixels).
    QPoint Place(const QRect &table) const;

    std::array<PictureBox *, Items> Image1{};   // the item captions
    std::array<PictureBox *, Items> Command2{}; // the switches
    std::array<PictureBox *, 2> Command1{};     // confirm, cancel
    // Item i was switched an odd number of times since the window opened.
    std::array<bool, Items> Pending{};
    // The table shows the blue cloth instead of the green; every run starts green.
    bool AltBackground = false;

private:
    void Load();
    void Switch(int item);
    void ShowSwitch(int item);
    void Cancel();

    TableState &state_;
    Sound &sound_;
    MainForm &form_;
    PictureCache &pictures_;
    const PictureIds &ids_;
};

} // namespace drovash
