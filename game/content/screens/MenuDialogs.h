#pragma once
// The dialogs over the main screen, built into the dialogs' layer and
// handed to the main page: pause with its resume countdown, settings with
// the language list, the free key and hoverboard offers, and the rate,
// share, invite and exit dialogs, the day's mission and challenge.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PageMainGame;
class MissionsController;
class ChallengeController;

void BuildPauseDialogs(engine::Transform* dialogs, PageMainGame& page);
void BuildSettingsDialogs(engine::Transform* dialogs, PageMainGame& page, engine::GameObject* curvedWorld);
void BuildOfferDialogs(engine::Transform* dialogs, PageMainGame& page);
// The day's mission and challenge, on the controllers that fetch and keep them.
void BuildMissionDialogs(engine::Transform* dialogs, PageMainGame& page, MissionsController& missions,
                         ChallengeController& challenge);
