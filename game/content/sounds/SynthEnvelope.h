#pragma once

// Attack, decay to a sustain level while the note is held, then release.
// Decay and release are exponential, as struck and plucked sounds fade.
struct EnvelopeShape {
  float attack = 0.002f;  // seconds to full level
  float decay = 0.1f;     // time constant of the fall towards sustain
  float sustain = 0.0f;   // level while held, 0..1
  float release = 0.05f;  // time constant of the fall after the note ends
};

// Steps one envelope sample by sample (no exp per sample).
class SynthEnvelope {
 public:
  SynthEnvelope(const EnvelopeShape& shape, float heldSeconds);
  float next();
  // True once the note has ended and faded below hearing.
  bool done() const;

 private:
  float sustain_;
  float attackStep_;
  float decayFactor_;
  float releaseFactor_;
  long heldSamples_;
  long position_ = 0;
  float level_ = 0.0f;
  float decayPart_ = 1.0f;
  bool attacking_ = true;
};
