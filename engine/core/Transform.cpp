/*
 * Keeps placement relative to the parent and works out world values on demand by walking the
 * parent_ chain, so no matrix is cached. World setters convert into the parent's space and then go
 * through the local setters, which stamp the change. A link is held on both sides, parent_ and the
 * parent's children_, and both must change together. Stamps come from one shared counter, so a
 * later change has a higher number.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::uint64_t stampCounter = 1;
}

Transform::Transform(const Transform& o)
    : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {
  touch();
}

void Transform::touch() { stamp_ = ++stampCounter; }

void Transform::setLocalPosition(glm::vec3 p) {
  localPosition_ = p;
  touch();
}
void Transform::setLocalRotation(glm::quat q) {
  localRotation_ = glm::normalize(q);
  touch();
}
void Transform::setLocalScale(glm::vec3 s) {
  localScale_ = s;
  touch();
}
glm::vec3 Transform::localEulerAngles() const { return quatToEuler(localRotation_); }
void Transform::setLocalEulerAngles(glm::vec3 d) { setLocalRotation(eulerToQuat(d)); }

glm::quat Transform::eulerToQuat(glm::vec3 d) {
  glm::vec3 r = glm::radians(d);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::quatToEuler(glm::quat q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[col][row]
  // Rounding can push the value just past 1, where asin would give NaN.
  float sx = std::clamp(-m[2][1], -1.f, 1.f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near 90 degrees of pitch, yaw and roll turn about the same axis and the usual atan2
    // arguments shrink towards zero. Roll is set to 0 and yaw takes the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    // Brings angles into 0 to 360, so -30 becomes 330. A tiny negative rounds to exactly 360 when
    // 360 is added, and the next test turns that into 0.
    if (deg[i] < 0) deg[i] += 360.f;
    if (deg[i] >= 360.f) deg[i] -= 360.f;
  }
  return deg;
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 m = localMatrix();
  for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }
void Transform::setPosition(glm::vec3 world) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}
glm::quat Transform::rotation() const {
  glm::quat q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return q;
}
void Transform::setRotation(glm::quat world) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}
glm::vec3 Transform::eulerAngles() const { return quatToEuler(rotation()); }
void Transform::setEulerAngles(glm::vec3 d) { setRotation(eulerToQuat(d)); }
// Multiplies scales axis by axis and ignores rotation, so it is inexact when a rotated child sits
// under a parent with uneven scale.
glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

// Goes from the inside out: with this at (1,0,0) under a parent at (10,0,0) with scale 2, the
// local origin becomes 1, then 10 + 2 * 1 = 12 on x.
glm::vec3 Transform::transformPoint(glm::vec3 local) const {
  glm::vec3 p = local;
  for (const Transform* t = this; t; t = t->parent_) p = t->localPosition_ + t->localRotation_ * (t->localScale_ * p);
  return p;
}
glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

// Refuses itself and its own descendants, since a cycle would make the parent walks endless. World
// values are read before relinking because they depend on the old parent.
void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
  glm::vec3 wp = position(), ws = lossyScale();
  glm::quat wr = rotation();
  detachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setRotation(wr);
    glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1);
    // World scale 4 under a parent of scale 2 gives local 2; a zero parent scale keeps the world
    // value instead of dividing by zero.
    for (int i = 0; i < 3; ++i) localScale_[i] = ps[i] != 0 ? ws[i] / ps[i] : ws[i];
    setPosition(wp);
  }
  touch();
  gameObject().parentChanged();
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

// For "arm/hand" it takes the first child named "arm", then looks for "hand" under that one only,
// without trying a second "arm". A missing name or an empty path gives null.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The index counts places after this child is taken out: moving the first of three to 2 leaves
  // two siblings and puts it last.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

bool Transform::isChildOf(const Transform* ancestor) const {
  for (const Transform* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

std::uint64_t Transform::globalStamp() { return stampCounter; }

// Moving a parent does not touch its children, so the newest stamp on the chain counts: own 5 and
// parent 9 give 9.
std::uint64_t Transform::changeStamp() const {
  std::uint64_t s = stamp_;
  for (const Transform* p = parent_; p; p = p->parent_) s = std::max(s, p->stamp_);
  return s;
}

}  // namespace engine
