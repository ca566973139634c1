// Fighter kind C: its set-up, motion modes 26 to 29 (routines of other stages), ground control with the
// guard branch. Its action setters, command recognisers, ground attack, air attack and special checks,
// check dispatch, motion step and reaction step are another stage's kind's, held through the module's map
// (guest/common/stage_held_kind_cd_*.cpp).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// Motion modes 26 to 29 and the plain R0 = 0 return, the same code as other stages' kinds.
SH2_SAME(0x0609E0F0, st011_0609AF40)    // mode 26: X moves on the animation frames 4 to 7
SH2_SAME(0x0609E164, st021_0609F184)    // mode 27: X moves on animation frame 1 only
SH2_SAME(0x0609E19A, st021_0609F1BA)    // mode 28: the braked low slide
SH2_SAME(0x0609E1FC, st011_0609B04C)    // mode 29: X moves on the animation frames 1 and 2
SH2_SAME(0x0609E62C, m_0krnl_06016810)  // the special check's R0 = 0 tail

namespace {

constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u, DOWN = 0x0020u;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

}  // namespace

// 0609DEA4: the set-up of a new actor: R3 = the kind's parameter block, R0 = its field's offset, then the
// shared tail.
SH2_ENTRY void st081_0609DEA4(sh2_ctx *c) {
    c->r[3] = game::PARAMS_0609358C;
    c->r[0] = act::PARAMS;
    GJUMP(c, st081::F_0609DEA8);
}
// 0609DEA8: R3 stored at actor R4 + R0, the scale 1.0 at R4 + R0 - 44.
SH2_ENTRY void st081_0609DEA8(sh2_ctx *c) {
    wr32(c->r[4] + c->r[0], c->r[3]);
    wr16(c->r[4] + c->r[0] - 44, 0x0100);
    RTS(c);
}

// The ground control from its entries: the start, 0609E36E (the crouch test on, R14 pushed) and 0609E3AE
// (the walk test of facing 0, R14 pushed). Each inner entry loads the held word, the action and the
// facing itself. R4 = the actor.
// 0609E25C: the ground control of actor R4 from its held word, action, facing and crouch flag.
SH2_INNER(st081_kind_c_ground, 0x0609E25Cu, 0x0609E36Eu, 0x0609E3AEu)
void st081_kind_c_ground(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st081::SAVES_0609E25C;
    const uint32_t a = c->r[4];
    uint32_t setter = 0;
    if (entry == st081::F_0609E36E || entry == st081::F_0609E3AE) {
        c->r[5] = rd16(a + act::HELD);
        c->r[6] = rd8(a + act::ACTION);
        c->r[7] = (uint32_t)(int32_t)rds8(a + act::FACING);
        c->r[14] = c->r[5] & DOWN;
        if (entry == st081::F_0609E36E) goto crouch;
        goto walk_0;
    }
    push_saves(c, S);
    c->r[5] = rd16(a + act::HELD);
    if (c->r[5] & 0xA800u) {
        setter = game::F_0606C25C;
        goto start;
    }
    if (c->r[5] & 0x0002u) {
        setter = (c->r[5] & 0x0010u) ? game::F_0606AE20
                 : (c->r[5] & DOWN)  ? game::F_0606AE7C
                                     : game::F_0606ADC4;
        goto start;
    }
    c->r[6] = rd8(a + act::ACTION);
    if (c->r[6] != 25 && (c->r[5] & 0x0010u)) {
        setter = game::F_0606AB4E;
        goto start;
    }
    c->r[7] = (uint32_t)(int32_t)rds8(a + act::FACING);
    c->r[14] = c->r[5] & DOWN;
    if (c->r[6] != 17 && rds8(a + act::CROUCH) == 0) {
        if (c->r[7] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAAC;
            goto start;
        }
        if (c->r[7] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, 0);
            setter = game::F_0606AAAC;
            goto start;
        }
    }
    if (c->r[6] != 19 && rds8(a + act::CROUCH) == 1) {
        if (c->r[7] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAF4;
            goto start;
        }
        if (c->r[7] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, 0);
            setter = game::F_0606AAF4;
            goto start;
        }
    }
crouch:
    if (c->r[6] != 20 && rds8(a + act::CROUCH) == 0 && c->r[14] != 0) {
        setter = game::F_0606AA5C;
        goto start;
    }
    if (c->r[6] != 21 && rds8(a + act::CROUCH) == 1 && c->r[14] == 0) {
        setter = game::F_0606AA84;
        goto start;
    }
    if (c->r[6] == 16 && rds8(a + act::CROUCH) == 0) {
        if (c->r[7] == 0) {
        walk_0:
            if ((c->r[5] & DIRS) == DIR_0) {
                setter = game::F_0606AB1C;
                goto start;
            }
        } else if (c->r[7] == 1 && (c->r[5] & DIRS) == DIR_1) {
            setter = game::F_0606AB1C;
            goto start;
        }
    }
    if (c->r[6] == 22 && (c->r[5] & DIRS) == 0) {
        setter = game::F_0606AA00;
        goto start;
    }
    pop_saves(c, S);
    RTS(c);
    return;
start:
    pop_saves(c, S);
    GJUMP(c, setter);
}
