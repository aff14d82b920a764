/*
 * Connects input, widgets and rendering through one shared state. Each frame the events system
 * routes pointers, then typing, then pad navigation; later the overlay source calls draw, which
 * collects the tree, paints it and uploads changed glyphs. Pointer routing, drawing and raycast
 * each collect the tree anew, so they see the layout of that moment.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/PadNavigator.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/detail/GlyphTexture.h"
#include "engine/ui/detail/PointerRouter.h"
#include "engine/ui/detail/UiPainter.h"
#include "engine/ui/detail/UiTree.h"

#include <memory>

namespace engine {

namespace {

constexpr const char* systemKey = "engine.ui";

struct State {
  bool installed = false;
  Language language = Language::English;
  std::unique_ptr<TextLayout> text;
  GlyphTexture glyphs;
  PointerRouter router;
  UiPainter painter;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void Ui::install() {
  State& s = state();
  // Repeated calls return here, so the system, overlay source and reset hook are not registered
  // again until uninstall clears the flag.
  if (s.installed) return;
  s.installed = true;
  Input::install();
  // After the input stage (-100) has read the frame's events, before any game code.
  // Pointers first: the press that focuses a field lets it take the same frame's typing.
  Loop::addSystem(
      Stage::Events, systemKey,
      [] {
        routePointers();
        routeTyping();
        PadNavigator::route();
      },
      -50);
  SceneRenderer::addOverlaySource(systemKey, &Ui::draw, 100);
  // Presses belong to the widgets of the old world, so they are dropped without calling any
  // handler.
  World::addResetHook(systemKey, [] {
    state().router.reset();
    PadNavigator::reset();
  });
}

void Ui::uninstall() {
  // The language, text layout and glyph texture stay in the state, and a later install picks them
  // up again.
  State& s = state();
  Loop::removeSystem(systemKey);
  SceneRenderer::removeOverlaySource(systemKey);
  s.router.reset();
  s.installed = false;
}

void Ui::routePointers() {
  const auto entries = UiTree::collect(Input::screenSize());
  state().router.route(Input::frameEvents(), entries);
}

void Ui::routeTyping() {
  for (const InputEvent& e : Input::frameEvents()) {
    // Looked up for each event because a change listener may end the edit or move the focus; once
    // no field has it, the rest of the frame's typing is dropped.
    TextInput* field = TextInput::focused();
    if (!field) return;
    if (e.type == InputEvent::Type::TextInput)
      field->insertText(e.text);
    else if (e.type == InputEvent::Type::KeyDown && e.key == Key::Backspace)
      field->deleteBackward();
  }
}

void Ui::draw(OverlayBatch& batch) {
  State& s = state();
  const auto entries = UiTree::collect(Input::screenSize());
  // Painting comes before the upload: building the texts can put new glyphs in the atlas, and the
  // sync then sends them in the same frame.
  s.painter.paint(entries, textLayout().atlas(), batch);
  s.glyphs.sync(textLayout().atlas());
}

Language Ui::language() { return state().language; }
void Ui::setLanguage(Language language) { state().language = language; }

TextLayout& Ui::textLayout() {
  State& s = state();
  if (!s.text) s.text = std::make_unique<TextLayout>();
  return *s.text;
}

const Texture* Ui::glyphTexture() { return state().glyphs.texture(textLayout().atlas()); }

Graphic* Ui::raycast(glm::vec2 screen) { return UiTree::hit(UiTree::collect(Input::screenSize()), screen); }

bool Ui::isPointerPressed(int pointerId) { return state().router.isPressed(pointerId); }

}  // namespace engine
