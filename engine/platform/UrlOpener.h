#pragma once
// Opens a web page in the desktop's browser. The address goes to the opener
// program as one argument (no shell ever sees it), and only well-formed
// https addresses are passed on at all.
#include <string>
#include <string_view>

namespace engine::platform {

class UrlOpener {
 public:
  explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

  // https, a host, at most 2048 characters, and no spaces or control characters.
  static bool isOpenable(std::string_view url);
  // False when the address is refused or the opener cannot be started (logged).
  bool open(std::string_view url) const;

 private:
  std::string program_;
};

}  // namespace engine::platform
