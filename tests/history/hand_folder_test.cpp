/*
 * Tests the hand folder: which kept files get pruned by age and then size, how a file is named
 * from time and room, where keep limits come from, and HandWriter, which saves only once the event
 * loop runs and keeps two same-second hands in separate files.
 */
#include "history/hand_folder.h"

#include "history/hand_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drovash {
namespace {

constexpr std::int64_t Day = 24LL * 3600 * 1000;
constexpr std::int64_t MB = 1024 * 1024;

// Files past the day limit go first. Then the oldest go until the total fits: in the "too large"
// case, 240 MB exceeds 200, and dropping a (5 days) leaves 160. In "both", x is past 90 days and 6
// MB still exceeds 4, so y goes too. A total exactly at the limit stays.
TEST(HandFolder, PrunesOldestFirstByAgeThenBySize) {
    const std::int64_t now = 1000 * Day;
    struct Case {
        const char *name;
        std::vector<KeptFile> files;
        KeepLimits limits;
        QStringList gone;
    };
    const std::vector<Case> cases = {
        {"all young and small", {{"a", now - 1 * Day, MB}, {"b", now, MB}}, {90, 200 * MB}, {}},
        {"older than the days",
         {{"new", now - 10 * Day, MB}, {"old", now - 91 * Day, MB}, {"older", now - 200 * Day, MB}},
         {90, 200 * MB},
         {"older", "old"}},
        {"too large: the oldest go until the rest fit",
         {{"c", now - 3 * Day, 80 * MB},
          {"a", now - 5 * Day, 80 * MB},
          {"b", now - 4 * Day, 80 * MB}},
         {90, 200 * MB},
         {"a"}},
        {"both",
         {{"x", now - 100 * Day, MB}, {"y", now - 2 * Day, 3 * MB}, {"z", now, 3 * MB}},
         {90, 4 * MB},
         {"x", "y"}},
        {"exactly the size stays", {{"a", now, 2 * MB}, {"b", now, 2 * MB}}, {90, 4 * MB}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FilesToPrune(c.files, now, c.limits), c.gone) << c.name;
}

TEST(HandFolder, NamesAFileByTimeAndRoom) {
    const QString name = HandFileName(0, QStringLiteral("新手房/1 ../x"));
    // The slash, the space and both dots each become one underscore, so the room cannot leave the
    // folder.
    EXPECT_TRUE(name.endsWith(QStringLiteral("-新手房_1____x.hand"))) << name.toStdString();
    EXPECT_FALSE(name.contains(u'/'));
    // An empty room name falls back to "table".
    EXPECT_TRUE(HandFileName(0, {}).endsWith(QStringLiteral("-table.hand")));
}

TEST(HandFolder, KeepLimitsComeFromTheSettingsWithDefaults) {
    QTemporaryDir dir;
    EXPECT_EQ(ReadKeepLimits(dir.path()).days, 90);
    EXPECT_EQ(ReadKeepLimits(dir.path()).bytes, 200 * MB);
    QFile file(dir.filePath(QStringLiteral("history.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // CRLF lines are read, and a megabytes value that is not a number falls back to the 200 MB
    // default while days=7 still applies.
    file.write("[hands]\r\ndays=7\r\nmegabytes=abc\r\n");
    file.close();
    EXPECT_EQ(ReadKeepLimits(dir.path()).days, 7);
    EXPECT_EQ(ReadKeepLimits(dir.path()).bytes, 200 * MB);
}

HandFile HandIn(const QString &room, std::int64_t startedMs) {
    HandFile hand;
    hand.header.room = room;
    hand.header.startedMs = startedMs;
    // Ties the header to the start time, so 5000 ms reads back as 5 coins.
    hand.header.figures.coinsAfter = startedMs / 1000;
    hand.entries.push_back({});
    return hand;
}

// The writer touches the disk only once the event loop comes round, and two
// hands of one second stay apart.
TEST(HandFolder, WriterSavesAfterTheEventAndHeadersReadBack) {
    int argc = 0;
    // The writer defers its disk work to an event, which needs an application object.
    QCoreApplication app(argc, nullptr);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("hands"));
    HandWriter writer(folder);
    QStringList kept;
    writer.Keep(HandIn(QStringLiteral("r"), 5000), [&](const QString &path) { kept << path; });
    // Same room, same second: the two names must still differ.
    writer.Keep(HandIn(QStringLiteral("r"), 5000), [&](const QString &path) { kept << path; });
    EXPECT_TRUE(HandFiles(folder).isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_NE(kept[0], kept[1]);
    const auto headers = ReadHandHeaders(folder);
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0].header.figures.coinsAfter, 5);
    // A 1-byte size limit leaves room for neither file, so both are pruned.
    PruneHands(folder, QDateTime::currentMSecsSinceEpoch(), {90, 1});
    EXPECT_EQ(HandFiles(folder).size(), 0);
}

} // namespace
} // namespace drovash
