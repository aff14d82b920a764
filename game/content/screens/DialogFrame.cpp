/*
 * Assembles the common parts of a dialog and returns plain pointers to them, which the caller
 * fills with text, content and handlers. The root is made inactive before anything is added, so no
 * part shows or animates during building. The veil is created before the panel, and the title
 * hangs under the ribbon, which hangs under the panel, so the panel's scaling carries them along.
 */
#include "game/content/screens/DialogFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/DialogAnimator.h"
#include "game/content/screens/IconSprites.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/ScreenKit.h"

using Colors = ScreenKit::Colors;

DialogFrame DialogFrame::Build(engine::Transform* dialogs, const char* name, glm::vec2 size, bool closeButton) {
  DialogFrame f;
  f.root = engine::GameObject::create(name, dialogs);
  f.root->setActive(false);
  f.root->setLayer(engine::Layers::UI);
  f.root->addComponent<engine::RectTransform>()->stretch();
  DialogAnimator::AddTo(*f.root, "Panel");
  ScreenKit::Veil(&f.root->transform());
  RoundedPanel* panel =
      ScreenKit::Panel("Panel", &f.root->transform(), {{0.5f, 0.5f}, size, {0, 0}}, Colors::Panel(), 26);
  f.panel = &panel->transform();
  // The title sits on a gold ribbon across the panel's top edge.
  RoundedPanel* ribbon =
      ScreenKit::Panel("Ribbon", f.panel, {{0.5f, 1}, {size.x * 0.74f, 58}, {0, 26}}, Colors::Gold(), 18);
  ribbon->gloss = 0.25f;
  f.title = ScreenKit::Title("textTitle", &ribbon->transform(), {{0.5f, 0.5f}, {size.x * 0.74f - 28, 48}, {0, 2}}, 32,
                             engine::Color::rgb255(255, 255, 255));
  // Without a close button the field stays null, so callers must check what they asked for.
  if (closeButton) {
    f.close = ScreenKit::IconButton("ButtonClose", f.panel, {{1, 1}, {52, 52}, {14, 14}}, Colors::Stop(), Icon::Close);
    // Half of the 52 pixel side, which turns the rounded square into a circle.
    if (auto* face = f.close->gameObject().getComponent<RoundedPanel>()) face->radius = 26;
  }
  return f;
}
