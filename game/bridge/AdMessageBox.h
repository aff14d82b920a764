#pragma once
// The desktop's stand-in for the host's message box and quit question: a
// panel in its own layer with a text and one or two buttons. Escape answers
// as the cancel button would.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class AdMessageBox : public engine::Component {
 public:
  using Done = std::function<void(bool confirmed)>;

  engine::Ref<engine::GameObject> screen;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Button> buttonOk;
  engine::Ref<engine::Button> buttonCancel;

  // A message with one button.
  static void Alert(const std::string& text);
  // The store's quit question; `done(true)` when the player leaves.
  static void ConfirmQuit(Done done);
  static AdMessageBox* Current();

  void Ask(const std::string& text, const std::string& ok, const std::string& cancel, Done done);
  void ButtonOkClick();
  void ButtonCancelClick();
  bool Shown() const;

  const engine::MethodTable* methods() const override;
  // Before the pages, so its Escape is its own.
  int executionOrder() const override { return -50; }

 protected:
  void created() override;
  void destroyed() override;
  void frame() override;

 private:
  static AdMessageBox* Build();
  static AdMessageBox& Box();
  void Close(bool confirmed);

  Done done_;
};
