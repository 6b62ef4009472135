/*
 * Tests the chat speech bubble. BubbleRegion builds a mask from the runs of pixels that differ
 * from the top-left ground colour, leaving the last column out. The three speakbox skins are
 * checked to yield outlines whose tails point at the speaker. BubbleFade steps opacity up, holds
 * and steps it down to a parked end. SpeechBubble is driven by a ManualClock with its fade timer
 * fired by hand. This shows the bubble stays up about four seconds of clock time and is painted
 * over its parent, with nothing left behind.
 */
#include "chat/bubble_shape.h"
#include "chat/speech_bubble.h"
#include "net/table_timer.h"
#include "resources/picture_path.h"
#include "state/clock.h"

#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

// A fully transparent ARGB32 image, so the top-left ground pixel is transparent.
QImage Ground(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

TEST(BubbleRegion, RunsOfEachRow) {
    QImage plain = Ground(10, 4);
    // An image with nothing but ground gives an empty region.
    EXPECT_TRUE(BubbleRegion(plain).isEmpty());

    QImage block = Ground(10, 4);
    for (int y = 1; y < 3; ++y)
        for (int x = 2; x < 6; ++x)
            block.setPixel(x, y, qRgb(255, 255, 255));
    // Columns 2 to 5 on rows 1 and 2 give a rectangle at (2, 1), 4 wide and 2 high.
    EXPECT_EQ(BubbleRegion(block), QRegion(2, 1, 4, 2));

    // Two runs in a row, the second reaching the last column, which stays out.
    QImage runs = Ground(10, 1);
    for (int x : {1, 2, 6, 7, 8, 9})
        runs.setPixel(x, 0, qRgb(255, 255, 255));
    // Pixels 1 and 2 form one run. Pixels 6 to 9 form the other, but column 9 is the last, so that
    // run is 6 to 8, three wide.
    EXPECT_EQ(BubbleRegion(runs), QRegion(1, 0, 2, 1) + QRegion(6, 0, 3, 1));

    // The ground is whatever the top-left pixel holds, not only transparency.
    QImage white(4, 2, QImage::Format_ARGB32);
    white.fill(Qt::white);
    white.setPixel(1, 1, qRgb(0, 0, 0));
    // On a white ground, the single black pixel at (1, 1) is the whole region.
    EXPECT_EQ(BubbleRegion(white), QRegion(1, 1, 1, 1));
    // A null image gives an empty region.
    EXPECT_TRUE(BubbleRegion(QImage()).isEmpty());
}

class BubblePictureTest : public ::testing::TestWithParam<int> {};

TEST_P(BubblePictureTest, OutlineFollowsThePicture) {
    const int view = GetParam();
    // Views 0, 1 and 2 map to these skins and their expected pixel sizes.
    const char *names[] = {"speakbox0", "speakbox1", "speakbox2"};
    const QSize sizes[] = {{174, 92}, {208, 104}, {208, 104}};
    InitDrovashResources();
    const QImage picture(SkinPath(names[view]));
    ASSERT_EQ(picture.size(), sizes[view]);
    const QRegion region = BubbleRegion(picture);
    const int w = picture.width();
    const int h = picture.height();
    // The corners are ground; the middle is bubble.
    for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_FALSE(region.contains(corner));
    // The centre of every skin must be bubble.
    EXPECT_TRUE(region.contains(QPoint(w / 2, h / 2)));
    // Every pixel inside is bubble, every bubble pixel short of the last column is inside.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x + 1 < w; ++x)
            ASSERT_EQ(region.contains(QPoint(x, y)), picture.pixel(x, y) != picture.pixel(0, 0))
                << x << "," << y;
    // The tail points at the speaker: down-left, up-left, right.
    const QRect box = region.boundingRect();
    // The x centre of the part of the region lying in row y.
    const auto rowCentre = [&](int y) {
        return (region & QRect(0, y, w, 1)).boundingRect().center().x();
    };
    if (view == 0) {
        // View 0's tail is at the bottom, left of centre.
        EXPECT_LT(rowCentre(box.bottom()), w / 2);
    }
    if (view == 1) {
        // View 1's tail is at the top, left of centre.
        EXPECT_LT(rowCentre(box.top()), w / 2);
    }
    if (view == 2) {
        // View 2's tail points right. Within the rightmost tenth of the width, the region is less
        // than half the picture's height, a narrow tip.
        const QRect tip = (region & QRect(w - w / 10, 0, w / 10, h)).boundingRect();
        EXPECT_LT(tip.height(), h / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Chat, BubblePictureTest, ::testing::Values(0, 1, 2));

TEST(BubbleFade, RisesHoldsFallsAndParks) {
    BubbleFade fade;
    std::vector<int> opacities;
    int parkedAt = 0;
    // The loop stops on the tick that parks the fade, or after 400 ticks.
    for (int tick = 1; tick <= 400 && !parkedAt; ++tick) {
        const BubbleFade::Step step = fade.Tick();
        opacities.push_back(step.opacity);
        if (step.parked)
            parkedAt = tick;
    }
    // The fade rises by 8 per tick: 8 at tick 1, up to 26 * 8 = 208 at tick 26.
    EXPECT_EQ(opacities[0], 8);
    EXPECT_EQ(opacities[25], 208); // tick 26
    // -1 marks the hold ticks, 27 to 276, where opacity is left as it is.
    EXPECT_EQ(opacities[26], -1);  // held from tick 27
    EXPECT_EQ(opacities[275], -1); // tick 276
    EXPECT_EQ(opacities[276], 206);
    // The fall goes by 4 per tick: 206 at tick 277, down to 206 - 51 * 4 = 2 at tick 328.
    EXPECT_EQ(opacities[327], 2);
    // Tick 329 gives 0 and parks.
    EXPECT_EQ(parkedAt, 329);
    EXPECT_EQ(opacities.back(), 0);
}

TEST(SpeechBubble, StaysInViewAboutFourSecondsOnTheClock) {
    InitDrovashResources();
    ManualClock clock;
    const QPixmap picture(SkinPath("speakbox2"));
    // The bubble is built hidden, already masked to its picture's outline, with no parent widget.
    // The manual flag and the clock let the test fire its timer.
    SpeechBubble bubble(2, picture, {1.0, 1.0}, clock, /*manual=*/true, nullptr);
    EXPECT_FALSE(bubble.mask().isEmpty());
    EXPECT_TRUE(bubble.isHidden()) << "until it speaks";
    const double start = clock.Now();
    // The bubble moves to the given point at once, and its label takes the markup as plain text.
    bubble.showMe({760, 150}, QStringLiteral("<b>hi</b>"), 210, 8, 4, 2000);
    EXPECT_EQ(bubble.pos(), QPoint(760, 150));
    EXPECT_EQ(bubble.labPhrase->textFormat(), Qt::PlainText);
    int peak = 0;
    double parkedAfter = 0;
    // The timer fires far more often than the fade steps; the clock paces it.
    while (clock.Now() - start < 10 && !bubble.Parked()) {
        // A 1 ms clock step per firing lets the clock pace the fade steps, whatever the firing
        // rate.
        clock.Advance(0.001);
        bubble.tmrFadeIn().Fire();
        peak = std::max(peak, bubble.Opacity());
        parkedAfter = clock.Now() - start;
    }
    EXPECT_TRUE(bubble.Parked());
    // Parking must fall between 3.3 and 5 seconds of clock time.
    EXPECT_GE(parkedAfter, 3.3);
    EXPECT_LE(parkedAfter, 5.0);
    // The peak matches the fade's top of 208.
    EXPECT_EQ(peak, 208);
    // Once parked the bubble is hidden, its text is cleared and its timer stopped.
    EXPECT_TRUE(bubble.isHidden());
    EXPECT_TRUE(bubble.labPhrase->text().isEmpty());
    EXPECT_FALSE(bubble.tmrFadeIn().IsActive());
}

// The bubble fades by painting, over the table window it is drawn on, and a
// finished bubble leaves the table as it was.
TEST(SpeechBubble, FadesOnTheTableAndLeavesNothingBehind) {
    InitDrovashResources();
    ManualClock clock;
    QWidget table;
    // A fixed-size window with a solid green background gives a known ground to compare grabs
    // against.
    table.setFixedSize(640, 400);
    QPalette ground = table.palette();
    ground.setColor(QPalette::Window, QColor(20, 90, 40));
    table.setPalette(ground);
    table.setAutoFillBackground(true);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    const QImage before = table.grab().toImage();

    const QPixmap picture(SkinPath("speakbox1"));
    // The bubble is a child of the table, so grabbing the table captures the bubble as it is
    // painted.
    SpeechBubble bubble(1, picture, {1.0, 1.0}, clock, /*manual=*/true, &table);
    EXPECT_EQ(table.grab().toImage(), before) << "nothing shows before it speaks";
    bubble.showMe({100, 80}, QStringLiteral("快点吧"), 210, 8, 4, 2000);
    // The middle of the bubble on the table, and the colour the picture has there at full
    // strength.
    const QPoint middle = QPoint(100, 80) + QPoint(picture.width() / 2, picture.height() / 2);
    const QColor face = picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2);
    const auto step = [&](double seconds) {
        clock.Advance(seconds);
        bubble.tmrFadeIn().Fire();
    };
    // At 0.3 seconds the bubble's middle already differs from the ground but not yet from the
    // picture's own colour.
    step(0.3); // part of the way in
    const QColor halfway = table.grab().toImage().pixelColor(middle);
    EXPECT_NE(halfway, before.pixelColor(middle)) << "it shows";
    EXPECT_NE(halfway, face) << "not yet at its peak";
    // The window opacity stays 1.0, so the fade comes from painting, not from the widget's
    // opacity.
    EXPECT_EQ(bubble.windowOpacity(), 1.0) << "the fade is painted";
    step(1.0);
    EXPECT_NE(table.grab().toImage(), before);
    // Up to 100 steps of 0.1 seconds, more than enough for the fade to park.
    for (int i = 0; i < 100 && !bubble.Parked(); ++i)
        step(0.1);
    ASSERT_TRUE(bubble.Parked());
    EXPECT_TRUE(bubble.isHidden());
    // After parking, the table grab equals the one taken before the bubble existed.
    EXPECT_EQ(table.grab().toImage(), before) << "nothing of the bubble stays";
}

} // namespace
} // namespace drovash
