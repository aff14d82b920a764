#pragma once
// How a surface looks. Properties are set by name, as effects and content
// address them: "_Color" (main colour, its alpha fades blended materials),
// "_MainTex" (texture), "_Rotation" (degrees about y, sky), "_Emission"
// (0 lit … 1 full colour regardless of light, for lamps and signs),
// "_HorizonColor" and "_GroundColor" (the sky's gradient below "_Color" at
// the zenith), "_NearFade" (world units: a lit or unlit surface dissolves
// nearer the camera than this and is gone at half of it; only above the
// world height "_NearFadeFloor" when that is set). Unknown names are kept
// and read back, so content may carry its own values.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace engine {

class Texture;

enum class Shading {
  Lit,       // directional light, ambient, fog and bend
  Unlit,     // colour and texture as they are, still fogged and bent
  Sky,       // gradient dome, drawn behind everything
  Particle,  // soft round sprite unless a texture is set
};

enum class Blend { Opaque, Alpha, Additive };

class Material {
 public:
  explicit Material(std::string name = "Material", Shading shading = Shading::Lit);
  static std::shared_ptr<Material> lit(Color color, std::string name = "Lit");
  static std::shared_ptr<Material> sky(Color zenith, Color horizon, Color ground);

  const std::string& name() const { return name_; }
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  int renderQueue = 0;  // within opaque or within blended, lower draws first

  void setFloat(const std::string& property, float value);
  float getFloat(const std::string& property, float fallback = 0.f) const;
  void setColor(const std::string& property, Color value);
  Color getColor(const std::string& property, Color fallback = {}) const;
  void setTexture(const std::string& property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> getTexture(const std::string& property) const;
  bool hasProperty(const std::string& property) const;

  Color color() const { return getColor("_Color"); }
  void setColor(Color value) { setColor("_Color", value); }
  const Texture* mainTexture() const;
  bool blended() const { return blend != Blend::Opaque; }

 private:
  std::string name_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
