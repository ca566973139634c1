// What translated code needs of the runtime besides guest memory and the arithmetic of sh2_ops.h: the
// slot lookup of the call step (read-only), the slow call, the resume, and the screen-width value.
// runtime/sh2_unit.h and the runtime's own headers share this one set of declarations.
#pragma once
#include "runtime/sh2_mem.h"
#include "runtime/sh2_types.h"

// Read-only views of the two slot tables (sh2_ftab_h, sh2_ftab_l): translated code looks slots up
// but never writes them.
extern sh2_fn const *const sh2_slots_h;
extern sh2_fn const *const sh2_slots_l;

static inline uint32_t sh2_slot_index(uint32_t a) {
    return (a & 0xFFFFEu) >> 1;
}

// The native function in the slot of a guest address, or null (empty slot, or outside both banks).
static inline sh2_fn sh2_slot_fn(uint32_t a) {
    if (sh2_is_hi(a)) return sh2_slots_h[sh2_slot_index(a)];
    if (sh2_is_lo(a)) return sh2_slots_l[sh2_slot_index(a)];
    return nullptr;
}

// Calls or jumps to a guest address: lazy module match, then the slot, else the interpreter.
// NEXT holds where the caller continues when it returns.
void sh2_call_slow(sh2_ctx *c, uint32_t target);

// The one call step of the protocol: enters the slot of a, else sh2_call_slow; sets neither PR nor
// checks NEXT.
static inline void sh2_call(sh2_ctx *c, uint32_t a) {
    sh2_fn f = sh2_slot_fn(a);
    if (f)
        f(c);
    else
        sh2_call_slow(c, a);
}

// Interprets the guest routine at pc (high work RAM) from guest memory, also when pc's own slot holds
// native code (the caller itself): it returns as the routine does, NEXT = where it went on.
void sh2_interpret_code(sh2_ctx *c, uint32_t pc);

// A frame of saves pushed or popped one word at a time through the bus (a stack outside the high bank,
// or a list naming R15): the out-of-line side of push_saves / pop_saves.
void sh2_push_frame_slow(sh2_ctx *c, const sh2_saves *s, int from);
void sh2_pop_frame_slow(sh2_ctx *c, const sh2_saves *s);

// Continues an interrupted guest routine at pc: the native entry when pc has one, else the interpreter.
void sh2_resume(sh2_ctx *c, uint32_t pc);

// Extra screen width per side (0, 32 or 53), written by the host frame, read by screen-edge tests.
extern int32_t sh2_wide_x;
