#pragma once
// Where a carried model sits on one kind of hero body.
#include <glm/vec3.hpp>
#include <string>
#include <utility>

struct SetupItemBody {
  std::string codeBody;
  std::string nameBoneAdd;
  glm::vec3 localPoint{0};
  glm::vec3 localAngle{0};  // Euler degrees
  glm::vec3 localScale{1};

  SetupItemBody() = default;
  SetupItemBody(std::string code, std::string bone, glm::vec3 point, glm::vec3 angle, glm::vec3 scale)
      : codeBody(std::move(code)),
        nameBoneAdd(std::move(bone)),
        localPoint(point),
        localAngle(angle),
        localScale(scale) {}
};
