#pragma once
// Lends the run lifecycle what the main screen reaches: the track controller
// on its camera, the track's high items, the hero's clear-around, the chaser
// and the advertising bridge. Filled when the main game controller is made.
class FlowRunHooks {
 public:
  static void Install();
};
