# The procedural sound bank, compiled into the content library by its owner.
set(CONTENT_SOUND_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DrumKit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EffectTones.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HitSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicSequencer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicTracks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundBank.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SynthBuffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SynthEnvelope.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SynthFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SynthOscillator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WhistleSounds.cpp
)
