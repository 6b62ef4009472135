// Decoded pictures: their file bytes leave memory and come back when read again.

#include "display/picture_cache.h"
#include "resources/picture_path.h"
#include "support/pages_in_memory.h"

#include <QCoreApplication>
#include <QFile>
#include <QResource>

#include <cstdint>

#include <gtest/gtest.h>
#include <unistd.h>

namespace drovash {
namespace {

// Reads every 512th byte, so that the pages are in this process's memory.
void Touch(const QResource &file) {
    volatile std::uint8_t sum = 0;
    for (qint64 at = 0; at < file.size(); at += 512)
        sum = static_cast<std::uint8_t>(sum + file.data()[at]);
}

TEST(PictureCache, DecodesLetThePictureFilesPagesGoAndTheyComeBackWhenReadAgain) {
    const char *skin = "table_green";
    const QResource decoded(SkinPath(skin)), other(PicturePath(3));
    for (const QResource *file : {&decoded, &other}) {
        ASSERT_TRUE(file->isValid());
        ASSERT_EQ(file->compressionAlgorithm(), QResource::NoCompression);
        Touch(*file);
    }
    ASSERT_GT(PagesInMemory(decoded.data(), decoded.size()), 8);

    PictureCache pictures, again;
    const QImage first = pictures.Skin(skin).toImage();
    ASSERT_FALSE(first.isNull());
    QCoreApplication::processEvents(); // the burst of decodes is over
    EXPECT_EQ(PagesInMemory(decoded.data(), decoded.size()), 0);
    EXPECT_EQ(PagesInMemory(other.data(), other.size()), 0);
    EXPECT_EQ(again.Skin(skin).toImage(), first);
}

} // namespace
} // namespace drovash
