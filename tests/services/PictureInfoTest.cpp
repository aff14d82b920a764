#include "TestPictures.h"

#include "services/store/PictureInfo.h"

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(PictureInfoTest, ReadsKindAndSizeFromTheHeader)
{
    auto png = PictureInfo::Read(TestPictures::PngHeader(128, 96));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->contentType, "image/png");
    EXPECT_EQ(png->width, 128);
    EXPECT_EQ(png->height, 96);

    auto jpeg = PictureInfo::Read(TestPictures::JpegHeader(64, 200));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->contentType, "image/jpeg");
    EXPECT_EQ(jpeg->width, 64);
    EXPECT_EQ(jpeg->height, 200);
}

TEST(PictureInfoTest, RefusesAnythingElseWithoutReadingPastTheEnd)
{
    std::string jpeg = TestPictures::JpegHeader(64, 64);
    std::string png = TestPictures::PngHeader(64, 64);
    const std::string bad[] = {
        "",
        "GIF89a....",
        png.substr(0, 20),                         // cut inside IHDR
        jpeg.substr(0, 2),                         // SOI only
        jpeg.substr(0, 25),                        // cut inside the frame header
        std::string("\xFF\xD8\xFF\xE0\xFF\xFF", 6), // segment longer than the file
        std::string("\xFF\xD8\xFF\xD9", 4),         // ends before any frame
        TestPictures::PngHeader(0, 10),
        TestPictures::JpegHeader(0, 10),
    };
    for (const auto &bytes : bad)
        EXPECT_FALSE(PictureInfo::Read(bytes)) << bytes.size() << " bytes";
}

} // namespace
} // namespace services
