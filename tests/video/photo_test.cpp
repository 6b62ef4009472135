// Photos: named by the moment, written as BMP pictures in a folder made when missing, nothing
// without a picture, and never one photo over another.

#include "pictures.h"
#include "video/frame_codec.h"
#include "video/photo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drovash {
namespace {

// A file that cannot be opened reads as a marker text, so it is not taken for an empty file.
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

struct NameCase {
    QDateTime at;
    const char *name;
};

// Fields are joined unpadded: 2026-03-04 05:06:07 gives 2026, 3, 4, 5, 6, 7, that is
// "202634567.bmp", and midnight gives three single zeros.
TEST(Photo, NamedByTheMomentWithoutLeadingZeros) {
    const std::vector<NameCase> cases{
        {QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), "202634567.bmp"},
        {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)), "20261231235958.bmp"},
        {QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0)), "202711000.bmp"},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(PhotoFileName(c.at), QString::fromLatin1(c.name));
}

// Each fixture owns a fresh temporary program folder, removed with it. The folder member reads
// program's path, so program must stay declared first; the path is "photo" under it, not yet made.
struct PhotoFolderFixture {
    QTemporaryDir program;
    QString folder = PhotoFolder(program.path());
    // This moment is named "202656789.bmp".
    QDateTime now{QDate(2026, 5, 6), QTime(7, 8, 9)};
};

TEST(Photo, AFrameBecomesABmpInANewFolder) {
    PhotoFolderFixture f;
    // The test picture goes through EncodeFrame, so TakePhoto gets frame bytes and must decode
    // them itself.
    const PhotoResult photo = TakePhoto(f.folder, EncodeFrame(testing::CameraLikePicture()), f.now);
    ASSERT_TRUE(photo.error.isEmpty()) << photo.error.toStdString();
    EXPECT_EQ(photo.path, f.program.filePath(QStringLiteral("photo/202656789.bmp")));
    QImage saved;
    ASSERT_TRUE(saved.load(photo.path, "BMP"));
    EXPECT_EQ(saved.size(), QSize(kFrameWidth, kFrameHeight));
    // A BMP file begins with the bytes "BM".
    EXPECT_TRUE(ReadAll(photo.path).startsWith("BM"));
}

TEST(Photo, NoPictureWritesNothing) {
    PhotoFolderFixture f;
    // An empty frame and bytes that decode to no picture must both fail with an error and no path.
    for (const QByteArray &frame : {QByteArray(), QByteArray("garbage")}) {
        const PhotoResult photo = TakePhoto(f.folder, frame, f.now);
        EXPECT_FALSE(photo.error.isEmpty()) << frame.toStdString();
        EXPECT_TRUE(photo.path.isEmpty());
    }
    // Neither failure may leave a file behind.
    EXPECT_TRUE(QDir(f.folder).entryList(QDir::Files).isEmpty());
}

struct ClashCase {
    const char *name;
    QDateTime first;
    QDateTime second;
    const char *secondFile;
};

// Names without leading zeros read the same for other moments, and a second in which two photos
// are taken gives one name twice: the older photo stays, the new one is named beside it.
TEST(Photo, APhotoNeverReplacesAnother) {
    // 2026-01-21 01:02:03 gives 2026, 1, 21, 1, 2, 3 and 2026-12-01 01:02:03 gives 2026, 12, 1, 1,
    // 2, 3: both "2026121123", so the second photo becomes "-2".
    const std::vector<ClashCase> cases{
        {"OtherDayAndMonth", QDateTime(QDate(2026, 1, 21), QTime(1, 2, 3)),
         QDateTime(QDate(2026, 12, 1), QTime(1, 2, 3)), "2026121123-2.bmp"},
        {"SameSecond", QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)),
         QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)), "202656789-2.bmp"},
    };
    for (const ClashCase &c : cases) {
        // Each case gets its own folder, so the first photo always takes the plain name.
        PhotoFolderFixture f;
        const QByteArray older = EncodeFrame(testing::CameraLikePicture());
        // Another noise seed makes the newer picture's pixels differ, so the files show which
        // photo each holds.
        const QByteArray newer = EncodeFrame(testing::CameraLikePicture(320, 240, 99));
        const PhotoResult first = TakePhoto(f.folder, older, c.first);
        ASSERT_TRUE(first.error.isEmpty()) << c.name;
        const QByteArray firstBytes = ReadAll(first.path);
        const PhotoResult second = TakePhoto(f.folder, newer, c.second);
        ASSERT_TRUE(second.error.isEmpty()) << c.name;
        EXPECT_EQ(QFileInfo(second.path).fileName(), QString::fromLatin1(c.secondFile)) << c.name;
        EXPECT_EQ(ReadAll(first.path), firstBytes) << c.name << ": the older photo is kept";
        QImage saved;
        ASSERT_TRUE(saved.load(second.path, "BMP")) << c.name;
        // The decoded frame is converted to the loaded image's format first, as QImage equality
        // also compares formats.
        EXPECT_EQ(saved, DecodeFrame(newer).convertToFormat(saved.format())) << c.name;
    }
}

// A plain file named "photo" stands where the folder would go, so no folder can be made there and
// TakePhoto must return an error without a path.
TEST(Photo, AFolderThatCannotBeMadeIsReported) {
    QTemporaryDir program;
    QFile blocker(program.filePath(QStringLiteral("photo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const PhotoResult photo =
        TakePhoto(blocker.fileName(), EncodeFrame(testing::CameraLikePicture()),
                  QDateTime::currentDateTime());
    EXPECT_TRUE(photo.path.isEmpty());
    EXPECT_FALSE(photo.error.isEmpty());
}

} // namespace
} // namespace drovash
