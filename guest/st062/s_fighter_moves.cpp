// The fighter kind's motion modes 26 to 28 (29 is the other area's, aliased), its movement routine (the
// held pad word turned into a GAME.BIN action setter by the first rule that applies) and the command
// recognisers of the fighter kind and of the stage's other pad-steered kind.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B22C, st011_0609ACF4)  // the kind's set-up (parameter block 0x0609358C, scale 1.0)
SH2_SAME(0x0609B584, st011_0609B04C)

SH2_SAME(0x0609B552, st062_0609B552)

namespace {

// X along the facing by the speed: any facing but 0 moves toward smaller X.
void x_move(uint32_t a, uint32_t x) {
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

// Once the animation has ended: the setter, as a tail call.
void end_test(sh2_ctx *c, uint32_t setter) {
    if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, setter);
    RTS(c);
}

}  // namespace

// Mode 26: X moves in the animation frames 4 to 7; standing once the animation ends. 0609B480: R5 = the
// frame, R3 = 3; 0609B48E: R0 = 124, R6 = X.
SH2_INNER(st062_mode_26, 0x0609B478u, 0x0609B480u, 0x0609B48Eu)
void st062_mode_26(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry == st062::F_0609B48E) goto move;
    if (entry != st062::F_0609B480) {
        c->r[5] = rd8(a + act::FRAME);
        c->r[3] = 3;
    }
    if ((int32_t)c->r[5] <= (int32_t)c->r[3] || (int32_t)c->r[5] >= 8) goto end;
    c->r[0] = act::X;
    c->r[6] = rd32(a + act::X);
move : {
    const uint32_t v = rd32(a + act::VX);
    wr32(a + c->r[0], rd8(a + act::FACING) == 0 ? c->r[6] + v : c->r[6] - v);
}
end:
    end_test(c, game::F_0606AA00);
}

// Mode 27: X moves in frame 1 only; action 18 once the animation ends. 0609B4F2: R0 = the frame.
SH2_INNER(st062_mode_27, 0x0609B4ECu, 0x0609B4F2u)
void st062_mode_27(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry != st062::F_0609B4F2) c->r[0] = rd8(a + act::FRAME);
    if (c->r[0] == 1) x_move(a, rd32(a + act::X));
    end_test(c, game::F_0606AA36);
}

// Mode 28: the crouch flag 0 up to frame 3, then 1, and past frame 3 the speed runs on by the
// acceleration while positive (else 0); X moves every frame; action 18 once the animation ends.
// 0609B526: R0 = 272, R5 = the crouch flag to store. The speed's store and the rest (0609B552) are a
// plain body other stages hold too (guest/common/stage_st062.cpp).
SH2_INNER(st062_mode_28, st062::F_0609B522, st062::F_0609B526)
void st062_mode_28(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    switch (entry) {
    case st062::F_0609B526: goto crouch;
    default: break;
    }
    c->r[0] = act::CROUCH;
    c->r[5] = 0;
crouch:
    wr8(a + c->r[0], c->r[5]);
    if (rd8(a + act::FRAME) <= 3) goto move;
    wr8(a + act::CROUCH, 1);
    if ((int32_t)rd32(a + act::VX) > 0) {
        wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
        goto move;
    }
    c->r[0] = act::VX;
    c->r[5] = 0;
    st062_0609B552(c);
    return;
move:
    x_move(a, rd32(a + act::X));
    end_test(c, game::F_0606AA36);
}

namespace {

constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

}  // namespace

// The movement routine, R4 = the actor, the caller's R14 pushed. R5 = the held word, R6 = the action,
// R7 = the facing (signed), R14 = the held bit 0x20. Entries: 0609B63A (the guard choice, T = bit 0x20
// clear), 0609B6A8 (the crouched turn, T = crouch flag 1), 0609B704 (the crouch test of crouch flag 0,
// T = bit 0x20 clear) and 0609B744 (two words pushed: the first popped, then the late walk test).
SH2_INNER(st062_movement, st062::F_0609B5E4, st062::F_0609B63A, st062::F_0609B6A8, st062::F_0609B704,
          st062::F_0609B744)
void st062_movement(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    switch (entry) {
    case st062::F_0609B63A: goto guard;
    case st062::F_0609B6A8: goto crouched;
    case st062::F_0609B704: goto standing;
    case st062::F_0609B744: c->r[14] = pop(c); goto late;
    default: break;
    }
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    if ((c->r[5] & 0xA800u) != 0) {
        c->r[3] = game::F_0606C25C;
        goto start;
    }
    if ((c->r[5] & 0x02u) != 0) {
        if ((c->r[5] & 0x10u) != 0) {
            c->r[3] = game::F_0606AE20;
            goto start;
        }
        c->t = (c->r[5] & 0x20u) == 0;
        goto guard;
    }
    c->r[6] = rd8(a + act::ACTION);
    if (c->r[6] != 25 && (c->r[5] & 0x10u) != 0) {
        c->r[3] = game::F_0606AB4E;
        goto start;
    }
    c->r[7] = (uint32_t)(int32_t)rds8(a + act::FACING);
    c->r[14] = c->r[5] & 0x20u;
    if (c->r[6] == 17) goto to_crouched;
    if (rds8(a + act::CROUCH) == 0) {
        if ((c->r[7] == 0 && (c->r[5] & DIR_1) != 0) || (c->r[7] == 1 && (c->r[5] & DIR_0) != 0)) {
            wr8(a + act::FACING, c->r[7] == 0 ? 1 : 0);
            c->r[3] = game::F_0606AAAC;
            goto start;
        }
        if (c->r[6] != 19) goto to_crouched;
        c->t = c->r[14] == 0;
        goto standing;
    }
    if (c->r[6] != 19) goto to_crouched;
    if (rds8(a + act::CROUCH) == 1 && c->r[14] == 0) {
        c->r[3] = game::F_0606AA84;
        goto start;
    }
    goto done;
to_crouched:
    c->t = rds8(a + act::CROUCH) == 1;
crouched:
    if (c->t) {
        if ((c->r[7] == 0 && (c->r[5] & DIR_1) != 0) || (c->r[7] == 1 && (c->r[5] & DIR_0) != 0)) {
            wr8(a + act::FACING, c->r[7] == 0 ? 1 : 0);
            c->r[3] = game::F_0606AAF4;
            goto start;
        }
    }
    if (c->r[6] != 20) {
        if (rds8(a + act::CROUCH) == 0) {
            c->t = c->r[14] == 0;
            goto standing;
        }
        if (c->r[6] == 21) goto stop;
    }
    if (rds8(a + act::CROUCH) == 1 && c->r[14] == 0) {
        c->r[3] = game::F_0606AA84;
        goto start;
    }
    goto stop;
standing:
    if (!c->t) {
        c->r[3] = game::F_0606AA5C;
        goto start;
    }
    if (c->r[6] == 16 &&
        ((c->r[7] == 0 && (c->r[5] & DIRS) == DIR_0) || (c->r[7] == 1 && (c->r[5] & DIRS) == DIR_1))) {
        c->r[3] = game::F_0606AB1C;
        goto start;
    }
    goto stop;
late:
    if (c->r[7] == 1 && (c->r[5] & DIRS) == DIR_1) {
        c->r[3] = game::F_0606AB1C;
        goto start;
    }
stop:
    if (c->r[6] == 22 && (c->r[5] & DIRS) == 0) {
        c->r[3] = game::F_0606AA00;
        goto start;
    }
done:
    c->r[14] = pop(c);
    RTS(c);
    return;
guard:
    c->r[3] = c->t ? game::F_0606ADC4 : game::F_0606AE7C;
start:
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

namespace {

// GAME.BIN data: the command tables of the stage slots.
constexpr uint32_t FIGHTER_SLOT8 = 0x06092E1Eu, FIGHTER_SLOT9 = 0x06092E42u;
struct slot_table {
    uint32_t table, slot, ret;
};
const slot_table OTHER_SLOTS[] = {{0x06092CBCu, 8, 0x0609A93Cu},  {0x06092CD4u, 9, 0x0609A946u},
                                  {0x06092CECu, 10, 0x0609A950u}, {0x06092CFEu, 11, 0x0609A95Au},
                                  {0x06092F4Au, 16, 0x0609A964u}, {0x06092F68u, 17, 0x0609A96Eu}};

}  // namespace

// 0609A920: the other pad-steered kind's recognisers: GAME.BIN's standard slots, then six stage slots
// (the recogniser's address kept in R13).
SH2_ENTRY void st062_0609A920(sh2_ctx *c) {
    const sh2_saves &S = st062::SAVES_0609A920;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609A92Cu);
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], OTHER_SLOTS[0].ret, c->r[14], OTHER_SLOTS[0].table, OTHER_SLOTS[0].slot);
    GCALL_ARGS(c, c->r[13], OTHER_SLOTS[1].ret, c->r[14], OTHER_SLOTS[1].table, OTHER_SLOTS[1].slot);
    GCALL_ARGS(c, c->r[13], OTHER_SLOTS[2].ret, c->r[14], OTHER_SLOTS[2].table, OTHER_SLOTS[2].slot);
    GCALL_ARGS(c, c->r[13], OTHER_SLOTS[3].ret, c->r[14], OTHER_SLOTS[3].table, OTHER_SLOTS[3].slot);
    GCALL_ARGS(c, c->r[13], OTHER_SLOTS[4].ret, c->r[14], OTHER_SLOTS[4].table, OTHER_SLOTS[4].slot);
    GCALL_ARGS(c, c->r[13], OTHER_SLOTS[5].ret, c->r[14], OTHER_SLOTS[5].table, OTHER_SLOTS[5].slot);
    pop_saves(c, S);
    RTS(c);
}

// 0609B5C2 (and a word early, 0609B5C0): the fighter kind's recognisers: the standard slots, then slots
// 8 and 9, the last as a tail call.
SH2_ENTRY void st062_0609B5C2(sh2_ctx *c) {
    const sh2_saves &S = st062::SAVES_0609BAA0;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609B5CCu);
    GCALL_ARGS(c, game::F_0606925C, 0x0609B5D6u, c->r[14], FIGHTER_SLOT8, 8);
    c->r[4] = c->r[14];
    c->r[5] = FIGHTER_SLOT9;
    c->r[6] = 9;
    pop_saves(c, S);
    GJUMP(c, game::F_0606925C);
}
SH2_SAME(0x0609B5C0, st062_0609B5C2)
