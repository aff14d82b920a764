/*
 * Fills the challenge dialog from a stored offer record. `OfferRecords::Challenge` parses the
 * record against the letters the game can place; the result gives the word, the reward picture,
 * the amount range and a row of letter tiles. How many tiles are lit comes from the run state in
 * `Modules`, which `MissionsChallenge::ResetChallenge` sets up. The general handling of offers
 * sits in the base class, which this class supplies through `slots()` and `Valid()`.
 */
#include "game/missions/ChallengeController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/missions/MissionsChallenge.h"
#include "game/missions/OfferRecords.h"
#include "game/progression/ModulesSave.h"

namespace {
const engine::Color kTileLit = engine::Color::rgb255(255, 204, 40);
const engine::Color kTileDark = engine::Color::rgb255(70, 92, 150);
const engine::Color kLetterLit = engine::Color::rgb255(60, 36, 0);
const engine::Color kLetterDark = engine::Color::rgb255(255, 255, 255);

// "x200-499": the amounts a run may draw (the top of the range is never drawn).
std::string RewardRange(const ChallengeOffer& offer) {
  // With equal ends, as 300 and 300, `max - 1` would be 299; taking the larger value keeps 300,
  // and the text is "x300" without a range. Ends of 200 and 201 also give a single value, "x200".
  const int top = std::max(offer.min, offer.max - 1);
  return "x" + std::to_string(offer.min) + (top > offer.min ? "-" + std::to_string(top) : "");
}
}  // namespace

// Ties the shared offer logic to the challenge data, its save and reset functions and its texts.
// The values are matched by position, so their order has to follow the declaration of `Slots`.
OfferController::Slots ChallengeController::slots() const {
  return {Modules::dataChallengeUse,
          Modules::dataChallengeNew,
          Modules::dataChallengeOld,
          Modules::newChallenge,
          Modules::autoGetChallenge,
          Modules::linkGetChallenge,
          "ChallengeQeld",
          &ModulesSave::SaveDataChallenge,
          &MissionsChallenge::ResetChallenge,
          AllLanguages::menuChallenge,
          AllLanguages::menuTitleChallenge,
          AllLanguages::menuNoteChallenge,
          AllLanguages::menuNoChallenge};
}

// Applies the same parse and the same letters as `MissionsChallenge::ResetChallenge`, so a record
// accepted here is not dropped there while the list of letters stays the same.
bool ChallengeController::Valid(const std::string& record) const {
  return OfferRecords::Challenge(record, MissionsChallenge::PlaceableLetters()).has_value();
}

void ChallengeController::SetValueContent(const std::string& record) {
  auto offer = OfferRecords::Challenge(record, MissionsChallenge::PlaceableLetters());
  // A record that does not parse leaves the dialog as it was.
  if (!offer) return;
  std::string word;
  for (const std::string& letter : offer->letters) word += letter;
  if (engine::Text* t = textValueText.get()) t->text = word;
  // A reward without a picture of its own keeps the sprite that is already there.
  if (engine::Image* icon = iconResult.get();
      icon && offer->reward < static_cast<int>(Modules::listIconBonus.size()) && Modules::listIconBonus[offer->reward])
    icon->sprite = *Modules::listIconBonus[offer->reward];
  if (engine::Text* t = numResult.get()) t->text = RewardRange(*offer);
  // The letters picked up belong to this word only while it is the active one.
  const bool active = record == Modules::dataChallengeUse && Modules::listTextRequire == offer->letters;
  // With five letters and two picked up, `lit` is 2 and the progress reads 2 of 5. An offer that
  // is not the active one gets 0, whatever the last run collected. The smaller size is taken so
  // that progress cannot exceed the word's length.
  const std::size_t lit = active ? std::min(Modules::listTextColect.size(), offer->letters.size()) : 0;
  ShowLetters(offer->letters, lit);
  ShowProgress(record, static_cast<int>(lit), static_cast<int>(offer->letters.size()));
}

// The child "Tile" is both the first letter's tile and the pattern for the others, so it is reused
// and never destroyed; without it nothing is drawn. Copies from an earlier word are thrown away
// and made anew.
void ChallengeController::ShowLetters(const std::vector<std::string>& letters, std::size_t lit) {
  engine::GameObject* row = parentLetters.get();
  engine::Transform* first = row ? row->transform().find("Tile") : nullptr;
  if (!first) return;
  // Gathered first and removed afterwards, because detaching a child changes the list being
  // walked.
  std::vector<engine::GameObject*> stale;
  for (engine::Transform* child : row->transform().children())
    if (child != first) stale.push_back(&child->gameObject());
  for (engine::GameObject* obj : stale) {
    obj->transform().setParent(nullptr, false);
    engine::Destroy(obj);
  }
  // An empty word has no tile to show, but the pattern has to survive for the next word, so it is
  // only hidden.
  first->gameObject().setActive(!letters.empty());
  auto* rowRect = row->getComponent<engine::RectTransform>();
  // Without a rectangle to measure, the width is taken as just what the tiles need, which leaves
  // the step at `tileStep`.
  const float width = rowRect ? rowRect->sizeDelta.x : tileStep * static_cast<float>(letters.size());
  // A row 400 wide with 8 letters allows 50 per tile, less than the default 62, so the step
  // becomes 50 and the tiles scale to about 0.81. With 4 letters there would be room for 100, and
  // the step stays 62. The lower bound of 1 avoids dividing by zero for an empty word.
  const float step = std::min(tileStep, width / static_cast<float>(std::max<std::size_t>(letters.size(), 1)));
  const float scale = step / tileStep;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    engine::GameObject* tile =
        i == 0 ? &first->gameObject() : engine::Instantiate(first->gameObject(), &row->transform());
    // A name of its own keeps the copy from being taken for the pattern when the next call looks
    // up "Tile".
    if (i > 0) tile->setName("Tile" + std::to_string(i));
    // Offsets are symmetric about 0: three tiles at step 62 sit at -62, 0 and 62, four at -93,
    // -31, 31 and 93. The index and size are converted to float first, since unsigned subtraction
    // would wrap for the left half.
    if (auto* rect = tile->getComponent<engine::RectTransform>())
      rect->setAnchoredPosition({(static_cast<float>(i) - (static_cast<float>(letters.size()) - 1) / 2) * step, 0});
    tile->transform().setLocalScale({scale, scale, 1});
    const bool on = i < lit;
    // Both colours are set on every tile, lit or not, because the pattern and its copies may still
    // carry those of an earlier tile.
    if (auto* face = tile->getComponent<engine::Image>()) face->color = on ? kTileLit : kTileDark;
    if (engine::Transform* t = tile->transform().find("Letter"))
      if (auto* text = t->gameObject().getComponent<engine::Text>()) {
        text->text = letters[i];
        text->color = on ? kLetterLit : kLetterDark;
      }
  }
}
