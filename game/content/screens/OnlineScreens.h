#pragma once
// The online dialog (ranking and race tabs), the room and opponent-search
// dialogs, and what a race shows in the run: the opponent view, the result
// banner, the result stage and its dialog.
namespace engine {
class Transform;
}  // namespace engine
class PageMainGame;

void BuildOnlineDialogs(engine::Transform* dialogs, PageMainGame& page);
void BuildRaceRunScreens();
