/*
 * Presents the end of an online race: background colours, a win, lose or draw headline with an
 * optional bonus, and a box with score and coins. ShowResult is the entry; it hides the play
 * panels, sets up stage and banner, then opens the box. The banner animates its headline in its
 * own frame. ButtonOkayClick takes the three parts down again and hands control to the race
 * manager.
 */
#include "game/race/MessageResultOnline.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/Gradient.h"
#include "game/flow/PageMainGame.h"
#include "game/localisation/AllLanguages.h"
#include "game/race/NetworkMagnager.h"

namespace {
const std::string& say(const LanguageText& text) { return text[Modules::indexLanguage]; }
void setText(const TextRef& ref, const std::string& value) {
  if (engine::Text* t = ref.get()) t->text = value;
}
void show(const ObjectRef& o, bool on) {
  if (engine::GameObject* g = o.get()) g->setActive(on);
}
}  // namespace

void ColorBGWinLose::SetColor(bool winStatus) {
  if (engine::Image* back = matBackground.get()) back->color = winStatus ? winBackground : loseBackground;
  if (engine::Image* glow = matGlow.get()) glow->color = winStatus ? winGlow : loseGlow;
}

// Types are 0 for a win, 1 for a loss and 2 for a draw; another value leaves the previous headline
// in place. The panel is active before the banner is filled in.
void WinLoseBanner::ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus) {
  engine::GameObject* panel = Modules::panelTextEffectWinLose.get();
  if (!panel) return;
  panel->setActive(true);
  auto* banner = panel->getComponent<WinLoseBanner>();
  if (!banner) return;
  if (engine::Text* head = banner->headline.get()) {
    auto* gradient = head->gameObject().getComponent<Gradient>();
    if (typeMessage == 1) {
      if (gradient) gradient->EndColor = engine::Color::rgb255(255, 0, 0);
      head->text = say(AllLanguages::playYouLose);
    } else if (typeMessage == 0) {
      if (gradient) gradient->EndColor = engine::Color::rgb255(0, 255, 0);
      head->text = say(AllLanguages::playYouWin);
    } else if (typeMessage == 2) {
      if (gradient) gradient->EndColor = engine::Color::rgb255(255, 214, 64);
      head->text = say(AllLanguages::playYouDraw);
    }
  }
  // The bonus needs both an amount of at least 1 and a title. Both lines are switched together, so
  // a result without a bonus also hides the one from an earlier race.
  const bool bonus = valueBonus >= 1 && !textTitle.empty();
  for (const TextRef* t : {&banner->textTitle, &banner->textBonus})
    if (engine::Text* text = t->get()) text->gameObject().setActive(bonus);
  if (bonus) {
    setText(banner->textTitle, textTitle);
    setText(banner->textBonus, "+" + std::to_string(valueBonus) + " " + say(AllLanguages::playCoins));
  }
  // Restarts the headline's animation, which frame leaves alone once it has reached 1.
  banner->pop_ = 0;
}

void WinLoseBanner::frame() {
  if (pop_ >= 1) return;
  // At 2.5 per second the whole pop takes 0.4 s. Unscaled time keeps it moving even when the
  // game's time scale is zero.
  pop_ = std::min(1.f, pop_ + engine::Time::unscaledDeltaTime() * 2.5f);
  // Grows from 0.4 to 1 until pop_ reaches 0.6, then swells and settles: at 0.8 the sine is at its
  // peak and the scale is 1.15, and at 1 it is back to about 1. The two parts meet at 1, so there
  // is no jump.
  const float s = pop_ < 0.6f ? 0.4f + pop_ : 1 + 0.15f * std::sin((pop_ - 0.6f) / 0.4f * 3.14159f);
  if (engine::Text* head = headline.get()) head->transform().setLocalScale({s, s, 1});
}

const engine::MethodTable* MessageResultOnline::methods() const {
  static const auto table =
      engine::MethodTable::of<MessageResultOnline>({{"ButtonOkayClick", &MessageResultOnline::ButtonOkayClick}});
  return &table;
}

bool MessageResultOnline::ShowResult(bool win, bool draw, const std::string& title, int bonus) {
  engine::GameObject* box = Modules::resultOnlineBox.get();
  auto* dialog = box ? box->getComponent<MessageResultOnline>() : nullptr;
  // Nothing has been changed at this point, so on false the caller still has the play screen as it
  // was.
  if (!dialog) return false;
  show(Modules::panelViewEnemy, false);
  show(Modules::panelHighScoreNow, false);
  if (PageMainGame* page = PageMainGame::Main()) show(page->containUIPlay, false);
  if (engine::GameObject* stage = Modules::parentResultOnline.get()) {
    // Only win is passed, so a draw gets whichever colours that flag selects.
    if (auto* colors = stage->getComponent<ColorBGWinLose>()) colors->SetColor(win);
    stage->setActive(true);
  }
  // A draw is tested first and overrides win.
  WinLoseBanner::ShowMessageWinLose(draw ? 2 : win ? 0 : 1, title, bonus);
  box->setActive(true);
  if (auto* animator = box->getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
  dialog->ShowMessageBox();
  Modules::startViewOnline = false;
  return true;
}

void MessageResultOnline::ShowMessageBox() {
  UpdateLanguages();
  // The cast drops any fraction, so 1234.7 is shown as 1234.
  setText(textScore, say(AllLanguages::topScore) + " " + std::to_string(static_cast<long long>(Modules::scorePlayer)));
  setText(textCoins, "+" + std::to_string(Modules::coinPlayer) + " " + say(AllLanguages::playCoins));
}

void MessageResultOnline::UpdateLanguages() {
  setText(textButOkay, say(AllLanguages::playBonusButton));
  setText(textTitle, say(AllLanguages::netRaceResult));
}

void MessageResultOnline::ButtonOkayClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  gameObject().setActive(false);
  show(Modules::panelTextEffectWinLose, false);
  show(Modules::parentResultOnline, false);
  // Called last, after the result parts are hidden. The play panels that ShowResult hid are not
  // shown again here.
  if (NetworkMagnager* race = NetworkMagnager::Current()) race->ButtonOkayClick();
}
