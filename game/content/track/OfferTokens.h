#pragma once
// The looks of the mission and challenge tokens on the track. A mission's
// item kind is an index into the mission list, in the order the offer
// service names them (services/data/offers.json "missionItems"): each is
// the pick-up of that name in a blue ring, so a mission token is never taken
// for the power-up itself. Challenge letters A-Z are built of small blocks.
class ListResourcesGame;

class OfferTokens {
 public:
  static constexpr int missionKinds = 13;  // coin .. balloon of TypeItems
  static void Fill(ListResourcesGame& resources);
};
