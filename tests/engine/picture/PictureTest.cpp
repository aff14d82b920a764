#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/picture/Picture.h"

namespace engine {
namespace {

// A picture with a distinct colour in each quadrant, so crops and flips
// that land in the wrong place show up.
Picture quadrants(int w, int h) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool right = x >= w / 2, bottom = y >= h / 2;
      const std::uint32_t c = right ? (bottom ? 0x2040e0ff : 0x20c040ff) : (bottom ? 0xe0c020ff : 0xe02020ff);
      p.setPixel(x, y, c);
    }
  return p;
}

int channelDistance(std::uint32_t a, std::uint32_t b) {
  int worst = 0;
  for (int shift = 8; shift < 32; shift += 8)
    worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
  return worst;
}

TEST(PictureTest, PngRoundTripIsExact) {
  const Picture original = quadrants(17, 9);
  const auto decoded = Picture::decode(original.encodePng());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 17);
  EXPECT_EQ(decoded->height(), 9);
  EXPECT_EQ(decoded->pixels(), original.pixels());
}

TEST(PictureTest, CropThenJpegRoundTripKeepsTheCroppedQuadrants) {
  const Picture cropped = quadrants(64, 64).crop({16, 8, 32, 48});
  ASSERT_EQ(cropped.width(), 32);
  ASSERT_EQ(cropped.height(), 48);
  const auto decoded = Picture::decode(cropped.encodeJpeg(95));
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->width(), 32);
  ASSERT_EQ(decoded->height(), 48);
  // Sample well inside each quadrant, away from JPEG's ringing at the edges.
  EXPECT_LE(channelDistance(decoded->pixel(4, 4), 0xe02020ff), 24);    // top left
  EXPECT_LE(channelDistance(decoded->pixel(28, 4), 0x20c040ff), 24);   // top right
  EXPECT_LE(channelDistance(decoded->pixel(4, 44), 0xe0c020ff), 24);   // bottom left
  EXPECT_LE(channelDistance(decoded->pixel(28, 44), 0x2040e0ff), 24);  // bottom right
}

TEST(PictureTest, CropIsClippedToThePicture) {
  const Picture p = quadrants(10, 10);
  EXPECT_EQ(p.crop({8, 8, 10, 10}).width(), 2);
  EXPECT_EQ(p.crop({-5, 0, 10, 10}).width(), 5);
  EXPECT_TRUE(p.crop({20, 20, 5, 5}).empty());
  EXPECT_TRUE(p.crop({2, 2, -3, 4}).empty());
}

std::vector<std::uint8_t> withIhdrSize(std::vector<std::uint8_t> png, std::uint32_t w, std::uint32_t h) {
  // IHDR's width and height follow the 8-byte signature and the chunk's
  // length and type; stb reads them before any pixel.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = std::uint8_t(w >> (24 - 8 * i));
    png[20 + i] = std::uint8_t(h >> (24 - 8 * i));
  }
  return png;
}

// The first Huffman table made to declare 510 codes: a decoder's arrays
// hold 256, and a table past that is written beyond them.
std::vector<std::uint8_t> withOverfullHuffmanTable(std::vector<std::uint8_t> jpeg) {
  for (std::size_t i = 2; i + 21 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC4) {
      jpeg[i + 5 + 14] = 255;  // counts follow the length and the class byte
      jpeg[i + 5 + 15] = 255;
      return jpeg;
    }
  ADD_FAILURE() << "no Huffman table in the encoded JPEG";
  return jpeg;
}

// The same table after the picture's scan, where decoders still read
// tables (progressive pictures keep them between scans).
std::vector<std::uint8_t> withOverfullHuffmanTableAfterTheScan(std::vector<std::uint8_t> jpeg) {
  std::vector<std::uint8_t> table = {0xFF, 0xC4, 0x00, 19, 0x10};
  for (int i = 0; i < 16; ++i) table.push_back(i < 14 ? 0 : 255);
  jpeg.insert(jpeg.end() - 2, table.begin(), table.end());  // before the end-of-image marker
  return jpeg;
}

// A picture's data chunk claiming a gigabyte the file does not hold: read
// as it stands, the decoder would first make room for all of it.
std::vector<std::uint8_t> withIdatClaimingAGigabyte(std::vector<std::uint8_t> png) {
  for (std::size_t i = 8; i + 8 < png.size(); ++i)
    if (png[i + 4] == 'I' && png[i + 5] == 'D' && png[i + 6] == 'A' && png[i + 7] == 'T') {
      png[i] = 0x40;  // 0x40000000 bytes
      png[i + 1] = png[i + 2] = png[i + 3] = 0;
      return png;
    }
  ADD_FAILURE() << "no IDAT chunk in the encoded PNG";
  return png;
}

struct Refusal {
  const char* name;
  std::vector<std::uint8_t> bytes;
  PictureLimits limits;
  const char* logged;
};

TEST(PictureTest, BrokenOrOversizedPicturesAreRefusedWithAReason) {
  const std::vector<std::uint8_t> png = quadrants(64, 64).encodePng();
  const std::vector<std::uint8_t> jpeg = quadrants(64, 64).encodeJpeg();
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
  std::vector<std::uint8_t> garbledJpeg(jpeg.begin(), jpeg.begin() + 40);
  garbledJpeg.resize(400, 0x55);
  PictureLimits small;
  small.maxWidth = 32;
  PictureLimits fewBytes;
  fewBytes.maxBytes = 100;
  const std::vector<Refusal> cases = {
      {"empty", {}, {}, "no bytes"},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, {}, "neither PNG nor JPEG"},
      {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, {}, "neither PNG nor JPEG"},
      {"truncated png", truncated, {}, "broken"},
      {"png chunk claiming a gigabyte", withIdatClaimingAGigabyte(png), {}, "more than the file holds"},
      {"garbled jpeg", garbledJpeg, {}, "refused"},
      {"jpeg with an overfull Huffman table", withOverfullHuffmanTable(jpeg), {}, "broken JPEG"},
      {"overfull Huffman table after the scan", withOverfullHuffmanTableAfterTheScan(jpeg), {}, "broken JPEG"},
      {"wider than allowed", png, small, "size limit"},
      {"more bytes than allowed", png, fewBytes, "over the limit"},
      {"header claims 5000 x 5000", withIhdrSize(png, 5000, 5000), {}, "size limit"},
      {"header claims 100000 x 100000", withIhdrSize(png, 100000, 100000), {}, "refused"},
      {"header claims zero width", withIhdrSize(png, 0, 64), {}, "refused"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_FALSE(Picture::decode(c.bytes, c.limits));
    EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "(no log line)" : log.lines().back());
  }
}

TEST(PictureTest, EmptyPictureEncodesToNothing) {
  EXPECT_TRUE(Picture().encodeJpeg().empty());
  EXPECT_TRUE(Picture().encodePng().empty());
}

TEST(PictureTest, MismatchedBufferGivesAnEmptyPicture) {
  LogCapture log;
  EXPECT_TRUE(Picture(4, 4, std::vector<std::uint8_t>(10)).empty());
  EXPECT_TRUE(log.contains("does not match"));
}

TEST(PictureTest, FlipReversesRows) {
  const Picture p = quadrants(4, 4);
  const Picture f = p.flippedVertically();
  EXPECT_EQ(f.pixel(0, 0), p.pixel(0, 3));
  EXPECT_EQ(f.pixel(3, 3), p.pixel(3, 0));
}

}  // namespace
}  // namespace engine
