/*
 * Checks ReadAidSwitches against aids files written into a temporary directory. An aid is turned
 * off only by a value of 0 under the [aids] section, with surrounding spaces allowed. A missing
 * file, an empty section, any other value, or the same key under another section all leave every
 * aid on.
 */
#include "aids/aid_switches.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drovash {
namespace {

TEST(AidSwitches, OnlyAZeroInAidsIniTurnsAnAidOff) {
    struct Case {
        const char *name;
        const char *file; // nullptr: no file at all
        AidSwitches expected;
    };
    const std::vector<Case> cases = {
        {"no file", nullptr, {true, true, true}},
        {"an empty section", "[aids]\r\n", {true, true, true}},
        {"all off",
         "[aids]\r\nwild_marks=0\r\ncard_counter=0\r\nauto_play_badge=0\r\n",
         {false, false, false}},
        {"one off", "[aids]\r\ncard_counter= 0 \r\n", {true, false, true}},
        {"other values leave it on",
         "[aids]\r\nwild_marks=no\r\nauto_play_badge=1\r\n",
         {true, true, true}},
        {"another section", "[sound]\r\nwild_marks=0\r\n", {true, true, true}},
    };
    // Each case gets its own fresh QTemporaryDir, so one case's file can never be read by another.
    for (const Case &c : cases) {
        QTemporaryDir dir;
        if (c.file) {
            QFile file(dir.filePath(QString::fromLatin1(AidSwitchesFile)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The QFile is destroyed at the end of the if block, closing the file before
            // ReadAidSwitches opens the directory.
            file.write(c.file);
        }
        const AidSwitches read = ReadAidSwitches(dir.path());
        EXPECT_EQ(read.wildMarks, c.expected.wildMarks) << c.name;
        EXPECT_EQ(read.cardCounter, c.expected.cardCounter) << c.name;
        EXPECT_EQ(read.autoPlayBadge, c.expected.autoPlayBadge) << c.name;
    }
}

} // namespace
} // namespace drovash
