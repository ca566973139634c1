// The frame that every tactic routine of the computer players of types 8360, 8760, 89E0, 8460, 8CE0 and
// 8BE0 shares: R4 = the control record; inside R14 = me (record +8), R13 = the target (its nearest
// opponent, +16), R12 = dx, R8 = dy and R9 = dz (the absolute differences of x, height and depth, in that
// order), and two stack words: T, the direction toward the target (0x80 when me.x < target.x, else 0x40),
// and TU = T | 0x20. The outcomes write me's pad words (+418 held, +420 newly pressed, +422 changed) and
// the done flags of its button-sequence slots; most end with the facing correction (0606FFF6), which
// replaces a press made while facing away from the target.
//
// Helpers that call (GCALL) return from themselves when the callee ends elsewhere, so each one is the
// last statement of its caller (`return press(...)`).
#pragma once
#include <stdint.h>

#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace cpu_tactic {

inline constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
inline bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
// The height tests of the reach regions: me higher than the target, and both airborne with the target
// higher than me.
inline bool me_higher(const sh2_ctx *c) {
    return (int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT);
}
inline bool both_up_target_higher(const sh2_ctx *c) {
    return airborne(c->r[14]) && airborne(c->r[13]) &&
           (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT);
}

inline int32_t sdx(const sh2_ctx *c) {
    return (int32_t)c->r[12];
}
inline uint32_t udx(const sh2_ctx *c) {
    return c->r[12];
}
inline int32_t sdy(const sh2_ctx *c) {
    return (int32_t)c->r[8];
}
inline int32_t sdz(const sh2_ctx *c) {
    return (int32_t)c->r[9];
}
inline int32_t gauge(const sh2_ctx *c) {
    return (int32_t)rds16(c->r[14] + act::GAUGE);
}
inline uint32_t toward(const sh2_ctx *c) {
    return rd32(c->r[15]);
}
inline uint32_t toward_up(const sh2_ctx *c) {
    return rd32(c->r[15] + 4);
}

inline void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_060BA6A4);
    RTS(c);
}

// The frame's first steps: the saves and the two words, me and the target, the chance test, then dx, dy
// and dz. ret: the return points (mapped) of the chance test and of the three absolute values. False when the
// routine has ended (the chance test failed, or a callee ended elsewhere).
inline bool start(sh2_ctx *c, const sh2_reloc *m, const uint32_t (&ret)[4]) {
    push_saves(c, vs::SAVES_060BA6A4);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, img(m, vs::F_06070050), ret[0]);
    if ((c->r[0] & 0xFFu) == 0) {
        leave(c);
        return false;
    }
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL_BOOL(c, k0::F_0601BBBC, ret[1]);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL_BOOL(c, k0::F_0601BBBC, ret[2]);
    c->r[8] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL_BOOL(c, k0::F_0601BBBC, ret[3]);
    c->r[9] = c->r[0];
    return true;
}

// T and TU into the frame's two words (T = 0x40 also when both stand at the same x).
inline void set_toward(sh2_ctx *c) {
    const uint32_t t = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], t);
    wr32(c->r[15] + 4, t | 0x20u);
}

// The facing correction (R4 = me, R5 = the target), then the return.
inline void turn(sh2_ctx *c, const sh2_reloc *m, uint32_t ret) {
    GCALL_ARGS(c, img(m, vs::F_0606FFF6), ret, c->r[14], c->r[13]);
    leave(c);
}
// press H/N: held and newly pressed, then the facing correction.
inline void press(sh2_ctx *c, const sh2_reloc *m, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    turn(c, m, ret);
}
// press H/N without the facing correction.
inline void press_only(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    leave(c);
}
// hold H: held only, then the facing correction.
inline void hold(sh2_ctx *c, const sh2_reloc *m, uint32_t held, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    turn(c, m, ret);
}
// The aim toward the target: held T | 0x10 alone, no correction.
inline void aim(sh2_ctx *c) {
    wr16(c->r[14] + act::HELD, toward(c) | 0x10u);
    leave(c);
}

// A slot chosen by the facing: `slot` for facing 0, the next one otherwise.
inline uint32_t by_facing(const sh2_ctx *c, uint32_t slot) {
    return rd8(c->r[14] + act::FACING) != 0 ? slot + 1 : slot;
}
// The done flag of a slot set (a completed button sequence for the type's move selection).
inline void set_flag(sh2_ctx *c, uint32_t slot) {
    wr8(c->r[14] + done_of(slot), 1);
}
// signal: the flag, then the changed word, then the return (no correction).
inline void signal(sh2_ctx *c, uint32_t slot, uint32_t changed) {
    set_flag(c, slot);
    wr16(c->r[14] + act::CHANGED, changed);
    leave(c);
}
// signal, corrected: the same, then the facing correction.
inline void signal_turn(sh2_ctx *c, const sh2_reloc *m, uint32_t slot, uint32_t changed, uint32_t ret) {
    set_flag(c, slot);
    wr16(c->r[14] + act::CHANGED, changed);
    turn(c, m, ret);
}
// The flag alone, without or with the facing correction.
inline void flag_only(sh2_ctx *c, uint32_t slot) {
    set_flag(c, slot);
    leave(c);
}
inline void flag_turn(sh2_ctx *c, const sh2_reloc *m, uint32_t slot, uint32_t ret) {
    set_flag(c, slot);
    turn(c, m, ret);
}

}  // namespace cpu_tactic

// A roll: a new random number (R0), which hits when its bits of `mask` are all 0. The draw ends the
// enclosing routine when the generator returns elsewhere.
#define CPU23F_DRAW(c, ret) GRANDOM((c), (ret))
#define CPU23F_HIT(c, mask) (((c)->r[0] & (mask)) == 0u)
