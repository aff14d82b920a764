/*
 * Builds the list of languages and applies the one chosen. Opening clears the old rows and makes a
 * new one for each supported language from the "Item" template. A choice is checked, stored in the
 * shared language index and saved; then the open screens are rewritten and the list closes. The
 * index must be set before the refresh, because the screens take their texts by it.
 */
#include "game/flow/MessageListLanguage.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/text/Language.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/flow/BackKey.h"
#include "game/flow/ButtonLanguage.h"
#include "game/flow/MainScreenHooks.h"
#include "game/flow/MessagePauseGame.h"
#include "game/flow/MessageSetting.h"
#include "game/flow/PageMainGame.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/PageAchievement.h"

const engine::MethodTable* MessageListLanguage::methods() const {
  static const auto table = engine::MethodTable::of<MessageListLanguage>({
      {"StartShowMessage", &MessageListLanguage::StartShowMessage},
      {"ChangeLanguage", &MessageListLanguage::ChangeLanguageByName},
      {"CloseListLanguage", &MessageListLanguage::CloseListLanguage},
  });
  return &table;
}

void MessageListLanguage::StartShowMessage() {
  if (textTitle) textTitle->text = AllLanguages::menuLanguage[Modules::indexLanguage];
  engine::GameObject* list = contentList.get();
  if (!list) return;
  engine::Transform* item = list->transform().find("Item");
  if (!item) {
    engine::log("language list has no row template \"Item\"");
    return;
  }
  // The rows to remove are gathered first, since detaching children while walking them would shift
  // the positions and skip some. The template is left out because the new rows are made from it.
  std::vector<engine::GameObject*> old;
  for (int c = 0; c < list->transform().childCount(); ++c)
    if (engine::Transform* child = list->transform().child(c); child != item) old.push_back(&child->gameObject());
  for (engine::GameObject* o : old) {
    // Gone from the list now, destroyed at the end of the frame.
    o->setActive(false);
    o->transform().setParent(nullptr, false);
    engine::Destroy(o);
  }
  for (int i = 0; i < AllLanguages::languageCount; ++i) {
    if (!AllLanguages::listSupport[i]) continue;
    // Language 0 uses the template itself as its row, and the others get copies placed under the
    // same list.
    engine::GameObject* row = i == 0
                                  ? &item->gameObject()
                                  : engine::Instantiate(item->gameObject(), {0, 0, 0}, {0, 0, 0}, &list->transform());
    if (i > 0) row->setName("Row" + std::to_string(i));
    // A row may lack an avatar or a name, and the icon list may be shorter than the language list,
    // so each is checked before use.
    if (engine::Transform* a = row->transform().find("Avatar"))
      if (auto* image = a->gameObject().getComponent<engine::Image>();
          image && i < static_cast<int>(AllLanguages::listIconLang.size()) && AllLanguages::listIconLang[i])
        image->sprite = *AllLanguages::listIconLang[i];
    if (engine::Transform* n = row->transform().find("Name"))
      if (auto* text = n->gameObject().getComponent<engine::Text>()) {
        text->text = AllLanguages::listLanguage[i];
        // Each name in its own script and shaping, whatever the current language.
        text->language = engine::languageFromIndex(i);
      }
    if (auto* b = row->getComponent<ButtonLanguage>()) {
      // The row carries the language's index, not its place in the list, because unsupported
      // languages are skipped. If only language 1 is unsupported, the second row holds index 2.
      b->indexLang = i;
      b->listLanguageBox = &gameObject();
    }
  }
}

// The form called by name, where the index comes as text: "3" selects language 3. Text with no
// leading number, or a number too large for an int, makes std::stoi throw, and that is logged
// without changing the language.
void MessageListLanguage::ChangeLanguageByName(const std::string& indexLang) {
  try {
    ChangeLanguage(std::stoi(indexLang));
  } catch (const std::exception&) {
    engine::log("language list: not a language index \"" + indexLang + "\"");
  }
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
  // The range is checked first, so the support table is never read outside its bounds. A refused
  // index leaves the settings and the open list as they were.
  if (indexLang < 0 || indexLang >= AllLanguages::languageCount || !AllLanguages::listSupport[indexLang]) {
    engine::log("language list: no language " + std::to_string(indexLang));
    return;
  }
  Modules::indexLanguage = indexLang;
  // A choice by hand rules from now on: the device's language no longer decides.
  Modules::autoCheckLang = 0;
  ModulesSave::SaveCheckLanguage();
  ModulesSave::SaveSettingValue();
  RefreshScreens();
  CloseListLanguage();
}

void MessageListLanguage::RefreshScreens() {
  // The interface's shaping language is set before the texts, and even when there is no main page
  // to refresh.
  engine::Ui::setLanguage(engine::languageFromIndex(Modules::indexLanguage));
  PageMainGame* page = PageMainGame::Main();
  if (!page) return;
  // Opening the settings message again is how its captions are rewritten; the pause dialog has a
  // separate call for that, so its text changes without pausing again.
  if (page->mesSetting)
    if (auto* setting = page->mesSetting->getComponent<MessageSetting>()) setting->StartShowMessage();
  if (page->mesPauseGame)
    if (auto* pause = page->mesPauseGame->getComponent<MessagePauseGame>()) pause->UpdateLanguages();
  page->ChangeAllLanguage();
  // The results page sits on the "MainCamera" child of its container, so it is reached through
  // that and not through the main page.
  if (Modules::containAchievement)
    if (engine::Transform* cam = Modules::containAchievement->transform().find("MainCamera"))
      if (auto* results = cam->gameObject().getComponent<PageAchievement>()) results->ChangeAllLanguage();
  MainScreenHooks::pagesChangeLanguage();
}

void MessageListLanguage::CloseListLanguage() {
  // The closing animation needs the object active; only without an animator is it hidden right
  // here.
  if (auto* animator = gameObject().getComponent<engine::Animator>())
    animator->setTrigger("TriClose");
  else
    gameObject().setActive(false);
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageListLanguage::frame() {
  if (BackKey::Take()) CloseListLanguage();
}
