#pragma once
// The device's own identifier: random, made at the first launch and kept in
// a small file of its own beside the preference store, so that a store moved
// aside or deleted keeps the same device (and with it the save cipher key).
// The store keeps its own copy too (in the platform layer's table), so a
// device-id file deleted, emptied or replaced, or a store restored from a
// backup or moved to a new machine, still reads back.
// The identifier is never logged.
#include <filesystem>
#include <string>

namespace engine::platform {

class PreferenceStore;

class DeviceIdentifier {
 public:
  // The identifier kept in `file`; the first call on a new device makes one
  // and keeps it. Where the file cannot be written the identifier lives for
  // this session only (with a log line).
  static std::string loadOrCreate(const std::filesystem::path& file);
  // The same, ruled by the copy in `store` when it has one: `file` is
  // restored from it (with a log line) when missing, unreadable or another.
  static std::string loadOrCreate(const std::filesystem::path& file, PreferenceStore& store);
  // 32 lowercase hexadecimal digits from the system's random source.
  static std::string generate();

  static constexpr const char* fileName = "device-id";

 private:
  static std::string read(const std::filesystem::path& file);
  static bool valid(const std::string& id);
  // `replace`: over whatever is there, else a good file already there wins.
  static bool keep(const std::filesystem::path& file, const std::string& id, bool replace = false);
};

}  // namespace engine::platform
