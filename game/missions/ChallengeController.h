#pragma once
// The challenge dialog: the word to spell, a tile per letter, lit for the
// letters the last run picked up, and what it pays.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/missions/OfferController.h"

class ChallengeController : public OfferController {
 public:
  TextRef textValueText;
  // Holds the tile "Tile" (an image with the text child "Letter"), copied
  // for every further letter of the word.
  ObjectRef parentLetters;
  float tileStep = 62;  // centre to centre, shrunk when a long word would not fit
  engine::Ref<engine::Image> iconResult;
  TextRef numResult;

  void SetValueContent(const std::string& record) override;
  // One tile per letter in a centred row; the first `lit` shine.
  void ShowLetters(const std::vector<std::string>& letters, std::size_t lit);

  // The one in the main scene (empty when there is none).
  static inline engine::Ref<ChallengeController> current;

 protected:
  void created() override { current = this; }
  Slots slots() const override;
  bool Valid(const std::string& record) const override;
};
