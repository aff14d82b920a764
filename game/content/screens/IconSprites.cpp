/*
 * Draws the game's icons and language flags from geometric shapes, so they need no image files. A
 * painter combines distance shapes with union, intersection and subtraction and fills them in
 * order, later fills covering earlier ones. Get looks up an icon's painter in a table, while Flag
 * sends a language index through flagPainter; both draw a sprite on first request and keep it in a
 * static cache. Coordinates have their origin in the middle and y pointing up, with 1 as half the
 * canvas height. Box takes half extents, Ring a middle radius and a full width.
 */
#include "game/content/screens/IconSprites.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "game/content/screens/ShapeCanvas.h"

using engine::Color;
using S = ShapeCanvas;
using glm::vec2;

namespace {
constexpr int kIconSize = 128;
const Color kRim = Color::rgb255(22, 26, 48);
const Color kWhite = Color::rgb255(255, 255, 255);
const Color kGold = Color::rgb255(255, 200, 40);
const Color kGoldDark = Color::rgb255(222, 138, 18);
const Color kKeyBlue = Color::rgb255(96, 178, 255);
const Color kKeyDark = Color::rgb255(40, 110, 220);
const Color kRed = Color::rgb255(236, 64, 72);
const Color kGreen = Color::rgb255(70, 200, 96);
const Color kPurple = Color::rgb255(150, 86, 230);
const Color kOrange = Color::rgb255(255, 140, 40);
const Color kGrey = Color::rgb255(170, 180, 200);
const Color kShine{1, 1, 1, 0.45f};

void coin(S& c) {
  c.FillGradient(S::Circle({0, 0}, 0.82f), kGold, kGoldDark);
  c.Fill(S::Ring({0, 0}, 0.6f, 0.1f), kGoldDark);
  c.Fill(S::Box({0, 0}, {0.12f, 0.34f}, 0.1f), Color::rgb255(255, 236, 150));
  c.Fill(S::Capsule({-0.5f, 0.3f}, {-0.28f, 0.56f}, 0.07f), kShine);
}

// Bow, shaft and teeth are joined before filling, so one gradient runs over the whole key. The
// shaft starts about 0.31 from the bow's centre and its round end reaches back to 0.19, which
// leaves the hole of radius 0.15 open.
void key(S& c) {
  const auto bow = S::Minus(S::Circle({-0.42f, 0.42f}, 0.38f), S::Circle({-0.42f, 0.42f}, 0.15f));
  const auto shaft = S::Capsule({-0.2f, 0.2f}, {0.72f, -0.72f}, 0.12f);
  const auto teeth =
      S::Union(S::Capsule({0.5f, -0.5f}, {0.28f, -0.72f}, 0.1f), S::Capsule({0.28f, -0.28f}, {0.1f, -0.46f}, 0.1f));
  c.FillGradient(S::Union(bow, S::Union(shaft, teeth)), kKeyBlue, kKeyDark);
  c.Fill(S::Capsule({-0.62f, 0.56f}, {-0.46f, 0.72f}, 0.05f), kShine);
}

void hoverboard(S& c) {
  c.FillGradient(S::Capsule({-0.72f, -0.2f}, {0.72f, 0.28f}, 0.24f), Color::rgb255(255, 110, 150),
                 Color::rgb255(210, 40, 100));
  c.Fill(S::Capsule({-0.5f, -0.05f}, {0.5f, 0.28f}, 0.06f), kWhite);
  c.Fill(S::Circle({-0.46f, -0.48f}, 0.14f), Color::rgb255(110, 240, 255));
  c.Fill(S::Circle({0.4f, -0.2f}, 0.14f), Color::rgb255(110, 240, 255));
}

void headStart(S& c) {
  // The outline is an arrow band with its tip at x + 0.42 and its inner notch at x + 0.08. At mid
  // height the first one covers -0.22 to 0.12 and the second 0.40 to 0.74, so they stay apart.
  const auto chevron = [](float x) {
    return S::Polygon(
        {{x - 0.42f, 0.7f}, {x - 0.08f, 0.7f}, {x + 0.42f, 0}, {x - 0.08f, -0.7f}, {x - 0.42f, -0.7f}, {x + 0.08f, 0}});
  };
  c.FillGradient(S::Union(chevron(-0.3f), chevron(0.32f)), Color::rgb255(255, 214, 70), kOrange);
}

void scoreBooster(S& c) {
  c.FillGradient(S::Star({0, 0.05f}, 0.85f, 0.4f, 5), Color::rgb255(190, 140, 255), kPurple);
  c.Fill(S::Star({0, 0.05f}, 0.34f, 0.16f, 5), kWhite);
}

void mysteryBox(S& c) {
  c.FillGradient(S::Box({0, -0.12f}, {0.7f, 0.56f}, 0.1f), Color::rgb255(176, 110, 255), Color::rgb255(110, 50, 200));
  c.Fill(S::Box({0, 0.5f}, {0.8f, 0.16f}, 0.08f), Color::rgb255(196, 140, 255));
  // The ribbon comes after body and lid because it runs over both; the bow's loops then hide its
  // upper end.
  c.Fill(S::Box({0, 0}, {0.13f, 0.7f}), kGold);
  c.Fill(S::Union(S::Ring({-0.22f, 0.78f}, 0.15f, 0.09f), S::Ring({0.22f, 0.78f}, 0.15f, 0.09f)), kGold);
}

void magnet(S& c) {
  // The box keeps the ring's lower half. The ring spans 0.32 to 0.68 from the centre, the same as
  // an arm of half width 0.18 at 0.5, so the sides run on without a step. The arms begin at -0.01
  // to overlap the cut and leave no seam.
  const auto bottom = S::Intersect(S::Ring({0, 0}, 0.5f, 0.36f), S::Box({0, -0.6f}, {1, 0.6f}));
  const auto arms = S::Union(S::Box({-0.5f, 0.35f}, {0.18f, 0.36f}), S::Box({0.5f, 0.35f}, {0.18f, 0.36f}));
  c.FillGradient(S::Union(bottom, arms), Color::rgb255(255, 90, 90), Color::rgb255(200, 30, 40));
  c.Fill(S::Union(S::Box({-0.5f, 0.6f}, {0.18f, 0.12f}), S::Box({0.5f, 0.6f}, {0.18f, 0.12f})), kWhite);
}

void sneakers(S& c) {
  c.FillGradient(
      S::Polygon({{-0.8f, -0.3f}, {-0.8f, 0.42f}, {-0.34f, 0.5f}, {-0.1f, 0.1f}, {0.55f, -0.05f}, {0.82f, -0.3f}}),
      Color::rgb255(90, 220, 255), Color::rgb255(30, 140, 220));
  c.Fill(S::Box({0, -0.4f}, {0.84f, 0.12f}, 0.1f), kWhite);
  c.Fill(S::Capsule({-0.5f, 0.1f}, {-0.2f, 0.02f}, 0.05f), kWhite);
}

void jetpack(S& c) {
  // The flames are filled first, so the tanks, whose lower edge is at -0.52, cover the flames'
  // flat tops at -0.5.
  c.Fill(S::Union(S::Polygon({{-0.62f, -0.5f}, {-0.3f, -0.5f}, {-0.46f, -0.95f}}),
                  S::Polygon({{0.3f, -0.5f}, {0.62f, -0.5f}, {0.46f, -0.95f}})),
         kOrange);
  c.FillGradient(S::Union(S::Box({-0.46f, 0.1f}, {0.24f, 0.62f}, 0.22f), S::Box({0.46f, 0.1f}, {0.24f, 0.62f}, 0.22f)),
                 kGrey, Color::rgb255(100, 110, 140));
  c.Fill(S::Box({0, 0.15f}, {0.3f, 0.3f}, 0.06f), kRed);
}

void hoverbike(S& c) {
  c.FillGradient(S::Polygon({{-0.85f, -0.1f}, {-0.5f, 0.25f}, {0.5f, 0.25f}, {0.9f, 0}, {0.6f, -0.3f}, {-0.7f, -0.3f}}),
                 Color::rgb255(255, 120, 60), Color::rgb255(210, 60, 30));
  c.Fill(S::Box({-0.2f, 0.35f}, {0.32f, 0.1f}, 0.08f), Color::rgb255(60, 60, 80));
  c.Fill(S::Capsule({0.45f, 0.2f}, {0.62f, 0.6f}, 0.06f), kGrey);
  c.Fill(
      S::Union(S::Capsule({-0.6f, -0.55f}, {-0.2f, -0.55f}, 0.12f), S::Capsule({0.2f, -0.55f}, {0.6f, -0.55f}, 0.12f)),
      Color::rgb255(110, 240, 255));
}

void pause(S& c) {
  c.Fill(S::Union(S::Box({-0.3f, 0}, {0.16f, 0.6f}, 0.08f), S::Box({0.3f, 0}, {0.16f, 0.6f}, 0.08f)), kWhite);
}
void play(S& c) { c.Fill(S::Polygon({{-0.42f, 0.66f}, {0.7f, 0}, {-0.42f, -0.66f}}), kWhite); }

void home(S& c) {
  // The door reaches down to -0.74, just below the wall's edge at -0.72, so subtracting it opens
  // the doorway at the bottom and leaves no thin line there.
  c.Fill(
      S::Minus(S::Union(S::Polygon({{-0.85f, 0.05f}, {0, 0.82f}, {0.85f, 0.05f}}), S::Box({0, -0.3f}, {0.6f, 0.42f})),
               S::Box({0, -0.46f}, {0.16f, 0.28f}, 0.06f)),
      kWhite);
}

void shop(S& c) {
  c.Fill(S::Intersect(S::Ring({0, 0.3f}, 0.3f, 0.12f), S::Box({0, 0.7f}, {1, 0.4f})), kWhite);
  c.FillGradient(S::Polygon({{-0.68f, 0.3f}, {0.68f, 0.3f}, {0.78f, -0.78f}, {-0.78f, -0.78f}}),
                 Color::rgb255(255, 214, 70), kOrange);
  c.Fill(S::Circle({0, -0.25f}, 0.13f), kWhite);
}

void settings(S& c) {
  auto gear = S::Circle({0, 0}, 0.58f);
  // Eight teeth at steps of 45°: i = 2 gives the direction (0, 1). Each starts at 0.5, inside the
  // body's radius of 0.58, and its round end reaches 0.91. The hole is cut after the loop, so no
  // tooth can fill it.
  for (int i = 0; i < 8; ++i) {
    const float a = 3.14159265f * i / 4;
    const vec2 d{std::cos(a), std::sin(a)};
    gear = S::Union(gear, S::Capsule(d * 0.5f, d * 0.78f, 0.13f));
  }
  c.FillGradient(S::Minus(gear, S::Circle({0, 0}, 0.24f)), Color::rgb255(220, 228, 245), Color::rgb255(150, 160, 190));
}

void trophy(S& c) {
  // The box cuts the circle flat at 0.8 for the rim of the cup and at -0.2 underneath; the stem
  // begins at -0.1 and so overlaps the cup.
  const auto cup = S::Intersect(S::Circle({0, 0.35f}, 0.6f), S::Box({0, 0.3f}, {0.7f, 0.5f}));
  const auto handles = S::Union(S::Ring({-0.6f, 0.38f}, 0.22f, 0.1f), S::Ring({0.6f, 0.38f}, 0.22f, 0.1f));
  c.FillGradient(S::Union(S::Union(cup, handles),
                          S::Union(S::Box({0, -0.35f}, {0.1f, 0.25f}), S::Box({0, -0.7f}, {0.45f, 0.12f}, 0.05f))),
                 kGold, kGoldDark);
  c.Fill(S::Star({0, 0.45f}, 0.26f, 0.11f, 5), Color::rgb255(255, 244, 190));
}

void sound(S& c) {
  c.Fill(S::Union(S::Box({-0.6f, 0}, {0.18f, 0.22f}),
                  S::Polygon({{-0.5f, 0.22f}, {-0.05f, 0.62f}, {-0.05f, -0.62f}, {-0.5f, -0.22f}})),
         kWhite);
  const auto right = S::Box({0.6f, 0}, {0.6f, 1});
  // Whole rings round the speaker are cut down to arcs by a wedge that opens to the right from the
  // centre, about 42° up and down.
  c.Fill(S::Intersect(S::Union(S::Ring({-0.1f, 0}, 0.42f, 0.1f), S::Ring({-0.1f, 0}, 0.72f, 0.1f)),
                      S::Intersect(right, S::Polygon({{0, 0}, {1, 0.9f}, {1, -0.9f}}))),
         kWhite);
}

void music(S& c) {
  c.Fill(S::Union(S::Circle({-0.42f, -0.5f}, 0.22f), S::Circle({0.42f, -0.34f}, 0.22f)), kWhite);
  // The stems' right edges, at -0.2 and 0.64, match those of the note heads, and the beam runs
  // from the left stem's outer edge at -0.32 to 0.64.
  c.Fill(S::Union(S::Box({-0.26f, 0.1f}, {0.06f, 0.6f}), S::Box({0.58f, 0.26f}, {0.06f, 0.6f})), kWhite);
  c.Fill(S::Polygon({{-0.32f, 0.72f}, {0.64f, 0.88f}, {0.64f, 0.62f}, {-0.32f, 0.46f}}), kWhite);
}

void missions(S& c) {
  c.FillGradient(S::Box({0, -0.05f}, {0.62f, 0.8f}, 0.1f), Color::rgb255(250, 250, 255), Color::rgb255(200, 210, 230));
  c.Fill(S::Box({0, 0.72f}, {0.3f, 0.12f}, 0.05f), kGrey);
  // Both strokes share the point (-0.12, -0.2), where their round ends form a smooth corner. The
  // check and shield icons build their ticks the same way.
  c.Fill(
      S::Union(S::Capsule({-0.35f, 0.05f}, {-0.12f, -0.2f}, 0.08f), S::Capsule({-0.12f, -0.2f}, {0.38f, 0.4f}, 0.08f)),
      kGreen);
  c.Fill(S::Box({0, -0.52f}, {0.38f, 0.05f}), kGrey);
}

void challenge(S& c) {
  c.FillGradient(
      S::Polygon({{0.15f, 0.9f}, {-0.5f, -0.08f}, {-0.04f, -0.08f}, {-0.2f, -0.9f}, {0.55f, 0.18f}, {0.08f, 0.18f}}),
      Color::rgb255(255, 236, 90), kOrange);
}

void hero(S& c) {
  // The shoulders are the upper part of a large circle, cut flat at -0.95 so that they end before
  // the canvas edge.
  c.FillGradient(S::Union(S::Circle({0, 0.34f}, 0.36f),
                          S::Intersect(S::Circle({0, -0.75f}, 0.72f), S::Box({0, -0.5f}, {1, 0.45f}))),
                 Color::rgb255(120, 220, 140), Color::rgb255(40, 160, 90));
  c.Fill(S::Box({0, 0.58f}, {0.4f, 0.12f}, 0.1f), kRed);
}

void online(S& c) {
  c.FillGradient(S::Circle({0, 0}, 0.8f), Color::rgb255(110, 200, 255), Color::rgb255(40, 120, 220));
  const Color line{1, 1, 1, 0.85f};
  // The inner ring and the crossed bars stand for the globe's grid lines; the intersection keeps
  // them inside the disc. The outer ring comes last and covers their ends.
  c.Fill(S::Intersect(S::Ring({0, 0}, 0.4f, 0.08f), S::Circle({0, 0}, 0.8f)), line);
  c.Fill(S::Intersect(S::Union(S::Box({0, 0}, {0.8f, 0.04f}), S::Box({0, 0}, {0.04f, 0.8f})), S::Circle({0, 0}, 0.8f)),
         line);
  c.Fill(S::Ring({0, 0}, 0.8f, 0.08f), line);
}

void closeIcon(S& c) {
  c.Fill(S::Union(S::Capsule({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.14f), S::Capsule({-0.5f, 0.5f}, {0.5f, -0.5f}, 0.14f)),
         kWhite);
}
void check(S& c) {
  c.Fill(S::Union(S::Capsule({-0.6f, 0}, {-0.18f, -0.45f}, 0.14f), S::Capsule({-0.18f, -0.45f}, {0.62f, 0.5f}, 0.14f)),
         kWhite);
}

void trampoline(S& c) {
  c.Fill(
      S::Union(S::Capsule({-0.6f, -0.1f}, {-0.74f, -0.78f}, 0.08f), S::Capsule({0.6f, -0.1f}, {0.74f, -0.78f}, 0.08f)),
      kGrey);
  c.FillGradient(S::Box({0, -0.04f}, {0.88f, 0.17f}, 0.17f), Color::rgb255(90, 230, 130), Color::rgb255(30, 150, 70));
  c.Fill(S::Box({0, 0.02f}, {0.62f, 0.06f}, 0.06f), Color::rgb255(20, 70, 44));
  // The bounce it gives, as an arrow going up.
  c.Fill(S::Union(S::Polygon({{0, 0.95f}, {-0.3f, 0.52f}, {0.3f, 0.52f}}), S::Box({0, 0.4f}, {0.1f, 0.16f})), kWhite);
}

void balloon(S& c) {
  // The string goes in first, so that the knot and the balloon hide its upper end.
  c.Fill(S::Capsule({0, -0.28f}, {0.1f, -0.9f}, 0.04f), kGrey);
  c.FillGradient(S::Union(S::Circle({0, 0.26f}, 0.6f), S::Polygon({{-0.14f, -0.28f}, {0.14f, -0.28f}, {0, -0.44f}})),
                 Color::rgb255(255, 120, 130), Color::rgb255(210, 40, 70));
  c.Fill(S::Capsule({-0.32f, 0.5f}, {-0.2f, 0.66f}, 0.08f), kShine);
}

void plus(S& c) {
  c.Fill(S::Union(S::Box({0, 0}, {0.62f, 0.17f}, 0.12f), S::Box({0, 0}, {0.17f, 0.62f}, 0.12f)), kWhite);
}

// The privacy page: a shield with a tick.
void shield(S& c) {
  c.FillGradient(
      S::Union(S::Box({0, 0.3f}, {0.62f, 0.42f}, 0.1f), S::Polygon({{-0.62f, 0.1f}, {0.62f, 0.1f}, {0, -0.82f}})),
      kGreen, Color::rgb255(30, 140, 70));
  c.Fill(
      S::Union(S::Capsule({-0.3f, 0.12f}, {-0.06f, -0.14f}, 0.09f), S::Capsule({-0.06f, -0.14f}, {0.34f, 0.4f}, 0.09f)),
      kWhite);
}

// More games: four tiles.
void games(S& c) {
  const Color tiles[] = {kRed, kGold, kKeyBlue, kPurple};
  const glm::vec2 at[] = {{-0.36f, 0.36f}, {0.36f, 0.36f}, {-0.36f, -0.36f}, {0.36f, -0.36f}};
  for (int i = 0; i < 4; ++i) c.Fill(S::Box(at[i], {0.28f, 0.28f}, 0.1f), tiles[i]);
}

using Painter = void (*)(S&);
// Indexed by the value of Icon, so the order here must follow the enum and not the order of the
// functions above. Too many entries fail to compile, but a missing one leaves a null pointer at
// the end, which Get would call.
constexpr std::array<Painter, static_cast<size_t>(Icon::Count)> kPainters{
    key,   coin,   hoverboard, headStart, scoreBooster, mysteryBox, magnet, sneakers,   jetpack,  hoverbike,
    pause, play,   home,       shop,      settings,     trophy,     sound,  music,      missions, challenge,
    hero,  online, closeIcon,  check,     plus,         shield,     games,  trampoline, balloon};

// --- Flags: 3:2 banners with rounded corners and a thin dark edge --------

constexpr int kFlagW = 96, kFlagH = 64;
// The canvas is 96 by 64, so with half the height as 1 the half width is 96 / 64 = 1.5.
constexpr float kFX = 1.5f, kFY = 1.f;  // half extents in canvas units
S::Distance field() { return S::Box({0, 0}, {kFX, kFY}, 0.12f); }
// Cuts a shape to the rounded banner, so stripes and crosses may overshoot the edges without
// squaring off the corners.
S::Distance clip(S::Distance d) { return S::Intersect(field(), std::move(d)); }
// Expects y0 below y1, since a reversed pair gives a negative half height. The half width of 2
// passes the banner's 1.5 on purpose and leaves the ends to clip.
S::Distance band(float y0, float y1) { return clip(S::Box({0, (y0 + y1) / 2}, {2, (y1 - y0) / 2})); }
S::Distance column(float x0, float x1) { return clip(S::Box({(x0 + x1) / 2, 0}, {(x1 - x0) / 2, 2})); }

void stripes(S& c, std::initializer_list<Color> colours, bool vertical) {
  const float n = static_cast<float>(colours.size());
  int i = 0;
  for (Color col : colours) {
    // Splits -1 to 1 into equal parts. With three colours the first gets a = -1 and b = -1/3: as a
    // column that is x from -1.5 to -0.5, and as a band the negated, swapped limits give y from
    // 1/3 to 1. Lists therefore read left to right or top to bottom.
    const float a = -1 + 2 * i / n, b = -1 + 2 * (i + 1) / n;
    c.Fill(vertical ? column(a * kFX, b * kFX) : band(-b, -a), col);
    ++i;
  }
}

void unitedKingdom(S& c) {
  c.Fill(field(), Color::rgb255(1, 33, 105));
  // The diagonals come before the upright cross, which has to cover them at the centre. In both, a
  // wide white shape lies under a narrower red one, and what sticks out forms the white edging.
  c.Fill(clip(S::Union(S::Capsule({-kFX, -kFY}, {kFX, kFY}, 0.2f), S::Capsule({-kFX, kFY}, {kFX, -kFY}, 0.2f))),
         kWhite);
  c.Fill(clip(S::Union(S::Capsule({-kFX, -kFY}, {kFX, kFY}, 0.07f), S::Capsule({-kFX, kFY}, {kFX, -kFY}, 0.07f))),
         Color::rgb255(200, 16, 46));
  c.Fill(clip(S::Union(S::Box({0, 0}, {2, 0.3f}), S::Box({0, 0}, {0.3f, 2}))), kWhite);
  c.Fill(clip(S::Union(S::Box({0, 0}, {2, 0.17f}), S::Box({0, 0}, {0.17f, 2}))), Color::rgb255(200, 16, 46));
}

void saudi(S& c) {
  c.Fill(field(), Color::rgb255(0, 108, 53));
  for (float x : {-0.7f, -0.35f, 0.f, 0.35f, 0.7f}) c.Fill(S::Capsule({x, 0.25f}, {x + 0.18f, 0.45f}, 0.06f), kWhite);
  c.Fill(S::Capsule({-0.8f, 0.12f}, {0.9f, 0.12f}, 0.05f), kWhite);
  c.Fill(S::Union(S::Capsule({-0.9f, -0.45f}, {0.7f, -0.45f}, 0.07f), S::Box({0.8f, -0.45f}, {0.08f, 0.14f})), kWhite);
}

void korea(S& c) {
  c.Fill(field(), kWhite);
  // Two half discs come first; the small circles then lie side by side on the dividing line, each
  // with half the big radius, and turn the straight border into an S curve.
  c.Fill(S::Intersect(S::Circle({0, 0}, 0.46f), S::Box({0, 0.5f}, {1, 0.5f})), Color::rgb255(205, 46, 58));
  c.Fill(S::Intersect(S::Circle({0, 0}, 0.46f), S::Box({0, -0.5f}, {1, 0.5f})), Color::rgb255(0, 71, 160));
  c.Fill(S::Circle({-0.23f, 0}, 0.23f), Color::rgb255(205, 46, 58));
  c.Fill(S::Circle({0.23f, 0}, 0.23f), Color::rgb255(0, 71, 160));
  const Color black = Color::rgb255(20, 20, 20);
  for (vec2 p : {vec2{-0.95f, 0.62f}, vec2{0.95f, 0.62f}, vec2{-0.95f, -0.62f}, vec2{0.95f, -0.62f}}) {
    // A quarter turn of the direction from the centre to p, scaled to half a bar's length, so the
    // bars lie across that direction. The inner loop shifts them by 0.12 along it; at 0.07 thick
    // they keep gaps of 0.05.
    const vec2 along = glm::normalize(vec2{p.y, -p.x}) * 0.22f;
    for (float k : {-0.12f, 0.f, 0.12f}) {
      const vec2 o = glm::normalize(p) * k;
      c.Fill(S::Capsule(p + o - along, p + o + along, 0.035f), black);
    }
  }
}

void flagPainter(S& c, int index) {
  switch (index) {
    case 0: unitedKingdom(c); break;
    case 1: stripes(c, {kWhite, Color::rgb255(0, 57, 166), Color::rgb255(213, 43, 30)}, false); break;
    case 2: stripes(c, {Color::rgb255(0, 35, 149), kWhite, Color::rgb255(237, 41, 57)}, true); break;
    case 3: stripes(c, {Color::rgb255(20, 20, 20), Color::rgb255(221, 0, 0), Color::rgb255(255, 206, 0)}, false); break;
    case 4:
      // The middle colour is listed twice, so of four equal bands it fills two and takes half the
      // height, from -0.5 to 0.5.
      stripes(c,
              {Color::rgb255(198, 11, 30), Color::rgb255(255, 196, 0), Color::rgb255(255, 196, 0),
               Color::rgb255(198, 11, 30)},
              false);
      break;
    case 5:
      c.Fill(field(), Color::rgb255(218, 41, 28));
      c.Fill(column(-kFX, -0.3f), Color::rgb255(4, 106, 56));
      c.Fill(S::Circle({-0.3f, 0}, 0.36f), Color::rgb255(255, 214, 0));
      c.Fill(S::Box({-0.3f, -0.02f}, {0.17f, 0.2f}, 0.08f), Color::rgb255(218, 41, 28));
      break;
    case 6: saudi(c); break;
    case 7:
      c.Fill(field(), kWhite);
      c.Fill(S::Circle({0, 0}, 0.56f), Color::rgb255(188, 0, 45));
      break;
    case 8: korea(c); break;
    case 9:
      c.Fill(field(), Color::rgb255(222, 41, 16));
      c.Fill(S::Star({-0.9f, 0.45f}, 0.34f, 0.14f, 5), Color::rgb255(255, 222, 0));
      for (vec2 p : {vec2{-0.35f, 0.8f}, vec2{-0.18f, 0.56f}, vec2{-0.18f, 0.24f}, vec2{-0.35f, 0.02f}})
        c.Fill(S::Star(p, 0.11f, 0.045f, 5), Color::rgb255(255, 222, 0));
      break;
    case 10:
      c.Fill(field(), Color::rgb255(218, 37, 29));
      c.Fill(S::Star({0, -0.04f}, 0.6f, 0.24f, 5), Color::rgb255(255, 255, 0));
      break;
    // Flag sends unknown languages here as index 11, and they get a plain grey banner.
    default: c.Fill(field(), kGrey); break;
  }
  // A gloss over the upper half and the rim of the banner.
  c.Fill(clip(S::Box({0, 0.6f}, {2, 0.4f})), Color{1, 1, 1, 0.12f});
  c.SetRim(0.06f, kRim);
}
}  // namespace

SpriteRef IconSprites::Get(Icon icon) {
  static std::array<SpriteRef, static_cast<size_t>(Icon::Count)> cache;
  const auto i = static_cast<size_t>(icon);
  // Rejects Icon::Count and anything beyond it before the cache and the painter table are indexed,
  // so callers can receive null.
  if (i >= cache.size()) return nullptr;
  if (!cache[i]) {
    ShapeCanvas canvas(kIconSize, kIconSize);
    canvas.SetRim(0.09f, kRim);
    kPainters[i](canvas);
    cache[i] = canvas.ToSprite();
  }
  return cache[i];
}

SpriteRef IconSprites::Flag(int indexLanguage) {
  static std::array<SpriteRef, 12> cache;
  // Indices 0 to 10 have their own flags; anything else, such as -1 or 40, shares slot 11. A
  // further flag needs a new case, a higher bound, a moved fallback slot and a larger cache
  // together.
  const size_t i = indexLanguage >= 0 && indexLanguage < 11 ? static_cast<size_t>(indexLanguage) : 11;
  if (!cache[i]) {
    ShapeCanvas canvas(kFlagW, kFlagH);
    flagPainter(canvas, static_cast<int>(i));
    cache[i] = canvas.ToSprite();
  }
  return cache[i];
}
