#pragma once
// A text widget with a Chinese and an English text of its own. Some older
// one-word Chinese captions are replaced by their fuller forms; "\n" (two
// characters) and "*" both break the line.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/localisation/LanguageManager.h"

namespace engine {
class Text;
}

class LanguageTextComponent : public engine::Component {
 public:
  engine::Ref<engine::Text> mText;  // its own object's text when empty
  std::string ChineseText;
  std::string EnglishText;
  std::array<std::string, 6> TextArr{"对", "不", "加载", "戏", "附件", "范围"};
  std::array<std::string, 6> TextArr2{"确定", "取消", "加载中", "开始", "配件", "开始射击"};

  void ChangLanguage(Language language);
  // The text with both kinds of line break made real.
  static std::string WithLineBreaks(std::string text);

 protected:
  void enabled() override;
};
