#pragma once

namespace tramble::testing {

// Puts every piece of process-wide state back as a fresh process has it: the
// world (and with it the "current" slots, which are handles into it), time,
// settings, input, layers, audio, the interface, render settings, the physics
// world, the platform, `Modules`, the hooks, the language lists and the
// cipher key. Every test fixture starts (and ends) with it, so no test sees
// what an earlier one left behind.
void ResetProcess();

}  // namespace tramble::testing
