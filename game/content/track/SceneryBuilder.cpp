/*
 * Fills a segment's mesh builders by choosing one layout from the segment's scenery name. Build
 * sets up a Context holding the data, the generator and the two kits, and the layout places road,
 * buildings, props and water at fixed distances from the centre line, along z from -half to half.
 * Apart from the viaduct, the layouts begin with Road, whose edges the other distances are matched
 * to. The kits share the generator, so the order of calls is part of a segment's look.
 */
#include "game/content/track/SceneryBuilder.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/content/track/BuildingKit.h"
#include "game/content/track/Palette.h"
#include "game/content/track/PropKit.h"

using engine::Color;

namespace {

struct Context {
  const SegmentData& segment;
  const ThemeLook& look;
  SceneryParts& parts;
  // Must be declared before the kits: members are built in this order, and both kits are handed a
  // reference to it. For the same reason a Context is passed by reference; a copy's props would
  // still draw from the original's generator.
  SceneryRandom random;
  BuildingKit buildings;
  PropKit props;
  float half;

  Context(const SegmentData& s, const ThemeLook& l, SceneryParts& p)
      : segment(s),
        look(l),
        parts(p),
        random(s.code),
        buildings(p, l, random),
        props(p, l, random),
        half(s.length / 2) {}
};

void Road(Context& c, bool sidewalks) {
  ModelKit body = c.parts.Body();
  const float L = c.segment.length;
  // The surface's top lies at y 0, level with the ground collider of the same 16.6 width.
  body.Box({0, -0.5f, 0}, {16.6f, 1, L}, c.look.ground);
  for (int lane = -1; lane <= 1; ++lane)
    for (float dx : {-0.72f, 0.72f}) body.Box({lane * 5 + dx, 0.03f, 0}, {0.16f, 0.08f, L}, c.look.rail);
  // Bands across the road: the eye reads the speed from them.
  for (float z = -c.half + 2; z < c.half; z += 4) body.Box({0, 0.01f, z}, {16.4f, 0.02f, 0.7f}, c.look.groundStripe);
  if (!sidewalks) return;
  for (int side : {-1, 1}) {
    // Spans 8.3 to 12.5, from the road's edge to where Street's buildings begin.
    body.Box({side * 10.4f, 0.12f, 0}, {4.2f, 0.25f, L}, c.look.curb);
    body.Box({side * 8.35f, 0.14f, 0}, {0.3f, 0.3f, L}, Palette::Shade(c.look.curb, 0.8f));
  }
}

void Overhead(Context& c) {
  // With a length of 40 the masts stand at -15 and 5, and the next such segment's first at 25, so
  // the step of 20 carries on across the joint.
  for (float z = -c.half + 5; z < c.half; z += 20) c.props.Catenary(z);
}

// The parameter from is the shore's distance from the centre: 10 puts the sheet at 10 to 90 and
// the wall at 9.2 to 10. The wall goes down to -2.7, below the water's top at -2.5, so no gap
// shows between them.
void Water(Context& c, int side, float from) {
  const float L = c.segment.length;
  c.parts.Water().Box({side * (from + 40), -2.6f, 0}, {80, 0.2f, L}, Color::rgb255(70, 130, 170));
  c.parts.Body().Box({side * (from - 0.4f), -1.4f, 0}, {0.8f, 2.6f, L}, Palette::Shade(c.look.curb, 0.7f));
}

void Street(Context& c) {
  Road(c, true);
  for (int side : {-1, 1}) {
    c.buildings.Row(side, 12.5f, -c.half, c.half);
    c.props.Kerbside(side, side * 9.5f, -c.half, c.half, 8);
  }
  Overhead(c);
}

void Plaza(Context& c) {
  Road(c, true);
  const int open = c.random.Chance(0.5f) ? -1 : 1;
  c.buildings.Row(-open, 12.5f, -c.half, c.half);
  c.props.Kerbside(-open, -open * 9.5f, -c.half, c.half, 8);
  // Runs from 10 to 30, where the far row begins. Its top at 0.2 is under the sidewalk's 0.245, so
  // the sidewalk covers it where they overlap.
  c.parts.Body().Box({open * 20, 0.1f, 0}, {20, 0.2f, c.segment.length},
                     Palette::Mix(c.look.curb, c.look.ground, 0.3f));
  c.props.Fountain(open * 19, 0);
  for (float z = -c.half + 4; z < c.half; z += 9) c.props.Tree(open * 13.5f, z, 1.2f);
  c.buildings.Row(open, 30, -c.half, c.half, 0.8f);
  Overhead(c);
}

void Bridge(Context& c) {
  Road(c, false);
  for (int side : {-1, 1}) {
    c.parts.Body().Box({side * 9, -0.6f, 0}, {1.6f, 1.6f, c.segment.length}, c.look.curb);
    c.props.Railing(side, side * 8.9f, -c.half, c.half);
    Water(c, side, 10);
    c.buildings.Row(side, 45, -c.half, c.half, 1.3f);
  }
  ModelKit body = c.parts.Body();
  for (float z = -c.half + 10; z < c.half; z += 20)
    body.Box({0, -2.2f, z}, {18, 2, 2}, Palette::Shade(c.look.curb, 0.75f));
  Overhead(c);
}

void Quay(Context& c) {
  Road(c, false);
  // Road draws both sidewalks or neither, so the town side's strip is laid here with the same
  // measures.
  c.parts.Body().Box({-10.4f, 0.12f, 0}, {4.2f, 0.25f, c.segment.length}, c.look.curb);
  c.buildings.Row(-1, 12.5f, -c.half, c.half);
  c.props.Kerbside(-1, -9.5f, -c.half, c.half, 10);
  c.parts.Body().Box({9.6f, 0.1f, 0}, {2.4f, 0.2f, c.segment.length}, c.look.curb);
  Water(c, 1, 11);
  for (float z = -c.half + 3; z < c.half; z += 7) c.props.Bollard(10.2f, z);
  if (c.random.Chance(0.6f)) c.props.Boat(1, 17, c.random.Range(-c.half / 2, c.half / 2));
  if (c.random.Chance(0.5f)) c.props.Crane(1, 26, c.random.Range(-c.half + 4, c.half - 4));
  Overhead(c);
}

void Yard(Context& c) {
  Road(c, true);
  for (int side : {-1, 1}) {
    // Containers are 6 long, so a step of 6.6 leaves 0.6 between stacks; a length of 40 gets six a
    // side, ending 0.5 short of both ends.
    for (float z = -c.half + 3.5f; z < c.half; z += 6.6f) c.props.ContainerStack(side, side * 13.5f, z);
    c.props.Kerbside(side, side * 9.5f, -c.half, c.half, 12);
  }
  if (c.random.Chance(0.5f)) c.props.Crane(c.random.Chance(0.5f) ? -1 : 1, 22, 0);
  Overhead(c);
}

void Market(Context& c) {
  Road(c, true);
  for (int side : {-1, 1}) {
    for (float z = -c.half + 2.5f; z < c.half; z += 5) c.props.Stall(side, side * 10.2f, z);
    c.buildings.Row(side, 13.5f, -c.half, c.half);
  }
  for (float z = -c.half + 5; z < c.half; z += 10) c.props.LanternString(z, 11.5f);
}

void Alley(Context& c) {
  Road(c, true);
  for (int side : {-1, 1}) {
    c.buildings.Row(side, 11.5f, -c.half, c.half, 1.2f);
    c.props.Kerbside(side, side * 9.4f, -c.half, c.half, 7);
  }
  for (float z = -c.half + 4; z < c.half; z += 8) c.props.LanternString(z, 12);
}

void Canal(Context& c) {
  Road(c, false);
  for (int side : {-1, 1}) {
    c.parts.Body().Box({side * 9, -0.6f, 0}, {1.6f, 1.6f, c.segment.length}, c.look.curb);
    c.props.Railing(side, side * 8.9f, -c.half, c.half);
    Water(c, side, 10);
    c.buildings.Row(side, 24, -c.half, c.half, 1.1f);
  }
  for (float z = -c.half + 5; z < c.half; z += 10) c.props.LanternString(z, 11);
}

// The bonus road in the sky: a golden deck on tall piers that sink into a
// sea of cloud, more cloud drifting beside and below at every depth.
void Viaduct(Context& c) {
  // Road is not called: SegmentBuilder lays the deck for this scenery name itself, as some tiles
  // sink and a solid road would hide that.
  ModelKit body = c.parts.Body();
  const float L = c.segment.length;
  for (int side : {-1, 1}) {
    body.Box({side * 8.1f, 0.2f, 0}, {0.5f, 0.4f, L}, c.look.trim);
    body.Box({side * 8.1f, -0.9f, 0}, {0.7f, 1.6f, L}, c.look.curb);
    body.Box({side * 8.1f, -1.8f, 0}, {1.1f, 0.3f, L}, Palette::Shade(c.look.rail, 0.9f));
  }
  for (float z = -c.half + 10; z < c.half; z += 20) {
    body.Box({0, -1.6f, z}, {16, 1.2f, 3}, Palette::Shade(c.look.curb, 0.9f));
    body.Box({0, -2.6f, z}, {5, 0.8f, 4}, c.look.rail);
    // From -45 up to -3, where the cap above it starts; the cap meets the cross-beam at -2.2, and
    // that meets the deck's underside at -1.
    body.Box({0, -24, z}, {3.2f, 42, 3.2f}, c.look.curb);
    for (int side : {-1, 1})
      body.Box({side * 4.5f, -3.4f, z}, {4.6f, 0.6f, 1.2f}, Palette::Shade(c.look.curb, 0.85f), {0, 0, side * 28.f});
  }
  // The cloud sea the piers stand in, then banks beside the road at its
  // height and puffs drifting above, so the eye finds depth everywhere.
  for (float z = -c.half + 3; z < c.half; z += 7) {
    c.props.Cloud(c.random.Range(-6.f, 6.f), c.random.Range(-22.f, -16.f), z, c.random.Range(2.2f, 3.2f));
    for (int side : {-1, 1}) {
      c.props.Cloud(side * c.random.Range(14.f, 34.f), c.random.Range(-14.f, -6.f), z + c.random.Range(-2.f, 2.f),
                    c.random.Range(1.4f, 2.6f));
      if (c.random.Chance(0.35f))
        c.props.Cloud(side * c.random.Range(30.f, 60.f), c.random.Range(4.f, 14.f), z, c.random.Range(1.f, 2.f));
    }
  }
  ModelKit glow = c.parts.DetailGlow();
  for (float z = -c.half + 2; z < c.half; z += 4)
    for (int side : {-1, 1}) {
      glow.Sphere({side * 8.1f, 0.55f, z}, 0.18f, c.look.propLight, 5);
      glow.Box({side * 8.1f, -1.1f, z}, {0.75f, 0.12f, 0.5f}, c.look.propLight);
    }
}

}  // namespace

void SceneryBuilder::Build(const SegmentData& segment, const ThemeData& theme, SceneryParts& parts) {
  Context c(segment, theme.look, parts);
  const std::string& s = segment.scenery;
  if (s == "street")
    Street(c);
  else if (s == "plaza")
    Plaza(c);
  else if (s == "bridge")
    Bridge(c);
  else if (s == "quay")
    Quay(c);
  else if (s == "yard")
    Yard(c);
  else if (s == "market")
    Market(c);
  else if (s == "alley")
    Alley(c);
  else if (s == "canal")
    Canal(c);
  else if (s == "viaduct")
    Viaduct(c);
  else {
    // An unknown name still gives a complete segment, and the log tells which code and name to
    // look for in the data.
    engine::log("Track data: ", segment.code, ": unknown scenery \"", s, "\"; built as a street");
    Street(c);
  }
}
