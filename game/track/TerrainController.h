#pragma once
// Streams the track: places segments of the current theme end to end ahead
// of the hero, scrolls the chain toward him every frame, recycles the one
// left behind, raises the speed, accrues the score and drives the rival
// panel. It also switches themes (ordinary, bonus with its reverse lead-in),
// records the point where a run ended and rebuilds the track there, and
// slides the world away after a crash.
//
// Sources by area: TerrainController.cpp (themes and rebuilds),
// TerrainControllerPlace.cpp (placing one segment), TerrainControllerScroll.cpp
// (per-frame scrolling, score, speed, game-over slide),
// TerrainControllerResume.cpp, TerrainControllerRival.cpp.
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/state/Modules.h"

class CreatePoolTerrains;
class TerrainInformation;

class TerrainController : public engine::Component {
 public:
  int indexScenesNow = 0;
  std::vector<int> listIndexScenesNormal;
  std::vector<int> listIndexScenesBonus;
  int maxShowTerrainFront = 4;
  int maxShowTerrainBack = 4;
  int originMaxShowFront = -1;  // taken from the two above at the first rebuild
  int originMaxShowBack = -1;
  int runFront = 1;
  std::vector<ObjectRef> listShowTerrain;
  int runCodeTerrain = 0;
  float pointCodeTerrain = 0;
  std::string listCodeTerrain;
  float numEditSpeed = 0.75f;
  float pointBySpeed = 1;
  float timeChangeSpeed = 3;
  float stepSpeedMove = 0.001f;
  float destanShowMore = 15;
  ObjectRef effectAvatar;
  ObjectRef containEffectAvatar;
  engine::Ref<CreatePoolTerrains> poolTerrains;  // Modules.poolTerrains' pool when left empty
  float oldSpeedGame = 1;
  int oldIndexScenesNow = -1;
  float pointFirst = 0;
  float distanEffect = 3;
  float speedEffect = 0.25f;
  float oldTimeEffect = -1;
  float oldTimeLoad = -1;

  void ResetTerrain();
  void SetNewScene(int indexScene);
  void SetBonusScene();
  glm::vec4 GetPointRunTerrain();
  void AddNewTerrain(bool handleSafe);
  std::string GetListCodeTerrainNow() const;
  void UpdateSpeedMap();
  void UpdateSpeedBack();
  engine::Routine LoadImage(std::string url);
  void CreateEffectAvatar(const SpriteRef& sprite, const std::string& text);

  // "0000005" for 5.2: the score rounded, left-padded to seven digits.
  static std::string FormatScore(float score);

  const engine::MethodTable* methods() const override;
  int executionOrder() const override { return 100; }  // after the other per-frame updates

 protected:
  void frame() override;

 private:
  CreatePoolTerrains* Pool();
  void KeepConfiguredMaxima();
  void RestoreMaxima();
  void HideAllPlaced();
  void ShowFakeCity(bool show);
  bool IsOrdinaryTheme(int theme) const;
  int DrawOrdinaryTheme(int current) const;
  void TurnBonusForward(bool handleSafe);
  int ChooseAlternative(int position);
  int FindHiddenAlternative(int position, const std::string& code);
  void Place(engine::GameObject& segment, bool handleSafe);
  bool Scrolls() const;
  void Scroll();
  void RecycleOne();
  void AccrueScore(float distance);
  void SlideAfterCrash();
  void UpdateRivalPanel();
  void PassRival();
  int MenuPositionBefore(int position);
  static float GroundBelowHero();
};
