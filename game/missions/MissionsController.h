#pragma once
// The missions dialog: what to pick up and what it pays.
#include "engine/ui/Image.h"
#include "game/missions/OfferController.h"

class MissionsController : public OfferController {
 public:
  engine::Ref<engine::Image> iconRequire, iconResult;
  TextRef numRequire, numResult;
  // The bar under the last run's count.
  engine::Ref<engine::Image> progressFill;

  void SetValueContent(const std::string& record) override;

  // The one in the main scene (empty when there is none).
  static inline engine::Ref<MissionsController> current;

 protected:
  void created() override { current = this; }
  Slots slots() const override;
  bool Valid(const std::string& record) const override;
};
