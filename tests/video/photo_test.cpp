// Photos: named by the moment, written as BMP pictures in a folder made when missing, empty
// without a picture, and a second photo in the same second replaces the first whole.

#include "pictures.h"
#include "video/frame_codec.h"
#include "video/photo.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drovash {
namespace {

QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

struct NameCase {
    QDateTime at;
    const char *name;
};

TEST(Photo, NamedByTheMomentWithoutLeadingZeros) {
    const std::vector<NameCase> cases{
        {QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), "202634567.bmp"},
        {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)), "20261231235958.bmp"},
        {QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0)), "202711000.bmp"},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(PhotoFileName(c.at), QString::fromLatin1(c.name));
}

struct PhotoFolderFixture {
    QTemporaryDir program;
    QString folder = PhotoFolder(program.path());
    QDateTime now{QDate(2026, 5, 6), QTime(7, 8, 9)};
};

TEST(Photo, AFrameBecomesABmpInANewFolder) {
    PhotoFolderFixture f;
    const PhotoResult photo = TakePhoto(f.folder, EncodeFrame(testing::CameraLikePicture()), f.now);
    ASSERT_TRUE(photo.error.isEmpty()) << photo.error.toStdString();
    EXPECT_EQ(photo.path, f.program.filePath(QStringLiteral("photo/202656789.bmp")));
    QImage saved;
    ASSERT_TRUE(saved.load(photo.path, "BMP"));
    EXPECT_EQ(saved.size(), QSize(kFrameWidth, kFrameHeight));
    EXPECT_TRUE(ReadAll(photo.path).startsWith("BM"));
}

TEST(Photo, NoPictureWritesAnEmptyFile) {
    PhotoFolderFixture f;
    for (const QByteArray &frame : {QByteArray(), QByteArray("garbage")}) {
        const PhotoResult photo = TakePhoto(f.folder, frame, f.now);
        ASSERT_TRUE(photo.error.isEmpty());
        EXPECT_TRUE(QFile::exists(photo.path));
        EXPECT_EQ(QFileInfo(photo.path).size(), 0);
    }
}

TEST(Photo, TheSecondPhotoInASecondReplacesTheFirstWhole) {
    PhotoFolderFixture f;
    const PhotoResult first = TakePhoto(f.folder, EncodeFrame(testing::CameraLikePicture()), f.now);
    ASSERT_GT(QFileInfo(first.path).size(), 0);
    const PhotoResult empty = TakePhoto(f.folder, {}, f.now);
    EXPECT_EQ(empty.path, first.path);
    EXPECT_EQ(QFileInfo(empty.path).size(), 0) << "no tail of the first photo";

    const QByteArray frame = EncodeFrame(testing::CameraLikePicture(320, 240, 99));
    const PhotoResult second = TakePhoto(f.folder, frame, f.now);
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    DecodeFrame(frame).save(&buffer, "BMP");
    EXPECT_EQ(ReadAll(second.path), expected);
}

TEST(Photo, AFolderThatCannotBeMadeIsReported) {
    QTemporaryDir program;
    QFile blocker(program.filePath(QStringLiteral("photo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const PhotoResult photo = TakePhoto(blocker.fileName(), {}, QDateTime::currentDateTime());
    EXPECT_TRUE(photo.path.isEmpty());
    EXPECT_FALSE(photo.error.isEmpty());
}

} // namespace
} // namespace drovash
