#pragma once
// The device's own identifier: random, made at the first launch and kept in
// a small file of its own beside the preference store, so that a store moved
// aside or deleted keeps the same device (and with it the save cipher key).
// The identifier is never logged.
#include <filesystem>
#include <string>

namespace engine::platform {

class DeviceIdentifier {
 public:
  // The identifier kept in `file`; the first call on a new device makes one
  // and keeps it. Where the file cannot be written the identifier lives for
  // this session only (with a log line).
  static std::string loadOrCreate(const std::filesystem::path& file);
  // 32 lowercase hexadecimal digits from the system's random source.
  static std::string generate();

  static constexpr const char* fileName = "device-id";

 private:
  static std::string read(const std::filesystem::path& file);
  static bool keep(const std::filesystem::path& file, const std::string& id);
};

}  // namespace engine::platform
