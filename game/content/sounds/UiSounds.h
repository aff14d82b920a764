/*
 * Declares one static maker per clip; SoundBank keeps them as plain function pointers, so they
 * must stay static and take no arguments.
 */
#pragma once

#include "engine/audio/AudioClip.h"

// Sounds of the interface and of rewards.
class UiSounds {
 public:
  static engine::AudioClipPtr button();
  static engine::AudioClipPtr tapPlay();
  static engine::AudioClipPtr showMessage();
  static engine::AudioClipPtr bonusText();
  static engine::AudioClipPtr eatBonusBox();
  static engine::AudioClipPtr surprise();
  static engine::AudioClipPtr openBox();
  static engine::AudioClipPtr coin();
};
