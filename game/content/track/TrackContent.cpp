/*
 * Assembles the track at run time: level data goes in, and pools, controllers and HUD pieces come
 * out, attached to the objects passed in. The data is parsed on first use and kept in a static,
 * which the overloads without a TrackData argument draw on. BuildTrack makes sure of the pools,
 * then puts the streaming controller on the camera and hangs the theme look and the bend drift
 * around it. Pools and page objects are shared through Modules, so most steps first check what is
 * already there.
 */
#include "game/content/track/TrackContent.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/render/CurvedWorld.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "game/content/resources/GameResources.h"
#include "game/content/track/BackdropBuilder.h"
#include "game/content/track/ThemeLookController.h"
#include "game/content/track/TrackDataFolder.h"
#include "game/content/track/TrackDataReader.h"
#include "game/content/track/TrackHud.h"
#include "game/content/track/TrackPools.h"
#include "game/effects/RotateSkyBox.h"
#include "game/state/Modules.h"
#include "game/track/CheckActiveMain.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/CurvedController.h"
#include "game/track/LoadController.h"
#include "game/track/MagnetController.h"
#include "game/track/TerrainController.h"

using engine::GameObject;

namespace {

// Empty until Data() fills it. Reload() empties it again, so a reference from Data() must not be
// kept across a reload.
std::optional<TrackData>& Cached() {
  static std::optional<TrackData> data;
  return data;
}

// -1 means no forced theme. Being static, the value holds for later rebuilds too.
int& StartTheme() {
  static int theme = -1;
  return theme;
}

void Configure(TerrainController& t, const TrackData& data) {
  const TrackValues& v = data.values;
  t.numEditSpeed = v.numEditSpeed;
  t.pointBySpeed = v.pointBySpeed;
  t.timeChangeSpeed = v.timeChangeSpeed;
  t.stepSpeedMove = v.stepSpeedMove;
  t.destanShowMore = v.destanShowMore;
  t.maxShowTerrainFront = v.maxShowTerrainFront;
  t.maxShowTerrainBack = v.maxShowTerrainBack;
  t.listIndexScenesNormal.clear();
  t.listIndexScenesBonus.clear();
  // The lists hold positions in data.themes: an ordinary, a bonus and another ordinary theme give
  // {0, 2} and {1}.
  for (int i = 0; i < static_cast<int>(data.themes.size()); ++i)
    (data.themes[i].bonus ? t.listIndexScenesBonus : t.listIndexScenesNormal).push_back(i);
}

void EnsurePools(const TrackData& data) {
  // A pool already in Modules is kept as it is, even when it was made from other level data.
  if (!Modules::poolTerrains) Modules::poolTerrains = TrackPools::Terrains(data);
  if (!Modules::poolOthers) Modules::poolOthers = TrackPools::Others(data);
  // Without the loading screen nobody has built the pool yet.
  if (auto* pool = Modules::poolTerrains->getComponent<CreatePoolTerrains>(); pool && pool->GetPercent() < 1)
    pool->BuildAll();
}

void LookOfThemes(GameObject& camera, TerrainController& track, const TrackData& data) {
  auto* looks = camera.addComponent<ThemeLookController>();
  looks->terrain = &track;
  auto* turn = camera.addComponent<RotateSkyBox>();
  turn->myMatSky = engine::RenderSettings::global().sky;
  turn->speed = 0.6f;  // degrees per second: a full turn in ten minutes
  looks->skyTurn = turn;
  GameObject* fakeCity = Modules::panelFakeCity.get();
  // One look per theme, bonus themes included and in the same order, because the controller
  // indexes its looks with the track's theme number. Skipping one would shift all that follow.
  for (const ThemeData& theme : data.themes) {
    ThemeLookController::Look look;
    look.sky = engine::Material::sky(theme.look.skyTop, theme.look.skyHorizon, theme.look.skyGround);
    look.fog = theme.look.fog;
    if (!theme.bonus && fakeCity) look.backdrop = BackdropBuilder::Build(theme, &fakeCity->transform());
    looks->looks.push_back(look);
  }
}

void CurvedWorldDrift(GameObject& camera) {
  engine::Transform* parent = camera.transform().parent();
  GameObject* holder = GameObject::create("CurvedWorld", parent);
  auto* c = holder->addComponent<CurvedController>();
  c->minXBend = -1.2f, c->maxXBend = 1.2f;
  c->minYBend = -1.6f, c->maxYBend = -0.4f;
  c->minXBias = 15, c->maxXBias = 35;
  c->minYBias = 10, c->maxYBias = 30;
  c->speedXBend = c->speedYBend = {-0.004f, 0.004f};
  c->speedXBias = c->speedYBias = {-0.05f, 0.05f};
  // Zero lies outside the yBend range above (-1.6 to -0.4), so it marks a bend that has not been
  // set up. Any other value is left alone and the drift carries on from there. The starting values
  // all lie within their ranges.
  if (auto& bend = *c->myCurved; bend.yBend == 0) {
    bend.xBend = 0;
    bend.yBend = -0.8f;
    bend.xBias = 25;
    bend.yBias = 20;
  }
}

// Does nothing for a missing model or one that already has a source, so it can be called on every
// rebuild without stacking sources. For the same reason new values do not reach a model fitted
// earlier.
void Source(GameObject* model, TypeMagnet type, const HighItemsValues& v) {
  if (!model || model->getComponent<MagnetController>()) return;
  auto* m = model->addComponent<MagnetController>();
  m->typeMagnet = type;
  // Sneakers and boards share the small sweep radius: by default 3, against 14 for the magnet.
  m->radiusMagnet = type == TypeMagnet::magnet ? v.magnetRadius : v.sweepRadius;
  m->speedMove = v.pullSpeed;
  // The end radius equals the distance pulled in one physics step, 0.6 by default.
  m->radiusEnd = v.pullSpeed;
}

void MagnetSources(const HighItemsValues& v) {
  Source(Modules::itemMagnet.get(), TypeMagnet::magnet, v);
  Source(Modules::itemShoeLeft.get(), TypeMagnet::sneaker, v);
  for (const ObjectRef& board : Modules::listSkisUse) Source(board.get(), TypeMagnet::hoverboard, v);
}

}  // namespace

const TrackData& TrackContent::Data() {
  if (!Cached()) Cached() = TrackDataReader::ReadFolder(TrackDataFolder::Find());
  return *Cached();
}

// Drops only the parsed data; the next Data() call reads the folder again. Pools already built
// stay as they were.
void TrackContent::Reload() { Cached().reset(); }

void TrackContent::SetStartTheme(int theme) { StartTheme() = theme; }

LoadController* TrackContent::BuildLoading(GameObject& loader, GameObject* bar) {
  return BuildLoading(loader, bar, Data());
}

LoadController* TrackContent::BuildLoading(GameObject& loader, GameObject* bar, const TrackData& data) {
  auto* load = loader.addComponent<LoadController>();
  // The segment models and the sounds take most of a second to make: the
  // loading screen shows first and they are made behind it, while the bar
  // waits its first second anyway. A windowed run starts the sounds on other
  // threads at launch (PrepareGameSoundBank); elsewhere they are made here,
  // at a fixed frame, so that a seeded run repeats.
  load->preparePools = [data](LoadController& l) {
    // Nothing is built, and false is returned, until the sounds are ready; a headless run goes
    // straight on. The lambda holds its own copy of the data, so neither a reload nor the end of
    // the caller's object affects it.
    if (!engine::Application::headless() && !GameSoundBankReady()) return false;
    l.poolTerrains = TrackPools::Terrains(data);
    l.poolOthers = TrackPools::Others(data);
    return true;
  };
  if (bar) {
    // No closing panel: the full bar stays up until the menu is drawn, so
    // there is never a dark frame between the two.
    load->imgProgress = TrackHud::LoadingBar(*bar);
  }
  return load;
}

void TrackContent::AttachMagnetSources() { MagnetSources(Data().highItems); }

TerrainController* TrackContent::BuildTrack(GameObject& mainCamera) { return BuildTrack(mainCamera, Data()); }

TerrainController* TrackContent::BuildTrack(GameObject& mainCamera, const TrackData& data) {
  EnsurePools(data);
  auto* track = mainCamera.addComponent<TerrainController>();
  Configure(*track, data);
  // The setting overrides an earlier SetStartTheme call, and its value stays in force afterwards.
  if (engine::Settings::isDefined("trackTheme")) SetStartTheme(engine::Settings::getInt("trackTheme"));
  // Resets the position within the theme along with the theme itself, since a saved run index,
  // point and code list belong to wherever the last run stopped.
  if (StartTheme() >= 0) {
    Modules::indexTypeTerrain = StartTheme();
    Modules::indexRunTerrain = 0;
    Modules::pointRunTerrain = 0;
    Modules::listCodeTerrain.clear();
  }
  if (Modules::containMainGame && !Modules::containMainGame->getComponent<CheckActiveMain>())
    Modules::containMainGame->addComponent<CheckActiveMain>();
  LookOfThemes(mainCamera, *track, data);
  CurvedWorldDrift(mainCamera);
  if (Modules::panelTextEffectBonus) TrackHud::BonusBanner(*Modules::panelTextEffectBonus);
  if (Modules::panelEffectAddPoint) TrackHud::AddPointTemplate(*Modules::panelEffectAddPoint);
  if (Modules::panelHighScoreNow) TrackHud::RivalPanel(*Modules::panelHighScoreNow, *track);
  MagnetSources(data.highItems);
  return track;
}
