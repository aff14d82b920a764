/*
 * Fills the hero and board rows of the page with thumbnails. Loading a row empties it, then raises
 * a flag and rewinds a counter; step() sees the flag and has BuildThumb make one entry per call
 * until the counter reaches the list's end. Each thumbnail is a button under the row's content
 * plus a model under the stage, tied together by the button's ChangeImageClick, which later
 * clearing and highlighting rely on.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/ChangeImageClick.h"
#include "game/flow/PageConstructHero.h"
#include "game/flow/RotateZModels.h"
#include "game/hero/HeroController.h"
#include "game/hero/SkisController.h"

namespace {
const glm::vec3 kBoardThumbAngle{50, -215, -10};

ChangeImageClick* thumbOf(engine::Transform* child) { return child->gameObject().getComponent<ChangeImageClick>(); }
}  // namespace

void PageConstructHero::ClearContent(const ObjectRef& content) {
  // A row still being built stops with it.
  if (content == contentHero) mesLoadListHero = false;
  if (content == contentSkis) mesLoadListSkis = false;
  if (!content) return;
  for (engine::Transform* child : content->transform().children()) {
    // The model hangs under the stage, not under the button, so destroying the button alone would
    // leave it standing there.
    if (ChangeImageClick* thumb = thumbOf(child); thumb && thumb->model) engine::Destroy(thumb->model.get());
    engine::Destroy(&child->gameObject());
  }
}

void PageConstructHero::LoadListHero() {
  ClearContent(contentHero);
  // Raised only after ClearContent, which lowers this same flag; the other order would leave the
  // row empty.
  mesLoadListHero = true;
  runLoadListHero = 0;
}

void PageConstructHero::LoadListSkis() {
  ClearContent(contentSkis);
  mesLoadListSkis = true;
  runLoadListSkis = 0;
}

// One thumbnail per physics step: a panel of many heroes never copies all
// their models in one frame.
void PageConstructHero::step() {
  if (mesLoadListHero) {
    // With three heroes, three steps build indices 0, 1 and 2 and the fourth lowers the flag. The
    // board row has its own flag and counter, so one step can build one thumbnail of each kind.
    if (runLoadListHero < static_cast<int>(Modules::listHeroUse.size()))
      BuildThumb(true);
    else
      mesLoadListHero = false;
  }
  if (mesLoadListSkis) {
    if (runLoadListSkis < static_cast<int>(Modules::listSkisUse.size()))
      BuildThumb(false);
    else
      mesLoadListSkis = false;
  }
}

void PageConstructHero::BuildThumb(bool heroes) {
  int& run = heroes ? runLoadListHero : runLoadListSkis;
  // The counter moves on before the checks below, so an empty entry is skipped instead of being
  // tried again on each step. The same index picks the entry, the button's place and the model's
  // place.
  const int index = run++;
  const ObjectRef& entry = (heroes ? Modules::listHeroUse : Modules::listSkisUse)[index];
  const ObjectRef& templ = heroes ? itemTempHero : itemTempSkis;
  const ObjectRef& content = heroes ? contentHero : contentSkis;
  if (!entry || !templ || !content || !stage) return;
  engine::GameObject* button = engine::Instantiate(*templ, &content->transform());
  button->setActive(true);
  const auto& at = heroes ? thumbAtHero : thumbAtSkis;
  if (index < static_cast<int>(at.size()))
    if (auto* rect = button->getComponent<engine::RectTransform>()) rect->setAnchoredPosition(at[index]);
  auto* thumb = button->getComponent<ChangeImageClick>();
  if (!thumb) return;
  thumb->page = &gameObject();
  thumb->nameFunction = heroes ? "ButtonHeroClick" : "ButtonSkisClick";

  engine::GameObject* model = engine::Instantiate(*entry, &stage->transform());
  const auto& points = heroes ? pointShowThumHero : pointShowThumSkis;
  // An index beyond the configured points keeps the position the model was created with.
  if (index < static_cast<int>(points.size())) model->transform().setLocalPosition(points[index]);
  model->transform().setLocalScale(glm::vec3(heroes ? scaleShowThumHero : scaleShowThumSkis));
  SpriteRef badgeSprite;
  if (heroes) {
    auto* hero = model->getComponent<HeroController>();
    thumb->codeObject = hero->idHero;
    badgeSprite = hero->iconSale;
    model->transform().setLocalEulerAngles({0, 180, 0});
    hero->SetupShowMenu(2);
    hero->CallAniMenu(hero->aniIdleMenu, 1, true);
  } else {
    auto* board = model->getComponent<SkisController>();
    thumb->codeObject = board->idSkis;
    badgeSprite = board->iconSale;
    model->transform().setLocalEulerAngles(kBoardThumbAngle);
    model->addComponent<RotateZModels>()->originAngle = kBoardThumbAngle;
  }
  thumb->model = model;
  if (engine::Transform* first = button->transform().childCount() ? button->transform().child(0) : nullptr)
    if (auto* icon = first->gameObject().getComponent<engine::Image>()) {
      if (badgeSprite) icon->sprite = *badgeSprite;
      // Without a sale icon the image is made fully transparent, so the template's own picture
      // does not show as a badge.
      icon->color = badgeSprite ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0};
    }
  const std::string& chosen = heroes ? codeHeroChoose : codeSkisChoose;
  // Compares the code set above, so it must follow the hero or board branch.
  if (thumb->codeObject == chosen) {
    thumb->OpenImageFront();
    (heroes ? indexChooseHero : indexChooseSkis) = index;
  } else {
    thumb->CloseImageFront();
  }
}

void PageConstructHero::ResetButtonListHero(const std::string& codeActive) {
  if (!contentHero) return;
  // Only closes highlights: the thumbnail with codeActive is left as it is, and a code matching
  // none closes them all.
  for (engine::Transform* child : contentHero->transform().children())
    if (ChangeImageClick* thumb = thumbOf(child); thumb && thumb->codeObject != codeActive) thumb->CloseImageFront();
}

void PageConstructHero::ResetButtonListSkis(const std::string& codeActive) {
  if (!contentSkis) return;
  for (engine::Transform* child : contentSkis->transform().children())
    if (ChangeImageClick* thumb = thumbOf(child); thumb && thumb->codeObject != codeActive) thumb->CloseImageFront();
}
