// Read-only view of sh2_slot_gen for translated code: bumped by every write of the runtime into the
// slot tables, so code that keeps what it found in a slot across calls looks again when it has moved.
#pragma once
#include <stdint.h>

extern const uint32_t &sh2_slots_gen;
