#pragma once
// Max's clips around the run: the four deaths and the menu clips.
#include "game/hero/HeroClipSet.h"

class MaxStageClips {
 public:
  static HeroClip DieFront();      // ran into a face: falls on his back
  static HeroClip DieBack();       // tripped: falls forward on his face
  static HeroClip DieBackScene();  // thrown back toward the camera
  static HeroClip DieCatch();      // caught: hands up
  static HeroClip IdleMenu();
  static HeroClip ActionMenu();
  static HeroClip OhNoMenu();
};
