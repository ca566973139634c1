// What the stage's actor kinds A and B share: the body of their plain action entries and of their
// computer-control tasks, each entry with its own return points, and the record work of their
// computer decisions.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "runtime/sh2_unit.h"

// An action entry from its start (R4 = the actor): the carried speed first where asked, the reset of
// the animation and of the speeds, then the stores of `k`; return points at 8 bytes per call from the
// entry's first, `ret`. A facing entry ends by a tail call of GAME.BIN's facing setter.
void kind_ab_set(sh2_ctx *c, const stage_leaper_setter &k, uint32_t ret);

// The recogniser updates: GAME.BIN's common recognisers, then the kind's slots through R13 (GAME.BIN's
// slot update), each with its command table and return point.
struct kind_ab_slot {
    uint32_t table, slot, ret;
};
// From the start (R4 = the actor): `ret` is the common recognisers' return point.
void kind_ab_recognisers(sh2_ctx *c, uint32_t ret, const kind_ab_slot *slots, size_t n);
// Inside, past the push (R13 = the slot update, R14 = the actor): the slots left, then the return.
void kind_ab_slots(sh2_ctx *c, const kind_ab_slot *slots, size_t n);

// A motion step: the kind's own modes (the routine and the return point of each), GAME.BIN's motion
// step for the others (its return point), then the check routine once more when the re-run flag is 1.
struct kind_ab_mode {
    uint8_t mode;
    uint32_t routine, ret;
};
struct kind_ab_motion_step {
    const kind_ab_mode *modes;
    size_t n;
    uint32_t common_ret, checks, checks_ret;
};
// From the start: R4 = the actor.
void kind_ab_motion(sh2_ctx *c, const kind_ab_motion_step &m);

// A control task: its return points (the reset, the random target, the draw, the steering, the nearest
// opponent), its decision routine and the decision's return point.
struct kind_ab_task {
    uint32_t reset, target, draw, steer, nearest;
    uint32_t decide, decided;
};
// From the start (R4 = the control record), or past the nearest-opponent search (`at_decision`: R14 =
// the control record, R13 = the actor, the saves pushed).
void kind_ab_control(sh2_ctx *c, const kind_ab_task &t, bool at_decision);

// The record tests and writes of the two kinds' computer decisions.
inline constexpr uint32_t kind_ab_done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
inline bool kind_ab_grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool kind_ab_airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
// A completed byte `flag` (with KIND_AB_BY_FACING: this one for facing 0, the next slot's else) set to
// `one`, and the changed-button word.
constexpr uint32_t KIND_AB_BY_FACING = 0x8000u;
inline void kind_ab_complete(uint32_t a, uint32_t flag, uint32_t changed, uint32_t one) {
    if (flag & KIND_AB_BY_FACING) {
        flag &= ~KIND_AB_BY_FACING;
        if (rd8(a + act::FACING) != 0) flag += 4;
    }
    wr8(a + flag, one);
    wr16(a + act::CHANGED, changed);
}
// A ladder of distance bands: the first band whose bound lies above dx gives the held and pressed words
// (KIND_AB_TOWARD: the direction word the decision keeps).
constexpr uint32_t KIND_AB_TOWARD = 0x10000u;
struct kind_ab_band {
    int32_t below;
    uint32_t held, pressed;
};
template <size_t N> inline const kind_ab_band *kind_ab_band_of(const kind_ab_band (&bands)[N], int32_t dx) {
    for (const kind_ab_band &b : bands)
        if (dx < b.below) return &b;
    return nullptr;
}
