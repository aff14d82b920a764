#include "services/store/PictureDecoder.h"

// The decoder is compiled here with static linkage, PNG and JPEG only, so it
// can never clash with another copy in the same program.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace services {
namespace {

// The decoder pads a cut JPEG with blank data; a whole one ends with its
// end-of-image marker.
bool EndsLikeJpeg(const std::string& bytes) {
  std::size_t end = bytes.find_last_not_of('\0');
  return end != std::string::npos && end >= 1 && static_cast<unsigned char>(bytes[end - 1]) == 0xFF &&
         static_cast<unsigned char>(bytes[end]) == 0xD9;
}

}  // namespace

bool PictureDecoder::DecodesWhole(const std::string& bytes, const PictureInfo& info) {
  if (info.contentType == "image/jpeg" && !EndsLikeJpeg(bytes)) return false;
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 0);
  if (!pixels) return false;
  stbi_image_free(pixels);
  return width == info.width && height == info.height;
}

}  // namespace services
