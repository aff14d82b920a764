/*
 * Fills the results page and runs its double-coins offer. CallStart decides from
 * Modules::showScorePlay whether the finished run or the stored totals are on show, writes
 * captions and numbers, and starts the blinking and the score lists. A press on the offer goes
 * through DoubleCoins to a video, whose answer comes back later and leads to CallReward, which
 * pays the run's coins. doublePaid ties the two ends together: CallStart clears it for a run and
 * CallReward sets it, so no reward is paid until CallStart has shown a run.
 */
#include "game/progression/PageAchievement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BridgeHooks.h"
#include "game/progression/EffectUpScore.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/ScoreListHooks.h"

namespace {
// Modules::indexLanguage must already be a valid index into the language table; a caption that is
// not set is skipped.
void say(const TextRef& text, const LanguageText& key) {
  if (text) text->text = key[Modules::indexLanguage];
}

// Rounds to the nearest whole number, with halves going to the even one in the default rounding
// mode: 2.5 gives "2" and 3.5 gives "4".
std::string whole(float value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }
}  // namespace

// Delayed calls and messages find a method by these strings, so a renamed entry must also be
// renamed where it is scheduled, cancelled or sent. CallReward is absent because DoubleCoins calls
// it directly.
const engine::MethodTable* PageAchievement::methods() const {
  static const auto table = engine::MethodTable::of<PageAchievement>({
      {"CallStart", &PageAchievement::CallStart},
      {"ChangeAllLanguage", &PageAchievement::ChangeAllLanguage},
      {"DoubleCoins", &PageAchievement::DoubleCoins},
      {"BlinkDoubleCoin", &PageAchievement::BlinkDoubleCoin},
      {"ButtonPlayClick", &PageAchievement::ButtonPlayClick},
      {"ButtonGoHomeClick", &PageAchievement::ButtonGoHomeClick},
      {"ButtonShopClick", &PageAchievement::ButtonShopClick},
      {"ButtonTopCountryClick", &PageAchievement::ButtonTopCountryClick},
      {"ButtonTopWorldClick", &PageAchievement::ButtonTopWorldClick},
      {"ButtonTopMultiplayerClick", &PageAchievement::ButtonTopMultiplayerClick},
      {"ButtonTopFacebookClick", &PageAchievement::ButtonTopFacebookClick},
      {"PostScoreWorld", &PageAchievement::PostScoreWorld},
  });
  return &table;
}

void PageAchievement::CallStart() {
  ChangeAllLanguage();
  // Stops a blink chain left from an earlier opening; without this, the call scheduled below would
  // run beside it and the colours would flip twice as often.
  cancelCall("BlinkDoubleCoin");
  float score = Modules::totalScore;
  float coins = static_cast<float>(Modules::totalCoin);
  // Opens the offer for a run and closes it otherwise, so CallReward refuses to pay when the page
  // merely shows totals.
  doublePaid = !Modules::showScorePlay;
  if (Modules::showScorePlay) {
    score = Modules::scorePlayer;
    coins = static_cast<float>(Modules::coinPlayer);
    if (doubleCoin) doubleCoin->setInteractable(true);
    callLater("BlinkDoubleCoin", 0);
  } else {
    PaintDoubleCoin(colorBlinkCoinA, colorBlinkTextA);
    if (doubleCoin) doubleCoin->setInteractable(false);
  }
  if (textKey) textKey->text = std::to_string(Modules::totalKey);
  if (textCoin) textCoin->text = std::to_string(Modules::totalCoin);
  StartCount(textHighScore, score);
  StartCount(textHighCoin, coins);
  if (fbScore) fbScore->text = whole(Modules::totalScore);
  // The flag is used up here, after the last read of it: opening the page again without a new run
  // shows the best score and the coin total and makes no offer.
  Modules::showScorePlay = false;
  ShowScoreLists();
}

// Hands the value to the text's EffectUpScore to count up; a text without that component gets the
// rounded number at once.
void PageAchievement::StartCount(const TextRef& text, float value) {
  if (!text) return;
  if (auto* effect = text->gameObject().getComponent<EffectUpScore>())
    effect->StartEffect(value);
  else
    text->text = whole(value);
}

void PageAchievement::ShowScoreLists() {
  for (auto [list, loading] :
       {std::pair{&panelTopCountry, &panelLoadingB}, std::pair{&panelTopWorld, &panelLoadingC}}) {
    engine::GameObject* indicator = loading->get();
    if (!indicator) continue;
    // The loading indicator stands in for a list that does not exist yet, and is hidden as soon as
    // there is one.
    indicator->setActive(!*list);
    if (!*list) indicator->sendMessage("CallStart");
  }
  if (panelTopMultiplayer && panelLoadingD) panelLoadingD->setActive(false);
  // Selecting the country tab goes through its button handler, so opening the page also plays the
  // button sound.
  ButtonTopCountryClick();
  if (panelFBLogin) panelFBLogin->setActive(true);
  // Queued by name instead of called directly, so leaving the page first cancels it through
  // disabled().
  callLater("PostScoreWorld", 0);
}

// The ranking tab: the score service client posts the record and fetches the
// list for this page.
void PageAchievement::PostScoreWorld() { ScoreListHooks::postScoreWorld(gameObject(), panelLoadingD); }

void PageAchievement::ChangeAllLanguage() {
  say(textPlay, AllLanguages::menuPlay);
  say(textScore, AllLanguages::topScore);
  say(textDoubleCoin, AllLanguages::topDoubleCoin);
  say(textNoName, AllLanguages::topNoName);
  for (const TextRef* t : {&textTopFriendA, &textTopFriendB}) say(*t, AllLanguages::topTopFriend);
  for (const TextRef* t : {&textTopCountryA, &textTopCountryB}) say(*t, AllLanguages::topTopCountry);
  for (const TextRef* t : {&textTopWorldA, &textTopWorldB, &textTopWorldC}) say(*t, AllLanguages::topTopWorld);
  for (const TextRef* t : {&textTopMultiplayerA, &textTopMultiplayerB}) say(*t, AllLanguages::topTopMultiplayer);
  for (const TextRef* t : {&textLoadingA, &textLoadingB, &textLoadingC}) say(*t, AllLanguages::topLoading);
  say(textLoginFB, AllLanguages::topLoginFacebook);
  // The amount is written between two translated halves, so it reads the same in every language
  // and a change to it is made here, not in the table.
  if (textNoteBonus)
    textNoteBonus->text = AllLanguages::topNoteGetStart[Modules::indexLanguage] + " 10000 " +
                          AllLanguages::topNoteGetEnd[Modules::indexLanguage];
  say(textBestScore, AllLanguages::playHighScore);
  say(textGoHome, AllLanguages::playGoHome);
  say(textShop, AllLanguages::menuShop);
}

// --- Double coins ----------------------------------------------------------

engine::Graphic* PageAchievement::DoubleCoinImage() const {
  return doubleCoin ? doubleCoin->gameObject().getComponent<engine::Graphic>() : nullptr;
}

// Picture and label are looked up separately, so a button that lacks one of them still gets the
// other coloured.
void PageAchievement::PaintDoubleCoin(engine::Color image, engine::Color text) {
  if (engine::Graphic* picture = DoubleCoinImage()) picture->color = image;
  if (doubleCoin)
    if (auto* label = doubleCoin->gameObject().getComponentInChildren<engine::Text>(true)) label->color = text;
}

// The picture's present colour is the blink state: at colour A it goes to B, at anything else back
// to A. The two image colours must therefore differ for the blinking to show.
void PageAchievement::BlinkDoubleCoin() {
  engine::Graphic* picture = DoubleCoinImage();
  if (picture && picture->color == colorBlinkCoinA)
    PaintDoubleCoin(colorBlinkCoinB, colorBlinkTextB);
  else
    PaintDoubleCoin(colorBlinkCoinA, colorBlinkTextA);
  // Each call queues the next one, so the chain runs until cancelCall, or cancelAllCalls in
  // disabled(), breaks it.
  callLater("BlinkDoubleCoin", 0.5f);
}

bool PageAchievement::ResultsShown() const {
  return Modules::containAchievement && Modules::containAchievement->activeInHierarchy();
}

void PageAchievement::DoubleCoins() {
  if (!ResultsShown()) return;
  // The video's answer comes back after this method has returned, so the callback holds a
  // reference it can test instead of a bare this.
  engine::Ref<PageAchievement> self = this;
  // A success that arrives after the page was left pays nothing.
  const bool asked = BridgeHooks::video("double", BridgeHooks::WhileShown(gameObject(), [self](bool watched) {
                                          if (!self) return;
                                          // A video that failed or was cut short may work the next time: the offer
                                          // stays.
                                          if (!watched) {
                                            BridgeHooks::toast(AllLanguages::no404[Modules::indexLanguage]);
                                            return;
                                          }
                                          // CallReward checks the page and doublePaid again, since
                                          // both may have changed while the video ran.
                                          self->CallReward(true);
                                          BridgeHooks::alert(AllLanguages::DoubleWin[Modules::indexLanguage]);
                                        }));
  if (asked) return;
  // Nobody can show a video here: say so, and stop the blinking that invites
  // another press. The button still answers, with the same message.
  BridgeHooks::toast(AllLanguages::no404[Modules::indexLanguage]);
  // Cancelling comes with a repaint in colour A, because the chain may have stopped on the B
  // colours and would leave the button looking lit.
  cancelCall("BlinkDoubleCoin");
  PaintDoubleCoin(colorBlinkCoinA, colorBlinkTextA);
}

// Pays the run's coins a second time. With 120 coins in the run and a total of 1000, the total
// becomes 1120 and the run's count-up goes to 240.
void PageAchievement::CallReward(bool obj) {
  if (!obj || !ResultsShown() || doublePaid) return;
  // Once per run, and kept at once: a second answer of the video or a kill
  // of the game right after must neither pay twice nor lose the reward.
  doublePaid = true;
  // Adds coinPlayer once, not twice: the sum shown below is double the run's coins, which holds if
  // the run itself has already been added to the total.
  Modules::totalCoin += Modules::coinPlayer;
  ModulesSave::SaveCoin();
  if (textCoin) textCoin->text = std::to_string(Modules::totalCoin);
  StartCount(textHighCoin, static_cast<float>(2 * Modules::coinPlayer));
  PaintDoubleCoin(colorBlinkCoinA, colorBlinkTextA);
  if (doubleCoin) doubleCoin->setInteractable(false);
  cancelCall("BlinkDoubleCoin");
}
