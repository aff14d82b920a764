/*
 * Totals a finished pass: particle batches and the sky count as draw calls but not as mesh
 * instances.
 */
#include "engine/render/ViewPass.h"

namespace engine {

std::size_t ViewPass::drawCount() const {
  return opaque.size() + blended.size() + particles.size() + (settings.sky ? 1 : 0);
}

std::size_t ViewPass::instanceCount() const {
  std::size_t n = 0;
  for (const DrawBatch& b : opaque) n += b.instances.size();
  for (const DrawBatch& b : blended) n += b.instances.size();
  return n;
}

}  // namespace engine
