// Kind A's control layer: the reaction step, the command recognisers, the input step with its choices
// (movement, attacks, the command moves, air attacks) and the motion step over the kind's modes 26 to 29.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// Modes 26, 27 and 29 and the walk's pop-and-jump are other modules' code at other addresses.
SH2_SAME(0x0609D828, st011_0609AF40)  // mode 26: X moves on frames 4 to 7, standing at the end
SH2_SAME(0x0609D866, st021_0609F184)  // mode 27: X moves on frame 1, action 18 at the end
SH2_SAME(0x0609D930, st011_0609B04C)  // mode 29: X moves on frames 1 and 2, standing at the end
SH2_SAME(0x0609DAD0, vs_0608562A)     // R14 popped, then a jump to R2

namespace {

constexpr uint32_t DONE_HOP = 306, DONE_RIGHT = 322, DONE_LEFT = 326;          // command slots 4, 8 and 9
constexpr uint32_t COMMANDS_RIGHT = 0x06092E1Eu, COMMANDS_LEFT = 0x06092E42u;  // GAME.BIN's tables

}  // namespace

// 0609DDCE: the reaction step: the two points words reset, action 192 from a hit's rise on the second
// button, then GAME.BIN's switch on the pending reaction.
SH2_ENTRY void st091_0609DDCE(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609DCD8);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 4u))
        GCALL_ARGS(c, game::F_0606B144, 0x0609DDF8u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, st091::SAVES_0609DCD8);
    GJUMP(c, game::F_06069540);
}

// 0609D96E: GAME.BIN's standard recognisers, then slots 8 and 9 (the turn commands).
SH2_ENTRY void st091_0609D96E(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609DCD8);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609D978u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609D984u, c->r[14], COMMANDS_RIGHT, 8u);
    c->r[4] = c->r[14];
    c->r[5] = COMMANDS_LEFT;
    c->r[6] = 9;
    pop_saves(c, st091::SAVES_0609DCD8);
    GJUMP(c, game::F_0606925C);
}

// 0609DD10: the random walking move's tail (PR popped already): R14 popped, the move's setter.
SH2_ENTRY void st091_0609DD10(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[14] = pop(c);
    GJUMP(c, st091::F_0609D6D6);
}

// 0609DCD8: the input step: nothing with a pending reaction; the one-in-512 walking move while walking
// outside an event; then the choices the animation frame's check bits enable, stopping at the first that
// starts something.
SH2_ENTRY void st091_0609DCD8(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609DCD8);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto exit;
    if ((rd8(c->r[14] + act::ACTION) == 22 || rd8(c->r[14] + act::ACTION) == 23) &&
        rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, 0x0609DCFAu);
        if ((c->r[0] & 0x1FFu) == 0) {
            c->pr = pop(c);
            GJUMP(c, st091::F_0609DD10);
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st091::F_0609D990, 0x0609DD1Eu, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st091::F_0609DC72, 0x0609DD2Au, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st091::F_0609DB08, 0x0609DD3Au, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st091::F_0609DC00, 0x0609DD4Au, c->r[14]);
exit:
    pop_saves(c, st091::SAVES_0609DCD8);
    RTS(c);
}

// 0609D990: the movement choices from the held word: the depth plane, the jump, the turns out of and
// in the stance, into and out of the stance, the walk and the stop; each by a jump into GAME.BIN's
// action starter (the walk to the smaller X through 0609DAD0).
SH2_ENTRY void st091_0609D990(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609D990);
    const uint32_t a = c->r[4];
    const uint32_t h = rd16(a + act::HELD);
    const uint32_t action = rd8(a + act::ACTION);
    if (h & 0xA800u) GPOP_JUMP(c, st091::SAVES_0609D990, game::F_0606C25C);
    if (action != 25 && (h & 0x10u)) GPOP_JUMP(c, st091::SAVES_0609D990, game::F_0606AB4E);
    if (action != 17 && rds8(a + act::CROUCH) == 0) {
        if (rds8(a + act::FACING) == 1 && (h & 0x80u)) {
            wr8(a + act::FACING, 0);
            GPOP_JUMP(c, st091::SAVES_0609D990, game::F_0606AAAC);
        }
        if (rds8(a + act::FACING) == 0 && (h & 0x40u)) {
            wr8(a + act::FACING, 1);
            GPOP_JUMP(c, st091::SAVES_0609D990, game::F_0606AAAC);
        }
    }
    if (action != 19) {
        if (rds8(a + act::CROUCH) == 1) {
            if (rds8(a + act::FACING) == 1 && (h & 0x80u)) {
                wr8(a + act::FACING, 0);
                GPOP_JUMP(c, st091::SAVES_0609D990, game::F_0606AAF4);
            }
            if (rds8(a + act::FACING) == 0 && (h & 0x40u)) {
                wr8(a + act::FACING, 1);
                GPOP_JUMP(c, st091::SAVES_0609D990, game::F_0606AAF4);
            }
        }
        if (action == 20) goto out_of_stance;
    }
    if (rds8(a + act::CROUCH) == 0 && (h & 0x20u)) GPOP_JUMP(c, st091::SAVES_0609D990, game::F_0606AA5C);
    if (action == 21) goto stop;
out_of_stance:
    if (rds8(a + act::CROUCH) == 1 && !(h & 0x20u)) GPOP_JUMP(c, st091::SAVES_0609D990, game::F_0606AA84);
    if ((action == 16 || action == 1) && rds8(a + act::CROUCH) == 0) {
        if (rds8(a + act::FACING) == 1 && (h & 0xF0u) == 0x40u) {
            c->r[2] = game::F_0606AB1C;
            GJUMP(c, st091::F_0609DAD0);
        }
        if (rds8(a + act::FACING) == 0 && (h & 0xF0u) == 0x80u)
            GPOP_JUMP(c, st091::SAVES_0609D990, game::F_0606AB1C);
    }
stop:
    if (action == 22 && (h & 0xF0u) == 0) GPOP_JUMP(c, st091::SAVES_0609D990, game::F_0606AA00);
    pop_saves(c, st091::SAVES_0609D990);
    RTS(c);
}

// 0609DB08: the attack choices: the backward hop of command slot 4, then by the held direction the
// first button's or the second's attack, then the stance's; R0 = 1 when one started.
SH2_ENTRY void st091_0609DB08(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609DB08);
    c->r[14] = c->r[4];
    push(c, rd16(c->r[14] + act::HELD));
    const uint32_t h = rd32(c->r[15]);
    const uint32_t d = h & 0xF0u, p = rd16(c->r[14] + act::PRESSED);
    uint32_t to = 0, ret = 0;
    if (rd8(c->r[14] + act::ACTION) != 24 && rd8(c->r[14] + DONE_HOP) == 1) {
        GCALL_ARGS(c, st091::F_0609D69C, 0x0609DB28u, c->r[14]);
        wr8(c->r[14] + DONE_HOP, 0);
        goto started;
    }
    if (d == 0) {
        if (p & 1u)
            to = game::F_0606AF70, ret = 0x0609DB52u;
        else if (p & 4u)
            to = game::F_0606AF0C, ret = 0x0609DB5Eu;
    } else if (d == 0x80u || d == 0x40u) {
        if (p & 1u)
            to = game::F_0606AFA2, ret = 0x0609DB7Au;
        else if (p & 4u)
            to = game::F_0606AF3E, ret = 0x0609DB86u;
    } else if (d == 0x20u) {
        if (p & 1u)
            to = game::F_0606B058, ret = 0x0609DBA2u;
        else if (p & 4u)
            to = st091::F_0609D708, ret = 0x0609DBAEu;
    }
    if (to == 0 && (h & 0x20u)) {
        if (p & 1u)
            to = st091::F_0609D740, ret = 0x0609DBC6u;
        else if (p & 4u)
            to = st091::F_0609D7B4, ret = 0x0609DBD2u;
    }
    if (to == 0) {
        c->r[0] = 0;
        goto exit;
    }
    GCALL_ARGS(c, to, ret, c->r[14]);
started:
    c->r[0] = 1;
exit:
    c->r[15] += 4;
    pop_saves(c, st091::SAVES_0609DB08);
    RTS(c);
}

// 0609DC00: the air attacks by the stance bit and the first button, else the second; R0 = 1 when one
// started. These keep the actor's speeds.
SH2_ENTRY void st091_0609DC00(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609DC00);
    const uint32_t h = rd16(c->r[4] + act::HELD), p = rd16(c->r[4] + act::PRESSED);
    uint32_t to = 0, ret = 0;
    if (h & 0x20u) {
        if (p & 1u)
            to = game::F_0606B122, ret = 0x0609DC20u;
        else if (p & 4u)
            to = game::F_0606B0DE, ret = 0x0609DC2Cu;
    } else {
        if (p & 1u)
            to = game::F_0606B100, ret = 0x0609DC44u;
        else if (p & 4u)
            to = game::F_0606B0BC, ret = 0x0609DC50u;
    }
    if (to == 0) {
        c->r[0] = 0;
    } else {
        GCALL(c, to, ret);
        c->r[0] = 1;
    }
    pop_saves(c, st091::SAVES_0609DC00);
    RTS(c);
}

// 0609DC72: the command moves: slot 8 turns right, slot 9 left, into action 216; R0 = 1 when one
// started.
SH2_ENTRY void st091_0609DC72(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609DB08);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + DONE_RIGHT) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        GCALL_ARGS(c, st091::F_0609D7F2, 0x0609DC8Eu, c->r[14]);
        wr8(c->r[14] + DONE_RIGHT, 0);
        c->r[0] = 1;
    } else if (rd8(c->r[14] + DONE_LEFT) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        GCALL_ARGS(c, st091::F_0609D7F2, 0x0609DCAEu, c->r[14]);
        wr8(c->r[14] + DONE_LEFT, 0);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st091::SAVES_0609DB08);
    RTS(c);
}

// 0609DD60: the motion step: the kind's modes 26 to 29, GAME.BIN's step for the others; the input
// step again when the re-run flag asks.
SH2_ENTRY void st091_0609DD60(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609DCD8);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st091::F_0609D828, 0x0609DD86u, c->r[14]); break;
    case 27: GCALL_ARGS(c, st091::F_0609D866, 0x0609DD8Eu, c->r[14]); break;
    case 28: GCALL_ARGS(c, st091::F_0609D89C, 0x0609DD96u, c->r[14]); break;
    case 29: GCALL_ARGS(c, st091::F_0609D930, 0x0609DD9Eu, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609DDA6u, c->r[14]); break;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st091::F_0609DCD8, 0x0609DDB6u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st091::SAVES_0609DCD8);
    RTS(c);
}

// 0609D89C: motion mode 28 (R0 = the stance flag's offset, R2 = the last frame without it), then
// 0609D8A0 with those two: the flag cleared, set again past frame R2 where the speed runs on by the
// acceleration while positive (else 0); X moves along the facing; action 18 at the animation's end.
SH2_INNER(st091_kind_a_mode28, 0x0609D89Cu, 0x0609D8A0u)
void st091_kind_a_mode28(sh2_ctx *c, uint32_t e) {
    if (e != 0x0609D8A0u) {  // 0609D89C sets the two
        c->r[0] = act::CROUCH;
        c->r[2] = 3;
    }
    const uint32_t a = c->r[4];
    wr8(a + c->r[0], 0);
    if (rd8(a + act::FRAME) > c->r[2]) {
        wr8(a + act::CROUCH, 1);
        const uint32_t v = rd32(a + act::VX);
        wr32(a + act::VX, (int32_t)v > 0 ? v + rd32(a + act::AX) : 0u);
    }
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}
