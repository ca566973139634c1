// Fighter kind C: its set-up, motion modes 26 to 29 (routines of other stages), ground control with the
// guard branch, attack and special checks, the check dispatch with the walking idle variation, the motion
// step and the reaction step; and the pieces of those routines that kind D runs the same way
// (guest/st081/kind_cd.h). Its action setters, command recognisers and air attack check are another
// stage's kind's, held through the module's map (guest/common/stage_held_kind_cd_setters.cpp,
// stage_held_kind_cd_checks.cpp).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/kind_cd.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);
void st011_0609AF40(sh2_ctx *c);
void st011_0609B04C(sh2_ctx *c);
void st021_0609F184(sh2_ctx *c);
void st021_0609F1BA(sh2_ctx *c);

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

// From the first check on: the input checks the bits of +273 select, the flags read afresh before each
// test: bit 0 (its result ignored), bit 2 and bit 1 (a non-zero low byte of R0 ends the run), bit 3.
void kind_cd_checks(sh2_ctx *c, const sh2_saves &S, const kind_cd_hooks &h) {
    static const uint8_t BITS[4] = {0x01, 0x04, 0x02, 0x08};
    for (int i = 0; i < 4; ++i) {
        c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
        if ((c->r[0] & BITS[i]) == 0) continue;
        c->r[4] = c->r[14];
        GCALL(c, h.checks[i], h.check_ret[i]);
        if (i == 0) continue;
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) break;
    }
    pop_saves(c, S);
    RTS(c);
}

// The motion routine of the mode (the kind's 26 to 29, GAME.BIN's for the others), then the asked-for
// second dispatch (a re-run flag of exactly 1, cleared after it).
void kind_cd_motion(sh2_ctx *c, const sh2_saves &S, const kind_cd_hooks &h) {
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    c->r[3] = mode >= 26 && mode <= 29 ? h.modes[mode - 26] : game::F_0606943C;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], h.mode_ret);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, h.dispatcher, h.mode_ret + 0x0Eu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// The end of the reaction step: a newly pressed 0x0004 while the X acceleration is negative in actions
// 96 to 98 starts action 192; then reaction 184 goes to the kind's own setter and every other one to
// GAME.BIN's reaction handler.
void kind_cd_reaction(sh2_ctx *c, const sh2_saves &S, uint32_t own, uint32_t ret) {
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, ret);
    }
    c->r[4] = c->r[14];
    const uint32_t target = rd8(c->r[14] + act::REACTION) == 184 ? own : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, target);
}

void kind_cd_ground_attacks(sh2_ctx *c, const kind_cd_attacks &k, int entry) {
    const sh2_saves &S = st081::SAVES_0609E3E8;
    uint32_t setter = 0;
    uint32_t h = 0, d = 0, p = 0;
    if (entry == 1) goto nibble;
    if (entry == 2) goto nibble_down;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[11] = rd8(c->r[14] + act::ACTION);
    if (c->r[11] != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, k.dash, k.ret[0]);
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto yes;
        }
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, k.dash, k.ret[1]);
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto yes;
        }
        if (c->r[11] == 24) goto buttons;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, k.back, k.ret[2]);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto yes;
    }
buttons:
    h = rd16(c->r[14] + act::HELD);
    d = h & DIRS;
    p = rd16(c->r[14] + act::PRESSED);
    if (d == 0) {
        if (p & 0x0001u)
            setter = game::F_0606AF70;
        else if (p & 0x0004u)
            setter = game::F_0606AF0C;
        if (setter == 0) goto no;
        goto call;
    }
nibble:
    h = rd16(c->r[14] + act::HELD);
    d = h & DIRS;
    p = rd16(c->r[14] + act::PRESSED);
    if (d == DIR_0 || d == DIR_1) {
        if (p & 0x0001u)
            setter = game::F_0606AFA2;
        else if (p & 0x0004u)
            setter = game::F_0606AF3E;
    } else if (d == DOWN) {
        goto nibble_down;
    } else if (h & DOWN) {
        if (p & 0x0001u)
            setter = k.held_down_1;
        else if (p & 0x0004u)
            setter = k.held_down_4;
    }
    if (setter == 0) goto no;
    goto call;
nibble_down:
    p = rd16(c->r[14] + act::PRESSED);
    if (p & 0x0001u)
        setter = game::F_0606B058;
    else if (p & 0x0004u)
        setter = k.down;
    if (setter == 0) goto no;
call:
    c->r[4] = c->r[14];
    if (setter != game::F_0606AF3E) {
        GCALL(c, setter, k.ret[3]);
        goto yes;
    }
    GCALL(c, game::F_0606AF3E, k.ret[4]);
    stage_box_template(game::BOX_REQUEST, STAGE_BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, k.ret[5]);
yes:
    c->r[0] = c->r[12];
    goto leave;
no:
    c->r[0] = c->r[13];
leave:
    pop_saves(c, S);
    RTS(c);
}

// 0609DEA4: the set-up of a new actor: R3 = the kind's parameter block, R0 = its field's offset, then the
// shared tail.
SH2_ENTRY void st081_0609DEA4(sh2_ctx *c) {
    c->r[3] = st081::PARAMS_C;
    c->r[0] = act::PARAMS;
    GJUMP(c, st081::F_0609DEA8);
}
// 0609DEA8: R3 stored at actor R4 + R0, the scale 1.0 at R4 + R0 - 44.
SH2_ENTRY void st081_0609DEA8(sh2_ctx *c) {
    wr32(c->r[4] + c->r[0], c->r[3]);
    wr16(c->r[4] + c->r[0] - 44, 0x0100);
    RTS(c);
}

namespace {

// The ground control from its entries: the start, 0609E36E (the crouch test on, R14 pushed) and 0609E3AE
// (the walk test of facing 0, R14 pushed). Each inner entry loads the held word, the action and the
// facing itself. R4 = the actor.
void ground(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st081::SAVES_0609E25C;
    const uint32_t a = c->r[4];
    uint32_t setter = 0;
    if (entry != st081::F_0609E25C) {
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

const kind_cd_attacks ATTACKS_C{
    st081::F_0609DEB2, st081::F_0609DEE8,
    st081::F_0609E00C, st081::F_0609E044,
    st081::F_0609E07C, {0x0609E408u, 0x0609E420u, 0x0609E43Cu, 0x0609E4D6u, 0x0609E4E4u, 0x0609E52Au}};

const kind_cd_hooks HOOKS_C{{st081::F_0609E25C, st081::F_0609E5E6, st081::F_0609E3E8, st081::F_0609E574},
                            {0x0609E6BCu, 0x0609E6CCu, 0x0609E6F0u, 0x0609E706u},
                            {st081::F_0609E0F0, st081::F_0609E164, st081::F_0609E19A, st081::F_0609E1FC},
                            0x0609E758u,
                            st081::F_0609E64C};

}  // namespace

// 0609E25C: the ground control of actor R4 from its held word, action, facing and crouch flag.
SH2_ENTRY void st081_0609E25C(sh2_ctx *c) {
    ground(c, st081::F_0609E25C);
}
SH2_ENTRY void st081_0609E36E(sh2_ctx *c) {
    ground(c, st081::F_0609E36E);
}
SH2_ENTRY void st081_0609E3AE(sh2_ctx *c) {
    ground(c, st081::F_0609E3AE);
}

// 0609E3E8: the ground attack check of actor R4. R0 = 1 when an action was started.
SH2_ENTRY void st081_0609E3E8(sh2_ctx *c) {
    kind_cd_ground_attacks(c, ATTACKS_C, 0);
}

// 0609E64C: nothing while a reaction is pending; a walking or dashing actor takes an idle action one
// time in 512 (32, 11 or 64 by a second draw modulo 3); otherwise the checks the check flags select.
SH2_ENTRY void st081_0609E64C(sh2_ctx *c) {
    const sh2_saves &S = st081::SAVES_0609E5E6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
            GCALL(c, k0::F_06012336, 0x0609E670u);
            if ((c->r[0] & 0x1FFu) == 0) {
                GCALL(c, k0::F_06012336, 0x0609E678u);
                c->r[1] = c->r[0];
                c->r[0] = 3;
                GCALL(c, k0::F_0601B86C, 0x0609E680u);
                c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
                c->r[4] = c->r[14];
                if (c->r[13] == 0) {
                    GCALL(c, st081::F_0609DF22, 0x0609E690u);
                    goto done;
                }
                if (c->r[13] == 1) {
                    GCALL(c, st081::F_0609DF54, 0x0609E69Cu);
                    goto done;
                }
                if (c->r[13] == 2) {
                    pop_saves(c, S);
                    GJUMP(c, st081::F_0609DF80);
                    return;
                }
            }
        }
    }
    kind_cd_checks(c, S, HOOKS_C);
    return;
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609E718: the motion routine of the mode, then the asked-for second dispatch.
SH2_ENTRY void st081_0609E718(sh2_ctx *c) {
    push_saves(c, st081::SAVES_0609DEB2);
    c->r[14] = c->r[4];
    kind_cd_motion(c, st081::SAVES_0609DEB2, HOOKS_C);
}

// 0609E776: a pending reaction in actions 64 to 66 lowers the +254 of the actor at +204 by 4; then action
// 192 from actions 96 to 98 and the pending reaction (184: the kind's own setter).
SH2_ENTRY void st081_0609E776(sh2_ctx *c) {
    push_saves(c, st081::SAVES_0609DEB2);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (rd8(c->r[14] + act::REACTION) != 0 && action >= 64 && action <= 66) {
        const uint32_t other = rd32(c->r[14] + act::HITTER);
        if (other != 0) wr16(other + act::SCORE, (uint16_t)(rd16(other + act::SCORE) - 4));
    }
    kind_cd_reaction(c, st081::SAVES_0609DEB2, st081::F_0609DFAC, 0x0609E7B6u);
}
