/*
 * Encodes a generated gradient as a whole PNG or JPEG in memory, for tests that need pictures
 * which really decode. The stb writer is compiled into this source with static linkage, so its
 * functions cannot clash with another copy in the program.
 */
#include "TestPictures.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <vector>

namespace services {
namespace {

// The encoder may call this several times per picture, so it appends; out is the std::string
// passed as context.
void Append(void* out, void* data, int size) {
  static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// A soft diagonal gradient: something a decoder has to work through.
std::vector<unsigned char> Pixels(int width, int height) {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width * height * 3));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Rows are packed without padding: in a picture 4 wide, pixel (2, 1) starts at byte (1 * 4 +
      // 2) * 3 = 18.
      unsigned char* p = &rgb[static_cast<std::size_t>((y * width + x) * 3)];
      p[0] = static_cast<unsigned char>(x * 255 / width);
      p[1] = static_cast<unsigned char>(y * 255 / height);
      p[2] = static_cast<unsigned char>((x + y) % 256);
    }
  return rgb;
}

}  // namespace

std::string TestPictures::Png(int width, int height) {
  std::string out;
  auto rgb = Pixels(width, height);
  stbi_write_png_to_func(Append, &out, width, height, 3, rgb.data(), width * 3);
  return out;
}

std::string TestPictures::Jpeg(int width, int height) {
  std::string out;
  auto rgb = Pixels(width, height);
  stbi_write_jpg_to_func(Append, &out, width, height, 3, rgb.data(), 90);
  return out;
}

}  // namespace services
