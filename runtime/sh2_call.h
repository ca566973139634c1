// Function slots and the call protocol between translated code, overrides and the interpreter.
// sh2_call (the one call step), sh2_call_slow, sh2_resume and the read-only slot lookup sh2_slot_fn
// are in sh2_link.h, which translated units see too; the writable tables and the interpreter entry
// points are only here.
#pragma once
#include "runtime/sh2_link.h"
#include "runtime/sh2_mem.h"

// One slot per 2-byte guest address of each work-RAM bank; null means no native code.
constexpr uint32_t SH2_SLOTS = 524288;
extern sh2_fn sh2_ftab_h[SH2_SLOTS];
extern sh2_fn sh2_ftab_l[SH2_SLOTS];

// Bumped by every write of the runtime into the slot tables. The interpreter's decoded runs are
// checked against it: a slot written directly (tests do) must be written before the code around it is
// interpreted, or be followed by ++sh2_slot_gen.
extern uint32_t sh2_slot_gen;

// The slot of a guest address, or null for addresses outside both banks.
static inline sh2_fn *sh2_slot(uint32_t a) {
    if (sh2_is_hi(a)) return &sh2_ftab_h[sh2_slot_index(a)];
    if (sh2_is_lo(a)) return &sh2_ftab_l[sh2_slot_index(a)];
    return nullptr;
}

// Interprets guest code at pc until the routine's rts/rte, a hand-over to native code, or a host address.
void sh2_interpret(sh2_ctx *c, uint32_t pc);

// Runs guest code at a from native code: PR = sentinel, call, resume until the host is reached, PR back.
void sh2_run_guest(sh2_ctx *c, uint32_t a);
