#pragma once
// The second, smaller language mechanism: a few widgets carry only a Chinese
// and an English text of their own. The choice between the two is made from
// the device's language once per launch and kept across scene loads.
#include "engine/core/Component.h"

enum class Language { English = 0, Chinese = 1 };

class LanguageManager : public engine::Component {
 public:
  static inline Language mLanguage = Language::English;
  static inline bool isLoad = false;
  Language initLanguage = Language::Chinese;  // kept as the scene sets it; not read

  // Applies `mLanguage` to every loaded language widget, active or not.
  static void ChangLanguge();

 protected:
  void created() override;
};
