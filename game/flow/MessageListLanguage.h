#pragma once
// The language list: one row per supported language with its flag and
// name; choosing one switches every open screen to it at once.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class MessageListLanguage : public engine::Component {
 public:
  ObjectRef settingBox;
  ObjectRef pauseBox;
  ObjectRef contentList;  // holds the row template "Item" and its copies
  TextRef textTitle;

  void StartShowMessage();
  void ChangeLanguage(int indexLang);
  void CloseListLanguage();
  const engine::MethodTable* methods() const override;

  // Every screen's texts at the current language, and the interface's
  // shaping language with them.
  static void RefreshScreens();

 protected:
  void frame() override;

 private:
  void ChangeLanguageByName(const std::string& indexLang);
};
