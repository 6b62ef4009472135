#pragma once
// VosSet, the sound settings window: the music, the effects, the voices and
// (on full-size screens) the table's cloth and the four-colour deck switched
// at a click, each click taking effect at once; cancel undoes every switch since the window opened.
// A slider under the music and one under the effects set their volumes, and
// a line at the foot says when the sound device has failed.

#include "panels/skin_window.h"
#include "sound/sound_settings.h"

#include <array>
#include <functional>

class QLabel;
class QSlider;

namespace drovash {

class MainForm;
class PictureBox;
class PictureCache;
class Sound;
struct PictureIds;
struct TableState;

class VosSet : public SkinWindow {
public:
    enum Item { Music = 0, Effects = 1, Voices = 2, Cloth = 3, FourColour = 4, Items = 5 };

    // `saved` gives the cloth and the volumes; the switches are the state's.
    VosSet(TableState &state, Sound &sound, MainForm &form, PictureCache &pictures,
           const PictureIds &ids, const SoundSettings &saved);

    // Shows the window at its place beside the table, or hides it.
    void Toggle();
    // The pictures and the device line show the switches and the device as
    // they are now.
    void Refresh();
    // Everything the window sets, as it is now.
    SoundSettings Settings() const;
    // A switch or a volume changed.
    std::function<void()> Changed;
    // The four-colour switch changed: the table draws its cards again.
    std::function<void()> DeckChanged;
    // Where the window opens for a table window at `table` (pixels).
    QPoint Place(const QRect &table) const;

    std::array<PictureBox *, Items> Image1{};   // the item captions
    std::array<PictureBox *, Items> Command2{}; // the switches
    std::array<PictureBox *, 2> Command1{};     // confirm, cancel
    QSlider *MusicVolume = nullptr;             // under the music's switch
    QSlider *EffectsVolume = nullptr;           // under the effects' switch
    QLabel *DeviceLine = nullptr;               // shown while the device has failed
    // Item i was switched an odd number of times since the window opened.
    std::array<bool, Items> Pending{};
    // The table shows the blue cloth instead of the green.
    bool AltBackground = false;
    // Diamonds blue and clubs green instead of red and black.
    bool FourColourDeck = false;

private:
    void Load();
    void VolumeMoved();
    void Tell();
    void Switch(int item);
    void ShowSwitch(int item);
    bool Silenced(int item) const;
    void Cancel();

    TableState &state_;
    Sound &sound_;
    MainForm &form_;
    PictureCache &pictures_;
    const PictureIds &ids_;
};

} // namespace drovash
