/*
 * Turns a single macro list into two things that must agree: an enum whose values serve as table
 * indexes, and an array with the spelling of each key. Both are made by passing a small helper
 * macro to `TRAMBLE_TEXT_KEYS`, which applies it to the entries one after another, so position i
 * in the enum and position i in the array come from the same entry. A key is therefore added,
 * moved or removed in the list alone, and number and name follow together. `LanguageText` carries
 * such a key and uses it to fetch its texts from the table.
 */
#pragma once
// Every entry of the language table, in table order. A language file names
// its texts by these names ("menuPlay"; a card list's items as "heroInfoHero.0"
// and on), and the table is indexed by them. Add a key by appending it to the
// end of its group here and giving its text in every file of data/; nothing
// persists the numbers, but keeping the order of the table makes the language
// files read side by side.
#include <array>
#include <string_view>

// X(name) for each key, in order.
#define TRAMBLE_TEXT_KEYS(X)                                                           \
  /* Per-language facts: entry i of these is the name and short code of language i. */ \
  X(listLanguage)                                                                      \
  X(listLangShort)                                                                     \
  /* Player-visible texts. */                                                          \
  X(menuWaitMoment)                                                                    \
  X(menuTapToPlay)                                                                     \
  X(menuGetFree)                                                                       \
  X(menuGetFreeKeys)                                                                   \
  X(menuGetFreeHua)                                                                    \
  X(menuGetFreeCoin)                                                                   \
  X(no404)                                                                             \
  X(DoubleWin)                                                                         \
  X(menuOn)                                                                            \
  X(menuOff)                                                                           \
  X(menuLow)                                                                           \
  X(menuMedium)                                                                        \
  X(menuHigh)                                                                          \
  X(menuFriend)                                                                        \
  X(menuCountry)                                                                       \
  X(menuApply)                                                                         \
  X(menuApply2)                                                                        \
  X(menuCancel)                                                                        \
  X(menuUpVideo)                                                                       \
  X(menuMissions)                                                                      \
  X(menuChallenge)                                                                     \
  X(menuTitleMissions)                                                                 \
  X(menuTitleChallenge)                                                                \
  X(menuNoMissions)                                                                    \
  X(menuNoChallenge)                                                                   \
  X(menuNoteMissions)                                                                  \
  X(menuNoteChallenge)                                                                 \
  X(menuTopRun)                                                                        \
  X(menuHero)                                                                          \
  X(menuShop)                                                                          \
  X(menuOnline)                                                                        \
  X(menuPlay)                                                                          \
  X(menuGetHoverboard)                                                                 \
  X(menuGetKeys)                                                                       \
  X(menuShare)                                                                         \
  X(menuButtonShare)                                                                   \
  X(menuNoteShare)                                                                     \
  X(menuInvite)                                                                        \
  X(menuButtonInvite)                                                                  \
  X(menuNoteInvite)                                                                    \
  X(menuFindOpponents)                                                                 \
  X(menuRate)                                                                          \
  X(menuButtonRate)                                                                    \
  X(menuNoteRate)                                                                      \
  X(menuNoteHoverboard)                                                                \
  X(free)                                                                              \
  X(menuNoteKeys)                                                                      \
  X(menuPleaseWait)                                                                    \
  X(menuClickView)                                                                     \
  X(menuSetting)                                                                       \
  X(menuLanguage)                                                                      \
  X(menuBGMusic)                                                                       \
  X(menuActionSound)                                                                   \
  X(menuLevelEffect)                                                                   \
  X(menuSkyEffect)                                                                     \
  X(menuSensitivity)                                                                   \
  X(menuSpeedJump)                                                                     \
  X(menuCompititor)                                                                    \
  X(menuCurvedWorld)                                                                   \
  X(menuPrivacyPolicy)                                                                 \
  X(menuQuitGame)                                                                      \
  X(menuInforDetail)                                                                   \
  X(menuInforStart)                                                                    \
  X(menuInforEnd)                                                                      \
  X(menuMessageInvite)                                                                 \
  X(menuTitleInvite)                                                                   \
  X(playBonus)                                                                         \
  X(playRoad)                                                                          \
  X(playWinTop)                                                                        \
  X(playLoseTop)                                                                       \
  X(playWinDown)                                                                       \
  X(playLoseDown)                                                                      \
  X(playYouWin)                                                                        \
  X(playYouLose)                                                                       \
  X(playYouDraw)                                                                       \
  X(playCoins)                                                                         \
  X(playWinXTimes)                                                                     \
  X(playBonusTitle)                                                                    \
  X(playBonusButton)                                                                   \
  X(playBonusContent)                                                                  \
  X(playHighScore)                                                                     \
  X(playSwipeLeft)                                                                     \
  X(playSwipeRight)                                                                    \
  X(playSwipeUp)                                                                       \
  X(playSwipeDown)                                                                     \
  X(playUseHoverboard)                                                                 \
  X(playUseHoverbike)                                                                  \
  X(playBeginMove)                                                                     \
  X(playSaveMe)                                                                        \
  X(playSetting)                                                                       \
  X(playGoHome)                                                                        \
  X(playStartIn)                                                                       \
  X(playKeyNeed)                                                                       \
  X(heroCharacters)                                                                    \
  X(heroHoverboard)                                                                    \
  X(heroNotEnough)                                                                     \
  X(heroSelected)                                                                      \
  X(heroUnlocked)                                                                      \
  X(heroInfoHero)                                                                      \
  X(heroInfoHoverboard)                                                                \
  X(topScore)                                                                          \
  X(topNoName)                                                                         \
  X(topDoubleCoin)                                                                     \
  X(topLoading)                                                                        \
  X(topTopFriend)                                                                      \
  X(topTopCountry)                                                                     \
  X(topTopWorld)                                                                       \
  X(topTopMultiplayer)                                                                 \
  X(topLoginFacebook)                                                                  \
  X(topNoteGetStart)                                                                   \
  X(topNoteGetEnd)                                                                     \
  X(shopButtonBuy)                                                                     \
  X(shopBuyItem)                                                                       \
  X(shopUpgrades)                                                                      \
  X(shopBuyCoin)                                                                       \
  X(shopBuyKey)                                                                        \
  X(shopSingleUse)                                                                     \
  X(shopTotal)                                                                         \
  X(shopUseRight)                                                                      \
  X(shopNotEnough)                                                                     \
  X(shopMaxLevel)                                                                      \
  X(shopMaxNumber)                                                                     \
  X(shopHoverboard)                                                                    \
  X(shopChestBox)                                                                      \
  X(shopHeadStart)                                                                     \
  X(shopScoreBooster)                                                                  \
  X(shopJetpack)                                                                       \
  X(shopSneaker)                                                                       \
  X(shopCoinMagnet)                                                                    \
  X(shop2xMultiplier)                                                                  \
  X(shopHoverbike)                                                                     \
  X(shopDetailUpgrades)                                                                \
  X(shopDetailHoverboard)                                                              \
  X(shopDetailChestbox)                                                                \
  X(shopDetailHeadstart)                                                               \
  X(shopDetailScoreBooster)                                                            \
  X(otherNewHighScore)                                                                 \
  X(otherTapContinue)                                                                  \
  X(otherTapOpen)                                                                      \
  X(otherNameItemBonus)                                                                \
  X(otherInfoItemBonus)                                                                \
  X(notifiTitle)                                                                       \
  X(notifiContent)                                                                     \
  /* The pause dialog's title and resume button, the exit confirmation. */             \
  X(playPaused)                                                                        \
  X(playResume)                                                                        \
  X(menuExitNote)                                                                      \
  /* The online dialog, its race tab and the race's dialogs. */                        \
  X(netTabRanking)                                                                     \
  X(netTabRace)                                                                        \
  X(netYourName)                                                                       \
  X(netRoomName)                                                                       \
  X(netCreateRoom)                                                                     \
  X(netJoinRandom)                                                                     \
  X(netOpenRooms)                                                                      \
  X(netNoRooms)                                                                        \
  X(netCannotConnect)                                                                  \
  X(netCannotLoad)                                                                     \
  X(netNameNeeded)                                                                     \
  X(netRoomTitle)                                                                      \
  X(netWaitOpponent)                                                                   \
  X(netStart)                                                                          \
  X(netKick)                                                                           \
  X(netLeave)                                                                          \
  X(netFindTitle)                                                                      \
  X(netNoOpenRoom)                                                                     \
  X(netConnectionLost)                                                                 \
  X(netRaceResult)                                                                     \
  X(netStartsIn)                                                                       \
  X(netOpponentLeft)                                                                   \
  /* The mission and challenge dialogs: the progress of the last run. */               \
  X(menuLastRun)

// Values start at 0 and rise by one without gaps, because no entry sets a number of its own:
// `listLanguage` is 0, `listLangShort` is 1 and `menuWaitMoment` is 2. Inserting a key in the
// middle shifts the values after it, so code must use the names and not literal numbers. The enum
// is scoped, which keeps plain names such as `free` from clashing with the C library function, and
// it also means that an explicit cast is needed wherever a key serves as an index. `count` closes
// the enum and is not a key; no entry may take that name.
enum class TextKey : int {
// The helper adds a comma after each name, the last one included, which is what lets `count`
// follow the list directly. It is undefined again right after use so that it does not leak into
// files that include this header; `TRAMBLE_TEXT_KEYS` stays defined and can be expanded with other
// helpers. When editing the list, keep a backslash at the end of each line but the last, and write
// notes inside it as block comments: the lines are joined before comments are removed, so a
// double-slash comment would swallow all the entries after it.
#define TRAMBLE_TEXT_KEY_ENUM(name) name,
  // Expands to `listLanguage, listLangShort, menuWaitMoment,` and so on up to `menuLastRun,`. Each
  // entry has to be a valid identifier, so digits may appear inside a name, as in `no404` or
  // `shop2xMultiplier`, but not at its start. A name entered twice stops the build here as a
  // repeated enumerator, so duplicates cannot reach the table. A key must not share its name with
  // a macro either: here the macro would be expanded, while the name array below takes the
  // spelling as written, and the two would no longer match.
  TRAMBLE_TEXT_KEYS(TRAMBLE_TEXT_KEY_ENUM)
#undef TRAMBLE_TEXT_KEY_ENUM
      count,
};

// `count` stands after the last key and numbering starts at 0, so its value equals the number of
// keys: with three entries numbered 0, 1 and 2 it would be 3. It grows by itself when a key is
// appended. The array below takes it as its size and is filled from the same list, so it has
// exactly one name per key with no empty slot at the end; `textKeyNames[2]` is `menuWaitMoment`.
// Valid indexes run from 0 to `textKeyCount - 1`, and `count` itself lies one past the end.
inline constexpr int textKeyCount = static_cast<int>(TextKey::count);

// The name a language file gives key i.
inline constexpr std::array<std::string_view, textKeyCount> textKeyNames{
#define TRAMBLE_TEXT_KEY_NAME(name) #name,
    TRAMBLE_TEXT_KEYS(TRAMBLE_TEXT_KEY_NAME)
#undef TRAMBLE_TEXT_KEY_NAME
};
