// The steps the escort's mode routines share, each with the mode's own constants: the homing step
// toward a target actor, the shot request and the attack tail. Internal to the units that include it.
// The homing step keeps its three scratch words in R10 to R12 (the attack modes) or in the three
// stack words above the frame (the hover mode): word 2 |dx|, word 1 |dh| then the target height,
// word 0 |dd| then the target X. R13 = the target, R14 = the escort.
#pragma once
#include <stdint.h>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

// R4.. set from the arguments, then the call of a helper that returns false to its routine when the
// callee ended elsewhere.
#define GCALL_ARGS_BOOL(c, fn, ret, ...)                                                                     \
    do {                                                                                                     \
        GARGS_PICK_(__VA_ARGS__, GARGS_4_, GARGS_3_, GARGS_2_, GARGS_1_, )((c), __VA_ARGS__);                \
        GCALL_BOOL((c), (fn), (ret));                                                                        \
    } while (0)

namespace {

constexpr uint32_t ESCORT_CAP = 0x20000;      // 2.0: the speed cap of the homing step
constexpr uint32_t ESCORT_FAR = 0xFFA00000u;  // -96.0: the attack height over the opponent

// The homing step's constants.
struct escort_home {
    uint32_t offset;  // added to the target height
    uint32_t cap;     // speeds are increased only up to it
    bool on_stack;    // the scratch words on the stack (the hover mode), else in R10 to R12
    bool divide;      // dist / 8 through the kernel's division (the dash)
    uint32_t ret;     // the first call's return point; the others follow 8 bytes apart
};

inline uint32_t home_word(sh2_ctx *c, const escort_home &k, int i) {
    return k.on_stack ? rd32(c->r[15] + 4u * (uint32_t)i) : c->r[10 + i];
}
inline void home_set(sh2_ctx *c, const escort_home &k, int i, uint32_t v) {
    if (k.on_stack)
        wr32(c->r[15] + 4u * (uint32_t)i, v);
    else
        c->r[10 + i] = v;
}

// The distances, the target point and the X step; false when a callee ended elsewhere.
inline bool home_measure(sh2_ctx *c, const escort_home &k) {
    GCALL_ARGS_BOOL(c, k0::F_0601BBBC, k.ret, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    home_set(c, k, 2, c->r[0]);
    GCALL_ARGS_BOOL(c, k0::F_0601BBBC, k.ret + 8,
                    rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    home_set(c, k, 1, c->r[0]);
    GCALL_ARGS_BOOL(c, k0::F_0601BBBC, k.ret + 16, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    home_set(c, k, 0, c->r[0]);
    GCALL_ARGS_BOOL(c, k0::F_060115A6, k.ret + 24, home_word(c, k, 2), home_word(c, k, 1));
    GCALL_ARGS_BOOL(c, k0::F_0601BBBC, k.ret + 32, c->r[0]);
    home_set(c, k, 1, c->r[0]);
    GCALL_ARGS_BOOL(c, k0::F_060115A6, k.ret + 40, home_word(c, k, 1), home_word(c, k, 0));
    GCALL_ARGS_BOOL(c, k0::F_0601BBBC, k.ret + 48, c->r[0]);
    if (k.divide) {
        c->r[1] = c->r[0];
        c->r[0] = 8;
        GCALL_BOOL(c, k0::F_0601B6A0, k.ret + 56);
    } else {
        c->r[0] = (uint32_t)((int32_t)c->r[0] / 8);
    }
    const uint32_t t = c->r[13], e = c->r[14];
    const int32_t h = (int32_t)rd32(rd32(t + act::PARAMS) + 28);
    home_set(c, k, 1, rd32(t + act::HEIGHT) - c->r[0] - (uint32_t)(h / 2) + k.offset);
    home_set(c, k, 0, rd32(t + act::X));
    wr32(e + act::X, rd32(e + act::X) + rd32(e + act::VX));
    return true;
}

// The height and depth steps.
inline void home_move_hd(sh2_ctx *c) {
    const uint32_t e = c->r[14];
    wr32(e + act::HEIGHT, rd32(e + act::HEIGHT) + rd32(e + act::VHEIGHT));
    wr32(e + act::DEPTH, rd32(e + act::DEPTH) + rd32(e + act::VDEPTH));
}

// One axis: the speed goes one acceleration toward the target, not past the cap.
inline void home_axis(uint32_t e, uint32_t pos, uint32_t target, uint32_t speed, uint32_t accel,
                      uint32_t cap) {
    const int32_t v = (int32_t)rd32(e + speed);
    if ((int32_t)rd32(e + pos) < (int32_t)target) {
        if (v < (int32_t)cap) wr32(e + speed, rd32(e + speed) + rd32(e + accel));
    } else {
        if (v > -(int32_t)cap) wr32(e + speed, rd32(e + speed) - rd32(e + accel));
    }
}
inline void home_speed_x(sh2_ctx *c, const escort_home &k) {
    home_axis(c->r[14], act::X, home_word(c, k, 0), act::VX, act::AX, k.cap);
}
inline void home_speed_hd(sh2_ctx *c, const escort_home &k) {
    home_axis(c->r[14], act::HEIGHT, home_word(c, k, 1), act::VHEIGHT, act::AHEIGHT, k.cap);
    home_axis(c->r[14], act::DEPTH, rd32(c->r[13] + act::DEPTH), act::VDEPTH, act::MOTION_WORD, k.cap);
}
// The homing step whole; false when a callee ended elsewhere.
inline bool home(sh2_ctx *c, const escort_home &k) {
    if (!home_measure(c, k)) return false;
    home_move_hd(c);
    home_speed_x(c, k);
    home_speed_hd(c, k);
    return true;
}

// The shot request into the spawn description s up to the spare byte, and from the facing byte on
// (`facing` the escort's); the spawn's result is ignored.
inline void shot_head(uint32_t e, uint32_t s) {
    wr32(s + 12, rd32(e + act::DEPTH));
    wr16(s + 42, (uint32_t)((int32_t)rds16(e + act::SCALE) / 2));
    wr8(s + 52, 11);
    wr8(s + 54, 0);
}
inline bool shot_tail(sh2_ctx *c, uint32_t e, uint32_t s, uint32_t facing, uint32_t pattern, uint32_t ret) {
    wr8(s + 55, facing);
    wr16(s + 46, rd16(e + act::DEPTH_BIAS) + 1u);
    wr16(s + 50, pattern);
    wr32(s + 4, rd32(e + act::X));
    wr32(s + 8, rd32(e + act::HEIGHT));
    c->r[4] = s;
    GCALL_BOOL(c, game::F_060780CA, ret);
    return true;
}
inline bool shot(sh2_ctx *c, uint32_t pattern, uint32_t ret) {
    const uint32_t e = c->r[14], s = game::SPAWN_REQUEST;
    shot_head(e, s);
    return shot_tail(c, e, s, rd8(e + act::FACING), pattern, ret);
}

// The end of an attack frame: the parent's points spent by one, then back to the hover mode past the
// limit, else the attack timer counted. `locals` bytes lie above the frame.
inline void attack_tail(sh2_ctx *c, int32_t limit, const sh2_saves &saves, uint32_t locals) {
    const uint32_t e = c->r[14], parent = rd32(e + obj::PARENT);
    if ((int32_t)rds16(parent + act::GAUGE) > 0) wr16(parent + act::GAUGE, rd16(parent + act::GAUGE) - 1u);
    c->r[15] += locals;
    if ((int32_t)rds16(e + act::MODE_TIMER) > limit) {
        pop_saves(c, saves);
        c->r[4] = e;
        GJUMP(c, st043::F_0609E502);
    }
    wr16(e + act::MODE_TIMER, rd16(e + act::MODE_TIMER) + 1u);
    pop_saves(c, saves);
    RTS(c);
}

// The frame popped and the hover mode entered (no target left).
inline void to_hover(sh2_ctx *c, const sh2_saves &saves, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, saves);
    c->r[4] = c->r[14];
    GJUMP(c, st043::F_0609E502);
}
// The frame's plain return.
inline void escort_return(sh2_ctx *c, const sh2_saves &saves, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, saves);
    RTS(c);
}

// The child's blocks cleared from the animation block on (R13 = the child); false when a callee ended
// elsewhere.
inline bool child_blocks(sh2_ctx *c, uint32_t ret) {
    GCALL_ARGS_BOOL(c, game::F_0606CD04, ret, c->r[13] + act::ANIM);
    GCALL_ARGS_BOOL(c, game::F_0606CD3A, ret + 8, c->r[13] + act::BOXES);
    GCALL_ARGS_BOOL(c, game::F_0606CD5C, ret + 16, c->r[13] + act::POS);
    GCALL_ARGS_BOOL(c, game::F_0606CDB8, ret + 24, c->r[13] + obj::STATE_BLOCK);
    return true;
}

}  // namespace
