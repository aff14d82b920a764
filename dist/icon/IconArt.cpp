#include "IconArt.h"

namespace {

using C = IconColor;
constexpr float kHorizon = 236;  // where the street meets the sky
constexpr float kVanishX = 256;

// A point on the street: lane position u (-1.5 .. 1.5 across the three
// lanes) at depth y between the horizon and the bottom edge.
std::array<float, 2> Street(float u, float y) {
  const float t = (y - kHorizon) / (512 - kHorizon);  // 0 at the horizon, 1 at the bottom
  const float halfLane = 30 + 110 * t;                // a lane's half width there
  return {kVanishX + u * 2 * halfLane, y};
}

IconShape Strip(float u0, float u1, float yTop, float yBottom, C fill) {
  return IconShape::Polygon({Street(u0, yTop), Street(u1, yTop), Street(u1, yBottom), Street(u0, yBottom)}, fill);
}

void Townhouses(std::vector<IconShape>& out) {
  struct House {
    float x, w, top;
    unsigned color;
  };
  const House left[] = {{-10, 70, 120, 0xE58F84}, {56, 58, 150, 0xF3C77B}, {110, 52, 176, 0x8FC1D4}};
  const House right[] = {{452, 70, 112, 0x9FD3A8}, {398, 58, 146, 0xE9A3C0}, {350, 52, 172, 0xF2B880}};
  for (const House* row : {left, right}) {
    for (int i = 0; i < 3; ++i) {
      const House& h = row[i];
      out.push_back(IconShape::Polygon(
          {{h.x, h.top}, {h.x + h.w, h.top}, {h.x + h.w, kHorizon + 4}, {h.x, kHorizon + 4}}, C::Hex(h.color)));
      // A lit window or two, warm against the dusk.
      for (float wy = h.top + 18; wy < kHorizon - 24; wy += 34)
        out.push_back(IconShape::RoundedRect(h.x + h.w * 0.3f, wy, h.w * 0.4f, 16, 3, C::Hex(0xFFE6A6)));
    }
  }
}

void Tram(std::vector<IconShape>& out) {
  // The front of a tram, straight on, in the middle lane.
  const float x = 170, y = 112, w = 172, h = 206;
  out.push_back(IconShape::RoundedRect(x + 66, y - 34, 40, 36, 6, C::Hex(0x3A3F4B)));  // pantograph base
  out.push_back(IconShape::Polygon({{x + 50, y - 44}, {x + 122, y - 44}, {x + 118, y - 36}, {x + 54, y - 36}},
                                   C::Hex(0x3A3F4B)));  // its bow
  out.push_back(IconShape::RoundedRect(x, y, w, h, 34, C::Hex(0xD8352F)).Gradient(C::Hex(0xB0231F), y, y + h));
  out.push_back(IconShape::RoundedRect(x + 8, y + 118, w - 16, 30, 6, C::Hex(0xF5E9D0)));  // cream band
  out.push_back(IconShape::RoundedRect(x + 18, y + 20, w - 36, 88, 20, C::Hex(0x2B4C7E))
                    .Gradient(C::Hex(0x7FB3E0), y + 20, y + 108));  // windscreen
  out.push_back(IconShape::Polygon({{x + 30, y + 98}, {x + 86, y + 30}, {x + 112, y + 30}, {x + 56, y + 98}},
                                   C::Hex(0xFFFFFF, 0.25f)));                         // glint
  out.push_back(IconShape::RoundedRect(x + 56, y + 2, 60, 14, 4, C::Hex(0xFFD54A)));  // route board
  out.push_back(IconShape::Circle(x + 34, y + 176, 14, C::Hex(0xFFF4C2)));            // headlights
  out.push_back(IconShape::Circle(x + w - 34, y + 176, 14, C::Hex(0xFFF4C2)));
  out.push_back(IconShape::RoundedRect(x + 20, y + h - 6, w - 40, 14, 4, C::Hex(0x2E2E36)));  // bumper
}

void Coins(std::vector<IconShape>& out) {
  const float ys[] = {356, 414, 484};
  const float rs[] = {16, 21, 27};
  for (int i = 0; i < 3; ++i) {
    auto c = Street(0, ys[i]);
    out.push_back(IconShape::Circle(c[0], c[1], rs[i], C::Hex(0xC98A12)));
    out.push_back(IconShape::Circle(c[0], c[1], rs[i] * 0.72f, C::Hex(0xFFC928)));
    out.push_back(IconShape::Circle(c[0] - rs[i] * 0.25f, c[1] - rs[i] * 0.25f, rs[i] * 0.22f, C::Hex(0xFFF3B0)));
  }
}

}  // namespace

IconShape IconArt::Tile() { return IconShape::RoundedRect(16, 16, 480, 480, 96, C::Hex(0xFFFFFF)); }

std::vector<IconShape> IconArt::Shapes() {
  std::vector<IconShape> out;
  out.push_back(
      IconShape::RoundedRect(0, 0, kSize, kSize, 0, C::Hex(0x2C3E8F)).Gradient(C::Hex(0xFFB067), 0, kHorizon));
  out.push_back(IconShape::Circle(400, 200, 44, C::Hex(0xFFE3A1, 0.9f)));  // low sun
  Townhouses(out);
  out.push_back(IconShape::Polygon({{0, kHorizon}, {kSize, kHorizon}, {kSize, kSize}, {0, kSize}}, C::Hex(0x8A8F99)));
  out.push_back(Strip(-1.5f, 1.5f, kHorizon, 512, C::Hex(0x3C414D)).Gradient(C::Hex(0x2A2E37), kHorizon, 512));
  // Lane lines and the rails of the middle lane.
  for (float u : {-0.5f, 0.5f}) out.push_back(Strip(u - 0.035f, u + 0.035f, kHorizon, 512, C::Hex(0xF2F2F2)));
  for (float u : {-0.28f, 0.28f}) out.push_back(Strip(u - 0.02f, u + 0.02f, kHorizon, 512, C::Hex(0x9AA1AD)));
  Tram(out);
  Coins(out);
  return out;
}
