// The character kind that ST013.BIN (set-up 0609AA4C), ST021.BIN and ST071.BIN hold at their own
// addresses with the same rules: the record work of its action setters, of its jump arc (motion mode 26)
// and of the child it throws (motion mode 28), as plain writes without guest calls, so each stage keeps
// its own calls, return points and entries.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// One action setter: the carried speed kept first where `carry`, the action, the motion mode and the
// speeds it starts (STAGE_KEEP: not written), and its further stores.
constexpr uint32_t STAGE_KEEP = 0xEEEEEEEEu;
struct stage_leaper_setter {
    uint32_t entry;
    bool carry;
    uint8_t action, mode;
    uint32_t vx, vh, ax, ah;
    bool clears_carry, on_floor, clears_air, faces;
};

// The setter's stores after the restart and the clearing (`action` and `vx` as the caller has them).
inline void stage_setter_fields(uint32_t a, const stage_leaper_setter &k, uint32_t action, uint32_t vx) {
    if (k.on_floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, k.mode);
    wr8(a + act::CROUCH, 0);
    if (k.vx != STAGE_KEEP) wr32(a + act::VX, vx);
    if (k.vh != STAGE_KEEP) wr32(a + act::VHEIGHT, k.vh);
    if (k.ax != STAGE_KEEP) wr32(a + act::AX, k.ax);
    if (k.ah != STAGE_KEEP) wr32(a + act::AHEIGHT, k.ah);
    if (k.clears_carry) wr32(a + act::CARRY, 0);
    if (k.clears_air) wr8(a + act::AIR_JUMPS, 0);
}

// The jump arc while rising: the X speed run down by the X acceleration (0 once not positive), X moved
// by the new speed along the facing.
inline void stage_arc_rise(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::VX, (int32_t)v > 0 ? v + rd32(a + act::AX) : 0u);
    const uint32_t x = rd32(a + act::X), nv = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + nv : x - nv);
}

// The height step of the arc, then the one landing: at or below the floor on a waiting frame, the
// height back on the floor, the next frame, the landed count, and the spawn request of the landing
// effect at the actor. True when it landed (the caller jumps to the landing effect's spawner).
inline bool stage_arc_fall(uint32_t a) {
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR) || rd8(a + act::FRAME_LEN) != 255)
        return false;
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
    wr16(a + act::FRAME_TIMER, 0);
    wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    return true;
}

// The thrown child o of actor a: kind 1, animation 10, step 35, colour word 0x1880 and its X `ahead` x
// scale in front of the actor (MACL = scale x ahead).
// From its colour word on.
inline void stage_throw_head_colour(sh2_ctx *c, uint32_t a, uint32_t o, uint32_t ahead) {
    wr16(o + obj::COLOUR, 0x1880);
    c->macl = rds16(a + act::SCALE) * ahead;
    wr32(o + obj::X, rd32(a + act::X) - (2u * rds8(a + act::FACING) - 1u) * c->macl);
}
inline void stage_throw_head(sh2_ctx *c, uint32_t a, uint32_t o, uint32_t ahead) {
    wr8(o + obj::KIND, 1);
    wr8(o + obj::ANIMATION, 10);
    wr8(o + obj::STEP, 35);
    stage_throw_head_colour(c, a, o, ahead);
}
// Its height (scale x 14.0 above the actor: MACL), depth and speeds: the actor's X speed, the others
// `zero`.
inline void stage_throw_body(sh2_ctx *c, uint32_t a, uint32_t o, uint32_t zero) {
    c->macl = rds16(a + act::SCALE) * 0x3800u;
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(o + obj::VX, rd32(a + act::VX));
    wr32(o + obj::VDEPTH, zero);
    wr32(o + obj::VHEIGHT, zero);
}
// The rest but the side byte and the owner: the accelerations `zero`, the facing, the heading `turn`,
// the actor's depth bias, 1.5 times its scale, the lifetime 64 and the bit byte.
inline void stage_throw_tail_height(uint32_t a, uint32_t o, uint32_t zero, uint32_t turn);
inline void stage_throw_tail(uint32_t a, uint32_t o, uint32_t zero, uint32_t turn) {
    wr32(o + obj::ADEPTH, zero);
    stage_throw_tail_height(a, o, zero, turn);
}
// From the height acceleration on.
inline void stage_throw_tail_height(uint32_t a, uint32_t o, uint32_t zero, uint32_t turn) {
    const uint32_t s = rds16(a + act::SCALE);
    wr32(o + obj::AHEIGHT, zero);
    wr32(o + obj::AX, zero);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::HEADING, turn);
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(o + obj::SCALE, s + (uint32_t)((int32_t)s / 2));
    wr16(o + obj::LIFE, 64);
    wr8(o + obj::BIT, rd8(a + act::BIT));
}

// ---- The same fighter as ST021.BIN and ST071.BIN hold it: its starters' table and body, the choices of
// its movement and guard-attack checks, and the record work of its charged shot ----

// The n-th starter of the fighter (actions 23, 24, 161, 184, 216, 217, 218, 219, 222 at 3.0 and 222 at
// 6.0) at `entry`.
constexpr stage_leaper_setter stage_leaper_starter(int n, uint32_t entry) {
    constexpr uint32_t K = STAGE_KEEP;
    constexpr stage_leaper_setter T[10] = {
        {0, false, 23, 19, 0x00060000u, K, K, K, true, false, false, false},
        {0, false, 24, 21, 0xFFFA0000u, 0xFFFB8000u, K, 0x6000u, false, false, false, false},
        {0, true, 161, 21, 0x00030000u, 0xFFFE0000u, K, 0x1400u, false, false, true, true},
        {0, false, 184, 2, K, K, K, K, true, true, false, false},
        {0, true, 216, 26, 0x00040000u, 0xFFFB0000u, 0xFFFFC000u, 0x4000u, false, false, false, true},
        {0, true, 217, 26, 0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x3800u, false, false, false, true},
        {0, false, 218, 27, 0x000C0000u, K, 0xFFFFC000u, K, false, false, false, false},
        {0, false, 219, 27, 0x000C0000u, K, 0xFFFFC000u, K, false, false, false, false},
        {0, false, 222, 28, 0x00030000u, K, K, K, false, false, false, false},
        {0, false, 222, 28, 0x00060000u, K, K, K, false, false, false, false},
    };
    stage_leaper_setter s = T[n];
    s.entry = entry;
    return s;
}

// A starter's whole routine (S = its saves: R14 and PR): the carry first where kept, the restart and
// the clearing at return points after the entry, the fields, then the return or the facing by a tail
// jump. Only as the last statement of an entry.
inline void stage_leaper_start(sh2_ctx *c, const stage_leaper_setter &k, const sh2_saves &S) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (k.carry) GCALL_ARGS(c, game::F_0606C62E, k.entry + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, k.entry + (k.carry ? 0x12u : 0x0Au), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, k.entry + (k.carry ? 0x1Au : 0x12u), c->r[14]);
    const uint32_t a = c->r[14];
    stage_setter_fields(a, k, k.action, k.vx);
    pop_saves(c, S);
    if (k.faces) {
        c->r[4] = a;
        GJUMP(c, game::F_0606C66E);
    }
    RTS(c);
}

// The movement check's choice for actor a in `action` with the held word and facing given: the setter
// of the first basic action that applies (a turn writes the facing first), or 0. past_turn_0: from the
// standing turn for facing 1 on (the depth change, guard, jump and the turn from facing 0 behind).
inline uint32_t stage_leaper_movement(uint32_t a, uint32_t action, uint32_t held, int32_t facing,
                                      bool past_turn_0 = false) {
    constexpr uint32_t UP = 0x0010u, DOWN = 0x0020u, DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;
    if (!past_turn_0) {
        if (held & 0xA800u) return game::F_0606C25C;
        if (held & 0x0002u)
            return (held & UP) ? game::F_0606AE20 : (held & DOWN) ? game::F_0606AE7C : game::F_0606ADC4;
        if (action != 25 && (held & UP)) return game::F_0606AB4E;
    }
    const int32_t stance = rds8(a + act::CROUCH);
    if (action != 17 && stance == 0) {
        if (!past_turn_0 && facing == 0 && (held & DIR_1)) {
            wr8(a + act::FACING, 1);
            return game::F_0606AAAC;
        }
        if (facing == 1 && (held & DIR_0)) {
            wr8(a + act::FACING, 0);
            return game::F_0606AAAC;
        }
    }
    if (action != 19 && stance == 1) {
        if (facing == 0 && (held & DIR_1)) {
            wr8(a + act::FACING, 1);
            return game::F_0606AAF4;
        }
        if (facing == 1 && (held & DIR_0)) {
            wr8(a + act::FACING, 0);
            return game::F_0606AAF4;
        }
    }
    if (action != 20 && stance == 0 && (held & DOWN)) return game::F_0606AA5C;
    if (action != 21) {
        if (stance == 1 && !(held & DOWN)) return game::F_0606AA84;
        if ((action == 16 || action == 1) && stance == 0) {
            if (facing == 0 && (held & DIRS) == DIR_0) return game::F_0606AB1C;
            if (facing == 1 && (held & DIRS) == DIR_1) return game::F_0606AB1C;
        }
    }
    if (action == 22 && (held & DIRS) == 0) return game::F_0606AA00;
    return 0;
}

// The guard-attack check's choice: the guard bit held is action 60, a newly pressed 0x0001 action 178,
// 0x0004 action 177 (down held) or 176; 0 = none.
inline uint32_t stage_leaper_guard_attack(uint32_t held, uint32_t pressed) {
    if (held & 0x0002u) return game::F_0606AED8;
    if (pressed & 0x0001u) return game::F_0606B100;
    if (pressed & 0x0004u) return (held & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
    return 0;
}

// The guard-attack check's whole routine (S = PR, then the held word in a local): the choice's setter
// called with the actor in R4 (return point ret), R0 = 1; R0 = 0 when none. Only as the last statement
// of an entry.
inline void stage_leaper_guard_check(sh2_ctx *c, const sh2_saves &S, uint32_t ret) {
    push_saves(c, S);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t setter = stage_leaper_guard_attack(rd32(c->r[15]), rd16(c->r[4] + act::PRESSED));
    if (setter == 0) {
        c->r[0] = 0;
    } else {
        GCALL(c, setter, ret);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// The charged shot's point in front of the fighter a: R11 = X - d x scale x 60.0, R10 = height - scale x
// 44.0 (MACL as the guest leaves it: scale x 0x2C00).
inline void stage_leaper_spark_point(sh2_ctx *c, uint32_t a) {
    const uint32_t s = rds16(a + act::SCALE);
    c->macl = (uint32_t)((int32_t)(int16_t)(2 * rds8(a + act::FACING) - 1) * (int32_t)(int16_t)s);
    c->r[11] = rd32(a + act::X) - c->macl * 0x3C00u;
    c->macl = s * 0x2C00u;
    c->r[10] = rd32(a + act::HEIGHT) - c->macl;
}
// The shot o of fighter a up to its depth bias: kind 1, animation 15, step 43, colour 0x1850, at the
// point (R11, R10), the speeds and accelerations `zero` but the X acceleration 1/16.
inline void stage_leaper_shot_head(sh2_ctx *c, uint32_t a, uint32_t o, uint32_t zero) {
    wr8(o + obj::KIND, 1);
    wr8(o + obj::ANIMATION, 15);
    wr8(o + obj::STEP, 43);
    wr16(o + obj::COLOUR, 0x1850);
    wr32(o + obj::X, c->r[11]);
    wr32(o + obj::HEIGHT, c->r[10]);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(o + obj::VDEPTH, zero);
    wr32(o + obj::VHEIGHT, zero);
    wr32(o + obj::VX, zero);
    wr32(o + obj::AX, 0x00001000u);
    wr32(o + obj::ADEPTH, zero);
    wr32(o + obj::AHEIGHT, zero);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
}
// The rest after its size: the lifetime 128, the bit and side bytes, the owner.
inline void stage_leaper_shot_tail(uint32_t a, uint32_t o) {
    wr16(o + obj::LIFE, 0x80);
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
}
// The recoil of one sub-step: X by the speed along the facing, the speed back toward 0 by 0.25, the next
// step once its whole part is 0.
inline void stage_leaper_recoil(uint32_t a) {
    const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - v : x + v);
    wr32(a + act::VX, v + 0x4000u);
    if ((rd32(a + act::VX) >> 16) == 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
    }
}
// The charged shot's starter at `entry` (S = R14 and PR): 64 points spent, or nothing changes; then the
// restart, the clearing, action 221, mode 29, stance 0 and the charge 64. Only as the last statement of
// an entry.
inline void stage_leaper_charged_start(sh2_ctx *c, uint32_t entry, const sh2_saves &S) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, entry + 0x0Cu, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, entry + 0x18u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, entry + 0x20u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 29);
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::MOTION_WORD, 64);
    }
    pop_saves(c, S);
    RTS(c);
}

// Two sparks of the charged shot between (x1, y1) and (x2, y2) at the fighter's depth (R14 = the fighter,
// R12 = the effect request): kinds 0x1852 then 0x1854 through GAME.BIN's effect emitter, the calls
// returning to ret1 and ret2.
#define STAGE_SPARK_PAIR(c, x1, y1, x2, y2, ret1, ret2)                                                      \
    do {                                                                                                     \
        wr32(game::EFFECT_REQUEST + 0, (x1));                                                                \
        wr32(game::EFFECT_REQUEST + 4, (y1));                                                                \
        wr32(game::EFFECT_REQUEST + 8, rd32((c)->r[14] + act::DEPTH));                                       \
        wr32(game::EFFECT_REQUEST + 12, (x2));                                                               \
        wr32(game::EFFECT_REQUEST + 16, (y2));                                                               \
        wr32(game::EFFECT_REQUEST + 20, rd32((c)->r[14] + act::DEPTH));                                      \
        wr16(game::EFFECT_REQUEST + 26, 4);                                                                  \
        wr16(game::EFFECT_REQUEST + 24, 0x1852);                                                             \
        GCALL_ARGS((c), game::F_0606F9C2, (ret1), (c)->r[12]);                                               \
        wr16(game::EFFECT_REQUEST + 24, 0x1854);                                                             \
        GCALL_ARGS((c), game::F_0606F9C2, (ret2), (c)->r[12]);                                               \
    } while (0)
