/*
 * Builds the sound settings window: five caption pictures, each with a switch button beside it,
 * confirm and cancel buttons, two volume sliders and a device-failure line. A click on a switch
 * acts at once through Switch, flips that item's bit in Pending and calls Changed. Cancel hides
 * the window and clicks every item whose bit is set once more, which brings back the state the
 * window opened with. Toggle clears Pending and refreshes the pictures before showing the window,
 * so a cancel undoes only the switches since that opening. The window's size and place follow the
 * table state's UnitX and UnitY, with a larger layout when UnitY is below 1.
 */
#include "sound/vos_set.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/table_windows.h"
#include "sound/sound.h"
#include "sound/sound_files.h"
#include "state/table_state.h"

#include <QLabel>
#include <QSlider>

#include <cmath>

namespace drovash {
namespace {

// Pixels divides by this, so 3300 twips wide at unit 1 is 220 pixels.
constexpr double TwipsPerPixel = 15.0;
// At UnitX and UnitY of 1 this gives 220 by 330 pixels, the size the constructor passes to
// SkinWindow.
constexpr QSize FullSize{3300, 4950};  // twips, times the units
// Used when UnitY is below 1; at units of 0.75 it gives 210 by 315 pixels.
constexpr QSize SmallSize{4200, 6300}; // the small screen's window is drawn larger
constexpr QSize ItemSize{91, 35};
constexpr QSize ButtonSize{65, 30};
constexpr int ItemLeft = 16;
// The music and the effects have their volume sliders under them.
constexpr std::array<int, VosSet::Items> ItemTops{40, 95, 152, 190, 228};
// Just below the last item, which ends at 228 + 35 = 263.
constexpr int ButtonTop = 264;
constexpr int ConfirmLeft = 28;
// A volume slider fills the gap under its item; the device line the foot.
constexpr int SliderGap = 2;
constexpr int SliderHeight = 16;
// Starts at 298, under the buttons, which end at 264 + 30 = 294.
constexpr QRect DeviceLinePlace{8, 298, 204, 24};

// The pictures of DialogPicId: the captions name what a click will do.
constexpr int ConfirmFace = 0;
constexpr int CancelFace = 2;
constexpr int SwitchOffFace = 4;
constexpr int SwitchOnFace = 5;
constexpr int BlueClothFace = 6;
constexpr int GreenClothFace = 7;

// Rounds to the nearest pixel: 300 twips is 20 pixels, 1900 twips is 127 (126.67 rounded).
int Pixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

// Width scales with UnitX and height with UnitY; the small layout is chosen by UnitY alone.
QSize WindowSize(const TableState &state) {
    const QSize twips = state.UnitY < 1 ? SmallSize : FullSize;
    return {Pixels(twips.width() * static_cast<double>(state.UnitX)),
            Pixels(twips.height() * static_cast<double>(state.UnitY))};
}

} // namespace

VosSet::VosSet(TableState &state, Sound &sound, MainForm &form, PictureCache &pictures,
               const PictureIds &ids, const SoundSettings &saved)
    : SkinWindow(QStringLiteral("VosSet"), pictures, "vosset", QSize(220, 330), &form),
      AltBackground(saved.blueCloth), FourColourDeck(saved.fourColourDeck), state_(state),
      sound_(sound), form_(form), pictures_(pictures), ids_(ids) {
    setWindowTitle(QStringLiteral("音效设置"));
    const char *captions[Items] = {"vosset_item0", "vosset_item1", "vosset_item2", "vosset_item3",
                                   "vosset_item4"};
    for (int i = 0; i < Items; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Image1[at] = new PictureBox(QStringLiteral("Image1(%1)").arg(i), this);
        Image1[at]->setGeometry(QRect({ItemLeft, ItemTops[at]}, ItemSize));
        Image1[at]->SetPicture(pictures.Skin(captions[i]));
        Command2[at] = new PictureBox(QStringLiteral("Command2(%1)").arg(i), this);
        // The switch sits 20 pixels right of its caption and 3 pixels lower, at x = 16 + 91 + 20 =
        // 127.
        Command2[at]->setGeometry(
            QRect({ItemLeft + ItemSize.width() + 20, Image1[at]->y() + 3}, ButtonSize));
        // i is captured by value so each button switches its own item; other mouse buttons are
        // ignored.
        QObject::connect(Command2[at], &PictureBox::clicked, this,
                         [this, i](Qt::MouseButton button) {
                             if (button == Qt::LeftButton)
                                 Switch(i);
                         });
    }
    // Cancel starts 1.4 button widths right of confirm: 28 + 91 = 119.
    const int cancelLeft = ConfirmLeft + static_cast<int>(std::lround(1.4 * ButtonSize.width()));
    const int lefts[2] = {ConfirmLeft, cancelLeft};
    const int faces[2] = {ConfirmFace, CancelFace};
    for (std::size_t b = 0; b < 2; ++b) {
        Command1[b] = new PictureBox(QStringLiteral("Command1(%1)").arg(b), this);
        Command1[b]->setGeometry(QRect({lefts[b], ButtonTop}, ButtonSize));
        Command1[b]->SetPicture(pictures.Picture(PictureAt(ids.DialogPicId, faces[b])));
    }
    // Confirm only hides the window: the switches have already taken effect, and the next Toggle
    // clears Pending.
    QObject::connect(Command1[0], &PictureBox::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            hide();
    });
    QObject::connect(Command1[1], &PictureBox::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            Cancel();
    });
    for (PictureBox *box : Image1)
        box->show();
    for (PictureBox *box : Command2)
        box->show();
    for (PictureBox *box : Command1)
        box->show();
    auto slider = [this](const char *name, int item, int volume) {
        auto *bar = new QSlider(Qt::Horizontal, this);
        bar->setObjectName(QLatin1StringView(name));
        bar->setRange(0, 100);
        bar->setValue(volume);
        const QRect under = Image1[static_cast<std::size_t>(item)]->geometry();
        // For the music, the caption spans rows 40 to 74, so the slider starts at y 77; it runs
        // from x 16 to the switch's right edge at 191, 176 pixels wide.
        bar->setGeometry(ItemLeft, under.bottom() + 1 + SliderGap,
                         Command2[static_cast<std::size_t>(item)]->geometry().right() + 1 -
                             ItemLeft,
                         SliderHeight);
        bar->setFocusPolicy(Qt::NoFocus);
        // The connection is made after setValue, so setting the saved volume calls neither
        // SetPlayerVolumes nor Changed.
        QObject::connect(bar, &QSlider::valueChanged, this, [this] { VolumeMoved(); });
        bar->show();
        return bar;
    };
    MusicVolume = slider("MusicVolume", Music, saved.musicVolume);
    EffectsVolume = slider("EffectsVolume", Effects, saved.effectsVolume);
    // Its visibility is decided only by Refresh, which Load calls at the end of the constructor.
    DeviceLine = new QLabel(QStringLiteral("声音设备不可用"), this);
    DeviceLine->setObjectName(QStringLiteral("DeviceLine"));
    DeviceLine->setTextFormat(Qt::PlainText);
    DeviceLine->setAlignment(Qt::AlignCenter);
    DeviceLine->setWordWrap(true);
    DeviceLine->setStyleSheet(QStringLiteral("color: #ff4040;"));
    DeviceLine->setGeometry(DeviceLinePlace);
    // Load gives the window a fixed size from the table's units, replacing the size passed to
    // SkinWindow.
    Load();
}

void VosSet::Load() {
    setFixedSize(WindowSize(state_));
    Pending = {};
    Refresh();
}

void VosSet::Refresh() {
    // Every switch, the cloth's too, names what a click on it will do.
    for (int i = Music; i < Items; ++i)
        ShowSwitch(i);
    DeviceLine->setVisible(sound_.DeviceFailed());
}

SoundSettings VosSet::Settings() const {
    // The switches come from the table state, the cloth and the deck from this window, and the
    // volumes from the sliders.
    return {state_.MusicOn,       state_.SoundOn,         state_.VoiceOn, AltBackground,
            MusicVolume->value(), EffectsVolume->value(), FourColourDeck};
}

void VosSet::VolumeMoved() {
    // Applied at every slider step, so the player hears the volume while dragging.
    sound_.SetPlayerVolumes(MusicVolume->value(), EffectsVolume->value());
    Tell();
}

void VosSet::Tell() {
    if (Changed)
        Changed();
}

bool VosSet::Silenced(int item) const {
    // Only the music and the voices are silenced; the effects, the cloth and the deck stay
    // switchable without a device.
    return sound_.DeviceFailed() && (item == Music || item == Voices);
}

void VosSet::ShowSwitch(int item) {
    // Without a device the music and the voices show off and take no
    // clicks; the player's own switches wait for a run that has one.
    const bool silenced = Silenced(item);
    Command2[static_cast<std::size_t>(item)]->setEnabled(!silenced);
    int face = 0;
    switch (item) {
    case Music:
        // A silenced music switch shows the switch-on face even while MusicOn is set, so it reads
        // as off.
        face = state_.MusicOn && !silenced ? SwitchOffFace : SwitchOnFace;
        break;
    case Effects:
        face = state_.SoundOn ? SwitchOffFace : SwitchOnFace;
        break;
    case Voices:
        face = state_.VoiceOn && !silenced ? SwitchOffFace : SwitchOnFace;
        break;
    case FourColour:
        face = FourColourDeck ? SwitchOffFace : SwitchOnFace;
        break;
    default:
        // Cloth is the only item left for this branch; its face names the cloth a click would lay.
        face = AltBackground ? GreenClothFace : BlueClothFace;
        break;
    }
    Command2[static_cast<std::size_t>(item)]->SetPicture(
        pictures_.Picture(PictureAt(ids_.DialogPicId, face)));
}

void VosSet::Switch(int item) {
    // A click on a silenced item changes neither the state nor Pending.
    if (Silenced(item))
        return;
    const auto at = static_cast<std::size_t>(item);
    switch (item) {
    case Music:
        state_.MusicOn = !state_.MusicOn;
        if (state_.MusicOn) {
            sound_.PlayMusic(QLatin1StringView(BackgroundMusic), true);
            // Music switched on restarts the background loop at full volume.
            sound_.SetMusicVolume(FullMusicVolume);
        } else {
            sound_.StopMusic();
        }
        break;
    case Effects:
        state_.SoundOn = !state_.SoundOn;
        break;
    case Voices:
        state_.VoiceOn = !state_.VoiceOn;
        break;
    case FourColour:
        FourColourDeck = !FourColourDeck;
        if (DeckChanged)
            DeckChanged();
        break;
    default:
        // Only the full-size table has a second cloth.
        if (state_.UnitX != 1.0f)
            return;
        AltBackground = !AltBackground;
        form_.Pic1->SetPicture(pictures_.Skin(AltBackground ? "table_blue" : "table_green"));
        // Lowering keeps the cloth picture under the table's other child widgets.
        form_.Pic1->lower();
        break;
    }
    // Two clicks on an item cancel out, leaving its bit false again.
    Pending[at] = !Pending[at];
    ShowSwitch(item);
    Tell();
}

void VosSet::Cancel() {
    // Hides first, then each re-switch flips its Pending bit back to false, redraws the switch and
    // calls Changed once per item undone.
    hide();
    for (int i = 0; i < Items; ++i)
        if (Pending[static_cast<std::size_t>(i)])
            Switch(i);
}

QPoint VosSet::Place(const QRect &table) const {
    // On the small screen only the table's size is used, not its position: the window's left edge
    // is 1.1 window widths from the right, so a 210-pixel window sits 231 pixels from the edge.
    if (state_.UnitY < 1)
        return {table.width() - static_cast<int>(std::lround(1.1 * width())),
                table.height() - static_cast<int>(std::lround(1.27 * height()))};
    // On the full screen the window sits 20 pixels in from the table's right edge and 127 pixels
    // above its bottom edge.
    return {table.x() + table.width() - width() - Pixels(300),
            table.y() + table.height() - height() - Pixels(1900)};
}

void VosSet::Toggle() {
    if (isVisible())
        return hide();
    // What was confirmed before is no longer undone.
    Pending = {};
    // Refreshing before showing lets the switches and the device line reflect any change made
    // while the window was hidden.
    Refresh();
    move(Place(TableRectFor(*this, form_)));
    ShowOnTable(*this);
}

} // namespace drovash
