/*
 * Waiting looks at the back key press; Take uses it up.
 */
#include "game/flow/BackKey.h"

#include "engine/input/Input.h"

bool BackKey::Waiting() { return engine::Input::keyDownUnused(engine::Key::Back); }

bool BackKey::Take() { return engine::Input::useKeyDown(engine::Key::Back); }
