/*
 * Assembles the chaser as a template: the skeleton first, then a clip player, the EnemyController
 * that gets the clips and follow distances, and the fade that keeps him from hiding the hero. The
 * finished template is remembered and handed out again on later calls.
 */
#include "game/content/chaser/ChaserConductor.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "game/content/chaser/ChaserSightFade.h"
#include "game/content/chaser/ConductorClips.h"
#include "game/content/chaser/ConductorSkeleton.h"
#include "game/track/EnemyController.h"

using engine::GameObject;

namespace {
// Close behind the hero, in the camera's view over his shoulder, and far
// enough back to be out of sight beyond the camera.
constexpr float kNearZ = -3.5f;
constexpr float kFarZ = -30;
}  // namespace

GameObject* BuildChaserTemplate() {
  // Tested through a Ref, so a template that no longer exists is built anew instead of being
  // returned.
  static engine::Ref<GameObject> built;
  if (built) return built.get();
  GameObject* chaser = GameObject::createTemplate("ChaserConductor");
  const int layer = engine::Layers::Default;
  chaser->setLayer(layer);
  ConductorSkeleton::Build(*chaser, layer);

  auto* player = chaser->addComponent<engine::ClipPlayer>();
  auto* enemy = chaser->addComponent<EnemyController>();
  enemy->aniEnemy = player;
  enemy->aniRun = ConductorClips::Run();
  enemy->aniJump = ConductorClips::Jump();
  enemy->aniFall = ConductorClips::Fall();
  enemy->aniStan = ConductorClips::Stumble();
  enemy->aniAttack = ConductorClips::Catch();
  enemy->aniIdleStart = ConductorClips::Idle();
  // Running and idling last as long as the game needs, so they loop; the four below keep the
  // player's default wrap mode. A clip given to the controller must also be added to the player.
  for (const EnemyClip& clip : {enemy->aniRun, enemy->aniIdleStart}) player->addClip(clip, engine::WrapMode::Loop);
  for (const EnemyClip& clip : {enemy->aniJump, enemy->aniFall, enemy->aniStan, enemy->aniAttack})
    player->addClip(clip);
  enemy->pointX = 0;
  enemy->pointZNear = kNearZ;
  enemy->pointZFar = kFarZ;
  // Clips are authored at real time.
  enemy->numEditSpeed = 1;
  // On the template its created() returns at once; the copies made for a game set up their own
  // materials.
  chaser->addComponent<ChaserSightFade>();
  built = chaser;
  return chaser;
}
