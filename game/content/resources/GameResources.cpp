#include "game/content/resources/GameResources.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/screens/IconSprites.h"
#include "game/content/screens/ItemIcons.h"
#include "game/content/screens/OfferIcons.h"
#include "game/content/sounds/SoundBank.h"
#include "game/content/track/OfferTokens.h"
#include "game/state/ListResourcesGame.h"

#include <future>

namespace {
// Enough players that a coin series, a jump and a crash can overlap.
constexpr int kEffectPlayers = 8;
}  // namespace

namespace {
using Bank = std::map<std::string, engine::AudioClipPtr>;

// A game that quits while the bank still builds waits for the worker
// before the tables it reads go away.
struct PendingBank {
  std::shared_future<Bank> future;
  ~PendingBank() {
    if (future.valid()) future.wait();
  }
};

std::shared_future<Bank>& BankBuild() {
  static PendingBank build;
  return build.future;
}
}  // namespace

void PrepareGameSoundBank() {
  // The sound tables are made before the pending build, so at exit they are
  // destroyed after it has been waited for.
  SoundBank::names();
  if (!BankBuild().valid()) BankBuild() = std::async(std::launch::async, &SoundBank::build).share();
}

bool GameSoundBankReady() {
  return !BankBuild().valid() || BankBuild().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::map<std::string, engine::AudioClipPtr>& GameSoundBank() {
  static const Bank bank = [] {
    if (!BankBuild().valid()) return SoundBank::build();
    return BankBuild().get();
  }();
  return bank;
}

void FillGameResources(ListResourcesGame& r) {
  // The languages' flags, drawn by code, in the language table's order.
  r.listIconLang.clear();
  for (int i = 0; i < 11; ++i) r.listIconLang.push_back(IconSprites::Flag(i));
  const auto& bank = GameSoundBank();
  auto clip = [&](const char* name) {
    auto it = bank.find(name);
    if (it == bank.end()) {
      engine::log("sound bank has no clip '", name, "'");
      return engine::AudioClipPtr();
    }
    return it->second;
  };
  r.listIconItem = ItemIcons::ListIconItem();
  // Players without a picture, and rivals whose picture has not come yet.
  r.iconAvatarNull = IconSprites::Get(Icon::Hero);
  r.audioBackgrond = clip("audioBackgrond");
  r.audioRoadBonus = clip("audioRoadBonus");
  r.audioButton = clip("audioButton");
  r.audioTapPlay = clip("audioTapPlay");
  r.audioOpenBox = clip("audioOpenBox");
  r.audioSwipeMove = clip("audioSwipeMove");
  r.audioSwipeUp = clip("audioSwipeUp");
  r.audioUpSkis = clip("audioUpSkis");
  r.audioSwipeDown = clip("audioSwipeDown");
  r.audioCollider = clip("audioCollider");
  r.audioColliderDie = clip("audioColliderDie");
  r.audioBrokenGlass = clip("audioBrokenGlass");
  r.audioSurprise = clip("audioSurprise");
  r.audioShowMessage = clip("audioShowMessage");
  r.audioRocket = clip("audioRocket");
  r.audioCable = clip("audioCable");
  r.audioTrapoline = clip("audioTrapoline");
  r.audioParReborn = clip("audioParReborn");
  r.audioParColSkis = clip("audioParColSkis");
  r.audioBonusText = clip("audioBonusText");
  r.audioEatBonusBox = clip("audioEatBonusBox");
  r.audioPoStart = clip("audioPoStart");
  r.audioPoNear = clip("audioPoNear");
  r.audioPoFar = clip("audioPoFar");

  OfferTokens::Fill(r);
  for (std::size_t kind = 0; kind < r.listMissions.size(); ++kind)
    r.listMissions[kind].icon = OfferIcons::Mission(static_cast<int>(kind));
  r.listIconBonus = OfferIcons::Rewards();

  engine::GameObject* players = engine::GameObject::create("AudioPlayers", &r.transform());
  r.audioSource.clear();
  for (int i = 0; i < kEffectPlayers; ++i) r.audioSource.emplace_back(players->addComponent<engine::AudioSource>());
}
