// Kind C's reactions to its buttons: the attack reaction (completed dashes first, then one of eight
// ground attacks by the held direction and the two attack buttons), the special move from its own two
// command slots and the air attacks. Each reports in R0 whether it started an action. The movement
// reaction is a routine other stages hold with the same code (guest/common/stage_st052.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/kind_records.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609F078, st052_0609F078)
// Past the special move: R0 = 0 and return.
SH2_SAME(0x0609F448, m_0krnl_06016810)

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306, DONE_8 = 322, DONE_9 = 326;  // completed bytes

// The attack reaction's return: R0 = R11 (1, an action started) or R13 (0).
void attack_leave(sh2_ctx *c, bool started) {
    c->r[0] = started ? c->r[11] : c->r[13];
    pop_saves(c, st052::SAVES_0609F204);
    RTS(c);
}

// A call of an action entry or setter with R4 = the actor, then the completed byte `done` cleared (0:
// none) and R0 = 1.
void attack_start(sh2_ctx *c, uint32_t to, uint32_t ret, uint32_t done) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    if (done != 0) wr8(c->r[14] + done, (uint8_t)c->r[13]);
    attack_leave(c, true);
}

// Action 161 and its attack box.
void attack_box(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606AF3E, 0x0609F2EAu, c->r[14]);
    const uint32_t d = game::BOX_REQUEST;
    st052_box_161(d);
    GCALL_ARGS(c, game::F_0606E0E0, 0x0609F31Eu, c->r[14], game::BOX_REQUEST);
    attack_leave(c, true);
}

// The attack reaction's buttons: R12 = the held direction nibble, R7 = the held word.
void attack_buttons(sh2_ctx *c) {
    const uint32_t p = rd16(c->r[14] + act::PRESSED), d = c->r[12];
    if (d == 0) {
        if (p & 1u) return attack_start(c, game::F_0606AF70, 0x0609F2A6u, 0);
        if (p & 4u) return attack_start(c, game::F_0606AF0C, 0x0609F2B2u, 0);
    } else if (d == 0x80 || d == 0x40) {
        if (p & 1u) return attack_start(c, game::F_0606AFA2, 0x0609F2CCu, 0);
        if (p & 4u) return attack_box(c);
    } else if (d == 0x20) {
        if (p & 1u) return attack_start(c, game::F_0606B058, 0x0609F32Eu, 0);
        if (p & 4u) return attack_start(c, st052::F_0609EE28, 0x0609F33Au, 0);
    }
    if ((c->r[7] & 0x20u) == 0) return attack_leave(c, false);
    if (rd16(c->r[14] + act::PRESSED) & 1u) return attack_start(c, st052::F_0609EE60, 0x0609F350u, 0);
    if (rd16(c->r[14] + act::PRESSED) & 4u) return attack_start(c, st052::F_0609EE98, 0x0609F35Cu, 0);
    attack_leave(c, false);
}

// From the slot-4 test: R0 = the completed byte (signed).
void attack_slot4(sh2_ctx *c) {
    if (c->r[0] == 1) return attack_start(c, st052::F_0609ED04, 0x0609F28Cu, DONE_4);
    attack_buttons(c);
}

// From the dash slots: R0 = the action, T = (the action is 23).
void attack_slots(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (!c->t) {
        if (rd8(a + DONE_2) == 1) {
            wr8(a + act::FACING, 0);
            return attack_start(c, st052::F_0609ECCE, 0x0609F240u, DONE_2);
        }
        if (rd8(a + DONE_3) == 1) {
            wr8(a + act::FACING, 1);
            return attack_start(c, st052::F_0609ECCE, 0x0609F25Cu, DONE_3);
        }
    }
    if ((c->r[0] & 0xFFu) == 24) return attack_buttons(c);
    c->r[0] = (uint32_t)(int32_t)rds8(a + DONE_4);
    attack_slot4(c);
}

}  // namespace

// 0609F204: the attack reaction, R4 = the actor.
SH2_ENTRY void st052_0609F204(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609F204);
    c->r[14] = c->r[4];
    c->r[11] = 1;
    c->r[13] = 0;
    c->r[7] = (uint32_t)(int32_t)rds16(c->r[14] + act::HELD);
    c->r[6] = c->r[7] & 0xF0u;
    c->r[12] = c->r[6];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    c->t = c->r[0] == 23;
    attack_slots(c);
}
SH2_ENTRY void st052_0609F224(sh2_ctx *c) {
    c->r[12] = c->r[6];
    attack_slots(c);
}
SH2_ENTRY void st052_0609F282(sh2_ctx *c) {
    c->r[12] = c->r[6];
    attack_slot4(c);
}
SH2_ENTRY void st052_0609F328(sh2_ctx *c) {
    attack_start(c, game::F_0606B058, 0x0609F32Eu, 0);
}

// 0609F402: the special move, R4 = the actor: action 216 from slot 8 (facing 0) or slot 9 (facing 1).
SH2_ENTRY void st052_0609F402(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609F402);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[0] = 0;
    for (uint32_t slot = 8; slot <= 9; slot++) {
        const uint32_t done = slot == 8 ? DONE_8 : DONE_9;
        if (rd8(c->r[14] + done) != 1) continue;
        wr8(c->r[14] + act::FACING, (uint8_t)(slot - 8));
        GCALL_ARGS(c, st052::F_0609EED6, slot == 8 ? 0x0609F41Cu : 0x0609F436u, c->r[14]);
        wr8(c->r[14] + done, (uint8_t)c->r[13]);
        c->r[0] = 1;
        break;
    }
    pop_saves(c, st052::SAVES_0609F402);
    RTS(c);
}

namespace {

// The air attacks past the push of PR: the held word kept in a local halfword.
void air_attack(sh2_ctx *c) {
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[0] = 0;
    const bool down = (rd16(c->r[15]) & 0x20u) != 0;
    if (c->r[5] & 1u) {
        GCALL(c, down ? game::F_0606B122 : game::F_0606B100, down ? 0x0609F3BAu : 0x0609F3DEu);
        c->r[0] = 1;
    } else if (c->r[5] & 4u) {
        GCALL(c, down ? game::F_0606B0DE : game::F_0606B0BC, down ? 0x0609F3CCu : 0x0609F3F0u);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_0609F390);
    RTS(c);
}

}  // namespace

// 0609F390: the air attacks, R4 = the actor.
SH2_ENTRY void st052_0609F390(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609F390);
    air_attack(c);
}
SH2_ENTRY void st052_0609F392(sh2_ctx *c) {
    air_attack(c);
}
