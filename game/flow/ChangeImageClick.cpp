/*
 * Handles the press on a thumbnail and switches its lit look on and off. A press sends the page
 * the configured handler name with this entry's code, then lights the thumbnail. Lighting and
 * unlighting mirror each other: button colour, the model's layer, and turning.
 */
#include "game/flow/ChangeImageClick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/flow/RotateZModels.h"
#include "game/state/LifecycleHooks.h"

const engine::MethodTable* ChangeImageClick::methods() const {
  static const auto table = engine::MethodTable::of<ChangeImageClick>({
      {"Click", &ChangeImageClick::Click},
      {"OpenImageFront", &ChangeImageClick::OpenImageFront},
      {"CloseImageFront", &ChangeImageClick::CloseImageFront},
  });
  return &table;
}

void ChangeImageClick::Click() { ButtonClick(nameFunction); }

void ChangeImageClick::ButtonClick(const std::string& function) {
  // The code travels as the argument, so one page handler can serve several thumbnails.
  if (page) page->sendMessage(function, codeObject);
  LifecycleHooks::adCom();
  OpenImageFront();
}

void ChangeImageClick::OpenImageFront() {
  if (auto* image = gameObject().getComponent<engine::Image>()) image->color = colorFontButton;
  // The colour is already set by now, so a thumbnail without a model still shows as lit.
  if (!model) return;
  Modules::SetLayer(model.get(), "Default", true);
  if (auto* turn = model->getComponent<RotateZModels>()) turn->StartRotate();
}

void ChangeImageClick::CloseImageFront() {
  if (auto* image = gameObject().getComponent<engine::Image>()) image->color = colorOriginButton;
  if (!model) return;
  Modules::SetLayer(model.get(), "KVR-Night", true);
  if (auto* turn = model->getComponent<RotateZModels>()) turn->StopRotate();
}
