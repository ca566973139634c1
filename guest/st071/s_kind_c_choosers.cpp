// Kind C's input choosers: movement (kind B's rules, walking also from action 1), ground attacks (the
// run and hop commands, then the attack button by the direction held), air attacks and the special
// commands fired by the changed buttons.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

// The movement chooser and the attack choosers' ends of kinds B and C (s_kind_b_choosers.cpp).
struct kinds_bc_move {
    bool walks_from_1;
};
enum kinds_bc_move_from : int { MV_TOP, MV_CROUCH_TURN_BACK, MV_STANCE };
void kinds_bc_movement(sh2_ctx *c, const kinds_bc_move &k, kinds_bc_move_from e);
void kinds_bc_ground_end(sh2_ctx *c, uint32_t r0);
void kinds_bc_air_start(sh2_ctx *c, uint32_t to, uint32_t ret);

namespace {

constexpr kinds_bc_move KIND_C_MOVE{true};

// The completed byte of command slot n.
constexpr uint32_t done(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

}  // namespace

// 0609D61C: the movement chooser.
SH2_ENTRY void st071_0609D61C(sh2_ctx *c) {
    kinds_bc_movement(c, KIND_C_MOVE, MV_TOP);
}
// 0609D6D2: its crouched turn to facing 0 (T = the facing is 1), the caller's R14 pushed.
SH2_ENTRY void st071_0609D6D2(sh2_ctx *c) {
    kinds_bc_movement(c, KIND_C_MOVE, MV_CROUCH_TURN_BACK);
}
// 0609D718: its stance rules on (R0 = the stance's offset).
SH2_ENTRY void st071_0609D718(sh2_ctx *c) {
    kinds_bc_movement(c, KIND_C_MOVE, MV_STANCE);
}

namespace {

enum ground_from : int { GR_TOP, GR_DOWN };

// The ground attack chooser: R14 = the fighter, R13 = 0, R12 = 1, R11 = 0x20.
void ground(sh2_ctx *c, ground_from e) {
    uint32_t dir = 0;
    if (e == GR_DOWN) goto down;
    push_saves(c, st071::SAVES_0609C0E4);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[11] = 0x20;
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] != 23) {
        if (rd8(c->r[14] + done(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st071::F_0609CD76, 0x0609D7B8u);
            wr8(c->r[14] + done(2), c->r[13]);
            return kinds_bc_ground_end(c, 1);
        }
        if (rd8(c->r[14] + done(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, st071::F_0609CD76, 0x0609D7CEu);
            wr8(c->r[14] + done(3), c->r[13]);
            return kinds_bc_ground_end(c, 1);
        }
        if (c->r[0] == 24) goto button;
    }
    if (rd8(c->r[14] + done(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609CDA8, 0x0609D7E8u);
        wr8(c->r[14] + done(4), c->r[13]);
        return kinds_bc_ground_end(c, 1);
    }
button:
    c->r[5] = rd16(c->r[14] + act::HELD);
    c->r[4] = rd16(c->r[14] + act::PRESSED) & 0x04u;
    dir = c->r[5] & 0xF0u;
    if (c->r[4] != 0) {
        if (dir == 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF0C, 0x0609D810u);
            return kinds_bc_ground_end(c, 1);
        }
        if (dir == 0x80 || dir == 0x40) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF3E, 0x0609D824u);
            const uint32_t q = game::BOX_REQUEST;
            wr8(q + 4, 184);
            wr8(q + 5, 26);
            wr16(q + 6, 8);
            wr16(q + 8, 0xFFF8u);
            wr16(q + 10, 0);
            wr16(q + 12, 32);
            wr16(q + 14, 8);
            wr16(q + 16, 8);
            wr16(q + 18, 32);
            wr16(q + 20, 0);
            wr16(q + 22, 0);
            c->r[4] = c->r[14];
            c->r[5] = q;
            GCALL(c, game::F_0606E0E0, 0x0609D88Au);
            return kinds_bc_ground_end(c, 1);
        }
        if (dir == 0x20) {
            c->r[4] = c->r[14];
            GCALL(c, st071::F_0609CDE2, 0x0609D89Cu);
            return kinds_bc_ground_end(c, 1);
        }
    }
down:
    if ((c->r[5] & 0xFFFFu & c->r[11]) != 0 && c->r[4] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609CDE2, 0x0609D8B0u);
        return kinds_bc_ground_end(c, 1);
    }
    kinds_bc_ground_end(c, 0);
}

}  // namespace

// 0609D792: the ground attack chooser; R0 = 1 when it started an action.
SH2_ENTRY void st071_0609D792(sh2_ctx *c) {
    ground(c, GR_TOP);
}
// 0609D8A0: its last rule (R4 = the pressed 0x0004 bit, R5 = the held word, R11 = 0x20).
SH2_ENTRY void st071_0609D8A0(sh2_ctx *c) {
    ground(c, GR_DOWN);
}

// 0609D8D8: the air attack chooser: the air guard while 0x0002 is held, else action 176 on a press of
// 0x0004; R0 = 1 when it started an action.
SH2_ENTRY void st071_0609D8D8(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609C270);
    push(c, rd16(c->r[4] + act::HELD));
    if (rd32(c->r[15]) & 0x02u) return kinds_bc_air_start(c, game::F_0606AED8, 0x0609D8F2u);
    if (rd16(c->r[4] + act::PRESSED) & 0x04u) return kinds_bc_air_start(c, game::F_0606B0BC, 0x0609D90Au);
    c->r[15] += 4;
    c->r[0] = 0;
    pop_saves(c, st071::SAVES_0609C270);
    RTS(c);
}

namespace {

// Starts `to` (with the facing f unless 0xFF) for the command of slot n, clears the slot's byte after
// the start, returns 1.
void special(sh2_ctx *c, uint32_t n, uint32_t f, uint32_t to, uint32_t ret) {
    if (f != 0xFFu) wr8(c->r[14] + act::FACING, f);
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    wr8(c->r[14] + done(n), c->r[13]);
    c->r[0] = 1;
    pop_saves(c, st071::SAVES_0609D936);
    RTS(c);
}

}  // namespace

// 0609D936: the special-command chooser: slot 1 (action 46), then by the changed buttons 0x0001 and
// 0x0004 the slides of slots 10 and 11 (facing 0 and 1), then 0x1000 the paid moves of slots 9 and 8;
// R0 = 1 when a command was used.
SH2_ENTRY void st071_0609D936(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609D936);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = rd16(c->r[14] + act::CHANGED);
    if (rd8(c->r[14] + done(1)) == 1) return special(c, 1, 0xFF, game::F_0606C55E, 0x0609D954u);
    if (c->r[12] & 0x0001u) {
        if (rd8(c->r[14] + done(10)) == 1) return special(c, 10, 0, st071::F_0609CE48, 0x0609D972u);
        if (rd8(c->r[14] + done(11)) == 1) return special(c, 11, 1, st071::F_0609CE48, 0x0609D98Cu);
    }
    if (c->r[12] & 0x0004u) {
        if (rd8(c->r[14] + done(10)) == 1) return special(c, 10, 0, st071::F_0609CE7A, 0x0609D9AEu);
        if (rd8(c->r[14] + done(11)) == 1) return special(c, 11, 1, st071::F_0609CE7A, 0x0609D9C8u);
    }
    if (c->r[12] & 0x1000u) {
        if (rd8(c->r[14] + done(9)) == 1) return special(c, 9, 0xFF, st071::F_0609CEE4, 0x0609D9EAu);
        if (rd8(c->r[14] + done(8)) == 1) return special(c, 8, 0xFF, st071::F_0609CF30, 0x0609DA02u);
    }
    c->r[0] = 0;
    pop_saves(c, st071::SAVES_0609D936);
    RTS(c);
}
