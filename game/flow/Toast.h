#pragma once
// A short message over everything: a dark band low on the screen, clear of
// the menu caption and the results buttons, that stays two seconds, fades
// out and is gone by itself. It says what a tap could not do (a refused
// video, ...) without asking for a tap itself: presses go through it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Toast : public engine::Component {
 public:
  float shownSeconds = 2;
  float fadeSeconds = 0.4f;
  engine::Ref<engine::Image> panel;
  engine::Ref<engine::Text> message;

  // Shows `text` on the scene's toast, building it on first use.
  static void Show(const std::string& text);
  // The scene's toast, if one was built.
  static Toast* Current();

  void Say(const std::string& text);
  // How visible the toast is now, 1 (fully) to 0 (gone).
  float Opacity() const;

 protected:
  void created() override;
  void destroyed() override;
  void frame() override;

 private:
  static Toast* Build();
  void Paint();

  float age_ = 0;
};
