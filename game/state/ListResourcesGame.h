#pragma once
// The resource holder: the scene hands it the game's icons, fonts, sounds and
// mission and challenge definitions; when the first game screen is created it
// copies them into the game-state record (and the language table's icon and
// font lists), and sets the frame pacing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace engine {
class FontFace;
}

class ListResourcesGame : public engine::Component {
 public:
  using FontRef = std::shared_ptr<engine::FontFace>;

  std::vector<SpriteRef> listIconItem;
  std::vector<SpriteRef> listIconBonus;
  SpriteRef iconHeadStart;
  SpriteRef iconScoreBooster;
  SpriteRef iconAvatarNull;
  std::vector<SpriteRef> listIconLang;
  std::vector<FontRef> listFontLangA;
  std::vector<FontRef> listFontLangB;
  std::vector<ListMissionsClass> listMissions;
  std::vector<ListChallengeClass> listChallenge;
  std::vector<engine::Ref<engine::AudioSource>> audioSource;

  AudioClipRef audioBackgrond, audioRoadBonus, audioButton, audioTapPlay, audioOpenBox, audioSwipeMove, audioSwipeUp,
      audioUpSkis, audioSwipeDown, audioCollider, audioColliderDie, audioBrokenGlass, audioSurprise, audioShowMessage,
      audioRocket, audioCable, audioTrapoline, audioParReborn, audioParColSkis, audioBonusText, audioEatBonusBox,
      audioPoStart, audioPoNear, audioPoFar;

  // The language table registers here how it takes its flag icons and fonts,
  // so this holder does not depend on it.
  using LanguageSink = std::function<void(const ListResourcesGame&)>;
  static void SetLanguageSink(LanguageSink sink);

  // Copies everything into the record; runs at creation.
  void CopyToModules() const;

 protected:
  void created() override;
};
