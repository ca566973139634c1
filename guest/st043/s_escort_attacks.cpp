// The escort's attacks of kinds 253 to 255: shots from 96.0 above the opponent with a companion it
// carries along, shots from right above it with a ground strike below, and the charge (shots in place)
// followed by a fast dash at the opponent with a box of its own.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/escort.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &ATTACK = st043::SAVES_0609ED72;  // the frame of all three attacks

// The attack's head: facing 0 and the nearest opponent into R13; false when there is none (then the
// hover mode is entered) or a callee ended elsewhere.
bool attack_head(sh2_ctx *c, uint32_t ret) {
    push_saves(c, ATTACK);
    c->r[14] = c->r[4];
    wr8(c->r[14] + act::FACING, 0);
    GCALL_ARGS_BOOL(c, game::F_0606EA28, ret, c->r[14]);
    if (c->r[0] == 0) {
        to_hover(c, ATTACK, 0);
        return false;
    }
    c->r[13] = c->r[0];
    return true;
}

// R0 = |escort - opponent| on one axis; false when the callee ended elsewhere.
bool distance(sh2_ctx *c, uint32_t axis, uint32_t ret) {
    GCALL_ARGS_BOOL(c, k0::F_0601BBBC, ret, rd32(c->r[14] + axis) - rd32(c->r[13] + axis));
    return true;
}

// The lock test on X and depth: the attack phase counted on and the timer restarted when both are
// within `range`.
void lock_xd(sh2_ctx *c, int32_t range, uint32_t ret) {
    if (!distance(c, act::X, ret)) return;
    if ((int32_t)c->r[0] < range) {
        if (!distance(c, act::DEPTH, ret + 12)) return;
        if ((int32_t)c->r[0] < range) {
            wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1u);
            wr16(c->r[14] + act::MODE_TIMER, 0);
        }
    }
    escort_return(c, ATTACK, 0);
}

// A child of three task records with its handler, R0 = the record count, R5 = the end index; R0 = the
// child or 0.
bool child_alloc(sh2_ctx *c, uint32_t handler, uint32_t ret) {
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[7] = handler;
    GCALL_BOOL(c, k0::F_06009478, ret);
    return true;
}

// The fields every child of these attacks takes from the escort at the end.
void child_common(uint32_t p, uint32_t e) {
    wr8(p + act::BIT, rd8(e + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(e + act::SAVED_SIDE));
    wr32(p + obj::PARENT, e);
}

// ---- Mode 2: the companion.

constexpr escort_home HIGH{ESCORT_FAR, ESCORT_CAP, false, false, 0x0609EDA4u};

enum high_from : uint32_t {
    // 0609ED72: the companion attack, R4 = the escort.
    H_TOP = 0x0609ED72u,
    // 0609EF50: its firing frame (R1 = the attack timer, R3 = the signed remainder, R13 = the opponent,
    // R14 = the escort, the frame pushed).
    H_FIRING = 0x0609EF50u,
    // 0609EFBA: the companion's allocation on frame 32 (R0 = the record count, R5 = the end index).
    H_ALLOC = 0x0609EFBAu,
};

}  // namespace

SH2_INNER(st043_high, 0x0609ED72u, 0x0609EF50u, 0x0609EFBAu)
void st043_high(sh2_ctx *c, uint32_t from) {
    switch (from) {
    case H_TOP: break;
    case H_FIRING: goto firing;
    case H_ALLOC: goto alloc;
    }
    if (!attack_head(c, 0x0609ED84u)) return;
    if (!home(c, HIGH)) return;
    if (rds8(c->r[14] + act::PHASE) == 0) {
        lock_xd(c, 0x400000, 0x0609EF0Cu);
        return;
    }
    if (rd8(c->r[14] + act::PHASE) != 1) {
        escort_return(c, ATTACK, 0);
        return;
    }
    c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[3] = k0::F_0601B7A4;
firing:
    // R1 = the attack timer, R3 = the signed remainder.
    c->r[0] = 2;
    GCALL(c, c->r[3], 0x0609EF56u);
    if (c->r[0] == 0 && !shot(c, 0x1850, 0x0609EF9Eu)) return;
    if (rds16(c->r[14] + act::MODE_TIMER) != 32) goto carry;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609EFB6u, 320u);
    c->r[5] = 0x210;
alloc:
    // R0 = the record count, R5 = the end index: the companion, kept in +12.
    if (!child_alloc(c, game::F_0607E040, 0x0609EFC6u)) return;
    wr32(c->r[14] + obj::LINK, c->r[0]);
    if (c->r[0] == 0) goto carry;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609EFD8u, c->r[13]);
    if (!child_blocks(c, 0x0609EFE0u)) return;
    {
        const uint32_t p = c->r[13], e = c->r[14];
        wr16(p + act::COLOUR, 0x1850);
        wr8(p + act::FACING, rd8(e + act::FACING));
        wr16(p + act::DEPTH_BIAS, (uint32_t)rds16(e + act::DEPTH_BIAS) - 4u);
        wr16(p + act::SCALE, rd16(e + act::SCALE));
        wr16(p + act::MODE_TIMER, 64);
        wr16(p + obj::HEADING, 0x200);
        child_common(p, e);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609F048u, c->r[14], c->r[13]);
carry : {
    const uint32_t e = c->r[14], p = rd32(e + obj::LINK);
    if ((int32_t)rds16(e + act::MODE_TIMER) >= 32 && p != 0) {
        if (rd16(p + obj::STATE) >= 2) wr32(e + obj::LINK, 0);
        wr32(p + act::X, rd32(e + act::X));
        wr32(p + act::HEIGHT, rd32(e + act::HEIGHT));
        wr32(p + act::DEPTH, rd32(e + act::DEPTH));
    }
}
    attack_tail(c, 96, ATTACK, 0);
}

namespace {

// ---- Mode 3: the ground strike.

constexpr escort_home OVER{ESCORT_FAR, ESCORT_CAP, false, false, 0x0609F11Au};

enum over_from : uint32_t {
    // 0609F0F0: the ground-strike attack, R4 = the escort.
    O_TOP = 0x0609F0F0u,
    // 0609F224: its approach after the X speed (R11 = the target height, R13 = the opponent, R14 = the
    // escort, the frame pushed): the height and depth speeds and the lock test.
    O_HD = 0x0609F224u,
    // 0609F282: inside the lock test, T = the X distance is at least 16.0.
    O_LOCK = 0x0609F282u,
    // 0609F328: the ground strike's allocation and first fields on frame 32.
    O_ALLOC = 0x0609F328u,
    // 0609F392: the ground strike's scale (R0 = 164, R13 = the ground strike) and last fields, the attack
    // tail.
    O_REST = 0x0609F392u,
};

}  // namespace

SH2_INNER(st043_over, 0x0609F0F0u, 0x0609F224u, 0x0609F282u, 0x0609F328u, 0x0609F392u)
void st043_over(sh2_ctx *c, uint32_t from) {
    switch (from) {
    case O_TOP: break;
    case O_HD: goto hd;
    case O_LOCK: goto lock;
    case O_ALLOC: goto alloc;
    case O_REST: goto rest;
    }
    if (!attack_head(c, 0x0609F102u)) return;
    if (rds8(c->r[14] + act::PHASE) == 0) {
        if (!home_measure(c, OVER)) return;
        home_move_hd(c);
        home_speed_x(c, OVER);
        goto hd;
    }
    if (rd8(c->r[14] + act::PHASE) != 1) {
        escort_return(c, ATTACK, 0);
        return;
    }
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 2u, 0x0609F2C0u);
    if (c->r[0] == 0 && !shot(c, 0x1870, 0x0609F30Cu)) return;
    if (rds16(c->r[14] + act::MODE_TIMER) == 32) goto alloc;
    goto tail;

hd:
    // The height and depth speeds, then the lock test within 16.0 on X and depth.
    home_speed_hd(c, OVER);
    if (!distance(c, act::X, 0x0609F27Cu)) return;
    c->t = (int32_t)c->r[0] >= 0x100000;
lock:
    // T = the X distance is at least 16.0.
    if (c->t) {
        escort_return(c, ATTACK, 0);
        return;
    }
    if (!distance(c, act::DEPTH, 0x0609F292u)) return;
    if ((int32_t)c->r[0] < 0x100000) {
        wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1u);
        wr16(c->r[14] + act::MODE_TIMER, 0);
    }
    escort_return(c, ATTACK, 0);
    return;

alloc:
    // The ground strike on the floor under the escort.
    GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607D306, 0x0609F332u, 0x0609F340u);
    if (c->r[0] == 0) goto tail;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609F34Cu, c->r[13]);
    if (!child_blocks(c, 0x0609F354u)) return;
    {
        const uint32_t p = c->r[13], e = c->r[14];
        wr16(p + act::COLOUR, 0x1850);
        wr32(p + act::X, rd32(e + act::X));
        wr32(p + act::HEIGHT, rd32(e + act::FLOOR));
        wr32(p + act::DEPTH, rd32(e + act::DEPTH));
        wr8(p + act::FACING, rd8(e + act::FACING));
        wr16(p + act::DEPTH_BIAS, rd16(e + act::DEPTH_BIAS) + 1u);
    }
    c->r[0] = act::SCALE;
rest:
    // R0 = the scale's offset, R13 = the ground strike.
    {
        const uint32_t p = c->r[13], e = c->r[14];
        wr16(p + c->r[0], rd16(e + c->r[0]));
        wr16(p + act::MODE_TIMER, 32);
        wr16(p + obj::HEADING, 0);
        child_common(p, e);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609F3C4u, c->r[14], c->r[13]);
tail:
    attack_tail(c, 64, ATTACK, 0);
}

namespace {

// ---- Mode 4: the charge and the dash.

constexpr escort_home DASH{0, 0x80000, false, true, 0x0609F476u};

}  // namespace

// 0609F444: the charge-and-dash attack, R4 = the escort.
// 0609F5FC: a shot's last fields from the facing byte on (R3 = the facing, R11 = 8, R12 = the spawn
// description, R13 = 0), then the charge's end test or the dash.
SH2_INNER(st043_dash, 0x0609F444u, 0x0609F5FCu)
void st043_dash(sh2_ctx *c, uint32_t entry) {
    const bool inside = entry == 0x0609F5FCu;
    uint32_t e;
    if (inside) goto shot_rest;
    if (!attack_head(c, 0x0609F456u)) return;
    if (rd8(c->r[14] + act::PHASE) == 1 && !home(c, DASH)) return;
    c->r[11] = 8;
    c->r[12] = game::SPAWN_REQUEST;
    c->r[13] = 0;
    if (rds8(c->r[14] + act::PHASE) != 0 && rd8(c->r[14] + act::PHASE) != 1) {
        escort_return(c, ATTACK, 0);
        return;
    }
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 2u, 0x0609F5C4u);
    if (c->r[0] != 0) goto after_shot;
    shot_head(c->r[14], c->r[12]);
    c->r[3] = rd8(c->r[14] + act::FACING);
shot_rest:
    // R3 = the facing, R12 = the spawn description, R11 = 8, R13 = 0.
    if (!shot_tail(c, c->r[14], c->r[12], c->r[3], 0x1890, 0x0609F61Cu)) return;
after_shot:
    e = c->r[14];
    if (rds8(e + act::PHASE) == 0) {
        // The charge ends past frame 64; the escort stays where it is.
        if ((int32_t)rds16(e + act::MODE_TIMER) > 64) {
            wr8(e + act::PHASE, rd8(e + act::PHASE) + 1u);
            wr16(e + act::MODE_TIMER, c->r[13]);
        } else {
            wr16(e + act::MODE_TIMER, rd16(e + act::MODE_TIMER) + 1u);
        }
        escort_return(c, ATTACK, 0);
        return;
    }
    // The dash: hits re-armed every fourth frame, the fixed box in box lists 1 and 2.
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 4u, 0x0609F650u);
    e = c->r[14];
    if (c->r[0] == 0) wr32(e + act::CONTACT, 0xFFFFFFFFu);
    wr8(e + act::ATK_REACT, 12);
    wr8(e + act::ATK_CLASS, 1);
    wr8(e + act::ATK_KNOCK, 16);
    wr8(e + act::ATK_EFFECT, 1);
    wr16(e + act::ATK_POWER, c->r[11]);
    wr16(e + act::ATK_STUN, 4);
    wr8(e + act::ATK_PAUSE, c->r[11]);
    wr8(e + act::ATK_CHIP, 1);
    wr8(e + 115, c->r[13]);
    {
        const uint32_t b = game::SINGLE_BOX;
        wr8(b + 4, c->r[13]);
        for (uint32_t off : {6u, 8u, 10u}) wr16(b + off, c->r[13]);
        for (uint32_t off : {12u, 14u, 16u}) wr16(b + off, c->r[11]);
    }
    GCALL_ARGS(c, game::F_0606E4F8, 0x0609F6E2u, c->r[14], game::SINGLE_BOX);
    GCALL_ARGS(c, game::F_0606E338, 0x0609F6EEu, c->r[14], game::SINGLE_BOX);
    attack_tail(c, 256, ATTACK, 0);
}
