// Fighter kind C's ground control (plane change, the button-0x02 actions, jump, turn, stance, walk and
// stop from the held pad) and its dash-and-button check (the standard dash recognisers, then the newly
// pressed buttons by the held direction), each joined at its inner points too.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/common/stage_kind_control.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DIR_0 = 0x80u, DIR_1 = 0x40u, DIRS = 0xF0u, UP = 0x10u, DOWN = 0x20u;

enum ground_from : uint32_t {
    // 060A167A: the ground control of actor R4; the others join it inside (see `ground`).
    G_TOP = 0x060A167Au,
    G_BUTTON = 0x060A169Cu,
    G_TURN = 0x060A16CCu,
    G_TURN_1 = 0x060A16FCu,
    G_STANCE_1 = 0x060A175Cu,
    G_STANCE_0 = 0x060A1796u,
    G_WALK_1 = 0x060A17ECu,
};

}  // namespace

// The ground control from its entries. R4 = the actor, R5 = the held word, R6 = its up bit, then the
// facing, R7 = its down bit, R14 = the action; the frame (R14) pushed. Every action is a tail call.
SH2_INNER(st021_ground, 0x060A167Au, 0x060A169Cu, 0x060A16CCu, 0x060A16FCu, 0x060A175Cu, 0x060A1796u,
          0x060A17ECu)
void st021_ground(sh2_ctx *c, uint32_t from) {
    const sh2_saves &S = st021::SAVES_060A167A;
    const uint32_t a = c->r[4];
    uint32_t setter = 0;
    switch (from) {
    case G_BUTTON: goto button;
    case G_TURN: goto turn;
    case G_TURN_1: goto turn_1;
    case G_STANCE_1: goto stance_1;
    case G_STANCE_0: goto stance_0;
    case G_WALK_1: goto walk_1;
    default: break;
    }
    push_saves(c, S);
    c->r[5] = (uint32_t)rds16(a + act::HELD);
    if (c->r[5] & 0xA800u) {
        setter = game::F_0606C25C;
        goto start;
    }
    c->r[6] = c->r[5] & UP;
    c->r[7] = c->r[5] & DOWN;
button:
    c->r[5] = (uint32_t)rds16(a + act::HELD);
    if (c->r[5] & 0x02u) {
        setter = c->r[6] ? game::F_0606AE20 : c->r[7] ? game::F_0606AE7C : game::F_0606ADC4;
        goto start;
    }
    c->r[14] = rd8(a + act::ACTION);
turn:
    if (c->r[14] != 25 && c->r[6] != 0) {
        setter = game::F_0606AB4E;
        goto start;
    }
    c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
    if (c->r[14] != 17 && rds8(a + act::CROUCH) == 0) {
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAAC;
            goto start;
        }
        c->t = (c->r[5] & DIR_0) == 0;
    turn_1:
        if (c->r[6] == 1 && !c->t) {
            wr8(a + act::FACING, 0);
            setter = game::F_0606AAAC;
            goto start;
        }
    }
    if (c->r[14] == 19) {
        c->t = rds8(a + act::CROUCH) == 0;
        goto stance_0;
    }
    c->t = rds8(a + act::CROUCH) == 1;
stance_1:
    if (c->t) {
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAF4;
            goto start;
        }
        if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, 0);
            setter = game::F_0606AAF4;
            goto start;
        }
    }
    if (c->r[14] == 20) {
        if (rds8(a + act::CROUCH) == 1 && c->r[7] == 0) {
            setter = game::F_0606AA84;
            goto start;
        }
        goto done;
    }
    c->t = rds8(a + act::CROUCH) == 0;
stance_0:
    if (c->t && c->r[7] != 0) {
        setter = game::F_0606AA5C;
        goto start;
    }
    if (c->r[14] != 21) {
        if (rds8(a + act::CROUCH) == 1 && c->r[7] == 0) {
            setter = game::F_0606AA84;
            goto start;
        }
        if ((c->r[14] == 16 || c->r[14] == 1) && rds8(a + act::CROUCH) == 0) {
            c->r[0] = c->r[5] & DIRS;
            if (c->r[6] == 0) {
                if (c->r[0] == DIR_0) {
                    setter = game::F_0606AB1C;
                    goto start;
                }
            } else if (c->r[6] == 1) {
            walk_1:
                if (c->r[0] == DIR_1) {
                    setter = game::F_0606AB1C;
                    goto start;
                }
            }
        }
    }
    if (rd8(a + act::ACTION) == 22 && (c->r[5] & DIRS) == 0) {
        setter = game::F_0606AA00;
        goto start;
    }
done:
    pop_saves(c, S);
    RTS(c);
start:
    pop_saves(c, S);
    GJUMP(c, setter);
}

SH2_SAME(0x060A17FC, st021_060A17FC)

namespace {

enum dash_from : uint32_t {
    // 060A1828: the dash-and-button check of actor R4; the others join it inside (see `dashes`).
    D_TOP = 0x060A1828u,
    D_PUSHED = 0x060A1830u,
    D_LOCALS = 0x060A183Cu,
    D_SLOT3 = 0x060A186Eu,
    D_SLOT3_TAKEN = 0x060A1874u,
    D_NO_DIR_R0 = 0x060A18A0u,
    D_NO_DIR = 0x060A18A2u,
    D_DIR = 0x060A18CEu,
    D_BOX = 0x060A1908u,
    D_BOX_LAST = 0x060A193Eu,
    D_DOWN = 0x060A1948u,
    D_DOWN_TAKEN = 0x060A1974u,
};

constexpr uint32_t BOX = 0x0609793Cu;  // GAME.BIN's box request record
// The box of action 161: +6 to +22.
constexpr uint16_t BOX_161[9] = {16, 0xFFE8u, 0, 16, 24, 8, 48, 0xFFF0u, 0};

}  // namespace

// The dash-and-button check from its entries. R14 = the actor, R11 = 1, R13 = 0, R12 = the held
// direction bits d (also the frame's local); the frame (R14, R13, R12, R11, PR, the local) pushed.
// R0 = 1 when an action started, else 0.
SH2_INNER(st021_dashes, 0x060A1828u, 0x060A1830u, 0x060A183Cu, 0x060A186Eu, 0x060A1874u, 0x060A18A0u,
          0x060A18A2u, 0x060A18CEu, 0x060A1908u, 0x060A193Eu, 0x060A1948u, 0x060A1974u)
void st021_dashes(sh2_ctx *c, uint32_t from) {
    const sh2_saves &S = st021::SAVES_060A1828;
    uint32_t slot = 0;
    switch (from) {
    case D_PUSHED: goto pushed;
    case D_LOCALS: goto locals;
    case D_SLOT3: goto slot3;
    case D_SLOT3_TAKEN: goto slot3_taken;
    case D_NO_DIR_R0: goto no_dir_r0;
    case D_NO_DIR: goto no_dir;
    case D_DIR: goto dir;
    case D_BOX: goto box;
    case D_BOX_LAST: goto box_last;
    case D_DOWN: goto down;
    case D_DOWN_TAKEN: goto down_taken;
    default: break;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    push(c, c->r[13]);
    c->r[0] = act::HELD;
pushed:
    push_saves(c, S, 2);
    c->r[13] = 0;
    c->r[3] = DIRS;
    c->r[11] = 1;
locals:
    c->r[15] -= 4;
    wr32(c->r[15], (uint32_t)rds16(c->r[14] + c->r[0]) & c->r[3]);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) {
        if (rd8(c->r[14] + kind_done_of(4)) == 1) goto slot4;
        goto buttons;
    }
    if (rd8(c->r[14] + kind_done_of(2)) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st021::F_060A0DF2, 0x060A1866u);
        wr8(c->r[14] + kind_done_of(2), c->r[13]);
        goto taken;
    }
    c->t = rd8(c->r[14] + kind_done_of(3)) == 1;
slot3:
    if (c->t) {
    slot3_taken:
        wr8(c->r[14] + act::FACING, c->r[11]);
        c->r[4] = c->r[14];
        GCALL(c, st021::F_060A0DF2, 0x060A187Cu);
        wr8(c->r[14] + kind_done_of(3), c->r[13]);
        goto taken;
    }
    if (c->r[4] == 24 || rd8(c->r[14] + kind_done_of(4)) != 1) goto buttons;
slot4:
    c->r[4] = c->r[14];
    GCALL(c, st021::F_060A0E24, 0x060A1896u);
    wr8(c->r[14] + kind_done_of(4), c->r[13]);
    goto taken;
buttons:
    c->r[12] = rd32(c->r[15]);
    c->r[4] = 4;
    if (c->r[12] != 0) {
        c->r[6] = (uint32_t)rds16(c->r[14] + act::HELD);
        c->r[0] = (uint32_t)rds16(c->r[14] + act::PRESSED);
        c->r[4] = c->r[0] & 4u;
        c->r[5] = c->r[0] & 1u;
        c->r[2] = DIR_0;
        goto dir;
    }
no_dir_r0:
    c->r[0] = act::PRESSED;
no_dir:
    c->r[0] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if (c->r[0] & c->r[11]) {
        slot = game::F_0606AF70;
        goto call;
    }
    if (c->r[0] & c->r[4]) {
        slot = game::F_0606AF0C;
        goto call;
    }
    goto none;
dir:
    if (c->r[12] == c->r[2] || c->r[12] == DIR_1) {
        if (c->r[5]) {
            slot = game::F_0606AFA2;
            goto call;
        }
        if (c->r[4]) goto box;
    }
down:
    if (c->r[12] == DOWN || (c->r[6] & DOWN)) {
        if (c->r[5]) goto down_taken;
        if (c->r[4]) {
            slot = st021::F_060A0E86;
            goto call;
        }
    }
none:
    c->r[0] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
down_taken:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606B058, 0x060A197Cu);
    goto taken;
box:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AF3E, 0x060A1910u);
    wr8(BOX + 4, 184);
    wr8(BOX + 5, 28);
    for (uint32_t i = 0; i < 8; ++i) wr16(BOX + 6 + 2 * i, BOX_161[i]);
    c->r[3] = game::F_0606E0E0;
    c->r[4] = c->r[5] = BOX;
box_last:
    wr16(c->r[4] + 22, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060A1946u);
    goto taken;
call:
    c->r[4] = c->r[14];
    GCALL(c, slot, 0x060A18C8u);
taken:
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 060A18C8: the check's end after an action: R0 = 1, the local dropped, the frame popped.
SH2_ENTRY void st021_060A18C8(sh2_ctx *c) {
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, st021::SAVES_060A1828);
    RTS(c);
}
