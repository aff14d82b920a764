#pragma once
// One track segment: its code, length and alternatives, and the objects it
// shows when placed. Display objects (barriers and items) are reset and set
// up at each placement; stand-by objects stay hidden until a display object
// gives its place to one of them.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

class TerrainInformation : public engine::Component {
 public:
  std::string codeTerrain = "A00";
  float lengthTerrain = 5;
  std::vector<std::string> listTerrainRan;
  int percentRan = 0;
  bool supportMenu = true;
  ObjectRef objectTwoSide;
  ObjectRef containDisplays;
  ObjectRef containInsteads;
  ObjectRef coinDisplays;
  ObjectRef coinInsteads;
  std::vector<ObjectRef> listObjectChilds;
  std::vector<ObjectRef> listDisplays;
  std::vector<ObjectRef> listInsteads;
  std::vector<glm::vec3> listOriginPointDisplays;
  std::vector<glm::vec3> listOriginPointInsteads;
  int runReset = 0;
  int typeReset = 0;
  bool startReset = false;
  int handelPerTime = 10;

  void GetStart();
  void Restart(bool handleSafe);

 protected:
  void frame() override;

 private:
  static void AppendChildren(const engine::GameObject* parent, std::vector<ObjectRef>& out);
  static void AppendGroupChildren(const engine::GameObject* groups, std::vector<ObjectRef>& out);
  void ResetInstead(int index);
  void ResetDisplay(int index);
  bool ResetStep();
};
