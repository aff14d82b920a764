/*
 * Shows how many points the player still lacks to the next rival and moves on to the following one
 * when the score is reached. The rivals' scores, names and pictures are parallel lists whose last
 * entries belong to the current target, so PassRival reads the entries before the last and then
 * drops the last of each. The passed rival's picture and name go to a short effect before the
 * panel is overwritten, and LoadImage brings in the new picture over later frames.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/picture/Picture.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/track/TerrainController.h"

namespace {

engine::Image* PanelAvatar() {
  engine::GameObject* panel = Modules::panelHighScoreNow.get();
  engine::Transform* avatar = panel ? panel->transform().find("Avatar") : nullptr;
  return avatar ? avatar->gameObject().getComponent<engine::Image>() : nullptr;
}

engine::Text* PanelName() {
  engine::GameObject* panel = Modules::panelHighScoreNow.get();
  engine::Transform* name = panel ? panel->transform().find("TextHighScore") : nullptr;
  return name ? name->gameObject().getComponent<engine::Text>() : nullptr;
}

SpriteRef PanelAvatarSprite() {
  engine::Image* avatar = PanelAvatar();
  // A copy, so the effect keeps the passed rival's picture when the panel's own sprite is
  // replaced.
  return avatar ? std::make_shared<engine::Sprite>(avatar->sprite) : nullptr;
}

std::string Capitals(std::string text) {
  // toupper is undefined for negative values, which a plain char can hold for bytes above 127;
  // hence the cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void TerrainController::UpdateRivalPanel() {
  engine::GameObject* panel = Modules::panelHighScoreNow.get();
  if (!panel || !panel->activeSelf()) return;
  // An equal score already counts as passing the rival.
  if (Modules::scorePlayer < Modules::totalScoreNow) {
    if (engine::Text* text = Modules::textHighScore.get())
      text->text = std::to_string(std::llrint(static_cast<double>(Modules::totalScoreNow - Modules::scorePlayer)));
    return;
  }
  PassRival();
}

// With scores 900, 500, 200 the target just passed is 200: the panel turns to 500 and the lists
// shrink to 900, 500. When the last rival is passed the panel is hidden, which also stops
// UpdateRivalPanel from coming here again.
void TerrainController::PassRival() {
  engine::GameObject* panel = Modules::panelHighScoreNow.get();
  auto& scores = Modules::fbHighScore;
  auto& names = Modules::fbNameEnemy;
  auto& avatars = Modules::fbAvatarEnemy;
  if (scores.empty()) {
    // The target was the player's own best.
    CreateEffectAvatar(PanelAvatarSprite(), AllLanguages::playHighScore[Modules::indexLanguage]);
    panel->setActive(false);
    return;
  }
  engine::Text* name = PanelName();
  CreateEffectAvatar(PanelAvatarSprite(), name ? name->text : std::string());
  const std::size_t n = scores.size();
  if (n < 2) {
    panel->setActive(false);
  } else {
    // The placeholder stands in until LoadImage has a picture, and stays if the loading fails.
    if (engine::Image* avatar = PanelAvatar(); avatar && Modules::iconAvatarNull)
      avatar->sprite = *Modules::iconAvatarNull;
    if (avatars.size() >= 2) startRoutine(LoadImage(avatars[avatars.size() - 2]));
    if (name && names.size() >= 2) name->text = Capitals(names[names.size() - 2]);
    Modules::totalScoreNow = scores[n - 2];
  }
  scores.pop_back();
  if (!names.empty()) names.pop_back();
  if (!avatars.empty()) avatars.pop_back();
}

void TerrainController::CreateEffectAvatar(const SpriteRef& sprite, const std::string& text) {
  const float now = engine::Time::time();
  // Effects less than 0.2 seconds apart are dropped; a negative oldTimeEffect lets the first one
  // through. The time is stored only once the template and container are known to exist.
  if (oldTimeEffect >= 0 && now - oldTimeEffect < 0.2f) return;
  if (!effectAvatar || !containEffectAvatar) return;
  oldTimeEffect = now;
  engine::GameObject* effect = engine::Instantiate(*effectAvatar, &containEffectAvatar->transform());
  if (engine::Transform* avatar = effect->transform().find("Avatar"))
    if (auto* image = avatar->gameObject().getComponent<engine::Image>(); image && sprite) image->sprite = *sprite;
  if (engine::Transform* label = effect->transform().find("TextHighScore"))
    if (auto* t = label->gameObject().getComponent<engine::Text>()) t->text = text;
  engine::Destroy(effect, 1);
}

// The address is taken by value because the routine goes on after PassRival has removed the string
// from its list.
engine::Routine TerrainController::LoadImage(std::string url) {
  // A rival without a picture is "Null": nothing to ask for.
  if (url.empty() || url == "Null") co_return;
  const float now = engine::Time::time();
  if (oldTimeLoad >= 0 && now - oldTimeLoad < 0.2f) co_return;
  oldTimeLoad = now;
  engine::platform::WebRequest request = engine::platform::Platform::current().web().getPicture(url);
  while (!request.isDone()) co_await engine::WaitSeconds{0.1f};
  if (!request.hasError() && url != "Null") {
    if (auto picture = engine::Picture::decode(request.bytes()); picture && !picture->empty()) {
      // Each side is capped on its own and the picture is cut, not scaled: 300 x 100 becomes 128 x
      // 100.
      const int w = std::min(picture->width(), 128);
      const int h = std::min(picture->height(), 128);
      // The bottom-left corner is kept when a large picture is cropped.
      engine::Picture part = picture->crop({0, picture->height() - h, w, h});
      // The panel is looked up again here, since it may have gone during the wait.
      if (engine::Image* avatar = PanelAvatar()) avatar->sprite = engine::Sprite{engine::Texture::fromPicture(part)};
    }
  }
  request.release();
}
