#pragma once
// The run side of missions and challenges: the active record parsed at each
// run reset, the in-run panels, and the reward of a finished mission or
// challenge (the hero counts the tokens, HeroController::MissionToken and
// ChallengeToken, and pays through this).
#include <string>

class MissionsChallenge {
 public:
  MissionsChallenge() = delete;

  // Letters the challenge word may hold: those the track has a model for
  // (a word with any other letter could never be finished).
  static std::string PlaceableLetters();
  static int MissionKinds();

  // Run reset: progress starts at 0; an active record that does not parse
  // any more (a changed item list) is dropped with a log line.
  static void ResetMissions();
  static void ResetChallenge();

  static void UpdateValueMissions();
  static void UpdateValueChallenge();
  // At run start (after the tutorial): the panels of what is active.
  static void ShowMissionsChallenge();

  // Pays `valueBonus` of reward kind `indexBonus` and shows the reward panel;
  // returns the amount applied (coins rounded to hundreds, before any cap).
  static int BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus);
};
