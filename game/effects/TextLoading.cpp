#include "game/effects/TextLoading.h"

#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"

namespace {
constexpr float kDotInterval = 0.25f;
constexpr int kDotCycle = 4;  // zero to three dots
}  // namespace

const engine::MethodTable* TextLoading::methods() const {
  static const auto table = engine::MethodTable::of<TextLoading>(
      {{"CallStart", &TextLoading::CallStart}, {"UpdateText", &TextLoading::UpdateText}});
  return &table;
}

void TextLoading::CallStart() {
  originText = AllLanguages::topLoading[Modules::indexLanguage];
  cancelCall("UpdateText");
  numDots = 0;
  // The word shows at once in the new language, not a quarter second later.
  Show();
  callLater("UpdateText", kDotInterval);
}

void TextLoading::UpdateText() {
  numDots = (numDots + 1) % kDotCycle;
  Show();
  callLater("UpdateText", kDotInterval);
}

void TextLoading::Show() {
  if (engine::Text* text = textLoading.get()) text->text = originText + std::string(static_cast<size_t>(numDots), '.');
}
