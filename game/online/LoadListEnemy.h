#pragma once
// The rivals of a run: at every run reset the record is posted and the best
// scores of the player's country at or above the player's are fetched into the
// index-aligned lists Modules.fbNameEnemy / fbAvatarEnemy / fbHighScore that
// the track's rival panel consumes from the end. Lives on "ListResources",
// whose "CallStart" the run reset sends.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/online/ScoreRows.h"

class LoadListEnemy : public engine::Component {
 public:
  bool statusPost = false;
  int Runtime = 0;
  int maxTime = 5;  // seconds the rival panel waits for the list at run start

  void CallStart();
  // Run start: the rival panel shows 1 s in, or as soon as rivals arrived
  // within the next `maxTime` seconds.
  void StartRivalPanel();
  void CheckAvatarEnemy();

  // The rows a run chases: those at or above the player's best, best first.
  static void KeepRivals(const std::vector<ScoreRow>& rows, float best);

  const engine::MethodTable* methods() const override;

 private:
  engine::Routine PostAndFetch();
  engine::Routine GetScoreCountry();
  void UpdateAvatarEnemy();
  engine::RoutineHandle flow_;
};
