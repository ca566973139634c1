// The flying fighter of parameter block 0x06093C4C (ST03VS.BIN's addresses; ST261.BIN holds it 0x1F90
// lower): its action starters (the dash, action 24, the running attack, the dives, the float, the leaps,
// the flights and the teleports that leave a sprite effect behind) and the four checks that call them:
// the ground attacks, the air attacks, the special sequences and the flight-only specials.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

// The ground-attack check's exits with R0 = 1 are VS.BIN's shared epilogue (R4 = R14, the local and the
// frame popped), a plain body of guest/common.
void vs_0609EB54(sh2_ctx *c);

namespace {

const sh2_saves &S = st03vs::SAVES_0609BDE4;  // every starter: R14, PR

// Pops PR and R14 and returns: the starters' shared tail.
void starter_done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The dash from its push of PR on: reset, action 23 in motion mode 19 at X speed 4.0.
void dash(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st03vs::SAVES_0609BDB2, 1);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609BDBEu), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609BDC4u), c->r[14]);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00040000u);
    wr32(c->r[14] + act::CARRY, 0);
    starter_done(c);
}

// Action 24 from its call of R3 (GAME.BIN's animation reset) on; the call's delay slot takes the actor
// into R14.
void action24(sh2_ctx *c, const sh2_reloc *m) {
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x0609BDEEu));
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609BDF6u), c->r[14]);
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    starter_done(c);
}

}  // namespace

// 0609BDB2 (canonical): the dash of actor R4 (R14 pushed here, PR by 0609BDB4).
SH2_BODY(stg_0609BDB2, st03vs::F_0609BDB2, st03vs::F_0609BDB4)
void stg_0609BDB2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609BDB2) push(c, c->r[14]);
    dash(c, m);
}

// 0609BDE4 (canonical): action 24 of actor R4 in motion mode 2. 0609BDEA: from the reset's call through
// R3, the frame pushed.
SH2_BODY(stg_0609BDE4, st03vs::F_0609BDE4, st03vs::F_0609BDEA)
void stg_0609BDE4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609BDE4) {
        push_saves(c, S);
        c->r[3] = game::F_0606C5F0;
    }
    action24(c, m);
}

// 0609BE44 (canonical): the running attack of actor R4: the X speed carried, reset, action 161 in motion
// mode 25 at X speed 6.0 slowing by 0.25, then the facing from the held pad (a tail call).
// 0609BE58: the delay slot of the clear's call (R4 = R14), the frame pushed: the stores and the tail.
SH2_BODY(stg_0609BE44, st03vs::F_0609BE44, st03vs::F_0609BE58)
void stg_0609BE44(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609BE58) {
        c->r[4] = c->r[14];
        goto stores;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, img(m, 0x0609BE4Eu), c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609BE54u), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609BE5Au), c->r[14]);
stores:
    wr8(c->r[14] + act::ACTION, 161);
    wr8(c->r[14] + act::MOTION, 25);
    wr8(c->r[14] + act::CROUCH, 0);
    wr16(c->r[14] + act::MODE_TIMER, 14);
    wr32(c->r[14] + act::VX, 0x00060000u);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

namespace {

// A dive of actor R4: reset, the action in motion mode 26 at the given speeds, no carried speed.
void dive(sh2_ctx *c, const sh2_reloc *m, uint32_t action, uint32_t vx, uint32_t vh, uint32_t ret) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, img(m, ret), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, ret + 6), c->r[14]);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    if (vx != 0) wr32(c->r[14] + act::VX, vx);
    wr32(c->r[14] + act::VHEIGHT, vh);
    wr32(c->r[14] + act::CARRY, 0);
    starter_done(c);
}

}  // namespace

// 0609BE88 (canonical): the diagonal dive (176) at 4.0 forward and 4.0 down.
SH2_BODY(stg_0609BE88, st03vs::F_0609BE88)
void stg_0609BE88(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    dive(c, m, 176, 0x00040000u, 0x00040000u, 0x0609BE92u);
}
// 0609BEBE (canonical): the vertical dive (177) at 6.0 down.
SH2_BODY(stg_0609BEBE, st03vs::F_0609BEBE)
void stg_0609BEBE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    dive(c, m, 177, 0, 0x00060000u, 0x0609BEC8u);
}

// 0609BF24 (canonical): the float of actor R4: the animation reset only (the speeds kept), action 178 in
// motion mode 5, the X and height speeds a quarter of what they were (truncated), a weak gravity.
SH2_BODY(stg_0609BF24, st03vs::F_0609BF24)
void stg_0609BF24(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609BF2Eu), c->r[14]);
    wr8(c->r[14] + act::ACTION, 178);
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + act::CROUCH, 0);
    GDIVIDE(c, rd32(c->r[14] + act::VX), 4u, img(m, 0x0609BF46u));
    wr32(c->r[14] + act::VX, c->r[0]);
    GDIVIDE(c, rd32(c->r[14] + act::VHEIGHT), 4u, img(m, 0x0609BF54u));
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    wr32(c->r[14] + act::AHEIGHT, 0x400);
    starter_done(c);
}

namespace {

// The leaps: X speed carried, reset, action 216 in motion mode 27.
void leap(sh2_ctx *c, const sh2_reloc *m, uint32_t vx, uint32_t vh, uint32_t ah, uint32_t ret) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, img(m, ret), c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, img(m, ret + 6), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, ret + 12), c->r[14]);
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 27);
    wr32(c->r[14] + act::VX, vx);
    wr32(c->r[14] + act::VHEIGHT, vh);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    wr32(c->r[14] + act::AHEIGHT, ah);
    wr8(c->r[14] + act::CROUCH, 0);
    starter_done(c);
}

// The flights: reset, the action in motion mode 28, no carried speed.
void flight(sh2_ctx *c, const sh2_reloc *m, uint32_t action, uint32_t vx, uint32_t ret) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, img(m, ret), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, ret + 6), c->r[14]);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, 28);
    wr32(c->r[14] + act::VX, vx);
    wr32(c->r[14] + act::CARRY, 0);
    wr8(c->r[14] + act::CROUCH, 0);
    starter_done(c);
}

}  // namespace

// 0609BF6E (canonical): the low leap: 4.0 forward, 5.0 up, gravity 0.25.
SH2_BODY(stg_0609BF6E, st03vs::F_0609BF6E)
void stg_0609BF6E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    leap(c, m, 0x00040000u, 0xFFFB0000u, 0x4000u, 0x0609BF78u);
}
// 0609BFB4 (canonical): the high leap: 8.0 forward, 8.0 up, gravity 0.21875.
SH2_BODY(stg_0609BFB4, st03vs::F_0609BFB4)
void stg_0609BFB4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    leap(c, m, 0x00080000u, 0xFFF80000u, 0x3800u, 0x0609BFBEu);
}
// 0609BFFA (canonical): the slow flight (223) at 4.0.
SH2_BODY(stg_0609BFFA, st03vs::F_0609BFFA)
void stg_0609BFFA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    flight(c, m, 223, 0x00040000u, 0x0609C004u);
}
// 0609C02C (canonical): the fast flight (224) at 8.0.
SH2_BODY(stg_0609C02C, st03vs::F_0609C02C)
void stg_0609C02C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    flight(c, m, 224, 0x00080000u, 0x0609C036u);
}

// 0609C098 (canonical): the effect description at the actor R4's place (GAME.BIN's shared description
// record), then the stage's sprite spawner as a tail call (R4 = the description, R3 = the spawner).
SH2_BODY(stg_0609C098, st03vs::F_0609C098)
void stg_0609C098(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4], d = game::SPAWN_REQUEST;
    wr32(d + 4, rd32(a + act::X));
    wr32(d + 8, rd32(a + act::HEIGHT));
    wr32(d + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(d + off, 0);
    wr16(d + 42, rd16(a + act::SCALE));
    wr8(d + 52, 218);
    wr16(d + 50, rd16(a + act::BASE_COLOUR));
    wr8(d + 55, rd8(a + act::FACING));
    wr16(d + 44, 0);
    wr16(d + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    c->r[4] = d;
    c->r[3] = img(m, st03vs::F_0609D1E2);
    GJUMP(c, c->r[3]);
}

namespace {

// A teleport of actor R4 to the camera centre + dx: reset, action 219 in motion mode 2, the effect left
// behind, then the new X (height and depth kept).
void teleport(sh2_ctx *c, const sh2_reloc *m, uint32_t dx, uint32_t ret) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, img(m, ret), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, ret + 6), c->r[14]);
    wr8(c->r[14] + act::ACTION, 219);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    GCALL_ARGS(c, img(m, st03vs::F_0609C098), img(m, ret + 20), c->r[14]);
    wr32(c->r[14] + act::X, rd32(game::CAMERA + cam::X) + dx);
    starter_done(c);
}

}  // namespace

// 0609C0EC (canonical): to the camera centre - 192.0.
SH2_BODY(stg_0609C0EC, st03vs::F_0609C0EC)
void stg_0609C0EC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    teleport(c, m, 0xFF400000u, 0x0609C0F6u);
}
// 0609C128 (canonical): to the camera centre.
SH2_BODY(stg_0609C128, st03vs::F_0609C128)
void stg_0609C128(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    teleport(c, m, 0, 0x0609C132u);
}
// 0609C160 (canonical): to the camera centre + 192.0.
SH2_BODY(stg_0609C160, st03vs::F_0609C160)
void stg_0609C160(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    teleport(c, m, 0x00C00000u, 0x0609C16Au);
}

namespace {

constexpr uint32_t FLAG_2 = 298, FLAG_3 = 302, FLAG_4 = 306;  // completed flags of slots 2, 3 and 4

// The ground-attack check's exit with R0 = 0: the local dropped, the frame popped.
void attack_none(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, st03vs::SAVES_0609C550);
    RTS(c);
}

// The running attack's box template: its owner gets reaction 184 and the actor met reaction 26 on contact.
constexpr uint16_t RUNNING_BOX[9] = {8, 0xFFE0u, 0, 16, 16, 8, 32, 0, 0};

}  // namespace

// 0609C550 (canonical): the ground-attack check of actor R4; R0 = 1 when it started an action. R14 = the
// actor, R13 = 0 and R11 = 1 the facings it writes, R12 the starter; [R15] (16 bits) = the held direction.
SH2_BODY(stg_0609C550, st03vs::F_0609C550)
void stg_0609C550(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st03vs::SAVES_0609C550);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rds8(c->r[14] + FLAG_2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, img(m, st03vs::F_0609BDB2), img(m, 0x0609C586u), c->r[14]);
            wr8(c->r[14] + FLAG_2, c->r[13]);
            return vs_0609EB54(c);
        }
        if (rds8(c->r[14] + FLAG_3) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            GCALL_ARGS(c, img(m, st03vs::F_0609BDB2), img(m, 0x0609C5A0u), c->r[14]);
            wr8(c->r[14] + FLAG_3, c->r[13]);
            return vs_0609EB54(c);
        }
        if (action == 24) goto attacks;
    }
    if (rds8(c->r[14] + FLAG_4) == 1) {
        GCALL_ARGS(c, img(m, st03vs::F_0609BDE4), img(m, 0x0609C5BEu), c->r[14]);
        wr8(c->r[14] + FLAG_4, c->r[13]);
        return vs_0609EB54(c);
    }
attacks : {
    const uint32_t d = rd16(c->r[15]);
    const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
    const bool low = d == 0x20 || (d != 0 && d != 0x80 && d != 0x40 && (rd16(c->r[14] + act::HELD) & 0x20u));
    if (d == 0) {
        c->r[12] = (pressed & 1u) ? game::F_0606AF70 : (pressed & 4u) ? game::F_0606AF0C : 0;
    } else if (d == 0x80 || d == 0x40) {
        if (pressed & 1u) {
            c->r[12] = game::F_0606AFA2;
        } else if (pressed & 4u) {
            GCALL_ARGS(c, img(m, st03vs::F_0609BE44), img(m, 0x0609C5F6u), c->r[14]);
            stage_box_template(game::BOX_REQUEST, RUNNING_BOX);
            GCALL_ARGS(c, game::F_0606E0E0, img(m, 0x0609C61Eu), c->r[14], game::BOX_REQUEST);
            return vs_0609EB54(c);
        } else {
            c->r[12] = 0;
        }
    } else if (low) {
        c->r[12] = (pressed & 1u) ? game::F_0606B058 : (pressed & 4u) ? game::F_0606AFD4 : 0;
    } else {
        c->r[12] = 0;
    }
}
    if (c->r[12] == 0) return attack_none(c);
    GCALL_ARGS(c, c->r[12], img(m, 0x0609C648u), c->r[14]);
    vs_0609EB54(c);
}

// 0609C6E6 (canonical): the air-attack check of actor R4; R0 = 1 when it started an action. Button 0x0001
// floats (not again while floating), else button 0x0004 dives: straight down with 0x20 held, else
// diagonally. R4 stays the actor for the starter.
SH2_BODY(stg_0609C6E6, st03vs::F_0609C6E6)
void stg_0609C6E6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st03vs::SAVES_0609C6E6);
    const uint32_t a = c->r[4];
    const uint32_t pressed = rd16(a + act::PRESSED);
    if (rd8(a + act::ACTION) != 178 && (pressed & 1u)) {
        GCALL(c, img(m, st03vs::F_0609BF24), img(m, 0x0609C6FEu));
    } else if (pressed & 4u) {
        if (rd16(a + act::HELD) & 0x20u) {
            GCALL(c, img(m, st03vs::F_0609BEBE), img(m, 0x0609C716u));
        } else {
            GCALL(c, img(m, st03vs::F_0609BE88), img(m, 0x0609C720u));
        }
    } else {
        c->r[0] = 0;
        pop_saves(c, st03vs::SAVES_0609C6E6);
        RTS(c);
    }
    c->r[0] = 1;
    pop_saves(c, st03vs::SAVES_0609C6E6);
    RTS(c);
}

namespace {

constexpr uint32_t FLAG_1 = 294, FLAG_8 = 322;
constexpr uint32_t SLOT_10 = act::COMMANDS + 40, SLOT_11 = act::COMMANDS + 44, SLOT_12 = act::COMMANDS + 48,
                   SLOT_13 = act::COMMANDS + 52;  // the slot records; the completed byte at +2

// The special-sequence check's exit: R0, the locals dropped, the frame popped.
void specials_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 16;
    pop_saves(c, st03vs::SAVES_0609C73C);
    RTS(c);
}

// One move of the leap and flight group: the facing (R12 = 1 or R13 = 0), the starter, the slot's
// completed byte cleared through the record address of the local at `local`, R0 = 1.
void special_move(sh2_ctx *c, const sh2_reloc *m, bool face1, uint32_t starter, uint32_t local,
                  uint32_t ret) {
    wr8(c->r[14] + act::FACING, face1 ? c->r[12] : c->r[13]);
    GCALL_ARGS(c, img(m, starter), img(m, ret), c->r[14]);
    wr8(rd32(c->r[15] + local) + 2, c->r[13]);
    specials_leave(c, 1);
}

// The leap and flight group from slot 13's record on: R2, R9, R5 = the completed bytes of slots 10, 11
// and 12, T = the changed word lacks 0x01, R6 = its 0x04, the locals [0], [4], [12] = the records of
// slots 11, 12 and 10 (R14 = the actor, R13 = 0, R12 = 1, the frame and locals in place).
void special_group(sh2_ctx *c, const sh2_reloc *m) {
    wr32(c->r[15] + 8, c->r[14] + SLOT_13);
    c->r[11] = (uint32_t)(int32_t)rds8(c->r[14] + SLOT_13 + 2);
    if (c->t == 0) {
        if (c->r[2] == 1) return special_move(c, m, false, st03vs::F_0609BF6E, 12, 0x0609C81Au);
        if (c->r[9] == 1) return special_move(c, m, true, st03vs::F_0609BF6E, 0, 0x0609C834u);
        if (c->r[5] == 1) return special_move(c, m, false, st03vs::F_0609BFFA, 4, 0x0609C84Eu);
        if (c->r[11] == 1) return special_move(c, m, true, st03vs::F_0609BFFA, 8, 0x0609C868u);
    }
    if (c->r[6] != 0) {
        if (c->r[2] == 1) return special_move(c, m, false, st03vs::F_0609BFB4, 12, 0x0609C882u);
        if (c->r[9] == 1) return special_move(c, m, true, st03vs::F_0609BFB4, 0, 0x0609C89Cu);
        if (c->r[5] == 1) return special_move(c, m, false, st03vs::F_0609C02C, 4, 0x0609C8B6u);
        if (c->r[11] == 1) return special_move(c, m, true, st03vs::F_0609C02C, 8, 0x0609C8D0u);
    }
    specials_leave(c, 0);
}

}  // namespace

// 0609C73C (canonical): the special-sequence check of actor R4 by its completed recogniser flags and the
// changed buttons; R0 = 1 when a move started (its flag cleared). R14 = the actor, R13 = 0, R12 = 1; four
// locals below the frame (the slot records of the leap and flight group). Slot 1's command and slot 8's
// teleports go first (R9 = the flag of the teleport started).
// 0609C7F0: the leap and flight group at slot 13's record, with the registers and locals set before it.
SH2_BODY(stg_0609C73C, st03vs::F_0609C73C, st03vs::F_0609C7F0)
void stg_0609C73C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609C7F0) return special_group(c, m);
    push_saves(c, st03vs::SAVES_0609C73C);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rds8(c->r[14] + FLAG_1) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, img(m, 0x0609C768u), c->r[14]);
        wr8(c->r[14] + FLAG_1, c->r[13]);
        return specials_leave(c, 1);
    }
    c->r[4] = rd16(c->r[14] + act::CHANGED);
    if (rds8(c->r[14] + FLAG_8) == 1 && (c->r[4] & 7u)) {
        c->r[9] = c->r[14] + FLAG_8;
        if (c->r[4] & 4u) {
            GCALL_ARGS(c, img(m, st03vs::F_0609C0EC), img(m, 0x0609C794u), c->r[14]);
        } else if (c->r[4] & 1u) {
            GCALL_ARGS(c, img(m, st03vs::F_0609C128), img(m, 0x0609C7A6u), c->r[14]);
        } else {
            GCALL_ARGS(c, img(m, st03vs::F_0609C160), img(m, 0x0609C7B8u), c->r[14]);
        }
        wr8(c->r[9], c->r[13]);
        return specials_leave(c, 1);
    }
    c->r[2] = (uint32_t)(int32_t)rds8(c->r[14] + SLOT_10 + 2);
    c->r[9] = (uint32_t)(int32_t)rds8(c->r[14] + SLOT_11 + 2);
    c->r[5] = (uint32_t)(int32_t)rds8(c->r[14] + SLOT_12 + 2);
    wr32(c->r[15] + 0, c->r[14] + SLOT_11);
    wr32(c->r[15] + 4, c->r[14] + SLOT_12);
    wr32(c->r[15] + 12, c->r[14] + SLOT_10);
    c->r[6] = c->r[4] & 4u;
    c->t = (c->r[4] & 1u) == 0 ? 1u : 0u;
    special_group(c, m);
}

namespace {

// The flight-only check's exit.
void flights_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st03vs::SAVES_0609C8D8);
    RTS(c);
}

// A flight of the check: the facing, the starter, the completed byte at `flag` cleared, R0 = 1.
void flight_move(sh2_ctx *c, const sh2_reloc *m, bool face1, uint32_t starter, uint32_t flag, uint32_t ret) {
    wr8(c->r[14] + act::FACING, face1 ? c->r[12] : c->r[13]);
    GCALL_ARGS(c, img(m, starter), img(m, ret), c->r[14]);
    wr8(flag, c->r[13]);
    flights_leave(c, 1);
}

}  // namespace

// 0609C8D8 (canonical): the flight-only check of actor R4: the flights of slots 12 and 13 alone; R0 = 1
// when one started. R14 = the actor, R13 = 0, R12 = 1; [R15] = the record of slot 13.
SH2_BODY(stg_0609C8D8, st03vs::F_0609C8D8)
void stg_0609C8D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st03vs::SAVES_0609C8D8);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr32(c->r[15], c->r[14] + SLOT_13);
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    const bool slot12 = rds8(c->r[14] + SLOT_12 + 2) == 1, slot13 = rds8(c->r[14] + SLOT_13 + 2) == 1;
    if (changed & 1u) {
        if (slot12) return flight_move(c, m, false, st03vs::F_0609BFFA, c->r[14] + SLOT_12 + 2, 0x0609C904u);
        if (slot13) return flight_move(c, m, true, st03vs::F_0609BFFA, rd32(c->r[15]) + 2, 0x0609C920u);
    }
    if (changed & 4u) {
        if (slot12) return flight_move(c, m, false, st03vs::F_0609C02C, c->r[14] + SLOT_12 + 2, 0x0609C940u);
        if (slot13) return flight_move(c, m, true, st03vs::F_0609C02C, rd32(c->r[15]) + 2, 0x0609C95Cu);
    }
    flights_leave(c, 0);
}
