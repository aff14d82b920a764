#pragma once
// The one process-wide game-state record. Every member starts at its built-in
// default; the save store overwrites the persisted ones at launch, the main
// game controller and the resource holder fill the scene references, and from
// then on components read and write the members directly (all on the game
// thread, so nothing is locked). The record is never reset as a whole.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/state/GameTypes.h"

namespace engine {
class GameObject;
class Transform;
struct Sprite;
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

using SpriteRef = std::shared_ptr<engine::Sprite>;
using AudioClipRef = std::shared_ptr<engine::AudioClip>;
using ObjectRef = engine::Ref<engine::GameObject>;
using TextRef = engine::Ref<engine::Text>;

struct ListMissionsClass {
  SpriteRef icon;
  ObjectRef model;
};

struct ListChallengeClass {
  std::string value;
  ObjectRef model;
};

using FloatPair = std::array<float, 2>;

struct Modules {
  Modules() = delete;

  // Save format.
  static inline int versionCode = 2;

  // Wallet and consumables.
  static inline int totalKey = 10;
  static inline int totalCoin = 0;
  static inline float totalScore = 100;
  static inline int totalSkis = 5;
  static inline int totalScoreBooster = 0;
  static inline int totalHeadStart = 0;
  static inline int totalMysteryBox = 0;

  // Limits.
  static inline int maxHoverboard = 9999;
  static inline int maxHeadstart = 10;
  static inline int maxScorebooster = 7;
  static inline int maxLevelItem = 10;

  // Run counters.
  static inline int coinPlayer = 0;
  static inline float scorePlayer = 0;
  static inline int xPointPlayer = 1;
  static inline int numberXpoint = 1;
  static inline int timeSaveMe = 0;
  static inline bool showScorePlay = false;
  static inline bool autoTapPlay = false;
  static inline std::string nextPageOpenBox = "ShowAchievement";

  // Speed.
  static inline float speedGame = 0.78f;
  static inline float maxSpeedGame = 1.5f;
  static inline float moreSpeedAni = 0;
  static inline float maxSpeedAni = 1.75f;
  static inline float speedAddMoreUse = 1;
  static inline float speedAddUseRocket = 2;
  static inline float speedSlowCollider = 0;

  // Power-ups of the run.
  static inline bool useSkis = false;
  static inline bool usePower = false;
  static inline bool useMagnet = false;
  static inline bool useRocket = false;
  static inline bool useJumper = false;
  static inline bool useXPoint = false;
  static inline bool useCable = false;
  static inline bool useBonus = false;
  static inline bool allowUseHoverbike = true;
  static inline bool startBonusRoad = false;
  static inline bool runAffterDownBonus = false;

  // Power-up durations (shortest, longest) in seconds at upgrade level 0.
  static inline FloatPair timeUseSkis = {10, 12};
  static inline FloatPair timeUsePower = {5, 10};
  static inline FloatPair timeUseMagnet = {5, 10};
  static inline FloatPair timeUseRocket = {5, 10};
  static inline FloatPair timeUseXPoint = {5, 10};
  static inline FloatPair timeUseCable = {5, 10};
  static inline float timeAddPerLevel = 3;

  // Upgrade levels, 0..maxLevelItem.
  static inline int levelUpgradePower = 0;
  static inline int levelUpgradeMagnet = 0;
  static inline int levelUpgradeRocket = 0;
  static inline int levelUpgradeXPoint = 0;
  static inline int levelUpgradeCable = 0;
  static inline int levelUpgradeSkis = 0;

  // Game state and chaser.
  static inline StatusGame statusGame = StatusGame::menu;
  static inline int distanceEnemy = 1;
  static inline int timeFarEnemy = 5;

  // Track distances and timings.
  static inline float rangeReborn = 100;
  static inline float rangeRunObj = 100;
  static inline float rangeShowCoin = 50;
  static inline float rangeTakeOff = 30;
  static inline float rangeHireBack = 10;
  static inline float timeShowChest = 1.5f;
  static inline bool runGameOverEffect = false;
  static inline bool getPointFirst = false;

  // Resume point.
  static inline int indexTypeTerrain = 0;
  static inline int indexRunTerrain = 0;
  static inline float pointRunTerrain = 0;
  static inline float pointHeroTerrain = 0;
  static inline std::string listCodeTerrain;

  // Heroes and hoverboards.
  static inline std::string codeHeroUse = "001";
  static inline std::string codeSkisUse = "001";
  static inline std::vector<std::string> listHeroUnlock = {"001"};
  static inline std::vector<std::string> listSkisUnlock = {"001"};
  static inline std::string codeHeroReward = "002";
  static inline std::vector<ObjectRef> listHeroUse;
  static inline std::vector<ObjectRef> listSkisUse;

  // Settings.
  static inline int indexLanguage = 0;
  static inline int autoCheckLang = 1;
  static inline int volumeBackground = 1;
  static inline int volumeAction = 1;
  static inline int reducedEffect = 0;
  static inline int skyEffect = 0;
  static inline int valueSensitivity = 60;
  static inline int countryEnemy = 1;
  static inline int curvedWorld = 1;
  static inline int clickRate = 0;
  static inline int totalUseGame = 0;

  // Tutorial.
  static inline std::string gameGuide = "YES";
  static inline int stepGuide = 0;

  // Online identity and rivals.
  static inline std::string fbName = "Null";
  static inline std::string fbLinkAvatar = "Null";
  static inline SpriteRef fbMyAvatar;
  static inline SpriteRef fbEnemyAvatar;
  static inline std::vector<std::string> fbAvatarEnemy;
  static inline std::vector<std::string> fbNameEnemy;
  static inline std::vector<float> fbHighScore;
  static inline float totalScoreNow = 0;
  static inline std::string namePlayOnline;
  static inline std::string nameRoomOnline;
  static inline std::vector<std::string> listNamePlayer;
  static inline bool startViewOnline = false;
  static inline ObjectRef networkManager;
  static inline int winNow = 0;
  static inline int loseNow = 0;
  static inline int failNow = 0;
  static inline int bonusFirst = 0;
  static inline int bonusWin = 0;
  static inline int totalWin = 0;
  static inline int coinBonusInvite = 300;
  static inline engine::Color colorListLine = {235 / 255.f, 235 / 255.f, 235 / 255.f, 1};

  // Service addresses (settings of the deployment) and request timing.
  static inline std::string linkPost;
  static inline std::string linkGetCountry;
  static inline std::string linkGetDataMultiplayer;
  static inline std::string linkGetMissions;
  static inline std::string linkGetChallenge;
  static inline std::string linkIconGame;
  static inline std::string linkChange;
  static inline std::string linkStoreGame = "?index=0";
  static inline std::string linkRoom;  // the opponent race's room service (ws:// on this machine, else wss://)
  static inline float requestTime = 0.1f;
  static inline float maxTime = 10;

  // Missions and challenges.
  static inline bool newMissions = false;
  static inline bool newChallenge = false;
  static inline std::string dataMissionsUse;
  static inline std::string dataChallengeUse;
  static inline std::string dataMissionsNew;
  static inline std::string dataChallengeNew;
  static inline std::string dataMissionsOld;
  static inline std::string dataChallengeOld;
  static inline int indexItemMissions = 0;
  static inline int totalItemMissions = 0;
  static inline int runItemMissions = 0;
  static inline int indexBonusMissions = 0;
  static inline int totalBonusMissions = 0;
  static inline int indexBonusChallenge = 0;
  static inline int totalBonusChallenge = 0;
  static inline std::vector<std::string> listTextRequire;
  static inline std::vector<std::string> listTextColect;
  static inline bool autoGetMissions = true;
  static inline bool autoGetChallenge = true;
  static inline std::vector<ListMissionsClass> listMissions;
  static inline std::vector<ListChallengeClass> listChallenge;

  // Rewarded video: "Skis" (a hoverboard) or "Key".
  static inline std::string itemBonusViewAds = "Skis";

  // Input: reference screen size (width, height) for swipe and tap distances.
  static inline FloatPair KTCScenes = {480, 800};

  // Coin sound.
  static inline float maxPitchCoin = 0.95f;
  static inline float minPitchCoin = 0.75f;
  static inline float pitchCoin = 0.95f;
  static inline float numChangePith = 0.04f;
  static inline float oldTime = 0;
  static inline float oldTimePlayCoin = 0;

  // Message bookkeeping.
  static inline int oldTypeMessage = 2;

  // Resources handed over by the resource holder.
  static inline std::vector<SpriteRef> listIconItem;
  static inline std::vector<SpriteRef> listIconBonus;
  static inline SpriteRef iconHeadStart;
  static inline SpriteRef iconScoreBooster;
  static inline SpriteRef iconAvatarNull;
  static inline std::vector<engine::Ref<engine::AudioSource>> audioSource;
  static inline AudioClipRef audioBackgrond;
  static inline AudioClipRef audioRoadBonus;
  static inline AudioClipRef audioButton;
  static inline AudioClipRef audioTapPlay;
  static inline AudioClipRef audioOpenBox;
  static inline AudioClipRef audioSwipeMove;
  static inline AudioClipRef audioSwipeUp;
  static inline AudioClipRef audioUpSkis;
  static inline AudioClipRef audioSwipeDown;
  static inline AudioClipRef audioCollider;
  static inline AudioClipRef audioColliderDie;
  static inline AudioClipRef audioBrokenGlass;
  static inline AudioClipRef audioSurprise;
  static inline AudioClipRef audioShowMessage;
  static inline AudioClipRef audioRocket;
  static inline AudioClipRef audioCable;
  static inline AudioClipRef audioTrapoline;
  static inline AudioClipRef audioParReborn;
  static inline AudioClipRef audioParColSkis;
  static inline AudioClipRef audioBonusText;
  static inline AudioClipRef audioEatBonusBox;
  static inline AudioClipRef audioPoStart;
  static inline AudioClipRef audioPoNear;
  static inline AudioClipRef audioPoFar;

  // Scene references (non-owning).
  static inline ObjectRef containMainGame;
  static inline ObjectRef containHeroConstruct;
  static inline ObjectRef containAchievement;
  static inline ObjectRef containShopItem;
  static inline ObjectRef containHighScore;
  static inline ObjectRef containOpenBox;
  static inline TextRef textCoinPlay;
  static inline TextRef textScorePlay;
  static inline TextRef textXPointPlay;
  static inline TextRef textHighScore;
  static inline ObjectRef containMesItems;
  static inline ObjectRef panelShowEatItemsLeft;
  static inline ObjectRef panelShowEatItemsRight;
  static inline ObjectRef containButtonBuy;
  static inline ObjectRef containEffectAddPoint;
  static inline ObjectRef panelEffectAddPoint;
  static inline ObjectRef panelHighScoreNow;
  static inline ObjectRef panelViewEnemy;
  static inline ObjectRef panelGameGuide;
  static inline ObjectRef panelMissions;
  static inline ObjectRef panelChallenge;
  static inline ObjectRef panelBonus;
  static inline ObjectRef panelCrackGlass;
  static inline ObjectRef mesSaveMeBox;
  static inline ObjectRef mesNotEnoughKey;
  static inline ObjectRef bonusFirstBox;
  static inline ObjectRef resultOnlineBox;
  static inline ObjectRef parentResultOnline;
  static inline ObjectRef panelBGEffectBonus;
  static inline ObjectRef panelTextEffectBonus;
  static inline ObjectRef panelTextEffectWinLose;
  static inline ObjectRef panelFakeCity;
  static inline ObjectRef itemShoeLeft;
  static inline ObjectRef itemShoeRight;
  static inline ObjectRef itemMagnet;
  static inline ObjectRef itemRocket;
  static inline ObjectRef itemCable;
  static inline ObjectRef parSpeedFly;
  static inline ObjectRef parReborn;
  static inline ObjectRef parSkisCollider;
  static inline ObjectRef mainCharacter;
  static inline ObjectRef listResources;
  static inline ObjectRef poolTerrains;
  static inline ObjectRef poolOthers;

  // Digit parser: value × 10 + digit for every character; no sign, no check.
  // Callers pass only strings of decimal digits; an empty string gives 0.
  static int IntParseFast(const std::string& value);

  // Scene utilities. A missing object makes them do nothing or return none.
  // The first descendant named `name`, depth first in child order (never obj itself).
  static engine::GameObject* GetChildGameObject(engine::GameObject* obj, const std::string& name);
  static void RemoveModelUseItem(engine::Transform* tran, const std::string& nameItem);
  static engine::GameObject* HideModelUseItem(engine::Transform* tran, const std::string& nameItem);
  static void SetLayer(engine::GameObject* parent, const std::string& layerName, bool includeChildren);

  // Sounds. One-shot effects share the players of `audioSource`; coin sounds
  // climb in pitch while they come quickly one after another.
  static void PlayAudioClipFree(const AudioClipRef& audio, bool typeCoin);
  static void PlayAudioClipLoop(const AudioClipRef& audio, engine::Transform* tran);

  // Run lifecycle: what a reset restores, what a revive costs and restores,
  // what game over hands on, how long a power-up lasts, the head-start lock
  // and the resume point. Higher layers are reached through LifecycleHooks.
  static void ResetGame();
  static bool HandleReborn();
  static void HandleRebornWin();
  static void RebornGame();
  static void HandleGameOver();
  static FloatPair GetTimeItemUse(TypeItems codeItem);
  static int SecondsToTimePerFrame(int seconds);
  static void SetAllowHoverbike(bool valueSet);
  static void UpdateIndexRunTerrain();
};
