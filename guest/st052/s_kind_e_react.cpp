// Kind E's reactions: the movement reaction (the plane hop, or GAME.BIN's jump, turns, crouch, stand-up,
// walk and stop by the held word), the command moves (completed dashes, then the buttons by the held
// direction) and the gauge moves (the kind's own two command slots). The command and gauge moves report
// in R0 whether they started an action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

// R0 = 0 and return, before the gauge moves (060A3C56) and past them (060A3CDC).
SH2_SAME(0x060A3C56, m_0krnl_06016810)
SH2_SAME(0x060A3CDC, m_0krnl_06016810)

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306, DONE_8 = 322, DONE_9 = 326;  // completed bytes

// The movement reaction's end: R14 popped, then the setter `to` with R4 = the actor (0: return).
void move_leave(sh2_ctx *c, uint32_t to) {
    pop_saves(c, st052::SAVES_060A397A);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

}  // namespace

// 060A397A: the movement reaction, R4 = the actor.
SH2_ENTRY void st052_060A397A(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A397A);
    const uint32_t a = c->r[4];
    c->r[5] = rd16(a + act::HELD);
    const uint32_t h = c->r[5];
    if (h & 0xA800u) return move_leave(c, st052::F_060A231A);
    c->r[14] = rd8(a + act::ACTION);
    const uint32_t action = c->r[14];
    if (action != 25 && (h & 0x10u)) return move_leave(c, game::F_0606AB4E);
    c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
    c->r[7] = 0;
    const uint32_t f = c->r[6];
    if (action != 17 && rds8(a + act::CROUCH) == 0) {
        if (f == 0 && (h & 0x40u)) {
            wr8(a + act::FACING, 1);
            return move_leave(c, game::F_0606AAAC);
        }
        if (f == 1 && (h & 0x80u)) {
            wr8(a + act::FACING, 0);
            return move_leave(c, game::F_0606AAAC);
        }
    }
    if (action != 19 && rds8(a + act::CROUCH) == 1) {
        if (f == 0 && (h & 0x40u)) {
            wr8(a + act::FACING, 1);
            return move_leave(c, game::F_0606AAF4);
        }
        if (f == 1 && (h & 0x80u)) {
            wr8(a + act::FACING, 0);
            return move_leave(c, game::F_0606AAF4);
        }
    }
    if (action != 20) {
        if (rds8(a + act::CROUCH) == 0 && (h & 0x20u)) return move_leave(c, game::F_0606AA5C);
        if (action == 21) {
            c->r[0] = 21;
            return move_leave(c, 0);
        }
    }
    c->r[0] = (uint32_t)(int32_t)rds8(a + act::CROUCH);
    c->t = c->r[0] == 1;
    GJUMP(c, st052::F_060A3A6E);
}
// The rules from the stand-up on: R5 = the held word, R6 = the facing, R14 = the action, T = (posture 1).
SH2_ENTRY void st052_060A3A6E(sh2_ctx *c) {
    const uint32_t a = c->r[4], h = c->r[5], f = c->r[6], action = c->r[14];
    if (c->t && (h & 0x20u) == 0) return move_leave(c, game::F_0606AA84);
    if ((action == 16 || action == 1) && rds8(a + act::CROUCH) == 0 &&
        ((f == 1 && (h & 0xF0u) == 0x40u) || (f == 0 && (h & 0xF0u) == 0x80u)))
        return move_leave(c, game::F_0606AB1C);
    if (action == 22 && (h & 0xF0u) == 0) return move_leave(c, game::F_0606AA00);
    move_leave(c, 0);
}

namespace {

// The command-move reaction's return: R0 = R12 (1) or R13 (0), the locals and the frame popped.
void command_leave(sh2_ctx *c, bool started) {
    c->r[0] = started ? c->r[12] : c->r[13];
    c->r[15] += 8;
    pop_saves(c, st052::SAVES_060A3ACE);
    RTS(c);
}

// An action started with R4 = the actor, then `field` = value (field 0: none), R0 = 1.
void command_start(sh2_ctx *c, uint32_t to, uint32_t ret, uint32_t field, uint32_t value) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    if (field != 0) wr32(c->r[14] + field, value);
    command_leave(c, true);
}

}  // namespace

// 060A3ACE: the command-move reaction, R4 = the actor.
SH2_ENTRY void st052_060A3ACE(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A3ACE);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    const uint32_t h = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], (uint16_t)h);
    wr16(c->r[15] + 2, (uint16_t)(h & 0xF0u));
    c->r[12] = 1;
    c->r[13] = 0;
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] != 23 && rd8(c->r[14] + DONE_2) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        return command_start(c, st052::F_060A22BE, 0x060A3B14u, DONE_2, 0);
    }
    GJUMP(c, st052::F_060A3B30);
}
// From the slot-3 rule on: R4 = the action; the held copy and its direction bits in the locals.
SH2_ENTRY void st052_060A3B30(sh2_ctx *c) {
    const uint32_t a = c->r[14], action = c->r[4] & 0xFFu;
    if (action != 23 && rd8(a + DONE_3) == 1) {
        wr8(a + act::FACING, 1);
        return command_start(c, st052::F_060A22BE, 0x060A3B44u, DONE_3, 0);
    }
    if (action != 24 && rd8(a + DONE_4) == 1)
        return command_start(c, st052::F_060A22EC, 0x060A3B5Cu, DONE_4, 0);
    const uint32_t h = rd16(c->r[15]), d = rd16(c->r[15] + 2);
    if (d == 0 || d == 0x80u || d == 0x40u) {
        if (rd16(a + act::PRESSED) & 1u)
            return command_start(c, game::F_0606AF70, d == 0 ? 0x060A3B76u : 0x060A3B9Au, 0, 0);
        if (h & 4u)
            return command_start(c, st052::F_060A23EC, d == 0 ? 0x060A3B82u : 0x060A3BA6u, act::AHEIGHT,
                                 d == 0 ? 0 : 1);
    }
    if (d == 0x20u) {
        if (rd16(a + act::PRESSED) & 1u) return command_start(c, game::F_0606B058, 0x060A3BC0u, 0, 0);
        if (rd16(a + act::PRESSED) & 4u) return command_start(c, st052::F_060A2458, 0x060A3BCCu, act::AX, 0);
    }
    if (h & 0x20u) {
        if (rd16(a + act::PRESSED) & 1u) return command_start(c, game::F_0606B058, 0x060A3BE4u, 0, 0);
        if (rd16(a + act::PRESSED) & 4u) return command_start(c, st052::F_060A2458, 0x060A3BF0u, act::AX, 1);
    }
    command_leave(c, false);
}

// 060A3C5A: the gauge-move reaction, R4 = the actor: slot 8 with no direction held is action 218;
// slot 9 is action 217 by the changed button (4, 1, 2: variants 2, 1, 0). The command is used up
// whether or not the points were there.
SH2_ENTRY void st052_060A3C5A(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A3C5A);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + DONE_8) == 1 && (rd8(c->r[14] + act::HELD + 1) & 0xF0u) == 0) {
        GCALL_ARGS(c, st052::F_060A2480, 0x060A3C78u, c->r[14]);
        wr8(c->r[14] + DONE_8, 0);
        c->r[13] = 1;
    } else if (rd8(c->r[14] + DONE_9) == 1) {
        const uint32_t ch = rd16(c->r[14] + act::CHANGED);
        const uint32_t to = (ch & 4u)   ? st052::F_060A2544
                            : (ch & 1u) ? st052::F_060A24F0
                            : (ch & 2u) ? st052::F_060A24B6
                                        : 0;
        if (to != 0) {
            GCALL_ARGS(c, to, 0x060A3CC0u, c->r[14]);
            wr8(c->r[14] + DONE_9, 0);
            c->r[13] = 1;
        }
    }
    c->r[0] = c->r[13];
    pop_saves(c, st052::SAVES_060A3C5A);
    RTS(c);
}
