#pragma once
// The challenge dialog: the word to spell.
#include "game/missions/OfferController.h"

class ChallengeController : public OfferController {
 public:
  TextRef textValueText;

  void SetValueContent(const std::string& record) override;

  // The one in the main scene (empty when there is none).
  static inline engine::Ref<ChallengeController> current;

 protected:
  void created() override { current = this; }
  Slots slots() const override;
  bool Valid(const std::string& record) const override;
};
