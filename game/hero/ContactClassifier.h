#pragma once
// What a solid touch means for the hero: ground under his feet, a side hit,
// a frontal hit or a slowing obstacle. Judged from where the contact point
// lies on his collision box and from the obstacle's own description.
#include <glm/vec3.hpp>

#include "game/state/GameTypes.h"

class BarrierInformation;

struct ContactFacts {
  bool hasPoint = false;
  glm::vec3 localPoint{0};  // in the space of the hero's collision box (faces at ±0.5)
  float pointY = 0;         // world height of the contact point
  bool rolling = false;     // the box is halved
  glm::vec3 objectPosition{0};
  float objectScaleY = 1;  // the obstacle's height (its origin at its centre)
  float heroZ = 0;
  float oldLaneX = 0;  // x of the lane the hero started from
  const BarrierInformation* info = nullptr;
};

struct ContactVerdict {
  TypeCollider kind = TypeCollider::front;
  bool landedOn = false;  // remember the object as the one under his feet
};

class ContactClassifier {
 public:
  static ContactVerdict Classify(const ContactFacts& facts);

 private:
  static TypeCollider ByGeometry(const ContactFacts& facts);
  static ContactVerdict ByDescription(TypeCollider kind, const BarrierInformation& info);
};
