// The flyer kind's framework: its two setter tails of its own, the ground check, the command and attack
// check, the check sequence over the check-flag byte, the motion step over the kind's motion modes and
// the reaction step. The kind is ST031.BIN's kind E 0x5DD8 higher: its action setters, its command
// recognisers and its motion mode 17 are the bodies written once in guest/common (bodies.inc).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060A0D52 and 060A0D64 return R0 = 0; 060A0D56 tests the changed bit 0x1000 and returns R0 = 0.
SH2_SAME(0x060A0D52, m_0krnl_06016810)
SH2_SAME(0x060A0D56, vs_060C7E82)
SH2_SAME(0x060A0D64, m_0krnl_06016810)

namespace {

constexpr uint32_t SLOT2_DONE = act::COMMANDS + 4 * 2 + 2, SLOT3_DONE = act::COMMANDS + 4 * 3 + 2,
                   SLOT4_DONE = act::COMMANDS + 4 * 4 + 2;
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIRS = 0x00F0u;

void setter_done(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609F382);
    RTS(c);
}

// ---- The command and attack check. Frame R14, R13, R12, PR and a local word (d = the held
// directions, a halfword at R15); R14 = the actor, R12 = 1, R13 = 0.

enum cmd_entry : uint32_t {
    // 060A0C08: the command and attack check of actor R4: the dashes of the completed slots 2 to 4, then
    // the attacks by the held directions and the buttons 0x0001 and 0x0004. R0 = 1 when an action started.
    C_START = 0x060A0C08u,
    // 060A0C18: the same past the first three pushes (R14 = the actor, R0 = 418, R3 = 0x00F0, R12 = 1,
    // R13 = 0): pushes PR, takes the local word, then the slots.
    C_FRAME = 0x060A0C18u,
    // 060A0C7E: the attack choice (R7 = the held word, the local word holds d; the frame pushed).
    C_ATTACK = 0x060A0C7Eu,
    // 060A0D06: the choice for d = 0x20 (R4 = newly pressed AND 0x0001, R5 = newly pressed AND 0x0004).
    C_D20 = 0x060A0D06u,
    // 060A0D16: the same without button 0x0001 (T = R5 is 0).
    C_D20_NO1 = 0x060A0D16u,
};

void cmd_exit(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st072::SAVES_060A0C08);
    RTS(c);
}

// The action's setter or GAME.BIN's action (R4 = the actor), then the slot flag cleared when one is
// named; R0 = 1.
void cmd_start(sh2_ctx *c, uint32_t to, uint32_t ret, uint32_t done) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    if (done != 0) wr8(c->r[14] + done, c->r[13]);
    c->r[0] = c->r[12];
    cmd_exit(c);
}

}  // namespace

SH2_INNER(st072_command_check, 0x060A0C08u, 0x060A0C18u, 0x060A0C7Eu, 0x060A0D06u, 0x060A0D16u)
void st072_command_check(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case C_START: break;
    case C_FRAME: goto frame;
    case C_ATTACK: goto attack;
    case C_D20: goto d20;
    case C_D20_NO1: goto d20_no1;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    c->r[3] = DIRS;
    c->r[0] = act::HELD;
frame:
    push_saves(c, st072::SAVES_060A0C08, 3);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[14] + c->r[0]) & c->r[3]);
    {
        const uint32_t a = rd8(c->r[14] + act::ACTION);
        if (a != 23) {
            if (rd8(c->r[14] + SLOT2_DONE) == 1) {
                wr8(c->r[14] + act::FACING, 0);
                return cmd_start(c, st072::F_0609F382, 0x060A0C3Au, SLOT2_DONE);
            }
            if (rd8(c->r[14] + SLOT3_DONE) == 1) {
                wr8(c->r[14] + act::FACING, 1);
                return cmd_start(c, st072::F_0609F382, 0x060A0C56u, SLOT3_DONE);
            }
        }
        if (a != 24 && rd8(c->r[14] + SLOT4_DONE) == 1)
            return cmd_start(c, st072::F_0609F3B4, 0x060A0C70u, SLOT4_DONE);
    }
    c->r[7] = (uint32_t)(int32_t)rds16(c->r[14] + act::HELD);
attack:
    c->r[4] = rd16(c->r[14] + act::PRESSED) & 0x0001u;
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 0x0004u;
    switch (rd16(c->r[15])) {
    case 0:
        if (c->r[4] != 0) return cmd_start(c, st072::F_0609F460, 0x060A0CA2u, 0);
        if (c->r[5] != 0) return cmd_start(c, game::F_0606AF0C, 0x060A0CB2u, 0);
        break;
    case DIR_0:
    case DIR_1:
        if (c->r[4] != 0) return cmd_start(c, st072::F_0609F4E0, 0x060A0CD2u, 0);
        if (c->r[5] != 0) return cmd_start(c, game::F_0606AF3E, 0x060A0CE2u, 0);
        break;
    case 0x20: goto d20;
    default: break;
    }
    goto held_20;
d20:
    if (c->r[4] != 0) return cmd_start(c, st072::F_0609F43E, 0x060A0D12u, 0);
    c->t = c->r[5] == 0;
d20_no1:
    if (!c->t) return cmd_start(c, game::F_0606AF0C, 0x060A0D22u, 0);
held_20:
    // Directions that combine 0x20 with others: button 0x0001 as a horizontal direction, else 0x0004.
    if (c->r[7] & 0x20u) {
        if (c->r[4] != 0) return cmd_start(c, st072::F_0609F4E0, 0x060A0D3Au, 0);
        if (c->r[5] != 0) return cmd_start(c, game::F_0606AF3E, 0x060A0D4Au, 0);
    }
    c->r[0] = c->r[13];
    cmd_exit(c);
}

namespace {

// ---- The check sequence and the motion step. Frame R14, PR; R14 = the actor.

void motion_tail(sh2_ctx *c) {
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_060A0D68, 0x060A0E20u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st072::SAVES_0609F382);
    RTS(c);
}

}  // namespace

// 0609F382..0609F62C, the action setters, are the body in guest/common/stage_held_kind_e_set.cpp.

// 0609F392: action 23's stores past the two resets (R14 = the actor; R14 and PR pushed): action 23,
// motion mode 19, the stance 0, the speed 8.0, no carried speed.
SH2_ENTRY void st072_0609F392(sh2_ctx *c) {
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00080000u);
    wr32(c->r[14] + act::CARRY, 0);
    setter_done(c);
}

// 0609F65A: action 217's last stores (R14 = the actor, R0 = 156, R3 = the charge; R14 and PR pushed):
// the charge at R14 + R0, the stance 0.
SH2_ENTRY void st072_0609F65A(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::CROUCH, 0);
    setter_done(c);
}

// 060A0AD8, the command recognisers, is the body in guest/common/stage_held_kind_e_commands.cpp.

// 060A0AFA: the ground check of actor R4: the plane change, the flight, the turn, the walk and the
// stand, each by a tail call with R14 popped. Only facings 0 and 1 turn or walk.
SH2_ENTRY void st072_060A0AFA(sh2_ctx *c) {
    push_saves(c, st072::SAVES_060A0AFA);
    c->r[14] = c->r[4];
    const uint32_t p = rd16(c->r[14] + act::HELD);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    const uint32_t dir = p & DIRS;
    const int32_t f = rds8(c->r[14] + act::FACING);
    uint32_t to = 0;
    if (p & 0xA800u) {
        to = game::F_0606C25C;
    } else if (a != 25 && (p & 0x0010u)) {
        to = st072::F_0609F412;
    } else if (a != 17) {
        const bool still = rd8(c->r[14] + act::CROUCH) == 0;
        if (still && f == 0 && (p & DIR_1)) {
            wr8(c->r[14] + act::FACING, 1);
            to = game::F_0606AAAC;
        } else if (still && f == 1 && (p & DIR_0)) {
            wr8(c->r[14] + act::FACING, 0);
            to = game::F_0606AAAC;
        } else if (still && (a == 16 || a == 1) && ((f == 0 && dir == DIR_0) || (f == 1 && dir == DIR_1))) {
            to = game::F_0606AB1C;
        }
    }
    if (to == 0 && a == 22 && dir == 0) to = game::F_0606AA00;
    pop_saves(c, st072::SAVES_060A0AFA);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// 060A0D68: the check sequence of actor R4: nothing while a reaction is pending; else the checks the
// check-flag byte asks for, bits 0, 2, 4, 1, then 3 unless the check of bit 1 started an action.
SH2_ENTRY void st072_060A0D68(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609F382);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        pop_saves(c, st072::SAVES_0609F382);
        RTS(c);
        return;
    }
    if (rd8(c->r[14] + act::CHECKS) & 1) GCALL_ARGS(c, st072::F_060A0AFA, 0x060A0D7Cu, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 4) GCALL_ARGS(c, st072::F_060A0D56, 0x060A0D8Au, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 16) GCALL_ARGS(c, st072::F_060A0D64, 0x060A0D98u, c->r[14]);
    c->t = true;
    if (rd8(c->r[14] + act::CHECKS) & 2) {
        GCALL_ARGS(c, st072::F_060A0C08, 0x060A0DAEu, c->r[14]);
        c->t = (c->r[0] & 0xFFu) == 0;
    }
    if (c->t && (rd8(c->r[14] + act::CHECKS) & 8)) GCALL_ARGS(c, st072::F_060A0D52, 0x060A0DBEu, c->r[14]);
    pop_saves(c, st072::SAVES_0609F382);
    RTS(c);
}

// 060A0DDC: the motion step of actor R4: the kind's own motion modes 17, 28, 32, 34, 35, 37 and 40,
// GAME.BIN's common motion step for the others; then the check sequence again when the re-run flag is
// exactly 1 (and the flag cleared).
SH2_ENTRY void st072_060A0DDC(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609F382);
    c->r[14] = c->r[4];
    uint32_t to = game::F_0606943C;
    switch (rd8(c->r[14] + act::MOTION)) {
    case 17: to = st072::F_0609F668; break;
    case 28: to = st072::F_0609F96C; break;
    case 32: to = st072::F_0609FE1C; break;
    case 34: to = st072::F_060A012E; break;
    case 35: to = st072::F_060A029C; break;
    case 37: to = st072::F_0609FB78; break;
    case 40: to = st072::F_060A059C; break;
    default: break;
    }
    GCALL(c, to, 0x060A0E16u);
    motion_tail(c);
}

// 060A0E66: the reaction step of actor R4: the point pair held at 9999, action 192 on a newly pressed
// 0x0004 in actions 96 to 98 with a negative +148, then GAME.BIN's reactions (R0 = the reaction).
SH2_ENTRY void st072_060A0E66(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609F382);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 4u))
        GCALL_ARGS(c, st072::F_0609F3E6, 0x060A0E9Cu, c->r[14]);
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st072::SAVES_0609F382);
    GJUMP(c, game::F_06069540);
}
