// Fighter kind B: its hooks (reaction step, recogniser update, check step, motion step), its action
// setters, and its slide and missile motions. The set-up, the movement input, the leap and two exits are
// other stages' code; the ground attack, air attack and special command checks are ST012.BIN's fighter
// bodies held 0x844 higher (bodies.inc).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st101_0609B0E4(sh2_ctx *c);  // guest/common/stage_st101.cpp

SH2_SAME(0x0609A814, st012_06099FD0)    // the set-up: parameters 06093F4C, scale 1.0
SH2_SAME(0x0609AA4A, st012_0609A206)    // motion mode 26, the leap
SH2_SAME(0x0609AD60, st043_060A730A)    // mode 29's exit: R8 to R14 popped, on to R2
SH2_SAME(0x0609B062, st012_0609A81E)    // the movement input
SH2_SAME(0x0609B0E4, st101_0609B0E4)    // its button-0x0002 choice: R14 popped, action 44 by R7, else 40
SH2_SAME(0x0609B138, st101_0609B138)    // its facing-1 turn test (R3 = 0x80, R5, R6, R7, R14 = the action)
SH2_SAME(0x0609B5C0, st041_0609B552)    // the special check's exit: R0 = R12, its frame popped
SH2_SAME(0x0609B5EC, m_0krnl_06016810)  // R0 = 0

namespace {

constexpr uint32_t FRAME_TIMER = 84;        // u16 0 on the first tick of an animation frame
constexpr uint32_t HANDED_ON = 174;         // s16 handed on to spawned objects
constexpr uint32_t COMPANION = 196;         // u32 the missile action's companion object
constexpr uint32_t POINTS = 246;            // s16 points, spent by the missile action
constexpr uint32_t ID_A = 259, ID_B = 261;  // u8 identity bytes copied to spawned objects
constexpr uint32_t BONUS_STAT = 268;        // u8 enlarges the missiles
constexpr uint32_t CHECKS_AGAIN = 274;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// The recogniser update's command tables (GAME.BIN data) by slot.
struct table_slot {
    uint32_t table, slot;
};
constexpr table_slot RECOGNISERS[] = {{0x06092CBCu, 8},  {0x06092CD4u, 9},  {0x06092CECu, 10},
                                      {0x06092E96u, 12}, {0x06092EAEu, 13}, {0x06092D3Au, 14},
                                      {0x06092D2Eu, 15}};

}  // namespace

// 0609B6BC: the reaction step: action 192 out of the actions 96-98 on a pressed bit 0x0004 while backing
// off, then the pending reaction: 184 is the kind's own setter, the rest GAME.BIN's dispatcher. 0609B704:
// the way to GAME.BIN's, R14 and PR pushed.
SH2_INNER(st101_kind_b_reaction, 0x0609B6BCu, 0x0609B704u)
void st101_kind_b_reaction(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_0609B6BC;
    if (entry == 0x0609B704u) goto other;
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, 0x0609B6EAu);
        }
    }
    if (rd8(c->r[14] + act::REACTION) == 0xB8) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, st101::F_0609A886);
    }
other:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_06069540);
}

// 0609B014: the recogniser update: GAME.BIN's standard recognisers, then the kind's slots 8, 9, 10 and
// 12 to 15 from their tables, R13 = the recogniser. 0609B03E: from slot 12's call, R5 and R6 its table
// and slot.
SH2_INNER(st101_kind_b_recognisers, 0x0609B014u, 0x0609B03Eu)
void st101_kind_b_recognisers(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_0609B014;
    uint32_t i = 0;
    if (entry == 0x0609B03Eu) {
        i = 3;
        goto call;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609B01Eu);
    c->r[13] = game::F_0606925C;
    for (; i < 7; ++i) {
        c->r[5] = RECOGNISERS[i].table;
        c->r[6] = RECOGNISERS[i].slot;
    call:
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], 0x0609B02Au + 8u * i);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609B5F0: the check step: nothing while a reaction is pending, else the checks of the flag bits 0x01,
// 0x04, 0x02, 0x08 in that order (the flags read again before each), the second and third ending the run
// when they start an action. 0609B604: from the first test, R0 = the flags, T = bit 0 clear; 0609B63A:
// the last test, R0 = 273. R14 = the actor, R14 and PR pushed.
SH2_INNER(st101_kind_b_checks, 0x0609B5F0u, 0x0609B604u, 0x0609B63Au)
void st101_kind_b_checks(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_0609B6BC;
    if (entry == 0x0609B604u) goto first;
    if (entry == 0x0609B63Au) goto last;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    c->t = (c->r[0] & 0x01u) == 0;
first:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609B062, 0x0609B60Au);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609B440, 0x0609B61Au);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609B222, 0x0609B62Eu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    c->r[0] = act::CHECKS;
last:
    if ((rd8(c->r[14] + c->r[0]) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609B3BA, 0x0609B644u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609B65E: the motion step: the kind's modes 26 to 29, GAME.BIN's motion step for the others; then the
// check step once more when the re-run flag is exactly 1. 0609B6A8: that test, R0 = the flag
// sign-extended, R14 = the actor, R14 and PR pushed.
SH2_INNER(st101_kind_b_motion, 0x0609B65Eu, 0x0609B6A8u)
void st101_kind_b_motion(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_0609B6BC;
    if (entry == 0x0609B6A8u) goto rerun;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st101::F_0609AA4A, 0x0609B67Eu); break;
    case 27: GCALL(c, st101::F_0609AB58, 0x0609B686u); break;
    case 28: GCALL(c, st101::F_0609AC3C, 0x0609B68Eu); break;
    case 29: GCALL(c, st101::F_0609AD24, 0x0609B696u); break;
    default: GCALL(c, game::F_0606943C, 0x0609B69Eu); break;
    }
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + CHECKS_AGAIN);
rerun:
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609B5F0, 0x0609B6B0u);
        wr8(c->r[14] + CHECKS_AGAIN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The action setters: the carried speed first for the leaps, the action fields reset and the motion
// longs cleared, then the action, the motion mode, (for 184 the height on the floor,) the stance flag 0,
// the speeds given and the carried speed where it is cleared.
struct setter {
    uint32_t entry;
    uint8_t action, motion;
    bool carry, on_floor, clears_carry;
    uint32_t vx, vh, ax, ah;  // 0: left as the clear made it
};
const setter SET_0609A822{0x0609A822u, 23, 19, false, false, true, 0x00040000u, 0, 0, 0};
const setter SET_0609A854{0x0609A854u, 24, 19, false, false, true, 0xFFFE0000u, 0, 0, 0};
const setter SET_0609A886{0x0609A886u, 184, 2, false, true, true, 0, 0, 0, 0};
const setter SET_0609A8BA{0x0609A8BAu, 216,         26,          true,        false,
                          false,       0x00050000u, 0xFFFB0000u, 0xFFFFC000u, 0x00004000u};
const setter SET_0609A900{0x0609A900u, 217,         26,          true,        false,
                          false,       0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x00003800u};
const setter SET_0609A984{0x0609A984u, 218, 27, false, false, true, 0x00040000u, 0, 0, 0};
const setter SET_0609A9B6{0x0609A9B6u, 219, 28, false, false, true, 0x00040000u, 0, 0, 0};
const setter SET_0609A9E8{0x0609A9E8u, 220, 2, false, false, true, 0, 0, 0, 0};

void stores(sh2_ctx *c, const setter &k);
void set_action(sh2_ctx *c, const setter &k) {
    const sh2_saves &S = st101::SAVES_0609A822;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t ret = k.entry + (k.carry ? 0x12u : 0x0Au);
    if (k.carry) {
        GCALL(c, game::F_0606C62E, k.entry + 0x0Au);
        c->r[4] = c->r[14];
    }
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    c->r[2] = game::F_0606C612;
    GCALL(c, c->r[2], ret + 0x06u);
    stores(c, k);
}

// The stores after the resets.
void stores(sh2_ctx *c, const setter &k) {
    const sh2_saves &S = st101::SAVES_0609A822;
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    if (k.on_floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    if (k.vx) wr32(a + act::VX, k.vx);
    if (k.vh) wr32(a + act::VHEIGHT, k.vh);
    if (k.ax) wr32(a + act::AX, k.ax);
    if (k.ah) wr32(a + act::AHEIGHT, k.ah);
    if (k.clears_carry) wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st101_0609A822(sh2_ctx *c) {
    set_action(c, SET_0609A822);
}
SH2_ENTRY void st101_0609A854(sh2_ctx *c) {
    set_action(c, SET_0609A854);
}
// 0609A860: the back-step's second reset, R2 = its routine, R14 = the actor, R14 and PR pushed.
SH2_ENTRY void st101_0609A860(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x0609A864u);
    stores(c, SET_0609A854);
}
SH2_ENTRY void st101_0609A886(sh2_ctx *c) {
    set_action(c, SET_0609A886);
}
SH2_ENTRY void st101_0609A8BA(sh2_ctx *c) {
    set_action(c, SET_0609A8BA);
}
SH2_ENTRY void st101_0609A900(sh2_ctx *c) {
    set_action(c, SET_0609A900);
}
SH2_ENTRY void st101_0609A984(sh2_ctx *c) {
    set_action(c, SET_0609A984);
}
SH2_ENTRY void st101_0609A9B6(sh2_ctx *c) {
    set_action(c, SET_0609A9B6);
}
SH2_ENTRY void st101_0609A9E8(sh2_ctx *c) {
    set_action(c, SET_0609A9E8);
}

// 0609A1D0: the missile action, when its 64 points can be spent (action 221, mode 29); else nothing.
SH2_ENTRY void st101_0609AA14(sh2_ctx *c) {
    const sh2_saves &S = st101::SAVES_0609A822;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x0609AA20u);
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609AA2Cu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609AA34u);
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 29);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The slides, motion modes 27 (frames 1-7, trail sprites on frames 1 and 5) and 28 (frames 1-15, on 1, 5,
// 9 and 13): standing once the animation ends (and the checks of bits 0 to 2 run again in the same
// step), else the slide along the facing and a trail sprite on the first tick of a trail frame. 0609AC00:
// mode 27's trail from its scale word, R4 = the request, R0 = 164, R2 = 65, R5 = 0, R14 and PR pushed.
void slide(sh2_ctx *c, uint32_t entry, uint32_t last_frame) {
    const sh2_saves &S = st101::SAVES_0609AB58;
    if (entry == 0x0609AC00u) goto trail;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        GCALL(c, game::F_0606AA00, entry + 0x10u);
        wr8(c->r[14] + CHECKS_AGAIN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        goto done;
    }
    {
        const uint32_t frame = rd8(c->r[14] + act::FRAME);
        if (frame == 0 || frame > last_frame) goto done;
        const uint32_t v = rd32(c->r[14] + act::VX);
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (rd8(c->r[14] + act::FACING) != 0 ? 0u - v : v));
        if ((frame & 3u) != 1 || rd16(c->r[14] + FRAME_TIMER) != 0) goto done;
    }
    c->r[4] = SPAWN;
    stage_rush_place(c->r[14], SPAWN);
    c->r[0] = act::SCALE;
    c->r[2] = 65;
    c->r[5] = 0;
    wr16(SPAWN + 42, 2u * rd16(c->r[14] + c->r[0]));
    goto look;
trail:
    wr16(c->r[4] + 42, 2u * rd16(c->r[14] + c->r[0]));
look:
    wr8(SPAWN + 52, c->r[2]);
    wr8(SPAWN + 54, c->r[5]);
    wr16(SPAWN + 50, 128);
    wr8(SPAWN + 55, 1u - rd8(c->r[14] + act::FACING));
    wr16(SPAWN + 46, rd16(c->r[14] + HANDED_ON));
    c->r[4] = SPAWN;
    pop_saves(c, S);
    GJUMP(c, game::F_06077FFC);
done:
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609AB58: motion mode 27 (action 218); 0609AC00 its trail from the scale word.
SH2_INNER(st101_slide_27, 0x0609AB58u, 0x0609AC00u)
void st101_slide_27(sh2_ctx *c, uint32_t entry) {
    slide(c, entry == 0x0609AC00u ? 0x0609AC00u : 0x0609AB58u, 7);
}
// 0609AC3C: motion mode 28 (action 219).
SH2_ENTRY void st101_0609AC3C(sh2_ctx *c) {
    slide(c, 0x0609AC3Cu, 15);
}
// 0609AD0C: mode 28's trail at its facing store (R4 = the description, R0 = 55, R2 = the facing, R14 =
// the actor; R14 and PR pushed): the plain body other stages hold as well.
SH2_SAME(0x0609AD0C, st101_0609AD0C)

namespace {

// One object of the missile action: a 320-byte run of task records in the slots 176 to 527 with routine
// R7 (R8 = 060094F4, R9 = 176, R10 = 06009478, R11 = 320, R12 = 528), its five blocks reset; R13 = it, or
// the caller goes on when R13 = 0. The calls stay in the routine: see missile().
#define MISSILE_OBJECT_OWN(c, routine, ret)                                                                  \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[11];                                                                              \
        GCALL((c), k0::F_060094F4, (ret));                                                                   \
        (c)->r[6] = (c)->r[0];                                                                               \
        (c)->r[4] = (c)->r[9];                                                                               \
        (c)->r[5] = (c)->r[12];                                                                              \
        (c)->r[7] = (routine);                                                                               \
        GCALL((c), k0::F_06009478, (ret) + 0x0Au);                                                           \
        (c)->r[13] = (c)->r[0];                                                                              \
        if ((c)->r[13] != 0) {                                                                               \
            (c)->r[4] = (c)->r[13];                                                                          \
            GCALL((c), game::F_0606CCFC, (ret) + 0x14u);                                                     \
            (c)->r[4] = (c)->r[13] + 76u;                                                                    \
            GCALL((c), game::F_0606CD04, (ret) + 0x1Cu);                                                     \
            (c)->r[4] = (c)->r[13] + 100u;                                                                   \
            GCALL((c), game::F_0606CD3A, (ret) + 0x24u);                                                     \
            (c)->r[4] = (c)->r[13] + 120u;                                                                   \
            GCALL((c), game::F_0606CD5C, (ret) + 0x2Cu);                                                     \
            (c)->r[4] = (c)->r[13] + 196u;                                                                   \
            GCALL((c), game::F_0606CDB8, (ret) + 0x34u);                                                     \
        }                                                                                                    \
    } while (0)

void missile_fields(sh2_ctx *c, bool second) {
    stage_missile_fields(c->r[14], c->r[13], rd32(c->r[15]), second, &c->macl);
}

}  // namespace

// 0609AD24: motion mode 29, the missile action: on the first tick of frame 2 a missile (with sound 32) and
// a companion object, on the first tick of frame 5 a second missile; when the animation ends the actor
// stands, or, when the action drove its points below zero, holds in action 9 through the exit 0609AD60.
// 0609AFD8: the second missile's last fields from its timer word, R13 = the missile, R0 = 176.
SH2_INNER(st101_missile, 0x0609AD24u, 0x0609AFD8u)
void st101_missile(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_0609AD24;
    if (entry == 0x0609AFD8u) goto second_end;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], 8u * rd8(c->r[14] + BONUS_STAT));
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        if ((int32_t)rds16(c->r[4] + POINTS) < 0) {
            // Through the exit 0609AD60 (MACL and PR popped here, R8 to R14 there, on to R2).
            c->r[2] = game::F_0606C4EC;
            pop_saves(c, S);
            GJUMP(c, c->r[2]);
        }
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[8] = k0::F_060094F4;
    c->r[9] = 176;
    c->r[10] = k0::F_06009478;
    c->r[11] = 320;
    c->r[12] = 528;
    if (rd16(c->r[14] + FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 2) {
        MISSILE_OBJECT_OWN(c, game::F_0607D306, 0x0609AD70u);
        if (c->r[13] != 0) {
            missile_fields(c, false);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, game::F_0606F434, 0x0609AE0Cu);
            c->r[4] = 32;
            GCALL(c, k0::F_060082B4, 0x0609AE14u);
        }
        MISSILE_OBJECT_OWN(c, game::F_0607CBDA, 0x0609AE1Cu);
        if (c->r[13] != 0) {
            const uint32_t a = c->r[14], o = c->r[13];
            stage_missile_companion(a, o);
            c->r[4] = a;
            c->r[5] = o;
            GCALL(c, game::F_0606F434, 0x0609AE94u);
        }
    }
    if (rd16(c->r[14] + FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 5) {
        MISSILE_OBJECT_OWN(c, game::F_0607D306, 0x0609AEA4u);
        if (c->r[13] != 0) {
            missile_fields(c, true);
            goto tail;
        }
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
    return;
second_end:
    wr16(c->r[13] + c->r[0], 256);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + 8, c->r[14]);
tail:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, game::F_0606F434);
}

#undef MISSILE_OBJECT_OWN
