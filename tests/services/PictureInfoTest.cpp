/*
 * Follows a picture through three checks: PictureInfo reads kind and size from the header,
 * PictureDecoder tells whether the bytes decode completely, and PictureFile reads a file from disk
 * under a size limit. The pictures come from TestPictures, either as bare headers or as whole
 * images, so a test can cut them short or append junk.
 */
#include "TestPictures.h"

#include "TempFolder.h"

#include "services/app/PictureFile.h"
#include "services/store/PictureDecoder.h"
#include "services/store/PictureInfo.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <fstream>
#include <future>

namespace services {
namespace {

// Width and height differ on purpose: PNG stores the width first and JPEG the height, so a swap
// would show.
TEST(PictureInfoTest, ReadsKindAndSizeFromTheHeader) {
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

TEST(PictureInfoTest, RefusesAnythingElseWithoutReadingPastTheEnd) {
  std::string jpeg = TestPictures::JpegHeader(64, 64);
  std::string png = TestPictures::PngHeader(64, 64);
  // In the segment case the length bytes FF FF claim 65535 bytes in a file of 6, so trusting the
  // length would read past the end.
  const std::string bad[] = {
      "",
      "GIF89a....",
      png.substr(0, 20),                           // cut inside IHDR
      jpeg.substr(0, 2),                           // SOI only
      jpeg.substr(0, 25),                          // cut inside the frame header
      std::string("\xFF\xD8\xFF\xE0\xFF\xFF", 6),  // segment longer than the file
      std::string("\xFF\xD8\xFF\xD9", 4),          // ends before any frame
      TestPictures::PngHeader(0, 10),
      TestPictures::JpegHeader(0, 10),
  };
  for (const auto& bytes : bad) EXPECT_FALSE(PictureInfo::Read(bytes)) << bytes.size() << " bytes";
}

// A valid header followed by anything is not a picture.
TEST(PictureDecoderTest, AcceptsOnlyPicturesThatDecodeWhole) {
  struct Case {
    const char* label;
    std::string bytes;
    bool whole;
  };
  const std::string png = TestPictures::Png(40, 30), jpeg = TestPictures::Jpeg(40, 30);
  // The junk JPEG ends with FF D9, the end-of-image marker, so looking for that marker alone is
  // not enough to pass.
  const Case cases[] = {
      {"png", png, true},
      {"jpeg", jpeg, true},
      {"png header and junk", TestPictures::PngHeader(40, 30) + std::string(500, 'x'), false},
      {"jpeg header and junk", TestPictures::JpegHeader(40, 30) + std::string(500, 'x') + "\xFF\xD9", false},
      {"png cut short", png.substr(0, png.size() / 2), false},
      {"jpeg cut short", jpeg.substr(0, jpeg.size() / 2), false},
  };
  for (const auto& c : cases) {
    auto info = PictureInfo::Read(c.bytes);
    // The damaged cases must still have a readable header, so that the refusal comes from
    // decoding; info is also dereferenced next.
    ASSERT_TRUE(info) << c.label;
    EXPECT_EQ(PictureDecoder::DecodesWhole(c.bytes, *info), c.whole) << c.label;
  }
}

TEST(PictureFileTest, RefusesBySizeOrKindBeforeReading) {
  TempFolder folder;
  std::string out;
  std::string small = folder.File("small.png");
  std::ofstream(small, std::ios::binary) << TestPictures::Png(8, 8);
  // An empty return means success; otherwise the text says why the file was refused.
  EXPECT_EQ(PictureFile::Read(small, 1024, out), "");
  EXPECT_EQ(out, TestPictures::Png(8, 8));

  std::string huge = folder.File("huge.png");
  std::ofstream(huge).close();
  // 300L << 20 is 314572800 bytes, far above the limit of 262144 used below.
  ASSERT_EQ(::truncate(huge.c_str(), 300L << 20), 0);  // sparse: no disk used
  EXPECT_NE(PictureFile::Read(huge, 256 * 1024, out).find("larger than 256 KiB"), std::string::npos);
  // out still held the small picture from the read above, so this shows that a refusal clears it.
  EXPECT_TRUE(out.empty());

  // A pipe would block an ordinary read for ever.
  std::string pipe = folder.File("pipe.png");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Runs on another thread so that a blocked read becomes a failed test after five seconds instead
  // of a hang.
  auto read = std::async(std::launch::async, [&] {
    std::string bytes;
    return PictureFile::Read(pipe, 1024, bytes);
  });
  // The future's destructor waits for its thread, so the reader must be released before FAIL
  // returns. Opening and closing the write end gives it end of file, and O_NONBLOCK keeps this
  // open from blocking when no reader is there.
  if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));  // lets the blocked reader go
    FAIL() << "blocked on a pipe";
  }
  EXPECT_NE(read.get().find("not a regular file"), std::string::npos);
  EXPECT_NE(PictureFile::Read(folder.File("missing.png"), 1024, out), "");
}

}  // namespace
}  // namespace services
