// Every numbered picture and skin loads from the compiled-in resources at the
// size the table layout expects, with a twice-as-large @2x twin.

#include "resources/picture_path.h"

#include <QImage>
#include <QImageReader>
#include <QSize>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// A run of consecutive ids of one kind; their size is fixed, or read from a
// per-id table (the fans).
struct PictureGroup {
    // Labels the parameterised test; ids run from first to last inclusive.
    const char *name;
    int first;
    int last;
    QSize size;
    // When set, a per-id size table indexed from first, used in place of size.
    const int (*sizes)[2] = nullptr;

    QSize SizeOf(int id) const {
        // For example, id 132 in fans_light reads row 2 of kFanSize, giving 108 x 113. When a
        // table is set, id must lie within first..last.
        return sizes ? QSize(sizes[id - first][0], sizes[id - first][1]) : size;
    }
};

// Opponents' fans for 1..20 hidden cards, at the sizes of their tables.
const int kFanSize[20][2] = {{78, 103},  {92, 107},  {108, 113}, {119, 116}, {132, 122},
                             {142, 123}, {154, 128}, {166, 129}, {175, 132}, {185, 135},
                             {193, 136}, {197, 137}, {204, 141}, {209, 140}, {211, 143},
                             {213, 144}, {214, 145}, {215, 147}, {215, 148}, {215, 148}};
// Second fan table, used by fans_dark for ids 260..279, with the same 20 rows as the first.
const int kFanSizeRich[20][2] = {{78, 103},  {97, 110},  {116, 114}, {134, 119}, {151, 122},
                                 {165, 126}, {177, 129}, {187, 133}, {196, 136}, {203, 140},
                                 {209, 144}, {217, 146}, {221, 150}, {224, 153}, {228, 157},
                                 {229, 159}, {229, 161}, {230, 165}, {230, 169}, {230, 169}};

// Sizes in logical pixels.  The small set is the large one scaled by 0.78125.
const std::vector<PictureGroup> kGroups = {
    {"large_diamonds", 3, 15, {90, 120}},
    {"jokers_and_card_back", 16, 18, {90, 120}},
    {"large_clubs", 19, 31, {90, 120}},
    {"large_hearts", 35, 47, {90, 120}},
    {"large_spades", 51, 63, {90, 120}},
    {"fans_light", 130, 149, {}, kFanSize},
    {"send_button", 150, 151, {50, 30}},
    {"table_buttons", 152, 169, {60, 30}},
    {"dialog_buttons", 170, 177, {65, 30}},
    {"play_hint_pass_buttons", 178, 186, {60, 40}},
    {"sort_previous_restore_buttons", 187, 192, {62, 25}},
    {"bid_buttons", 212, 217, {60, 40}},
    {"landlord_word_tail_down", 221, 221, {88, 56}},
    {"landlord_word_tail_left", 225, 225, {88, 56}},
    {"landlord_word_tail_right_and_bid_words", 229, 238, {88, 56}},
    {"portraits", 240, 259, {85, 84}},
    {"fans_dark", 260, 279, {}, kFanSizeRich},
    {"ready_marks", 280, 282, {56, 36}},
    {"small_table_buttons", 283, 300, {47, 23}},
    {"small_card_faces_and_jokers", 301, 354, {71, 94}},
    {"pickaxe", 370, 370, {48, 48}},
    {"result_figures", 375, 376, {250, 162}},
    {"dealers_pile", 500, 500, {90, 120}},
    {"phrase_links", 516, 519, {57, 13}},
    {"video_bar_icons", 520, 530, {16, 16}},
    {"video_window_commands", 531, 533, {15, 16}},
    {"video_bar_reopen_hover", 534, 534, {16, 16}},
    {"video_window_medium", 540, 540, {276, 215}},
    {"video_window_small", 541, 541, {175, 138}},
    {"video_window_large", 542, 542, {434, 341}},
    {"video_window_medium_small_screen", 543, 543, {216, 168}},
    {"video_window_small_small_screen", 544, 544, {137, 108}},
    {"video_window_large_small_screen", 545, 545, {339, 266}},
    {"four_colour_large_diamonds", 603, 615, {90, 120}},
    {"four_colour_large_clubs", 619, 631, {90, 120}},
    {"four_colour_small_diamonds", 703, 715, {71, 94}},
    {"four_colour_small_clubs", 719, 731, {71, 94}},
};

struct Loaded {
    QImage image;
    QByteArray format;
};

// The reader's detected format is taken before the read; a failed read leaves a null image that
// the tests check for.
Loaded Load(const QString &path) {
    QImageReader reader(path);
    Loaded out;
    out.format = reader.format();
    out.image = reader.read();
    return out;
}

class Pictures : public ::testing::Test {
protected:
    // Registers the compiled-in resources once, before any test in the suite looks up a path.
    static void SetUpTestSuite() { InitDrovashResources(); }
};

class PictureGroups : public ::testing::TestWithParam<PictureGroup> {
protected:
    static void SetUpTestSuite() { InitDrovashResources(); }
};

// Every id of a group must load at its logical size with ratio 1, and its twin at twice the size
// with ratio 2. Ids 540 to 545 must be JPEG and all others PNG.
TEST_P(PictureGroups, LoadAtTheirSizeWithASharpTwin) {
    const PictureGroup &g = GetParam();
    for (int id = g.first; id <= g.last; ++id) {
        SCOPED_TRACE("picture " + std::to_string(id));
        const Loaded one = Load(PicturePath(id));
        ASSERT_FALSE(one.image.isNull());
        EXPECT_EQ(one.image.size(), g.SizeOf(id));
        EXPECT_EQ(one.image.devicePixelRatio(), 1.0);
        const Loaded two = Load(PicturePath(id, 2.0));
        ASSERT_FALSE(two.image.isNull());
        EXPECT_EQ(two.image.size(), g.SizeOf(id) * 2);
        EXPECT_EQ(two.image.devicePixelRatio(), 2.0);
        EXPECT_EQ(one.format, id >= 540 && id <= 545 ? QByteArray("jpeg") : QByteArray("png"));
    }
}

// Each instance is named after its group, so a failure names the kind of picture.
INSTANTIATE_TEST_SUITE_P(resources, PictureGroups, ::testing::ValuesIn(kGroups),
                         [](const auto &info) { return std::string(info.param.name); });

QImage Argb(const QString &path) {
    // Converted to ARGB32 so pixel() reads comparable values whatever the stored format.
    return Load(path).image.convertToFormat(QImage::Format_ARGB32);
}

// Mean per-channel difference of two pictures of the same size, 0..255.
double Difference(const QImage &a, const QImage &b) {
    // Sums the absolute red, green and blue differences and divides by three times the pixel
    // count, so identical pictures give 0 and black against white gives 255. b must be at least as
    // large as a.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST_F(Pictures, SmallFacesShowTheSameCardsAsTheLargeOnes) {
    // The small set runs A, 2, 3 .. K per suit from 301 + 13 s; the large one
    // has id 16 s + face (3..13 for 3..K, 14 for A, 15 for the two).  Each
    // small face must look most like its own large face shrunk to its size.
    std::vector<std::pair<int, QImage>> large;
    // Builds all 52 large faces, 4 suits by 13 faces, shrunk to the small size 71 x 94 and keyed
    // by their id.
    for (int s = 0; s < 4; ++s)
        for (int face = 3; face <= 15; ++face)
            large.emplace_back(16 * s + face, Argb(PicturePath(16 * s + face))
                                                  .scaled(71, 94, Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation));
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 13; ++k) {
            const int small = 301 + 13 * s + k;
            // Maps small order to large face: k 0 is the ace (14), k 1 the two (15), and any other
            // k gives k + 1. For example, small 316 is s 1, k 2, so face 3 and large id 19.
            const int face = k == 0 ? 14 : k == 1 ? 15 : k + 1;
            SCOPED_TRACE("picture " + std::to_string(small));
            const QImage image = Argb(PicturePath(small));
            int best = -1;
            double bestDifference = 1e9;
            // The small face is compared with every large face, not just its own, so it fails if
            // any other card looks closer.
            for (const auto &[id, picture] : large) {
                const double d = Difference(image, picture);
                if (d < bestDifference) {
                    bestDifference = d;
                    best = id;
                }
            }
            EXPECT_EQ(best, 16 * s + face);
        }
}

TEST_F(Pictures, DiamondsAndHeartsAreRedClubsAndSpadesAreNot) {
    auto redPixels = [](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // A pixel counts only if strongly red with little green and blue; the bool adds as
                // 0 or 1.
                n += qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 90;
            }
        return n;
    };
    for (int s = 0; s < 4; ++s) {
        // Suits 0 and 2 are ids 3..15 and 35..47, the diamonds and hearts groups. Each of their
        // faces must show more than 100 such pixels, and the other two suits none.
        const bool red = s == 0 || s == 2;
        for (int face = 3; face <= 15; ++face) {
            SCOPED_TRACE("picture " + std::to_string(16 * s + face));
            const int n = redPixels(Argb(PicturePath(16 * s + face)));
            if (red)
                EXPECT_GT(n, 100);
            else
                EXPECT_EQ(n, 0);
        }
    }
}

TEST_F(Pictures, TheFourColourDeckHasBlueDiamondsAndGreenClubsAtBothSizes) {
    // Pixels of one strong colour: the suit's ink, not the card's white or gold.
    auto inked = [](const QImage &image, auto colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += colour(image.pixel(x, y)) ? 1 : 0;
        return n;
    };
    const auto red = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 90; };
    const auto blue = [](QRgb p) { return qBlue(p) > 150 && qRed(p) < 80 && qGreen(p) < 130; };
    const auto green = [](QRgb p) { return qGreen(p) > 100 && qRed(p) < 60 && qBlue(p) < 90; };
    // Base 600 gives the large four-colour set and 700 the small one. Diamonds sit at base + face
    // and clubs 16 higher, e.g. 703 and 719 at face 3.
    for (const int base : {600, 700}) {
        for (int face = 3; face <= 15; ++face) {
            SCOPED_TRACE("face " + std::to_string(face) + " from " + std::to_string(base));
            const QImage diamond = Argb(PicturePath(base + face));
            const QImage club = Argb(PicturePath(base + 16 + face));
            // Diamonds need more than 40 blue pixels and no red, and clubs more than 40 green and
            // no blue.
            EXPECT_GT(inked(diamond, blue), 40);
            EXPECT_EQ(inked(diamond, red), 0);
            EXPECT_GT(inked(club, green), 40);
            EXPECT_EQ(inked(club, blue), 0);
        }
    }
}

// Whether any solid pixel lies in the part of the picture given in fractions
// of its width and height.
bool Inked(const QImage &image, double x0, double y0, double x1, double y1) {
    // Fractions become pixel bounds by truncation, and the upper bounds are exclusive; the first
    // pixel with alpha above 128 ends the search.
    for (int y = int(y0 * image.height()); y < int(y1 * image.height()); ++y)
        for (int x = int(x0 * image.width()); x < int(x1 * image.width()); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                return true;
    return false;
}

enum class Tail { Down, Left, Right, UpperLeft, LowerLeft };

TEST_F(Pictures, BubbleTailsPointTowardsTheSpeaker) {
    // The tail's tip touches the edge on the speaker's side, at its end of that
    // edge; the other end of the same edge stays clear.
    struct Bubble {
        QString path;
        Tail tail;
    };
    // Three skin bubbles, plus the numbered bubble pictures grouped by which way their tail
    // points.
    std::vector<Bubble> bubbles = {{SkinPath("speakbox0"), Tail::LowerLeft},
                                   {SkinPath("speakbox1"), Tail::UpperLeft},
                                   {SkinPath("speakbox2"), Tail::Right}};
    for (int id : {221, 230, 231, 232})
        bubbles.push_back({PicturePath(id), Tail::Down});
    for (int id : {225, 233, 234, 235})
        bubbles.push_back({PicturePath(id), Tail::Left});
    for (int id : {229, 236, 237, 238})
        bubbles.push_back({PicturePath(id), Tail::Right});
    for (const Bubble &b : bubbles) {
        SCOPED_TRACE(b.path.toStdString());
        const QImage image = Argb(b.path);
        // A band about 3 pixels deep along the edge being checked, given as a fraction of the
        // picture.
        const double bandX = 3.0 / image.width();
        const double bandY = 3.0 / image.height();
        switch (b.tail) {
        case Tail::Down:
        case Tail::LowerLeft:
            // Down and LowerLeft tails both touch the bottom edge within its left 35% and leave
            // its right 40% clear.
            EXPECT_TRUE(Inked(image, 0, 1 - bandY, 0.35, 1));
            EXPECT_FALSE(Inked(image, 0.6, 1 - bandY, 1, 1));
            break;
        case Tail::UpperLeft:
            EXPECT_TRUE(Inked(image, 0, 0, 0.35, bandY));
            EXPECT_FALSE(Inked(image, 0.6, 0, 1, bandY));
            break;
        case Tail::Left:
            // A left tail touches the left edge within its top 40% and leaves the bottom 40%
            // clear; a right tail touches the right edge within its top 60% and leaves the bottom
            // 30% clear.
            EXPECT_TRUE(Inked(image, 0, 0, bandX, 0.4));
            EXPECT_FALSE(Inked(image, 0, 0.6, bandX, 1));
            break;
        case Tail::Right:
            EXPECT_TRUE(Inked(image, 1 - bandX, 0, 1, 0.6));
            EXPECT_FALSE(Inked(image, 1 - bandX, 0.7, 1, 1));
            break;
        }
    }
}

TEST_F(Pictures, IdsOutsideTheListLoadNothing) {
    std::set<int> present;
    size_t listed = 0;
    for (const PictureGroup &g : kGroups)
        for (int id = g.first; id <= g.last; ++id, ++listed)
            present.insert(id);
    // Counting ids while inserting them into a set turns any id listed in two groups into a set
    // smaller than the count.
    EXPECT_EQ(present.size(), listed) << "an id is listed twice";
    // Only ids 0 to 560 are probed; larger unlisted ids are not checked.
    for (int id = 0; id <= 560; ++id) {
        if (present.count(id) == 0) {
            SCOPED_TRACE("picture " + std::to_string(id));
            EXPECT_TRUE(Load(PicturePath(id)).image.isNull());
        }
    }
}

TEST_F(Pictures, TwinIsChosenFromRatioOneAndAHalf) {
    // Ratios below 1.5 pick the plain picture, and 1.5 and above pick the @2x one, even at 3.0; id
    // 540 takes .jpg.
    EXPECT_EQ(PicturePath(18, 1.0), QStringLiteral(":/pictures/18.png"));
    EXPECT_EQ(PicturePath(18, 1.25), QStringLiteral(":/pictures/18.png"));
    EXPECT_EQ(PicturePath(18, 1.5), QStringLiteral(":/pictures/18@2x.png"));
    EXPECT_EQ(PicturePath(540, 2.0), QStringLiteral(":/pictures/540@2x.jpg"));
    EXPECT_EQ(SkinPath("frame", 1.0), QStringLiteral(":/skins/frame.png"));
    EXPECT_EQ(SkinPath("frame", 3.0), QStringLiteral(":/skins/frame@2x.png"));
}

TEST_F(Pictures, FiguresAndFansStandOnATransparentGround) {
    // Corners of pictures that are not rectangular let the table show; at
    // most a faint drop shadow reaches the lower right one.
    for (int id : {130, 149, 260, 279, 221, 238, 370, 375, 376, 280, 500}) {
        SCOPED_TRACE("picture " + std::to_string(id));
        const QImage image = Load(PicturePath(id)).image;
        ASSERT_TRUE(image.hasAlphaChannel());
        // The top-left corner must be fully clear, and the bottom-right alpha must stay under 40.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_LT(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 40);
    }
}

struct Skin {
    const char *name;
    QSize size;
};

const std::vector<Skin> kSkins = {
    {"table_green", {1024, 768}}, {"table_blue", {1024, 768}}, {"table_small", {800, 600}},
    {"dilan", {1024, 117}},       {"dinglan", {1024, 96}},     {"frame", {46, 220}},
    {"clock", {81, 38}},          {"location", {394, 39}},     {"difen", {80, 40}},
    {"video_frame", {126, 105}},  {"close_normal", {22, 16}},  {"close_hover", {22, 16}},
    {"close_pressed", {22, 16}},  {"min_normal", {22, 16}},    {"min_hover", {22, 16}},
    {"min_pressed", {22, 16}},    {"score", {500, 450}},       {"hero", {550, 400}},
    {"information", {220, 330}},  {"chupai", {180, 64}},       {"talk", {320, 180}},
    {"huifu", {320, 180}},        {"vosset", {220, 330}},      {"vosset_item0", {91, 35}},
    {"vosset_item1", {91, 35}},   {"vosset_item2", {91, 35}},  {"vosset_item3", {91, 35}},
    {"vosset_item4", {91, 35}},   {"exit", {300, 150}},        {"other_exit", {300, 150}},
    {"reconnect", {300, 150}},    {"speakbox0", {174, 92}},    {"speakbox1", {208, 104}},
    {"speakbox2", {208, 104}},
};

class Skins : public ::testing::TestWithParam<Skin> {
protected:
    static void SetUpTestSuite() { InitDrovashResources(); }
};

TEST_P(Skins, LoadAtTheirSizeWithASharpTwin) {
    const Skin &s = GetParam();
    // Skins are checked for size only, without the format or pixel ratio checks of the numbered
    // pictures.
    const QImage one = Load(SkinPath(s.name)).image;
    ASSERT_FALSE(one.isNull());
    EXPECT_EQ(one.size(), s.size);
    const QImage two = Load(SkinPath(s.name, 2.0)).image;
    ASSERT_FALSE(two.isNull());
    EXPECT_EQ(two.size(), s.size * 2);
}

INSTANTIATE_TEST_SUITE_P(resources, Skins, ::testing::ValuesIn(kSkins),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Pictures, SpeechBubblesTakeTheirShapeFromTheTopLeftPixel) {
    // The bubble window keeps the pixels that differ from the top-left one:
    // that pixel must be the clear ground and the bubble's middle must not.
    for (const char *name : {"speakbox0", "speakbox1", "speakbox2"}) {
        SCOPED_TRACE(name);
        const QImage image = Load(SkinPath(name)).image.convertToFormat(QImage::Format_ARGB32);
        // In ARGB32, the top-left pixel must be transparent, the centre must differ from it, and
        // the top-right must equal it.
        const QRgb ground = image.pixel(0, 0);
        EXPECT_EQ(qAlpha(ground), 0);
        EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), ground);
        EXPECT_EQ(image.pixel(image.width() - 1, 0), ground);
    }
}

TEST_F(Pictures, WindowFrameRepeatsEvenlyWhereItIsStretched) {
    // The frame's middle column (8..16) stretches sideways and its middle band
    // (20..212) downwards: each must look the same along the stretch.
    const QImage frame = Load(SkinPath("frame")).image.convertToFormat(QImage::Format_ARGB32);
    // In rows above and below the stretched band, columns 9..15 must equal column 8.
    for (int y : {0, 10, 19, 214, 219})
        for (int x = 9; x < 16; ++x)
            EXPECT_EQ(frame.pixel(x, y), frame.pixel(8, y)) << x << "," << y;
    // In columns at both sides, rows 21..211 must equal row 20, so stretching the band repeats one
    // row.
    for (int x : {0, 4, 7, 40, 45})
        for (int y = 21; y < 212; ++y)
            EXPECT_EQ(frame.pixel(x, y), frame.pixel(x, 20)) << x << "," << y;
}

} // namespace
