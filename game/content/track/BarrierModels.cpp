/*
 * Turns a barrier kind and a theme into up to three meshes, keeping the result for later calls.
 * Make looks the pair up by name and calls Build only on the first request. Build picks a drawing
 * function by the kind's model name, and that function fills the builders in Parts, taking its
 * proportions from the kind's box and its colours from the theme. Builders left without vertices
 * yield no mesh. The near end, which carries the fronts and lamps, is at -z.
 */
#include "game/content/track/BarrierModels.h"

#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "game/content/track/ModelKit.h"
#include "game/content/track/Palette.h"

using engine::Color;

namespace {

// Three builders filled side by side for one obstacle. The body is always built, while glow and
// lights become meshes only if something was drawn into them.
struct Parts {
  engine::MeshBuilder body, glow, lights;
};

void Hurdle(Parts& p, const BarrierKind& k, const ThemeLook& l) {
  ModelKit m(p.body);
  const float w = k.size.x, h = k.size.y;
  for (float x : {-w / 2 + 0.15f, w / 2 - 0.15f}) m.Block({x, 0, 0}, {0.25f, h, 0.25f}, l.propDark);
  const int stripes = 6;
  for (int i = 0; i < stripes; ++i) {
    const Color c = i % 2 ? l.barrierA : l.barrierB;
    // The boards fill the width less 0.3 at each end. With w = 3 each of the six stripes is 2.4 /
    // 6 = 0.4 wide and the first runs from -1.2 to -0.8. Box is placed by its centre, hence the
    // added half stripe below.
    const float x0 = -w / 2 + 0.3f + (w - 0.6f) * i / stripes;
    const float sw = (w - 0.6f) / stripes;
    m.Box({x0 + sw / 2, h - 0.3f, 0}, {sw, 0.4f, 0.12f}, c);
    // The lower board swaps the two colours, so the stripes of the two rows alternate.
    m.Box({x0 + sw / 2, h - 0.85f, 0}, {sw, 0.3f, 0.12f}, i % 2 ? l.barrierB : l.barrierA);
  }
  ModelKit g(p.glow);
  // White lamps: the signal's material gives them their colour.
  g.Sphere({-w / 2 + 0.15f, h + 0.12f, 0}, 0.14f, Color::rgb255(255, 255, 255), 6);
  g.Sphere({w / 2 - 0.15f, h + 0.12f, 0}, 0.14f, Color::rgb255(255, 255, 255), 6);
}

void Banner(Parts& p, const BarrierKind& k, const ThemeLook& l) {
  ModelKit m(p.body);
  // The box hangs from k.bottom up to this height. The posts still start at the ground and stand
  // just outside the width, leaving the gap below the cloth open.
  const float w = k.size.x, top = k.bottom + k.size.y;
  for (float x : {-w / 2 - 0.1f, w / 2 + 0.1f}) m.Block({x, 0, 0}, {0.22f, top + 0.3f, 0.22f}, l.propDark);
  m.Box({0, (k.bottom + top) / 2, 0}, {w, k.size.y, 0.12f}, l.barrierA);
  // The cloth's near face is at -0.06. The trims are centred at -0.07 so that they stand out from
  // it instead of sharing its surface.
  m.Box({0, top - 0.25f, -0.07f}, {w, 0.3f, 0.04f}, l.barrierB);
  m.Box({0, k.bottom + 0.25f, -0.07f}, {w, 0.3f, 0.04f}, l.barrierB);
  // A round badge in the middle: the tram line's sign.
  m.Cylinder({0, (k.bottom + top) / 2, -0.1f}, 0.45f, 0.06f, l.trim, 12, {90, 0, 0});
}

void Lanterns(Parts& p, const BarrierKind& k, const ThemeLook& l) {
  ModelKit m(p.body);
  const float w = k.size.x, top = k.bottom + k.size.y;
  for (float x : {-w / 2 - 0.1f, w / 2 + 0.1f}) m.Block({x, 0, 0}, {0.2f, top + 0.4f, 0.2f}, l.propDark);
  m.Box({0, top + 0.2f, 0}, {w + 0.4f, 0.08f, 0.08f}, l.propDark);
  ModelKit g(p.glow);
  for (int i = 0; i < 4; ++i) {
    // Dividing by 3 puts the first and last of the four lanterns 0.45 in from the ends. With w = 3
    // they hang at -1.05, -0.35, 0.35 and 1.05.
    const float x = -w / 2 + 0.45f + (w - 0.9f) * i / 3.f;
    const Color c = i % 2 ? l.barrierA : l.barrierB;
    // Being 0.2 shorter than the box and raised by 0.1, a lantern ends level with the box's top
    // and hangs 0.2 clear of its underside.
    g.Cylinder({x, (k.bottom + top) / 2 + 0.1f, 0}, 0.38f, k.size.y - 0.2f, c, 8);
    m.Box({x, top + 0.05f, 0}, {0.05f, 0.3f, 0.05f}, l.propDark);
  }
}

// The headlights flag, taken from the kind's horn setting, decides which mesh gets the lamps: the
// separately switched lights, or the glow.
void Tram(Parts& p, const BarrierKind& k, const ThemeLook& l, bool headlights) {
  ModelKit m(p.body);
  const float w = k.size.x - 0.1f, h = k.size.y, len = k.size.z;
  // What remains for the body after the running gear and 0.35 for the roof. With h = 4 it is 2.95
  // high and ends at 3.65, and the roof piece overlaps that edge and reaches 3.83.
  const float floorY = 0.7f, bodyH = h - floorY - 0.35f;
  // Bogies and skirt.
  for (float z : {-len / 2 + 2, len / 2 - 2}) m.Block({0, 0, z}, {w - 0.6f, floorY, 2.4f}, l.propDark);
  m.Rounded({0, floorY + bodyH / 2, 0}, {w, bodyH, len}, 0.35f, l.vehicle);
  // The livery band, the window band and the roof.
  m.Box({0, floorY + 0.55f, 0}, {w + 0.04f, 0.5f, len - 0.3f}, l.vehicleStripe);
  m.Box({0, floorY + bodyH * 0.62f, 0}, {w + 0.05f, bodyH * 0.34f, len - 1.4f}, l.window);
  m.Box({0, h - 0.32f, 0}, {w - 0.6f, 0.3f, len - 1.2f}, Palette::Shade(l.vehicle, 0.85f));
  for (float z : {-len / 2 + 0.02f, len / 2 - 0.02f}) {
    m.Box({0, floorY + bodyH * 0.62f, z}, {w - 0.8f, bodyH * 0.36f, 0.06f}, l.window);
    m.Box({0, floorY + 0.55f, z}, {w - 0.3f, 0.5f, 0.06f}, l.vehicleStripe);
  }
  // Doors down each side.
  for (float z = -len / 2 + 3; z < len / 2 - 2; z += 4.5f)
    for (float x : {-w / 2 - 0.03f, w / 2 + 0.03f})
      m.Box({x, floorY + bodyH * 0.45f, z}, {0.04f, bodyH * 0.8f, 1.1f}, l.trim);
  // Pantograph on the roof.
  m.Box({0, h - 0.1f, 0}, {0.12f, 0.25f, 1.6f}, l.propDark);
  // The collector bar stands above k.size.y, so the drawn tram is taller than its box.
  m.Box({0, h + 0.35f, 0.3f}, {1.6f, 0.06f, 0.06f}, l.propDark, {0, 0, 0});
  m.Box({0, h + 0.15f, 0}, {0.06f, 0.55f, 0.06f}, l.propDark, {30, 0, 0});
  // The lamps are written to one builder only. Drawing them into both would leave them shining
  // before the headlights are switched on.
  ModelKit g(headlights ? p.lights : p.glow);
  for (float x : {-w / 2 + 0.5f, w / 2 - 0.5f})
    g.Cylinder({x, floorY + 0.35f, -len / 2 - 0.03f}, 0.2f, 0.06f, l.propLight, 8, {90, 0, 0});
  if (headlights) g.Box({0, h - 0.6f, -len / 2 - 0.04f}, {1.2f, 0.3f, 0.05f}, l.propLight);
}

void Ramp(Parts& p, const BarrierKind& k, const ThemeLook& l) {
  ModelKit m(p.body);
  const float w = k.size.x, h = k.size.y, len = k.size.z;
  // A right triangle that starts at ground level at the near end and reaches full height at the
  // far end, where it stands upright.
  const glm::vec2 side[] = {{-len / 2, 0}, {len / 2, 0}, {len / 2, h}};
  // The profile lies in z–y: extrude across x by turning it a quarter about y.
  m.Extrusion({0, 0, 0}, side, w, l.barrierA, {0, -90, 0});
  for (int i = 1; i < 5; ++i) {
    const float z = -len / 2 + len * i / 5.f;
    // Height of the slope at this z. It comes to h * i / 5, so the four strips lie at one to four
    // fifths of the rise.
    const float y = h * (z + len / 2) / len;
    // The strip is tilted to lie along the slope. atan2 gives radians and the kit takes degrees,
    // hence the factor; a rise of 4 over 10 gives about 21.8 degrees.
    m.Box({0, y + 0.03f, z}, {w + 0.02f, 0.08f, 0.5f}, l.barrierB, {-std::atan2(h, len) * 57.2958f, 0, 0});
  }
  for (float x : {-w / 2, w / 2}) m.Box({x, h / 2, len / 2 - 0.1f}, {0.2f, h, 0.2f}, l.propDark);
}

void Puddle(Parts& p, const BarrierKind& k, const ThemeLook& l) {
  ModelKit m(p.body);
  m.Cylinder({0, 0.03f, 0}, k.size.x * 0.45f, 0.05f, Palette::Mix(l.ground, Color::rgb255(70, 90, 120), 0.6f), 12);
  // The smaller disc is set 0.02 higher, so its top is not in the same plane as the larger one's
  // and does not flicker against it.
  m.Cylinder({0.4f, 0.05f, 0.6f}, k.size.x * 0.25f, 0.05f, Palette::Mix(l.ground, Color::rgb255(90, 120, 160), 0.6f),
             10);
  for (float x : {-1.2f, 1.2f}) {
    m.Cone({x, 0, -k.size.z / 2 - 0.2f}, 0.25f, 0.8f, l.barrierA, 6);
    m.Box({x, 0.45f, -k.size.z / 2 - 0.2f}, {0.52f, 0.12f, 0.1f}, l.trim);
  }
}

void Kiosk(Parts& p, const BarrierKind& k, const ThemeLook& l) {
  ModelKit m(p.body);
  const float w = k.size.x, h = k.size.y, len = k.size.z;
  m.Block({0, 0, 0}, {w, h * 0.75f, len}, l.vehicleStripe);
  m.Block({0, h * 0.75f, 0}, {w + 0.5f, 0.3f, len + 0.5f}, l.roof);
  // Body, slab and cone add up to the box's height: with h = 4 that is 3 + 0.3 + 0.7. The kind
  // must be taller than 1.2, or nothing is left for the cone.
  m.Cone({0, h * 0.75f + 0.3f, 0}, std::min(w, len) * 0.55f, h * 0.25f - 0.3f, l.roof, 8);
  m.Box({0, h * 0.45f, -len / 2 - 0.02f}, {w * 0.8f, h * 0.3f, 0.04f}, l.window);
  ModelKit g(p.glow);
  g.Box({0, h * 0.68f, -len / 2 - 0.03f}, {w * 0.7f, 0.35f, 0.04f}, l.propLight);
}

void Container(Parts& p, const BarrierKind& k, const ThemeLook& l) {
  ModelKit m(p.body);
  const float w = k.size.x - 0.1f, h = k.size.y, len = k.size.z;
  m.Block({0, 0, 0}, {w - 0.4f, 0.6f, len - 0.4f}, l.propDark);
  m.Block({0, 0.6f, 0}, {w, h - 0.6f, len}, l.barrierA);
  // Ribs every 0.9 along both sides. They run from 0.75 to h - 0.15, so they stay between the dark
  // base and the top edge.
  for (float z = -len / 2 + 0.5f; z < len / 2; z += 0.9f)
    for (float x : {-w / 2 - 0.03f, w / 2 + 0.03f})
      m.Box({x, h / 2 + 0.3f, z}, {0.06f, h - 0.9f, 0.3f}, Palette::Shade(l.barrierA, 0.8f));
  m.Box({0, h / 2 + 0.3f, -len / 2 - 0.03f}, {w - 0.3f, h - 0.9f, 0.06f}, Palette::Shade(l.barrierA, 0.75f));
  m.Box({0, h - 0.2f, -len / 2 - 0.07f}, {w, 0.2f, 0.06f}, l.trim);
}

void Crates(Parts& p, const BarrierKind& k, const ThemeLook& l) {
  ModelKit m(p.body);
  const float w = k.size.x, h = k.size.y, len = k.size.z;
  const float cw = w / 3;
  for (int i = 0; i < 3; ++i) {
    const Color c = i == 1 ? l.barrierB : l.barrierA;
    const float x = -w / 2 + cw * (i + 0.5f);
    // Only the middle crate reaches the box's full height; the outer two stop at four fifths.
    const float ch = i == 1 ? h : h * 0.8f;
    m.Block({x, 0, 0}, {cw - 0.08f, ch, len}, c);
    m.Box({x, ch / 2, -len / 2 - 0.02f}, {cw - 0.3f, 0.12f, 0.04f}, Palette::Shade(c, 0.7f), {0, 0, 35});
  }
}

void Cart(Parts& p, const BarrierKind& k, const ThemeLook& l) {
  ModelKit m(p.body);
  const float w = k.size.x, h = k.size.y, len = k.size.z;
  for (float x : {-w / 2 + 0.3f, w / 2 - 0.3f})
    for (float z : {-len / 3, len / 3}) m.Cylinder({x, 0.3f, z}, 0.3f, 0.12f, l.propDark, 8, {0, 0, 90});
  m.Block({0, 0.35f, 0}, {w, h * 0.45f, len}, l.vehicle);
  m.Box({0, 0.35f + h * 0.45f, 0}, {w + 0.1f, 0.08f, len + 0.1f}, l.trim);
  for (int i = 0; i < 9; ++i) {
    // The remainder picks the column and the whole-number division below picks the row, giving a
    // three by three grid. With w = 3, item 5 is in the last column, x = 1, and the middle row, z
    // = 0.
    const float x = -w / 2 + 0.5f + (w - 1) * (i % 3) / 2.f;
    const float z = -len / 2 + 0.5f + (len - 1) * (i / 3) / 2.f;
    m.Sphere({x, 0.35f + h * 0.45f + 0.25f, z}, 0.3f, i % 2 ? l.barrierA : l.barrierB, 6);
  }
}

BarrierLook Build(const BarrierKind& k, const ThemeData& theme) {
  Parts parts;
  const ThemeLook& l = theme.look;
  const std::string& model = k.model;
  if (model == "hurdle")
    Hurdle(parts, k, l);
  else if (model == "banner")
    Banner(parts, k, l);
  else if (model == "lanterns")
    Lanterns(parts, k, l);
  else if (model == "tram")
    Tram(parts, k, l, k.horn);
  else if (model == "ramp")
    Ramp(parts, k, l);
  else if (model == "puddle")
    Puddle(parts, k, l);
  else if (model == "kiosk")
    Kiosk(parts, k, l);
  else if (model == "container")
    Container(parts, k, l);
  else if (model == "crates")
    Crates(parts, k, l);
  else if (model == "cart")
    Cart(parts, k, l);
  else {
    // A wrong model name does not stop the track from being built. The plain box has the kind's
    // own size and underside, so it still shows the space the obstacle takes up.
    engine::log("Track data: barrier ", k.name, " asks for unknown model \"", model, "\"; drawn as a plain box");
    ModelKit(parts.body).Box({0, k.bottom + k.size.y / 2, 0}, k.size, l.barrierA);
  }
  BarrierLook look;
  const std::string name = theme.name + "/" + k.name;
  look.body = parts.body.build(name);
  // Otherwise the pointer stays null, so users of the look must test glow and lights before
  // drawing them.
  if (parts.glow.vertexCount() > 0) look.glow = parts.glow.build(name + "/glow");
  if (parts.lights.vertexCount() > 0) look.lights = parts.lights.build(name + "/lights");
  return look;
}

}  // namespace

BarrierLook BarrierModels::Make(const BarrierKind& kind, const ThemeData& theme) {
  // Lives until the program ends and holds the meshes with it. The key is made of names alone, so
  // kind names must be unique within a theme, and later changes to a kind or theme do not alter a
  // look already made.
  static std::map<std::string, BarrierLook> made;
  const std::string key = theme.name + "/" + kind.name;
  auto it = made.find(key);
  if (it != made.end()) return it->second;
  return made[key] = Build(kind, theme);
}
