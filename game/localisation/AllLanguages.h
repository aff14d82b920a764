/*
 * Gives screens a named constant for each text while the texts themselves stay in one shared
 * table. A constant carries only its TextKey; the table behind Items is built by whichever comes
 * first, Load or a read. That moment matters, because the build copies in the game name and the
 * invite bonus: a bonus changed later does not reach the texts. The language choice is not stored
 * here. Callers pass the index at each read, so a label already drawn keeps its old language until
 * its screen reads the key again.
 */
#pragma once
// Every player-visible text of the game in eleven languages. A screen reads a
// key at the current language, `AllLanguages::menuPlay[Modules::indexLanguage]`,
// or a card as `AllLanguages::heroInfoHero[hero][Modules::indexLanguage]`.
// The texts are built once, from the language files (data/*.json, installed
// under share/tramble/languages) and the game-state defaults (the invite
// bonus), and never change afterwards; switching the language only moves the
// index. The game loads them at start (Load); a read before that loads them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/localisation/LanguageCards.h"
#include "game/localisation/LanguageText.h"
#include "game/localisation/TextKey.h"

namespace engine {
// Declarations are enough here, because a shared_ptr may point to an incomplete type and takes its
// deleter from the place where the object was created. Code that looks inside a font or a sprite
// must include the full header itself.
class FontFace;
struct Sprite;
}  // namespace engine

// Static members only, so nothing has to be created or passed around. The support flags and the
// icon and font lists can be changed at run time by any code that includes this header, while the
// text constants and the game name are fixed.
class AllLanguages {
 public:
  // Taken from LanguageText so that the flags below and the texts share one size. With eleven
  // languages the valid indexes are 0 to 10. The flag list has one initializer per language: if
  // the count grows and the list does not, std::array fills the new places with false, and the
  // added language is not supported until its flag is written.
  static constexpr int languageCount = LanguageText::languageCount;

  // Handed to the table when it is built, so the texts and any code that shows the name directly
  // use the same string.
  static inline const std::string gameName{"Tramble"};

  // Whether language i may be chosen; an unsupported one is neither offered in
  // the language list nor taken from the save store.
  static inline std::array<bool, languageCount> listSupport{true, true, true, true, true, true,
                                                            true, true, true, true, true};

  // Filled by the resource holder at scene start from its own lists, in
  // language order; empty until then. The fonts are kept for the screens that
  // want them; switching languages does not read them.
  static inline std::vector<std::shared_ptr<engine::Sprite>> listIconLang;
  // Parallel to listFontLangB: the same index means the same language in both. Unlike listSupport,
  // these are vectors whose length depends on what the resource holder supplied, so an index that
  // is valid for the flags can still be past the end here. Check the size before reading, above
  // all before the scene has started.
  static inline std::vector<std::shared_ptr<engine::FontFace>> listFontLangA;
  // Shares ownership of its fonts, so a font listed here stays loaded at least as long as its
  // entry does.
  static inline std::vector<std::shared_ptr<engine::FontFace>> listFontLangB;

  // Reads the language files once; later calls do nothing. Called at start,
  // after the settings (which may name the folder) and before the first text.
  static void Load();

  // Any key by its number, for code that walks the whole table.
  static const std::vector<LanguageText::Texts>& Items(TextKey key);

  // From here on each constant pairs a member name with the key of the same name. The pairing is
  // written by hand and the compiler does not compare the two names, so a copied line with the old
  // key left in builds cleanly and shows the wrong text. Being constexpr, the constants are ready
  // before any start-up code runs; creating one reads no file and does not build the table.
  static constexpr LanguageText listLanguage{TextKey::listLanguage};
  static constexpr LanguageText listLangShort{TextKey::listLangShort};
  static constexpr LanguageText menuWaitMoment{TextKey::menuWaitMoment};
  static constexpr LanguageText menuTapToPlay{TextKey::menuTapToPlay};
  static constexpr LanguageText menuGetFree{TextKey::menuGetFree};
  static constexpr LanguageText menuGetFreeKeys{TextKey::menuGetFreeKeys};
  static constexpr LanguageText menuGetFreeHua{TextKey::menuGetFreeHua};
  static constexpr LanguageText menuGetFreeCoin{TextKey::menuGetFreeCoin};
  static constexpr LanguageText no404{TextKey::no404};
  static constexpr LanguageText DoubleWin{TextKey::DoubleWin};
  static constexpr LanguageText menuOn{TextKey::menuOn};
  static constexpr LanguageText menuOff{TextKey::menuOff};
  static constexpr LanguageText menuLow{TextKey::menuLow};
  static constexpr LanguageText menuMedium{TextKey::menuMedium};
  static constexpr LanguageText menuHigh{TextKey::menuHigh};
  static constexpr LanguageText menuFriend{TextKey::menuFriend};
  static constexpr LanguageText menuCountry{TextKey::menuCountry};
  static constexpr LanguageText menuApply{TextKey::menuApply};
  // A key of its own, not another form of menuApply: editing the text of one leaves the other as
  // it was.
  static constexpr LanguageText menuApply2{TextKey::menuApply2};
  static constexpr LanguageText menuCancel{TextKey::menuCancel};
  static constexpr LanguageText menuUpVideo{TextKey::menuUpVideo};
  static constexpr LanguageText menuMissions{TextKey::menuMissions};
  static constexpr LanguageText menuChallenge{TextKey::menuChallenge};
  static constexpr LanguageText menuTitleMissions{TextKey::menuTitleMissions};
  static constexpr LanguageText menuTitleChallenge{TextKey::menuTitleChallenge};
  // Differs by two letters from menuNoteMissions below, as menuNoChallenge does from
  // menuNoteChallenge. They are separate keys of the same type, so taking one for the other
  // compiles and shows the wrong text.
  static constexpr LanguageText menuNoMissions{TextKey::menuNoMissions};
  static constexpr LanguageText menuNoChallenge{TextKey::menuNoChallenge};
  static constexpr LanguageText menuNoteMissions{TextKey::menuNoteMissions};
  static constexpr LanguageText menuNoteChallenge{TextKey::menuNoteChallenge};
  static constexpr LanguageText menuTopRun{TextKey::menuTopRun};
  static constexpr LanguageText menuHero{TextKey::menuHero};
  static constexpr LanguageText menuShop{TextKey::menuShop};
  static constexpr LanguageText menuOnline{TextKey::menuOnline};
  static constexpr LanguageText menuPlay{TextKey::menuPlay};
  static constexpr LanguageText menuGetHoverboard{TextKey::menuGetHoverboard};
  static constexpr LanguageText menuGetKeys{TextKey::menuGetKeys};
  static constexpr LanguageText menuShare{TextKey::menuShare};
  static constexpr LanguageText menuButtonShare{TextKey::menuButtonShare};
  static constexpr LanguageText menuNoteShare{TextKey::menuNoteShare};
  static constexpr LanguageText menuInvite{TextKey::menuInvite};
  static constexpr LanguageText menuButtonInvite{TextKey::menuButtonInvite};
  static constexpr LanguageText menuNoteInvite{TextKey::menuNoteInvite};
  static constexpr LanguageText menuFindOpponents{TextKey::menuFindOpponents};
  static constexpr LanguageText menuRate{TextKey::menuRate};
  static constexpr LanguageText menuButtonRate{TextKey::menuButtonRate};
  static constexpr LanguageText menuNoteRate{TextKey::menuNoteRate};
  static constexpr LanguageText menuNoteHoverboard{TextKey::menuNoteHoverboard};
  // Has the same name as the C library function. Inside this class a plain free means this text,
  // so a call to the function there would have to be written ::free or std::free. Elsewhere the
  // AllLanguages:: prefix keeps the two apart.
  static constexpr LanguageText free{TextKey::free};
  static constexpr LanguageText menuNoteKeys{TextKey::menuNoteKeys};
  static constexpr LanguageText menuPleaseWait{TextKey::menuPleaseWait};
  static constexpr LanguageText menuClickView{TextKey::menuClickView};
  static constexpr LanguageText menuSetting{TextKey::menuSetting};
  static constexpr LanguageText menuLanguage{TextKey::menuLanguage};
  static constexpr LanguageText menuBGMusic{TextKey::menuBGMusic};
  static constexpr LanguageText menuActionSound{TextKey::menuActionSound};
  static constexpr LanguageText menuLevelEffect{TextKey::menuLevelEffect};
  static constexpr LanguageText menuSkyEffect{TextKey::menuSkyEffect};
  static constexpr LanguageText menuSensitivity{TextKey::menuSensitivity};
  static constexpr LanguageText menuSpeedJump{TextKey::menuSpeedJump};
  // The spelling is shared with the TextKey enumerator, so a rename has to change both, along with
  // the code that reads the member.
  static constexpr LanguageText menuCompititor{TextKey::menuCompititor};
  static constexpr LanguageText menuCurvedWorld{TextKey::menuCurvedWorld};
  static constexpr LanguageText menuPrivacyPolicy{TextKey::menuPrivacyPolicy};
  static constexpr LanguageText menuQuitGame{TextKey::menuQuitGame};
  static constexpr LanguageText menuInforDetail{TextKey::menuInforDetail};
  static constexpr LanguageText menuInforStart{TextKey::menuInforStart};
  static constexpr LanguageText menuInforEnd{TextKey::menuInforEnd};
  static constexpr LanguageText menuMessageInvite{TextKey::menuMessageInvite};
  static constexpr LanguageText menuTitleInvite{TextKey::menuTitleInvite};
  static constexpr LanguageText playBonus{TextKey::playBonus};
  static constexpr LanguageText playRoad{TextKey::playRoad};
  static constexpr LanguageText playWinTop{TextKey::playWinTop};
  static constexpr LanguageText playLoseTop{TextKey::playLoseTop};
  static constexpr LanguageText playWinDown{TextKey::playWinDown};
  static constexpr LanguageText playLoseDown{TextKey::playLoseDown};
  static constexpr LanguageText playYouWin{TextKey::playYouWin};
  static constexpr LanguageText playYouLose{TextKey::playYouLose};
  static constexpr LanguageText playYouDraw{TextKey::playYouDraw};
  static constexpr LanguageText playCoins{TextKey::playCoins};
  static constexpr LanguageText playWinXTimes{TextKey::playWinXTimes};
  static constexpr LanguageText playBonusTitle{TextKey::playBonusTitle};
  static constexpr LanguageText playBonusButton{TextKey::playBonusButton};
  static constexpr LanguageText playBonusContent{TextKey::playBonusContent};
  static constexpr LanguageText playHighScore{TextKey::playHighScore};
  static constexpr LanguageText playSwipeLeft{TextKey::playSwipeLeft};
  static constexpr LanguageText playSwipeRight{TextKey::playSwipeRight};
  static constexpr LanguageText playSwipeUp{TextKey::playSwipeUp};
  static constexpr LanguageText playSwipeDown{TextKey::playSwipeDown};
  static constexpr LanguageText playUseHoverboard{TextKey::playUseHoverboard};
  static constexpr LanguageText playUseHoverbike{TextKey::playUseHoverbike};
  // HoverboardPending::UseSkis writes this text into the "TextGuide" child of the guide panel when
  // the board is used at tutorial step 4. The same call moves the step to 5, saves gameGuide as
  // "NO" and schedules RemoveGuide one second later, so the line has to be short enough to read in
  // about a second.
  static constexpr LanguageText playBeginMove{TextKey::playBeginMove};
  static constexpr LanguageText playSaveMe{TextKey::playSaveMe};
  static constexpr LanguageText playSetting{TextKey::playSetting};
  static constexpr LanguageText playGoHome{TextKey::playGoHome};
  // Not the same key as netStartsIn further down, although the names are close; a change to one
  // text does not reach the other.
  static constexpr LanguageText playStartIn{TextKey::playStartIn};
  static constexpr LanguageText playKeyNeed{TextKey::playKeyNeed};
  static constexpr LanguageText heroCharacters{TextKey::heroCharacters};
  static constexpr LanguageText heroHoverboard{TextKey::heroHoverboard};
  static constexpr LanguageText heroNotEnough{TextKey::heroNotEnough};
  static constexpr LanguageText heroSelected{TextKey::heroSelected};
  static constexpr LanguageText heroUnlocked{TextKey::heroUnlocked};
  // A set of cards takes two indexes, the card first and the language second, where a LanguageText
  // takes the language alone. heroInfoHero[2][4] is the third card in the fifth language; swapped,
  // the same numbers would ask for the fifth card in the third language. languageCount limits only
  // the second index, so the caller has to keep the first within the cards that exist.
  static constexpr LanguageCards heroInfoHero{TextKey::heroInfoHero};
  static constexpr LanguageCards heroInfoHoverboard{TextKey::heroInfoHoverboard};
  static constexpr LanguageText topScore{TextKey::topScore};
  static constexpr LanguageText topNoName{TextKey::topNoName};
  static constexpr LanguageText topDoubleCoin{TextKey::topDoubleCoin};
  static constexpr LanguageText topLoading{TextKey::topLoading};
  static constexpr LanguageText topTopFriend{TextKey::topTopFriend};
  static constexpr LanguageText topTopCountry{TextKey::topTopCountry};
  static constexpr LanguageText topTopWorld{TextKey::topTopWorld};
  static constexpr LanguageText topTopMultiplayer{TextKey::topTopMultiplayer};
  static constexpr LanguageText topLoginFacebook{TextKey::topLoginFacebook};
  static constexpr LanguageText topNoteGetStart{TextKey::topNoteGetStart};
  static constexpr LanguageText topNoteGetEnd{TextKey::topNoteGetEnd};
  static constexpr LanguageText shopButtonBuy{TextKey::shopButtonBuy};
  static constexpr LanguageText shopBuyItem{TextKey::shopBuyItem};
  static constexpr LanguageText shopUpgrades{TextKey::shopUpgrades};
  static constexpr LanguageText shopBuyCoin{TextKey::shopBuyCoin};
  static constexpr LanguageText shopBuyKey{TextKey::shopBuyKey};
  static constexpr LanguageText shopSingleUse{TextKey::shopSingleUse};
  static constexpr LanguageText shopTotal{TextKey::shopTotal};
  static constexpr LanguageText shopUseRight{TextKey::shopUseRight};
  static constexpr LanguageText shopNotEnough{TextKey::shopNotEnough};
  static constexpr LanguageText shopMaxLevel{TextKey::shopMaxLevel};
  static constexpr LanguageText shopMaxNumber{TextKey::shopMaxNumber};
  static constexpr LanguageText shopHoverboard{TextKey::shopHoverboard};
  static constexpr LanguageText shopChestBox{TextKey::shopChestBox};
  static constexpr LanguageText shopHeadStart{TextKey::shopHeadStart};
  static constexpr LanguageText shopScoreBooster{TextKey::shopScoreBooster};
  static constexpr LanguageText shopJetpack{TextKey::shopJetpack};
  static constexpr LanguageText shopSneaker{TextKey::shopSneaker};
  static constexpr LanguageText shopCoinMagnet{TextKey::shopCoinMagnet};
  static constexpr LanguageText shop2xMultiplier{TextKey::shop2xMultiplier};
  static constexpr LanguageText shopHoverbike{TextKey::shopHoverbike};
  static constexpr LanguageText shopDetailUpgrades{TextKey::shopDetailUpgrades};
  static constexpr LanguageText shopDetailHoverboard{TextKey::shopDetailHoverboard};
  static constexpr LanguageText shopDetailChestbox{TextKey::shopDetailChestbox};
  static constexpr LanguageText shopDetailHeadstart{TextKey::shopDetailHeadstart};
  static constexpr LanguageText shopDetailScoreBooster{TextKey::shopDetailScoreBooster};
  static constexpr LanguageText otherNewHighScore{TextKey::otherNewHighScore};
  static constexpr LanguageText otherTapContinue{TextKey::otherTapContinue};
  static constexpr LanguageText otherTapOpen{TextKey::otherTapOpen};
  // Cards again, read like heroInfoHero with the card number before the language. Changing this
  // type to LanguageText, or the reverse for a neighbour, changes how many indexes its readers
  // must give.
  static constexpr LanguageCards otherNameItemBonus{TextKey::otherNameItemBonus};
  static constexpr LanguageCards otherInfoItemBonus{TextKey::otherInfoItemBonus};
  static constexpr LanguageText notifiTitle{TextKey::notifiTitle};
  static constexpr LanguageText notifiContent{TextKey::notifiContent};
  static constexpr LanguageText playPaused{TextKey::playPaused};
  static constexpr LanguageText playResume{TextKey::playResume};
  static constexpr LanguageText menuExitNote{TextKey::menuExitNote};
  // The net texts come from the same local table as the rest, so reading one needs no connection,
  // and messages such as netCannotConnect can be shown while the network is down.
  static constexpr LanguageText netTabRanking{TextKey::netTabRanking};
  static constexpr LanguageText netTabRace{TextKey::netTabRace};
  static constexpr LanguageText netYourName{TextKey::netYourName};
  static constexpr LanguageText netRoomName{TextKey::netRoomName};
  static constexpr LanguageText netCreateRoom{TextKey::netCreateRoom};
  static constexpr LanguageText netJoinRandom{TextKey::netJoinRandom};
  static constexpr LanguageText netOpenRooms{TextKey::netOpenRooms};
  static constexpr LanguageText netNoRooms{TextKey::netNoRooms};
  static constexpr LanguageText netCannotConnect{TextKey::netCannotConnect};
  static constexpr LanguageText netCannotLoad{TextKey::netCannotLoad};
  static constexpr LanguageText netNameNeeded{TextKey::netNameNeeded};
  static constexpr LanguageText netRoomTitle{TextKey::netRoomTitle};
  static constexpr LanguageText netWaitOpponent{TextKey::netWaitOpponent};
  static constexpr LanguageText netStart{TextKey::netStart};
  static constexpr LanguageText netKick{TextKey::netKick};
  static constexpr LanguageText netLeave{TextKey::netLeave};
  static constexpr LanguageText netFindTitle{TextKey::netFindTitle};
  static constexpr LanguageText netNoOpenRoom{TextKey::netNoOpenRoom};
  static constexpr LanguageText netConnectionLost{TextKey::netConnectionLost};
  static constexpr LanguageText netRaceResult{TextKey::netRaceResult};
  static constexpr LanguageText netStartsIn{TextKey::netStartsIn};
  static constexpr LanguageText netOpponentLeft{TextKey::netOpponentLeft};
  // Stands apart from the other menu texts without effect, because a constant finds its text by
  // its key and not by its place in this class. A new constant can therefore go anywhere in the
  // list; the number that Items works with comes from TextKey.
  static constexpr LanguageText menuLastRun{TextKey::menuLastRun};
};
