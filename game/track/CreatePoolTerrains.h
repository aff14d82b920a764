#pragma once
// The pool of track segments, built at boot one instance per physics step so
// the loading bar can move, and kept across scene loads. Every occurrence of
// a code in a theme gets an instance of its own.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/track/ListCodeTerrain.h"
#include "game/track/ListUseTerrain.h"

class TerrainInformation;

class CreatePoolTerrains : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> listTypeTerrain;  // segment templates
  std::vector<ListCodeTerrain> listSceneTerrain;
  std::vector<ListUseTerrain> listUseTerrain;
  int totalObject = 0;
  int runTime = 0;
  bool mesStart = false;
  int indexI = 0;
  int indexJ = 0;
  std::vector<engine::Ref<engine::GameObject>> listTerrainNow;

  void CallStart();
  float GetPercent() const;
  // Builds whatever is left at once, for tools and tests that skip the
  // loading screen.
  void BuildAll();
  // The template of a code, or none.
  engine::GameObject* FindTemplate(const std::string& code) const;
  // The code count of a theme; 0 for a theme that does not exist.
  int CodeCount(int theme) const;
  // The instance at a theme position, or none.
  engine::GameObject* Instance(int theme, int position) const;
  static TerrainInformation* Info(engine::GameObject* segment);

 protected:
  void step() override;

 private:
  void BuildNext();
  void NextTheme();
};
