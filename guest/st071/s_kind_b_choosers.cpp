// Kind B's input choosers: movement (depth change, guard, jump, turns, stance, walking), ground attacks
// (the run and hop commands, then the buttons by the direction held), air attacks and the special
// command. The movement chooser's rules are kind C's too (guest/common/stage_st071_move.cpp).
#include "guest/common/records.h"
#include "guest/common/stage_st071_move.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed byte of command slot n.
constexpr uint32_t done(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

}  // namespace

// The ground attack choosers' end of kinds B and C: R0 = r0, the frame popped.
void kinds_bc_ground_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st071::SAVES_0609C0E4);
    RTS(c);
}
// The air attack choosers' start of kinds B and C: `to` for the actor in R4 (the held word on the
// stack), then the word dropped and R0 = 1. Tail-called by the choosers.
void kinds_bc_air_start(sh2_ctx *c, uint32_t to, uint32_t ret) {
    GCALL(c, to, ret);
    c->r[15] += 4;
    c->r[0] = 1;
    pop_saves(c, st071::SAVES_0609C270);
    RTS(c);
}

namespace {

constexpr stage_bc_move KIND_B_MOVE{false, false};

}  // namespace

// 0609BF58: the movement chooser.
SH2_ENTRY void st071_0609BF58(sh2_ctx *c) {
    stage_bc_movement(c, KIND_B_MOVE, MV_TOP);
}
// 0609BFF4: the turns' tail: the caller's R14 popped, then the turn (R4 = the actor).
SH2_ENTRY void st071_0609BFF4(sh2_ctx *c) {
    pop_saves(c, st071::SAVES_0609BF58);
    GJUMP(c, game::F_0606AAAC);
}

namespace {

// The box of action 161 in the shared template (R4), then the call of R3 with R5 = the template.
void box_161(sh2_ctx *c, uint32_t ret) {
    const uint32_t q = c->r[4];
    wr8(q + 4, 184);
    wr8(q + 5, 26);
    wr16(q + 6, 8);
    wr16(q + 8, 0xFFE2u);
    wr16(q + 10, 0);
    wr16(q + 12, 32);
    wr16(q + 14, 4);
    wr16(q + 16, 8);
    wr16(q + 18, 0);
    wr16(q + 20, 0);
    wr16(q + 22, 0);
    c->r[5] = q;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], ret);
}

enum ground_from : uint32_t {
    // 0609C0E4: the ground attack chooser; R0 = 1 when it started an action.
    GR_TOP = 0x0609C0E4u,
    // 0609C24C: its down-with-a-side part (R4 = the pressed 0x0004 bit, T = the 0x0001 bit clear).
    GR_LOW = 0x0609C24Cu,
};

}  // namespace

// The ground attack chooser: R14 = the actor, R13 = 0, R11 = 1, R12 = the direction nibble, R2 = the
// newly pressed word.
SH2_INNER(st071_ground, 0x0609C0E4u, 0x0609C24Cu)
void st071_ground(sh2_ctx *c, uint32_t e) {
    if (e == GR_LOW) goto low_side;
    push_saves(c, st071::SAVES_0609C0E4);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[12] = rd16(c->r[14] + act::HELD) & 0xF0u;
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] != 23) {
        if (rd8(c->r[14] + done(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st071::F_0609BBAE, 0x0609C10Au);
            wr8(c->r[14] + done(2), c->r[13]);
            return kinds_bc_ground_end(c, 1);
        }
        if (rd8(c->r[14] + done(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, st071::F_0609BBAE, 0x0609C120u);
            wr8(c->r[14] + done(3), c->r[13]);
            return kinds_bc_ground_end(c, 1);
        }
        if (c->r[0] == 24) goto buttons;
    }
    if (rd8(c->r[14] + done(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609BBE4, 0x0609C13Au);
        wr8(c->r[14] + done(4), c->r[13]);
        return kinds_bc_ground_end(c, 1);
    }
buttons:
    c->r[2] = rd16(c->r[14] + act::PRESSED);
    c->r[4] = c->r[14];
    if (c->r[12] == 0) {
        if (c->r[2] & 0x01u) {
            GCALL(c, game::F_0606AF70, 0x0609C16Au);
            return kinds_bc_ground_end(c, 1);
        }
        if (c->r[2] & 0x04u) {
            GCALL(c, game::F_0606AF0C, 0x0609C176u);
            return kinds_bc_ground_end(c, 1);
        }
    } else if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        if (c->r[2] & 0x01u) {
            GCALL(c, game::F_0606AFA2, 0x0609C18Eu);
            return kinds_bc_ground_end(c, 1);
        }
        if (c->r[2] & 0x04u) {
            GCALL(c, game::F_0606AF3E, 0x0609C19Au);
            c->r[3] = game::F_0606E0E0;
            c->r[4] = game::BOX_REQUEST;
            box_161(c, 0x0609C1E6u);
            return kinds_bc_ground_end(c, 1);
        }
    } else if (c->r[12] == 0x20) {
        if (c->r[2] & 0x01u) {
            GCALL(c, game::F_0606B058, 0x0609C1FAu);
            return kinds_bc_ground_end(c, 1);
        }
        if (c->r[2] & 0x04u) {
            GCALL(c, st071::F_0609BD08, 0x0609C206u);
            return kinds_bc_ground_end(c, 1);
        }
    }
    if ((rd16(c->r[14] + act::HELD) & 0x20u) == 0) return kinds_bc_ground_end(c, 0);
    c->r[2] = rd16(c->r[14] + act::PRESSED);
    c->r[4] = c->r[2] & 0x04u;
    c->t = (c->r[2] & 0x01u) == 0;
low_side:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609BD40, 0x0609C258u);
        return kinds_bc_ground_end(c, 1);
    }
    if (c->r[4] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609BD78, 0x0609C264u);
        return kinds_bc_ground_end(c, 1);
    }
    kinds_bc_ground_end(c, 0);
}

// 0609C270: the air attack chooser: by the held down bit and the newly pressed buttons (0x0001 first);
// R0 = 1 when it started an action.
SH2_ENTRY void st071_0609C270(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609C270);
    push(c, rd16(c->r[4] + act::HELD));
    const uint32_t b = rd16(c->r[4] + act::PRESSED);
    const bool low = (rd32(c->r[15]) & 0x20u) != 0;
    if (b & 0x01u) return kinds_bc_air_start(c, low ? game::F_0606B122 : game::F_0606B100, 0x0609C2A0u);
    if (b & 0x04u) return kinds_bc_air_start(c, low ? game::F_0606B0DE : game::F_0606B0BC, 0x0609C2C2u);
    c->r[15] += 4;
    c->r[0] = 0;
    pop_saves(c, st071::SAVES_0609C270);
    RTS(c);
}

namespace {

// The special from slot n with the facing f, the slot's completed byte cleared after the start.
void special(sh2_ctx *c, uint32_t n, uint32_t f, uint32_t ret) {
    wr8(c->r[14] + act::FACING, f);
    c->r[4] = c->r[14];
    GCALL(c, st071::F_0609BDB6, ret);
    wr8(c->r[14] + done(n), c->r[13]);
    c->r[0] = 1;
    pop_saves(c, st071::SAVES_0609C348);
    RTS(c);
}

}  // namespace

// 0609C2E2: the special-command chooser: slot 8 (facing 0) before slot 9 (facing 1); R0 = 1 when it
// started the special.
SH2_ENTRY void st071_0609C2E2(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609C348);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + done(8)) == 1) return special(c, 8, 0, 0x0609C300u);
    if (rd8(c->r[14] + done(9)) == 1) return special(c, 9, 1, 0x0609C31Au);
    c->r[0] = 0;
    pop_saves(c, st071::SAVES_0609C348);
    RTS(c);
}
