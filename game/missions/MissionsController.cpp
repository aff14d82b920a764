/*
 * Binds the shared offer dialog to the stored missions and draws one mission record into its
 * elements. The base class runs fetching, applying and cancelling through the references and
 * functions that slots() hands it, so whatever it writes there lands directly in Modules. Valid
 * and SetValueContent parse by the same rules, so a record the base accepts is also one that can
 * be drawn.
 */
#include "game/missions/MissionsController.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/missions/MissionsChallenge.h"
#include "game/missions/OfferRecords.h"
#include "game/progression/ModulesSave.h"

// Positional initialisation: the order must follow the fields of Slots. Two neighbours of one
// type, such as the new and the old record, would still compile when swapped.
OfferController::Slots MissionsController::slots() const {
  return {Modules::dataMissionsUse,
          Modules::dataMissionsNew,
          Modules::dataMissionsOld,
          Modules::newMissions,
          Modules::autoGetMissions,
          Modules::linkGetMissions,
          "MissionsQeld",
          &ModulesSave::SaveDataMissions,
          &MissionsChallenge::ResetMissions,
          AllLanguages::menuMissions,
          AllLanguages::menuTitleMissions,
          AllLanguages::menuNoteMissions,
          AllLanguages::menuNoMissions};
}

bool MissionsController::Valid(const std::string& record) const {
  return OfferRecords::Mission(record, MissionsChallenge::MissionKinds()).has_value();
}

// A record that does not parse leaves the elements as they were.
void MissionsController::SetValueContent(const std::string& record) {
  auto offer = OfferRecords::Mission(record, MissionsChallenge::MissionKinds());
  if (!offer) return;
  if (engine::Image* icon = iconRequire.get(); icon && Modules::listMissions[offer->item].icon)
    icon->sprite = *Modules::listMissions[offer->item].icon;
  if (engine::Image* icon = iconResult.get();
      icon && offer->reward < static_cast<int>(Modules::listIconBonus.size()) && Modules::listIconBonus[offer->reward])
    icon->sprite = *Modules::listIconBonus[offer->reward];
  if (engine::Text* t = numRequire.get()) t->text = "x" + std::to_string(offer->count);
  if (engine::Text* t = numResult.get()) t->text = "x" + std::to_string(offer->amount);
  // Capped at the goal: 12 picked up of 10 reads 10/10 and fills the bar to exactly 1.
  const int done = std::min(Modules::runItemMissions, offer->count);
  ShowProgress(record, done, offer->count);
  // Parsing refuses a count below 1, so this never divides by zero. The casts keep the fraction: 3
  // of 10 gives 0.3, where whole numbers would give 0.
  if (engine::Image* fill = progressFill.get())
    fill->setFillAmount(static_cast<float>(done) / static_cast<float>(offer->count));
}
