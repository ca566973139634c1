// What the program is told at a fault of the guest code: which disc file's bytes hold an address, and
// the end it puts in place of the report and the abort.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// The disc file (its name without ";1") whose bytes the latest load that covers the address put
// there, or null when no load covered it.
const char *sh2_loaded_file_at(uint32_t addr);
// The disc file of the latest load into guest RAM, with the range it wrote ([*start, *end), either may
// be null), or null when nothing was loaded.
const char *sh2_last_loaded_file(uint32_t *start, uint32_t *end);

// The end of the program at a fault of the guest code (sh2_fatal_at: an instruction no SH-2 runs),
// called with the context, the faulting address and the message in place of the report and the abort;
// it does not return. Null (the default): the report and the abort.
extern void (*sh2_on_guest_fault)(const sh2_ctx *c, uint32_t pc, const char *message);
