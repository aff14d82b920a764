#pragma once

#include <string>

namespace services {

// Picture bytes for tests: headers only (enough for the size check), and
// whole pictures that decode.
struct TestPictures {
  static std::string Png(int width, int height);
  static std::string Jpeg(int width, int height);

  static std::string PngHeader(unsigned width, unsigned height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (unsigned value : {width, height})
      for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');  // depth, colour, crc
    return bytes;
  }

  // SOI, an APP0 segment, then a baseline frame header.
  static std::string JpegHeader(unsigned width, unsigned height) {
    std::string bytes("\xFF\xD8", 2);
    bytes += std::string("\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 18);
    bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
    bytes.push_back(static_cast<char>(height >> 8));
    bytes.push_back(static_cast<char>(height & 0xFF));
    bytes.push_back(static_cast<char>(width >> 8));
    bytes.push_back(static_cast<char>(width & 0xFF));
    bytes += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return bytes;
  }
};

}  // namespace services
