#include "engine/picture/JpegDecoder.h"

// clang-format off
#include <cstdio>   // jpeglib.h needs FILE and size_t first
#include <csetjmp>
#include <jpeglib.h>
// clang-format on

#include "engine/picture/Picture.h"

namespace engine {
namespace {

struct ErrorTrap {
  jpeg_error_mgr base;  // first, so libjpeg's pointer to it is one to this
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void fail(j_common_ptr info) {
  auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
  info->err->format_message(info, trap->message);
  std::longjmp(trap->jump, 1);
}

// Warnings (corrupt data that the decoder works around) are not errors:
// the picture shows what could be read.
void quiet(j_common_ptr, int) {}

void countScans(j_common_ptr info) {
  auto* d = reinterpret_cast<j_decompress_ptr>(info);
  if (d->is_decompressor && d->input_scan_number > JpegDecoder::maxScans) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    std::snprintf(trap->message, sizeof trap->message, "more than %d scans", JpegDecoder::maxScans);
    std::longjmp(trap->jump, 1);
  }
}

}  // namespace

std::optional<JpegDecoder::Decoded> JpegDecoder::decode(std::span<const std::uint8_t> bytes,
                                                        const PictureLimits& limits, std::string& why) {
  // Everything with a destructor exists before the jump point, so a jump
  // back skips none.
  std::optional<Decoded> out{Decoded{}};
  jpeg_decompress_struct info{};
  ErrorTrap trap;
  jpeg_progress_mgr progress{};
  info.err = jpeg_std_error(&trap.base);
  trap.base.error_exit = fail;
  trap.base.emit_message = quiet;
  if (setjmp(trap.jump)) {
    jpeg_destroy_decompress(&info);
    why = trap.message;
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  progress.progress_monitor = countScans;
  info.progress = &progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const int w = static_cast<int>(info.image_width), h = static_cast<int>(info.image_height);
  if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight ||
      static_cast<std::int64_t>(w) * h > limits.maxPixels) {
    jpeg_destroy_decompress(&info);
    why = std::to_string(w) + "x" + std::to_string(h) + " is over the size limit";
    return std::nullopt;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out->width = w;
  out->height = h;
  out->rgba.resize(static_cast<std::size_t>(w) * h * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out->rgba.data() + static_cast<std::size_t>(info.output_scanline) * w * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return out;
}

}  // namespace engine
