/*
 * Keeps a material's values in three separate maps, for floats, colours and textures, each keyed
 * by property name. Setters add or overwrite an entry, and getters look it up and return a
 * fallback when it is absent, so reading does not create properties.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

Material::Material(std::string name, Shading shadingKind) : shading(shadingKind), name_(std::move(name)) {
  // Seeded so that "_Color" exists on every material, whether or not a colour is ever set.
  colors_["_Color"] = Color{};
}

std::shared_ptr<Material> Material::lit(Color color, std::string name) {
  auto m = std::make_shared<Material>(std::move(name), Shading::Lit);
  m->setColor(color);
  return m;
}

std::shared_ptr<Material> Material::sky(Color zenith, Color horizon, Color ground) {
  auto m = std::make_shared<Material>("Sky", Shading::Sky);
  m->setColor("_Color", zenith);
  m->setColor("_HorizonColor", horizon);
  m->setColor("_GroundColor", ground);
  m->setFloat("_Rotation", 0.f);
  return m;
}

void Material::setFloat(const std::string& property, float value) { floats_[property] = value; }

float Material::getFloat(const std::string& property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

void Material::setColor(const std::string& property, Color value) { colors_[property] = value; }

Color Material::getColor(const std::string& property, Color fallback) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? fallback : it->second;
}

void Material::setTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  // A null texture is stored as an entry too, so hasProperty then says true while getTexture
  // returns null.
  textures_[property] = std::move(texture);
}

std::shared_ptr<Texture> Material::getTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

bool Material::hasProperty(const std::string& property) const {
  return floats_.count(property) || colors_.count(property) || textures_.count(property);
}

// Hands out a plain pointer without sharing ownership: it holds only while this material, or
// another owner, keeps the texture.
const Texture* Material::mainTexture() const {
  auto it = textures_.find("_MainTex");
  return it == textures_.end() ? nullptr : it->second.get();
}

}  // namespace engine
