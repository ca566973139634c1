// Function slots and the call protocol between translated code, overrides and the interpreter.
#pragma once
#include "runtime/sh2_mem.h"

// One slot per 2-byte guest address of each work-RAM bank; null means no native code.
constexpr uint32_t SH2_SLOTS = 524288;
extern sh2_fn sh2_ftab_h[SH2_SLOTS];
extern sh2_fn sh2_ftab_l[SH2_SLOTS];

// Bumped by every write of the runtime into the slot tables. The interpreter's decoded runs are
// checked against it: a slot written directly (tests do) must be written before the code around it is
// interpreted, or be followed by ++sh2_slot_gen.
extern uint32_t sh2_slot_gen;

static inline uint32_t sh2_slot_index(uint32_t a) { return (a & 0xFFFFEu) >> 1; }

// The slot of a guest address, or null for addresses outside both banks.
static inline sh2_fn *sh2_slot(uint32_t a) {
    if (sh2_is_hi(a)) return &sh2_ftab_h[sh2_slot_index(a)];
    if (sh2_is_lo(a)) return &sh2_ftab_l[sh2_slot_index(a)];
    return nullptr;
}
static inline sh2_fn sh2_slot_fn(uint32_t a) {
    sh2_fn *s = sh2_slot(a);
    return s ? *s : nullptr;
}

// Calls or jumps to a guest address: lazy module match, then the slot, else the interpreter.
// NEXT holds where the caller continues when it returns.
void sh2_call_slow(sh2_ctx *c, uint32_t target);

// Continues an interrupted guest routine at pc: the native entry when pc has one, else the interpreter.
void sh2_resume(sh2_ctx *c, uint32_t pc);

// Interprets guest code at pc until the routine's rts/rte, a hand-over to native code, or a host address.
void sh2_interpret(sh2_ctx *c, uint32_t pc);

// Enters the slot of a (or sh2_call_slow); sets neither PR nor checks NEXT.
static inline void sh2_call(sh2_ctx *c, uint32_t a) {
    sh2_fn f = sh2_slot_fn(a);
    if (f) f(c);
    else sh2_call_slow(c, a);
}

// Runs guest code at a from native code: PR = sentinel, call, resume until the host is reached, PR back.
void sh2_run_guest(sh2_ctx *c, uint32_t a);
