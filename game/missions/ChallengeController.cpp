#include "game/missions/ChallengeController.h"

#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/missions/MissionsChallenge.h"
#include "game/missions/OfferRecords.h"
#include "game/progression/ModulesSave.h"

OfferController::Slots ChallengeController::slots() const {
  return {Modules::dataChallengeUse,   Modules::dataChallengeNew,          Modules::dataChallengeOld,
          Modules::newChallenge,       Modules::autoGetChallenge,          Modules::linkGetChallenge,
          "ChallengeQeld",             &ModulesSave::SaveDataChallenge,    &MissionsChallenge::ResetChallenge,
          AllLanguages::menuChallenge, AllLanguages::menuTitleChallenge,   AllLanguages::menuNoteChallenge,
          AllLanguages::menuNoChallenge};
}

bool ChallengeController::Valid(const std::string& record) const {
  return OfferRecords::Challenge(record, MissionsChallenge::PlaceableLetters()).has_value();
}

void ChallengeController::SetValueContent(const std::string& record) {
  auto offer = OfferRecords::Challenge(record, MissionsChallenge::PlaceableLetters());
  if (!offer) return;
  std::string word;
  for (const std::string& letter : offer->letters) word += letter;
  if (engine::Text* t = textValueText.get()) t->text = word;
}
