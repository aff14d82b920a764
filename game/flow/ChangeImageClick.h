#pragma once
// A thumbnail of the collection: its press tells the page which entry was
// chosen, and it shows itself lit or normal. The model it shows is its
// `model` (a board's turns while it is lit).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class ChangeImageClick : public engine::Component {
 public:
  std::string codeObject;
  std::string nameFunction;  // the page's handler: "ButtonHeroClick" or "ButtonSkisClick"
  ObjectRef page;            // the object the handler is on
  ObjectRef model;           // the posed model this thumbnail shows
  engine::Color colorFontButton = engine::Color::rgb255(255, 170, 50);
  engine::Color colorOriginButton = engine::Color::rgb255(50, 70, 124);

  void ButtonClick(const std::string& function);
  void Click();
  void OpenImageFront();
  void CloseImageFront();

  const engine::MethodTable* methods() const override;
};
