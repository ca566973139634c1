// The GAME.BIN calls that the stages' event scripts and scene commands make on their actor and for their
// messages, written once. Each is the guest's own call: R4 set, the call, the routine's return point.
// Besides them, the record work the scene commands share without a guest call.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

namespace stgcall {
constexpr uint32_t F_060627F0 = 0x060627F0u;  // GAME.BIN: stop actor R4 (velocities, accelerations, stance)
constexpr uint32_t F_06064B84 = 0x06064B84u;  // GAME.BIN: queue message R4
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // GAME.BIN: reset the action fields of actor R4
}  // namespace stgcall

// Message `m` queued (R4 = m).
#define GMESSAGE(c, m, ret) GCALL_ARGS((c), stgcall::F_06064B84, (ret), (uint32_t)(m))
// The actor in R14 stopped, or its action fields reset (R4 = R14).
#define GACTOR_STOP(c, ret)  GCALL_ARGS((c), stgcall::F_060627F0, (ret), (c)->r[14])
#define GACTOR_RESET(c, ret) GCALL_ARGS((c), stgcall::F_0606C5F0, (ret), (c)->r[14])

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
