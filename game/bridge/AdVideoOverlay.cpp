#include "game/bridge/AdVideoOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bridge/BridgeWidgets.h"
#include "game/state/Modules.h"

using engine::Color;

namespace {
// Over the pages and dialogs, under the toast that may follow the answer.
constexpr int kSortOrder = 900;
constexpr glm::vec2 kScreen{400, 300};
// Buildings are 48 wide, so this spacing leaves 4 between neighbours.
constexpr float kBuildingGap = 52;

// The countdown ("{n}" is the seconds left) and its end, in the table's language order.
constexpr std::array<const char*, 11> kRewardIn{
    "Reward in {n} s",     "Награда через {n} с", "Récompense dans {n} s",   "Belohnung in {n} s",
    "Recompensa en {n} s", "Recompensa em {n} s", "المكافأة خلال {n} ث",     "あと{n}秒で報酬",
    "{n}초 후 보상",       "{n}秒后获得奖励",     "Nhận thưởng sau {n} giây"};
// Must keep the order and length of kRewardIn, as both are read with the same language index.
constexpr std::array<const char*, 11> kRewardEarned{
    "Reward earned!",     "Награда получена!",  "Récompense obtenue !", "Belohnung erhalten!", "¡Recompensa obtenida!",
    "Recompensa obtida!", "حصلت على المكافأة!", "報酬を獲得！",         "보상 획득!",          "已获得奖励！",
    "Đã nhận thưởng!"};

const char* inLanguage(const std::array<const char*, 11>& texts) {
  const int i = Modules::indexLanguage;
  // An index outside the table falls back to the first entry, English.
  return texts[(i >= 0 && i < 11) ? i : 0];
}

engine::Ref<AdVideoOverlay>& currentSlot() {
  static engine::Ref<AdVideoOverlay> slot;
  return slot;
}
}  // namespace

const engine::MethodTable* AdVideoOverlay::methods() const {
  static const auto table = engine::MethodTable::of<AdVideoOverlay>({
      {"ButtonCloseClick", &AdVideoOverlay::ButtonCloseClick},
  });
  return &table;
}

AdVideoOverlay* AdVideoOverlay::Current() { return currentSlot().get(); }

void AdVideoOverlay::created() {
  // A template only serves for copying and must not pass for the live overlay.
  if (!gameObject().isTemplate()) currentSlot() = this;
}

// A video whose overlay goes away unfinished was not watched.
void AdVideoOverlay::destroyed() {
  if (currentSlot().get() == this) currentSlot().reset();
  // Its widgets go with it: only the answer is left to give.
  Done done = std::move(done_);
  done_ = nullptr;
  if (done) done(false);
}

void AdVideoOverlay::Show(const std::string& parameter, Done done) {
  AdVideoOverlay* overlay = Current();
  if (!overlay) overlay = Build();
  overlay->Play(parameter, std::move(done));
}

void AdVideoOverlay::Play(const std::string& parameter, Done done) {
  engine::logDebug("desktop host: playing the rewarded video \"", parameter, "\"");
  done_ = std::move(done);
  age_ = 0;
  if (screen) screen->setActive(true);
  // Draws the starting state at once, so a reused overlay doesn't show where the last video
  // stopped.
  Animate();
}

// Play therefore needs a callable done: without one, frame returns early and the clock stands
// still.
bool AdVideoOverlay::Playing() const { return static_cast<bool>(done_); }

void AdVideoOverlay::ButtonCloseClick() {
  if (Playing()) Finish(false);
}

void AdVideoOverlay::Finish(bool watched) {
  Done done = std::move(done_);
  // A moved-from std::function may still hold something, so it is emptied by hand; Playing would
  // otherwise be unreliable. The screen is hidden before the call, which lets the callback start
  // another video.
  done_ = nullptr;
  if (screen) screen->setActive(false);
  if (done) done(watched);
}

void AdVideoOverlay::frame() {
  if (!Playing()) return;
  // Comes before the clock moves on, so Escape on the very last frame still counts as not watched.
  if (engine::Input::useKeyDown(engine::Key::Escape)) {
    Finish(false);
    return;
  }
  // Unscaled time keeps the video running while the game's own time is stopped.
  age_ += engine::Time::unscaledDeltaTime();
  if (age_ >= lengthSeconds) {
    Finish(true);
    return;
  }
  Animate();
}

// The advertisement itself: a dusk skyline scrolling by under a setting sun,
// a row of coins bobbing over it, the title flashing.
void AdVideoOverlay::Animate() {
  const float t = age_;
  const float left = std::max(0.f, lengthSeconds - t);
  // A length of zero gives a full bar instead of a division by zero.
  if (progress) progress->setFillAmount(lengthSeconds > 0 ? std::min(1.f, t / lengthSeconds) : 1);
  if (textCountdown) {
    std::string text = inLanguage(kRewardIn);
    // Each text in the table must contain {n}: without it find returns npos and replace throws.
    // Rounding up means 4.2 seconds left reads 5, and 1 stays until the end.
    text.replace(text.find("{n}"), 3, std::to_string(static_cast<int>(std::ceil(left))));
    textCountdown->text = left > 0 ? text : inLanguage(kRewardEarned);
  }
  // Drifts 8 left and 9 down each second, so after 5 seconds the sun is at 70, 25.
  if (sun) sun->transform().setLocalPosition({110 - t * 8, 70 - t * 9, 0});
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    if (!buildings[i]) continue;
    const float span = kBuildingGap * static_cast<float>(buildings.size());
    // Scrolls left at 40 a second and wraps round. Seven buildings span 364, so x runs from -182
    // up to 182. Building 1 starts at -130; after 2 seconds 52 - 80 + 2912 is 2884, whose
    // remainder is 336, which puts it at 154 on the right. The added 8 spans keep the value
    // positive, as fmod of a negative number is negative; they last for about 72 seconds.
    const float x = std::fmod(static_cast<float>(i) * kBuildingGap - t * 40 + span * 8, span) - span / 2;
    // Only x changes; the height at which Build placed the building is kept.
    glm::vec3 at = buildings[i]->transform().localPosition();
    buildings[i]->transform().setLocalPosition({x, at.y, 0});
  }
  // The five coins stand 60 apart from -120 to 120 and swing 14 either side of 10. The 0.9 offset
  // per coin turns the bobbing into a wave.
  for (std::size_t i = 0; i < coins.size(); ++i)
    if (coins[i])
      coins[i]->transform().setLocalPosition(
          {-120 + 60 * static_cast<float>(i), 10 + 14 * std::sin(t * 5 + static_cast<float>(i) * 0.9f), 0});
  // Gold for the first 0.4 seconds of each 0.8, white for the rest.
  if (textTitle)
    textTitle->color = std::fmod(t, 0.8f) < 0.4f ? Color::rgb255(255, 214, 64) : Color::rgb255(255, 255, 255);
}

AdVideoOverlay* AdVideoOverlay::Build() {
  engine::GameObject* root = BridgeWidgets::Layer("AdVideoOverlay", kSortOrder);
  // The host's screens belong to no scene: a load does not cut a video short.
  engine::DontDestroyOnLoad(root);
  engine::Image* dim = BridgeWidgets::Cover("AdVideoScreen", &root->transform(), Color{0, 0, 0, 0.82f});
  engine::Transform* s = &dim->transform();
  // Comes to 424 by 450, which leaves room under the raised picture for the bar and the countdown.
  engine::Image* frame = BridgeWidgets::Panel("AdVideoFrame", s, {0.5f, 0.5f}, kScreen + glm::vec2{24, 150}, {0, 10},
                                              Color::rgb255(22, 22, 30));
  engine::Transform* f = &frame->transform();

  // The picture: sky, sun, skyline, coins.
  engine::Image* sky =
      BridgeWidgets::Panel("AdVideoPicture", f, {0.5f, 0.5f}, kScreen, {0, 20}, Color::rgb255(58, 46, 112));
  engine::Transform* p = &sky->transform();
  BridgeWidgets::Panel("Dusk", p, {0.5f, 0}, {kScreen.x, kScreen.y * 0.45f}, {0, 0}, Color::rgb255(238, 128, 84));
  auto* overlay = root->addComponent<AdVideoOverlay>();
  engine::Image* sun = BridgeWidgets::Panel("Sun", p, {0.5f, 0.5f}, {84, 84}, {110, 70}, Color::rgb255(255, 220, 120));
  sun->sprite = BridgeWidgets::Disc();
  overlay->sun = sun;
  // Animate takes its span from the number of buildings made here, so adding a height widens the
  // loop by itself.
  const std::array<float, 7> heights{120, 180, 96, 150, 210, 130, 164};
  for (std::size_t i = 0; i < heights.size(); ++i) {
    // All are made at x 0; the first Animate spreads them out.
    engine::Image* b =
        BridgeWidgets::Panel("Building", p, {0.5f, 0}, {48, heights[i]}, {0, 0}, Color::rgb255(40, 28, 66));
    overlay->buildings.push_back(b);
    BridgeWidgets::Panel("Window", &b->transform(), {0.5f, 1}, {22, 14}, {0, -24}, Color::rgb255(255, 206, 96));
  }
  for (int i = 0; i < 5; ++i) {
    engine::Image* coin = BridgeWidgets::Panel("Coin", p, {0.5f, 0.5f}, {30, 30}, {0, 0}, Color::rgb255(255, 196, 36));
    coin->sprite = BridgeWidgets::Disc();
    overlay->coins.push_back(coin);
  }
  overlay->textTitle =
      BridgeWidgets::Label("TextAdTitle", p, {0.5f, 1}, {360, 52}, {0, -36}, 40, Color::rgb255(255, 214, 64));
  overlay->textTitle->text = "COIN RUSH";
  BridgeWidgets::Label("TextAdBadge", f, {0, 1}, {60, 30}, {12, -14}, 20, Color::rgb255(255, 214, 64))->text = "AD";

  // The reward's progress under the picture.
  BridgeWidgets::Panel("AdVideoBarBack", f, {0.5f, 0}, {kScreen.x, 14}, {0, 62}, Color::rgb255(60, 60, 72));
  engine::Image* bar =
      BridgeWidgets::Panel("AdVideoBar", f, {0.5f, 0}, {kScreen.x, 14}, {0, 62}, Color::rgb255(88, 200, 104));
  // The fill amount Animate sets needs the Filled type. The bar covers its dark twin exactly and
  // grows from the left.
  bar->type = engine::ImageType::Filled;
  bar->fillMethod = engine::FillMethod::Horizontal;
  bar->fillOrigin = engine::FillOrigin::Left;
  overlay->progress = bar;
  overlay->textCountdown =
      BridgeWidgets::Label("TextAdCountdown", f, {0.5f, 0}, {kScreen.x, 36}, {0, 16}, 24, Color::rgb255(255, 255, 255));

  engine::Button* close =
      BridgeWidgets::Button("ButtonAdClose", f, {1, 1}, {44, 44}, {-8, -6}, Color::rgb255(200, 70, 60), "X", 28);
  close->onClick.addMethod(overlay, "ButtonCloseClick");

  // The cover is hidden and not the root, so the component there stays active between videos and
  // can be shown again.
  overlay->screen = &dim->gameObject();
  dim->gameObject().setActive(false);
  return overlay;
}
