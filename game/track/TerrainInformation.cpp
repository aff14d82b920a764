/*
 * Collects the objects of a track segment and puts them back to their starting state whenever the
 * segment is placed. GetStart fills the object lists and records a local position for each entry
 * under the same index, so it must run before Restart and before anything has been moved. Restart
 * then resets all at once, or leaves the work to frame, which spreads it in small steps.
 */
#include "game/track/TerrainInformation.h"

#include "engine/core/Transform.h"
#include "game/track/BarrierController.h"
#include "game/track/DisplaySetup.h"
#include "game/track/ItemInformation.h"

void TerrainInformation::AppendChildren(const engine::GameObject* parent, std::vector<ObjectRef>& out) {
  if (!parent) return;
  for (engine::Transform* child : parent->transform().children()) out.emplace_back(&child->gameObject());
}

// Goes one level deeper than AppendChildren: the groups themselves are not listed, only what they
// hold.
void TerrainInformation::AppendGroupChildren(const engine::GameObject* groups, std::vector<ObjectRef>& out) {
  if (!groups) return;
  for (engine::Transform* group : groups->transform().children()) AppendChildren(&group->gameObject(), out);
}

void TerrainInformation::GetStart() {
  // Cleared first, so a second call does not list the objects twice.
  listDisplays.clear();
  listInsteads.clear();
  AppendChildren(containDisplays.get(), listDisplays);
  AppendChildren(containInsteads.get(), listInsteads);
  AppendGroupChildren(coinDisplays.get(), listDisplays);
  AppendGroupChildren(coinInsteads.get(), listInsteads);
  for (const ObjectRef& extra : listObjectChilds) {
    engine::GameObject* object = extra.get();
    if (!object) continue;
    // An extra object that is itself a barrier or an item is listed as it stands; any other is
    // taken as a container and its children are listed.
    if (object->getComponent<BarrierController>() || object->getComponent<ItemInformation>())
      listDisplays.emplace_back(object);
    else
      AppendChildren(object, listDisplays);
  }
  listOriginPointDisplays.clear();
  listOriginPointInsteads.clear();
  for (const ObjectRef& d : listDisplays) listOriginPointDisplays.push_back(d->transform().localPosition());
  for (const ObjectRef& s : listInsteads) listOriginPointInsteads.push_back(s->transform().localPosition());
}

void TerrainInformation::Restart(bool handleSafe) {
  if (objectTwoSide) objectTwoSide->setActive(Modules::reducedEffect != 2);
  if (!handleSafe) {
    // Ends a spread reset that may still be running, which would otherwise repeat the work in
    // later frames.
    startReset = false;
    for (int i = 0; i < static_cast<int>(listInsteads.size()); ++i) ResetInstead(i);
    for (int i = 0; i < static_cast<int>(listDisplays.size()); ++i) ResetDisplay(i);
    return;
  }
  runReset = 0;
  typeReset = 0;
  startReset = true;
}

// Stand-by objects are reset before the display objects in both ways of resetting, so hiding them
// comes before any display object is set up.
void TerrainInformation::ResetInstead(int index) {
  engine::GameObject* object = listInsteads[index].get();
  if (!object) return;
  object->transform().setLocalPosition(listOriginPointInsteads[index]);
  object->setActive(false);
}

void TerrainInformation::ResetDisplay(int index) {
  engine::GameObject* object = listDisplays[index].get();
  if (!object) return;
  object->transform().setLocalPosition(listOriginPointDisplays[index]);
  object->setActive(true);
  DisplaySetup::SetUp(*object);
}

void TerrainInformation::frame() {
  // With handelPerTime 10, 4 stand-by and 12 display objects take two frames: 16 resets, one step
  // to change lists and one to finish.
  for (int n = 0; startReset && n < handelPerTime; ++n) ResetStep();
}

// One step of the spread reset; false once the reset is over.
bool TerrainInformation::ResetStep() {
  if (typeReset == 0) {
    if (runReset < static_cast<int>(listInsteads.size())) {
      ResetInstead(runReset++);
      return true;
    }
    runReset = 0;
    typeReset = 1;
    return true;
  }
  if (runReset < static_cast<int>(listDisplays.size())) {
    ResetDisplay(runReset++);
    return true;
  }
  startReset = false;
  return false;
}
