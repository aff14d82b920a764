/*
 * Keeps the current toast in a static reference, builds one in code when there is none, and runs
 * each message by a single age counter. Show passes the text to Say, which restarts the age and
 * switches the panel on; frame then adds time and Paint turns the age into alpha. At the end only
 * the panel goes off, so the same object serves the next message.
 */
#include "game/flow/Toast.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Above every page and dialog of the game.
constexpr int kSortOrder = 1000;
const engine::Color kPanel = engine::Color::rgb255(24, 24, 32, 220);
const engine::Color kText = engine::Color::rgb255(255, 255, 255);

engine::Ref<Toast>& currentSlot() {
  static engine::Ref<Toast> slot;
  return slot;
}
}  // namespace

Toast* Toast::Current() { return currentSlot().get(); }

void Toast::created() {
  // Templates stay out of the slot, or Show could write to an object that is not in the scene.
  if (!gameObject().isTemplate()) currentSlot() = this;
}

void Toast::destroyed() {
  // A newer toast may have taken the slot already; only the one still registered clears it.
  if (currentSlot().get() == this) currentSlot().reset();
}

void Toast::Show(const std::string& text) {
  Toast* toast = Current();
  if (!toast) toast = Build();
  toast->Say(text);
}

// A canvas of its own, so the toast draws over whatever page is showing.
Toast* Toast::Build() {
  engine::GameObject* root = engine::GameObject::create("Toast");
  root->setLayer(engine::Layers::UI);
  root->addComponent<engine::Canvas>()->sortOrder = kSortOrder;
  engine::GameObject* band = engine::GameObject::create("PanelToast", &root->transform());
  band->setLayer(engine::Layers::UI);
  band->addComponent<engine::RectTransform>()->place({0.5f, 0.28f}, {420, 76});
  auto* image = band->addComponent<engine::Image>();
  image->color = kPanel;
  image->raycastTarget = false;
  engine::GameObject* label = engine::GameObject::create("TextToast", &band->transform());
  label->setLayer(engine::Layers::UI);
  label->addComponent<engine::RectTransform>()->stretch({16, 8}, {16, 8});
  auto* text = label->addComponent<engine::Text>();
  text->color = kText;
  text->fontSize = 24;
  text->bestFit = true;
  text->minSize = 14;
  text->maxSize = 24;
  text->alignment = engine::TextAnchor::MiddleCenter;
  auto* toast = root->addComponent<Toast>();
  toast->panel = image;
  toast->message = text;
  // Only the band starts hidden, not the root that carries the component; Say switches the band
  // on.
  band->setActive(false);
  return toast;
}

void Toast::Say(const std::string& text) {
  // A toast lacking either part cannot show anything, so the text goes to the log instead.
  if (!message || !panel) {
    engine::log("toast: ", text);
    return;
  }
  message->text = text;
  age_ = 0;
  panel->gameObject().setActive(true);
  // Painted at once, because the tint may still be the faded one of the last message.
  Paint();
}

float Toast::Opacity() const {
  if (!panel || !panel->gameObject().activeSelf()) return 0;
  if (age_ <= shownSeconds) return 1;
  // Guards the division below: with no fade time the toast goes from 1 straight to 0. With the
  // defaults, age 2.1 gives 1 - 0.1 / 0.4 = 0.75.
  if (fadeSeconds <= 0) return 0;
  return std::clamp(1 - (age_ - shownSeconds) / fadeSeconds, 0.f, 1.f);
}

// Unscaled time: a paused game still lets its messages go.
void Toast::frame() {
  if (!panel || !panel->gameObject().activeSelf()) return;
  age_ += engine::Time::unscaledDeltaTime();
  if (age_ >= shownSeconds + fadeSeconds) {
    panel->gameObject().setActive(false);
    return;
  }
  Paint();
}

void Toast::Paint() {
  const engine::Color fade{1, 1, 1, Opacity()};
  panel->setTint(fade);
  if (message) message->setTint(fade);
}
