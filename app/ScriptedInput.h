#pragma once
// Presses and keys at given frames of a screenshot run, so a picture can
// show a dialog the way a player reaches it: "120:key:Escape,200:tap:240:400"
// (taps in reference units of the 480 x 800 canvas, origin bottom left).
#include <string>
#include <vector>

class ScriptedInput {
 public:
  // Empty on success, else what is wrong with the script.
  std::string Parse(const std::string& script);
  // Pushes what is due at `frame` into the input queue.
  void Feed(int frame) const;

 private:
  struct Step {
    int frame = 0;
    bool tap = false;
    int key = 0;
    float x = 0, y = 0;
  };
  std::vector<Step> steps_;
};
