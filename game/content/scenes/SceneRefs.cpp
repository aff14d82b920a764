/*
 * Keeps the one shared set of scene handles, created on first use.
 */
#include "game/content/scenes/SceneRefs.h"

SceneRefs& SceneRefs::Main() {
  static SceneRefs refs;
  return refs;
}
