// The GAME.BIN calls that the stages' event scripts and scene commands make on their actor and for their
// messages, written once. Each is the guest's own call: R4 set, the call, the routine's return point.
// Besides them, the record work the scene commands share without a guest call.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// Message `m` queued (R4 = m).
#define GMESSAGE(c, m, ret) GCALL_ARGS((c), game::F_06064B84, (ret), (uint32_t)(m))
// The actor in R14 stopped, or its action fields reset (R4 = R14).
#define GACTOR_STOP(c, ret)  GCALL_ARGS((c), game::F_060627F0, (ret), (c)->r[14])
#define GACTOR_RESET(c, ret) GCALL_ARGS((c), game::F_0606C5F0, (ret), (c)->r[14])
// The same on actor `a` (R4 = a).
#define GACTOR_STOP_OF(c, a, ret)  GCALL_ARGS((c), game::F_060627F0, (ret), (a))
#define GACTOR_RESET_OF(c, a, ret) GCALL_ARGS((c), game::F_0606C5F0, (ret), (a))
// The action fields of the actor in R14 reset, or its speeds and accelerations cleared, through `fn`:
// the register in which the routine keeps that routine's address (R4 = R14).
#define GACTOR_RESET_VIA(c, fn, ret)        GCALL_ARGS((c), (fn), (ret), (c)->r[14])
#define GACTOR_CLEAR_SPEEDS_VIA(c, fn, ret) GCALL_ARGS((c), (fn), (ret), (c)->r[14])
// The actor in R14's action fields reset, then its speeds and accelerations cleared (R4 = R14 each).
#define GACTOR_RESET_STILL(c, ret_reset, ret_clear)                                                          \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606C5F0, (ret_reset));                                                           \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606C612, (ret_clear));                                                           \
    } while (0)
// The actor in R14 walked toward X `x`, depth `z` (R4 = R14, R5 = x, R6 = z); R0 = 0 when it is there.
#define GACTOR_WALK(c, x, z, ret)                                                                            \
    GCALL_ARGS((c), game::F_06062970, (ret), (c)->r[14], (uint32_t)(x), (uint32_t)(z))
// R0 low byte non-zero when actor `a`'s animation has ended (R4 = a).
#define GACTOR_ANIM_ENDED_OF(c, a, ret) GCALL_ARGS((c), game::F_0606EFB8, (ret), (a))
// An effect burst of `n` effects from kind `k` over actor `a` (R4 = a, R5 = k, R6 = n).
#define GACTOR_BURST_OF(c, a, k, n, ret)                                                                     \
    GCALL_ARGS((c), game::F_06062AE8, (ret), (a), (uint32_t)(k), (uint32_t)(n))

// Message `m` queued through `fn`, the register that holds the queue's routine (R4 = m).
#define GMESSAGE_VIA(c, fn, m, ret) GCALL_ARGS((c), (fn), (ret), (uint32_t)(m))
// The message at the head of the queue read (R0); on to `busy` while it is not 0 (its low 16 bits).
#define GQUEUE_WAIT(c, ret, busy)                                                                            \
    do {                                                                                                     \
        GCALL((c), game::F_06064C34, (ret));                                                                 \
        if (((c)->r[0] & 0xFFFFu) != 0) goto busy;                                                           \
    } while (0)

// GAME.BIN asked whether the fixed actor slots stand idle (R0 = 0 when they do); on to `busy` while not.
#define GACTORS_IDLE_WAIT(c, ret, busy)                                                                      \
    do {                                                                                                     \
        GCALL((c), game::F_060624B0, (ret));                                                                 \
        if ((c)->r[0] != 0) goto busy;                                                                       \
    } while (0)

// Kind `kind` spawned in slot `slot` at X `x`, depth `z` (R4 to R7), by GAME.BIN's spawn or through
// `fn`, the register that holds it.
#define GSPAWN(c, kind, slot, x, z, ret)         GSPAWN_VIA((c), game::F_060620F6, (kind), (slot), (x), (z), (ret))
#define GSPAWN_VIA(c, fn, kind, slot, x, z, ret) GCALL_ARGS((c), (fn), (ret), (kind), (slot), (x), (z))

// One step of an event slot's script: the module's step routine `fn` on slot `slot` of record `rec`
// with `arg` (the role, the command index or the script number: R4 = slot, R5 = rec, R6 = arg). The
// _KEPT form keeps its result R0 in the frame word at R15 + at. _CHAR: main character n's fixed slot,
// n itself the argument.
#define GSLOT_STEP(c, fn, slot, rec, arg, ret) GCALL_ARGS((c), (fn), (ret), (slot), (rec), (arg))
#define GSLOT_STEP_KEPT(c, fn, slot, rec, arg, at, ret)                                                      \
    do {                                                                                                     \
        GSLOT_STEP((c), (fn), (slot), (rec), (arg), (ret));                                                  \
        wr32((c)->r[15] + (at), (c)->r[0]);                                                                  \
    } while (0)
#define GSLOT_STEP_CHAR(c, fn, n, ret)                                                                       \
    GSLOT_STEP((c), (fn), rd32(game::FIXED_SLOTS + 4 * ((n)-1)), (c)->r[14], (uint32_t)(n), (ret))

// The CD-DA level set to `v` (R4 = R5 = v; `v` is read twice, as the guest loads it twice); the _KEPT
// form first stores it in the frame word at R15 + at and hands that value on.
#define GLEVEL(c, v, ret) GCALL_ARGS((c), k0::F_060086D4, (ret), (v), (v))
#define GLEVEL_KEPT(c, at, v, ret)                                                                           \
    do {                                                                                                     \
        const uint32_t level_ = (v);                                                                         \
        wr32((c)->r[15] + (at), level_);                                                                     \
        GLEVEL((c), level_, (ret));                                                                          \
    } while (0)

// The blocks of object `o` cleared by GAME.BIN's clearers in order: its first words, the animation,
// box and position blocks and the state block (o + 76, + 100, + 120, + 196); the return points follow
// `ret` `step` apart.
#define GOBJECT_CLEAR(c, o, step, ret)                                                                       \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (o));                                                       \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + (step), (o) + 76u);                                        \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 2u * (step), (o) + 100u);                                  \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 3u * (step), (o) + 120u);                                  \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 4u * (step), (o) + 196u);                                  \
    } while (0)

// The event record in R14's countdown word at `field` decremented; on to `out` unless it was 1 (the
// count has run out).
#define GCOUNT_DOWN(c, field, out)                                                                           \
    do {                                                                                                     \
        const uint32_t count_ = rd32((c)->r[14] + (field));                                                  \
        wr32((c)->r[14] + (field), count_ - 1u);                                                             \
        if (count_ != 1) goto out;                                                                           \
    } while (0)

// The spawn request of the effect object that the scene commands' sparks put at the middle of actor `a`
// (GAME.BIN's 06077FFC spawns it from R4 = game::SPAWN_REQUEST): the actor's X, its height less `half`
// (half the height of its parameter block, as each routine reads it), its depth, +16 to +36 cleared,
// +42 = 0x200, the actor's depth bias at +46, +50 = 0x1440, +52 = 16, +54 = 1 and the actor's facing
// at +55. Only these bytes change; no register does.
inline void stage_middle_effect(uint32_t a, int32_t half) {
    constexpr uint32_t r = game::SPAWN_REQUEST;
    wr32(r + 4, rd32(a + act::X));
    wr32(r + 8, rd32(a + act::HEIGHT) - (uint32_t)half);
    wr32(r + 12, rd32(a + act::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(r + o, 0);
    wr16(r + 42, 0x200);
    wr16(r + 46, rd16(a + act::DEPTH_BIAS));
    wr16(r + 50, 0x1440);
    wr8(r + 52, 16);
    wr8(r + 54, 1);
    wr8(r + 55, rd8(a + act::FACING));
}

// The spawn request of the sparkle that the scene commands' growing actors put at a random point of
// actor `a` (the X at +4 is the caller's): its height less `half` plus the random `dy` at +8, its depth
// at +12, +16 to +28 and +36 cleared, +32 = 0xFFFFE000. No register changes.
inline void stage_sparkle_place(uint32_t a, int32_t half, uint32_t dy) {
    constexpr uint32_t r = game::SPAWN_REQUEST;
    wr32(r + 8, rd32(a + act::HEIGHT) - (uint32_t)half + dy);
    wr32(r + 12, rd32(a + act::DEPTH));
    for (uint32_t o = 16; o <= 28; o += 4) wr32(r + o, 0);
    wr32(r + 32, 0xFFFFE000u);
    wr32(r + 36, 0);
}
// The sparkle's look: `scale` at +42, the actor's depth bias + 1 at +46, +50 = 80, `size` at +52,
// +54 = 1 and the actor's facing at +55. No register changes.
inline void stage_sparkle_look(uint32_t a, uint32_t scale, uint32_t size) {
    constexpr uint32_t r = game::SPAWN_REQUEST;
    wr16(r + 42, scale);
    wr16(r + 46, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(r + 50, 80);
    wr8(r + 52, size);
    wr8(r + 54, 1);
    wr8(r + 55, rd8(a + act::FACING));
}
