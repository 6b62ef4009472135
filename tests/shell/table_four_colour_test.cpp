// The four-colour deck: a switch of the sound settings window, kept in
// sound.ini, that draws diamonds blue and clubs green in the hand, on the
// wild badges' faces and in the card counter, at both screen scales.

#include "aids/player_aids.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "shell/dealt_table.h"
#include "shell/seated_table.h"
#include "sound/sound_settings.h"
#include "sound/vos_set.h"
#include "support/audio_driver.h"
#include "support/mouse.h"
#include "table/hand_view.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::AudioDriver;
using testing::ClickAt;
using testing::DealtTable;

struct Scale {
    const char *name;
    QSize screen;
    int fourColourIds; // where the four-colour faces start
};

// Lets gtest name a parameter by its name alone.
void PrintTo(const Scale &s, std::ostream *os) {
    *os << s.name;
}

// A dealt table of its own sound (and so its settings window), with the 7s wild.
struct DeckTable : DealtTable {
    // The third argument gives the table its own sound, which the settings window needs.
    explicit DeckTable(QSize screen) : DealtTable(screen, testing::WildSevensDealFrame(), true) {}

    VosSet &Settings() {
        // Opens the window through the fourth table button only when it is absent or hidden, so
        // repeated calls reuse the open one.
        if (!table->vosSet() || !table->vosSet()->isVisible())
            ClickAt(table->mainForm().AnNiu[3]);
        return *table->vosSet();
    }
    void SwitchDeck() { ClickAt(Settings().Command2[VosSet::FourColour]); }

    // Hand cards that show the face of picture `base` + p for diamonds and
    // clubs (base 0: the two-colour deck's face), each as the table draws it.
    int PicturesOfHand(int base) {
        TableContext &context = table->context();
        const PictureIds plain = InitPictureIds(LargePictureMode(table->state.UnitX));
        int matching = 0;
        for (int i = 0; i < table->state.Player[0].CardCount; ++i) {
            const CardCode code = table->state.Player[0].Cards[static_cast<std::size_t>(i)].Code;
            const int p = CardPictureIndex(code);
            // Suit indexes below 2, diamonds and clubs, expect base + p when a four-colour base is
            // given; any other suit, or base 0, expects the plain table's id for p.
            const int expected =
                base != 0 && SuitIndex(code) < 2 ? base + p : PictureAt(plain.CardPicId, p);
            const bool drawn =
                Card(i)->pixmap().toImage() == CardFacePicture(context, code).toImage();
            // A card counts only when both its picture id and its drawn pixmap match, so a card
            // left undrawn fails even with the right id.
            matching += PictureAt(context.ids.CardPicId, p) == expected && drawn ? 1 : 0;
        }
        return matching;
    }
};

class FourColourDeck : public ::testing::TestWithParam<Scale> {};

TEST_P(FourColourDeck, TheSwitchDrawsTheHandAgainAndIsKept) {
    AudioDriver driver("dummy");
    DeckTable t(GetParam().screen);
    TableContext &context = t.table->context();
    const int base = GetParam().fourColourIds;
    // The left player plays the 9 of diamonds.
    t.server.Send(testing::PlayFrame(testing::LeftSeat, testing::RightSeat, 1, {{9, 1}}));
    // Waits until one card, the single 9, is counted in the left player's shown play.
    ASSERT_TRUE(t.TickUntil([&] { return t.table->state.ShownPlay[1][PlayRowCount] == 1; }));
    PictureBox *played = t.table->mainForm().cardImage1[static_cast<std::size_t>(
        std::clamp<int>(t.table->state.ShownPlay[1][0], 0, HandRoom - 1))];
    // All 16 hand cards match the two-colour faces before the switch.
    EXPECT_EQ(t.PicturesOfHand(0), 16) << "two colours at first";

    t.SwitchDeck();
    // The switch writes sound.ini at once.
    EXPECT_TRUE(ReadSoundSettings(t.dir.path()).fourColourDeck);
    EXPECT_EQ(t.PicturesOfHand(base), 16);
    EXPECT_LT(t.Card(0)->y(), t.table->state.HandTop) << "the raised card stays raised";
    ASSERT_FALSE(context.pictures.Picture(base + 9).isNull());
    EXPECT_EQ(played->pixmap().toImage(), context.pictures.Picture(base + 9).toImage())
        << "the played card too";
    // A wild 7 of diamonds: the badge over the blue face.
    const CardCode wild = MakeCard(7, 1, true, 4);
    EXPECT_EQ(CardFacePicture(context, wild).toImage(),
              context.aids.wildMarks.Face(base + 7, context.pictures.Picture(base + 7), wild, 0)
                  .toImage());
    EXPECT_NE(CardFacePicture(context, wild).toImage(),
              context.pictures.Picture(base + 7).toImage());

    CardCounter &counter = context.aids.counter;
    QTest::keyClick(&t.table->mainForm(), Qt::Key_F2);
    ASSERT_TRUE(counter.IsOpen());
    EXPECT_TRUE(counter.suits[0]->isVisible()) << "the counter shows the suits in their colours";
    // The counter panel must fit inside Pic1.
    EXPECT_TRUE(t.table->mainForm().Pic1->rect().contains(counter.panel->geometry()));

    t.SwitchDeck();
    EXPECT_FALSE(ReadSoundSettings(t.dir.path()).fourColourDeck);
    EXPECT_EQ(t.PicturesOfHand(0), 16);
    EXPECT_FALSE(counter.suits[0]->isVisible());
}

TEST_P(FourColourDeck, TheCardFacesStayBoundedWhileTheSwitchGoesBackAndForth) {
    AudioDriver driver("dummy");
    DeckTable t(GetParam().screen);
    TableContext &context = t.table->context();
    t.SwitchDeck();
    t.SwitchDeck();
    // Counts taken after one round trip, when both decks' faces are already cached; 40 more
    // switches must add nothing to either cache.
    const qsizetype pictures = context.pictures.Count();
    const qsizetype badged = context.aids.wildMarks.FacesKept();
    for (int i = 0; i < 40; ++i)
        t.SwitchDeck();
    EXPECT_EQ(context.pictures.Count(), pictures) << "each face is decoded once";
    EXPECT_EQ(context.aids.wildMarks.FacesKept(), badged) << "each badged face is painted once";
}

INSTANTIATE_TEST_SUITE_P(Table, FourColourDeck,
                         ::testing::Values(Scale{"Large", QSize(1280, 1024), 600},
                                           Scale{"Small", QSize(800, 600), 700}),
                         [](const ::testing::TestParamInfo<Scale> &info) {
                             return std::string(info.param.name);
                         });

TEST(FourColourStart, ATableStartsWithTheDeckOfTheLastRun) {
    testing::TableFixture f;
    SoundSettings saved;
    saved.fourColourDeck = true;
    WriteSoundSettings(f.dir.path(), saved);
    f.table = f.MakeTable();
    ASSERT_TRUE(f.table->Start(testing::LaunchLineFor(f.server.Port())));
    // With the saved setting, index 16 * 1 + 9, the 9 of suit 1, maps to 600 + 16 + 9 = 625, while
    // suit 2 keeps its own index 41.
    EXPECT_EQ(PictureAt(f.table->context().ids.CardPicId, 16 * 1 + 9), 600 + 16 + 9);
    EXPECT_EQ(PictureAt(f.table->context().ids.CardPicId, 16 * 2 + 9), 16 * 2 + 9)
        << "hearts stay red";
}

} // namespace
} // namespace drovash
