// The gauge fighter's computer control: the control task (wait, fight, keep away during action 216, end),
// its keep-away choice and its attack choice, which write the fighter's pad words or set the completion
// flags of its command slots so that its own checks start the moves.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t WAITING = 0, FIGHTING = 16, KEEPING_AWAY = 17, ENDING = 48, FREEING = 49;
constexpr uint32_t TIMER = 24;  // s16 frames to the next random target
constexpr uint32_t POINTS = 246, POINTS_MAX = 248;

// Completed flag of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return 288 + 4 * n + 2;
}

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t s32(uint32_t v) {
    return (int32_t)v;
}

}  // namespace

// 060A27E2: the control task, R4 = its record. R14 = the record, R13 = the actor, R12 = 0, R11 = 16;
// R14 to R11 and PR pushed. 060A28DE: the fight state's exit, T = the actor is in action 216.
SH2_INNER(st093_gauge_control, 0x060A27E2u, 0x060A28DEu)
void st093_gauge_control(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st093::SAVES_060A27E2;
    if (entry == 0x060A28DEu) goto fight_exit;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = FIGHTING;
    if (rd16(c->r[14] + tsk::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + tsk::STATE, ENDING);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) goto done;
        // A gone actor's record may already be another task's (state 48 set after it went): its pad words
        // are left alone.
        if (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0) goto dispatch;
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
dispatch:
    switch (rd16(c->r[14] + tsk::STATE)) {
    case WAITING:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        wr16(c->r[14] + TIMER, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A284Cu, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + tsk::STATE, c->r[11]);
        goto done;
    case FIGHTING: break;
    case KEEPING_AWAY: goto keep_away;
    case ENDING: wr16(c->r[14] + tsk::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: goto done;
    }

    // The fight: a new random target when the countdown has run out, the movement toward it, the attack
    // choice and the guard on the nearest opponent; action 216 turns to keeping away.
    if ((int32_t)rds16(c->r[14] + TIMER) <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x060A288Eu, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x060A2896u);
        wr16(c->r[14] + TIMER, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[14] + TIMER, rd16(c->r[14] + TIMER) - 1u);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x060A28AEu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A28B6u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        GCALL_ARGS(c, st093::F_060A295E, 0x060A28C4u, c->r[14]);
        GCALL_ARGS(c, game::F_0606CBF8, 0x060A28CCu, c->r[14]);
    }
    c->t = rd8(c->r[13] + act::ACTION) == 216;
fight_exit:
    if (c->t) wr16(c->r[14] + tsk::STATE, KEEPING_AWAY);
    goto done;

    // Keeping away, until the action is below 40 or in 96 to 159.
keep_away:
    GCALL_ARGS(c, game::F_0606EA28, 0x060A28F4u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, st093::F_060A2D84, 0x060A2902u, c->r[14]);
    {
        const uint32_t action = rd8(c->r[13] + act::ACTION);
        if (action < 40 || (action >= 96 && action < 160)) wr16(c->r[14] + tsk::STATE, c->r[11]);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 060A2D84: the keep-away choice, R4 = the record: below a quarter of its points it only holds 0x0020;
// otherwise directions away from the opponent near and toward it far, then, on a successful roll, a
// jump-special, a close attack or nothing, and the turn toward the opponent. R14 = the actor, R13 = the
// opponent, R12 = dx, R11 = dy, R10 = dz; R14 to R9 and PR pushed.
SH2_ENTRY void st093_060A2D84(sh2_ctx *c) {
    const sh2_saves &S = st093::SAVES_060A2D84;
    push_saves(c, S);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    {
        int32_t q = (int32_t)rds16(c->r[14] + POINTS_MAX);
        q = q / 4;
        if ((int32_t)rds16(c->r[14] + POINTS) < q) {
            wr16(c->r[14] + act::HELD, 0x0020);
            goto leave;
        }
    }
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A2DB6u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A2DC4u);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A2DD2u);
    c->r[10] = c->r[0];
    {
        const bool o_left = s32(rd32(c->r[13] + act::X)) < s32(rd32(c->r[14] + act::X));
        const bool o_higher = s32(rd32(c->r[13] + act::HEIGHT)) < s32(rd32(c->r[14] + act::HEIGHT));
        const bool o_nearer = s32(rd32(c->r[13] + act::DEPTH)) < s32(rd32(c->r[14] + act::DEPTH));
        uint32_t held = rd16(c->r[14] + act::HELD);
        if (s32(c->r[12]) < 0x600000) held |= o_left ? 0x0080u : 0x0040u;
        if (s32(c->r[12]) > 0xC00000) held |= o_left ? 0x0040u : 0x0080u;
        if (s32(c->r[11]) < 0x600000) held |= o_higher ? 0x0020u : 0x0010u;
        if (s32(c->r[11]) > 0x800000) held |= o_higher ? 0x0010u : 0x0020u;
        if (s32(c->r[10]) > 0x100000) held |= o_nearer ? 0x8000u : 0x0800u;
        wr16(c->r[14] + act::HELD, held);
    }
    GCALL_ARGS(c, game::F_0606EF58, 0x060A2E72u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    if (rd8(c->r[14] + act::MOTION) == 47) {
        if (s32(c->r[12]) < 0x800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto leave;
    }
    GRANDOM(c, 0x060A2E8Eu);
    if ((c->r[0] & 0xFu) == 0 && s32(c->r[11]) > 0x600000) {
        const bool left_of_o = s32(rd32(c->r[14] + act::X)) < s32(rd32(c->r[13] + act::X));
        wr8(c->r[14] + done_of(left_of_o ? 12 : 13), 1);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        goto leave;
    }
    if (s32(c->r[10]) >= 0x100000) goto leave;
    if (s32(c->r[12]) < 0x400000) {
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 0x0004);
    } else {
        if (s32(c->r[12]) >= 0x1000000 || s32(c->r[11]) >= 0xC00000) goto leave;
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 0x0001);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[3] = game::F_0606EEFE;
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
leave:
    pop_saves(c, S);
    RTS(c);
}

// 060A2F40: the keep-away choice's exit entry (PR popped already): R9 to R14 popped, then the routine at
// R3 by a jump (it returns to the choice's caller).
SH2_ENTRY void st093_060A2F40(sh2_ctx *c) {
    pop_saves(c, st093::SAVES_060A2F40);
    GJUMP(c, c->r[3]);
}

// 060A295E: the attack choice, R4 = the record: the roll, the distances, the gauge charge, the depth
// specials, the ground rules by a draw's parity, the air and height rules. R14 = the actor, R13 = the
// opponent, R12 = dx, R8 = 128.0, R9 = 1, R10 = 4, R11 = the turn routine; the locals [R15] = D,
// [R15 + 4] = D | 0x0020, [R15 + 8] = dy. 060A298E: from dx's absolute value (R0 = dx). 060A2A36: the
// depth branch's first one-in-16 test, R0 = the draw. 060A2B88: hold R1, press 0x0004. 060A2CF0: the
// height rule, T = dx is 128.0 or more. 060A2D66: hold 0, press 0x0004.
SH2_INNER(st093_gauge_choice, 0x060A295Eu, 0x060A298Eu, 0x060A2A36u, 0x060A2B88u, 0x060A2CF0u, 0x060A2D66u)
void st093_gauge_choice(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st093::SAVES_060A295E;
    uint32_t h = 0, p = 0;
    int32_t dx = 0, dy = 0, dz = 0;
    bool odd = false;
    switch (entry) {
    case 0x060A298Eu: goto from_dx;
    case 0x060A2A36u: goto depth_first_draw;
    case 0x060A2B88u: h = c->r[1], p = 4; goto out;
    case 0x060A2CF0u: goto height_rule;
    case 0x060A2D66u: h = 0, p = 4; goto out;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 0x800000;
    c->r[9] = 1;
    c->r[10] = 4;
    c->r[11] = game::F_0606EEFE;
    GCALL_ARGS(c, game::F_0606EF58, 0x060A297Eu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A298Eu);
from_dx:
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A299Cu);
    wr32(c->r[15] + 8, c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A29AAu);
    c->r[7] = c->r[0];
    wr32(c->r[15], s32(rd32(c->r[14] + act::X)) < s32(rd32(c->r[13] + act::X)) ? 0x80u : 0x40u);
    wr32(c->r[15] + 4, rd32(c->r[15]) | 0x20u);
    dx = s32(c->r[12]);
    dz = s32(c->r[7]);
    // The gauge charge against a far opponent.
    if (dx > 0xC00000 && on_floor(c->r[14]) &&
        (int32_t)rds16(c->r[14] + POINTS) < (int32_t)rds16(c->r[14] + POINTS_MAX)) {
        wr16(c->r[14] + act::HELD, 0x0004);
        goto leave;
    }
    // Another depth line: the specials 10/11 or 12/13 with the changed bit 0x1000.
    if (dz > 0x100000) {
        if (!on_floor(c->r[14])) goto leave;
        if (dx < 0x800000) {
            GRANDOM(c, 0x060A2A2Eu);
        depth_first_draw:
            c->r[4] = c->r[0] & 0xFu;
            GCALL(c, k0::F_0601BBBC, 0x060A2A3Eu);
            if (c->r[0] == 0) {
                const bool left_of_o = s32(rd32(c->r[14] + act::X)) < s32(rd32(c->r[13] + act::X));
                wr8(c->r[14] + done_of(left_of_o ? 10 : 11), 1);
                wr16(c->r[14] + act::CHANGED, 0x1000);
                goto turn;
            }
        }
        if (s32(c->r[12]) < 0x1000000) {
            GRANDOM_MASK_ABS(c, 0xFu, 0x060A2A76u, (0x060A2A76u) + 8u);
            if (c->r[0] == 0) {
                const bool left_of_o = s32(rd32(c->r[14] + act::X)) < s32(rd32(c->r[13] + act::X));
                wr8(c->r[14] + done_of(left_of_o ? 12 : 13), 1);
                wr16(c->r[14] + act::CHANGED, 0x1000);
                goto turn;
            }
        }
        goto leave;
    }
    dx = s32(c->r[12]);
    dy = s32(rd32(c->r[15] + 8));
    if (on_floor(c->r[14]) && on_floor(c->r[13])) {
        if (dx > 0x800000) {
            if (dx < 0x1000000) {
                GRANDOM(c, 0x060A2AC2u);
                if ((c->r[0] & 0xFu) == 0) {
                    wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
                    goto leave;
                }
            }
            GRANDOM_MASK_ABS(c, 0xFu, 0x060A2AE2u, (0x060A2AE2u) + 8u);
            if (c->r[0] == 0) {
                wr8(c->r[14] + done_of(8), 1);
                wr16(c->r[14] + act::CHANGED, 0x0004);
                goto turn;
            }
        }
        if (s32(c->r[12]) < 0x400000) {
            GRANDOM_MASK_ABS(c, 0xFu, 0x060A2B02u, (0x060A2B02u) + 8u);
            if (c->r[0] == 0) {
                wr8(c->r[14] + done_of(14), 1);
                wr16(c->r[14] + act::CHANGED, 0x1000);
                goto turn;
            }
        }
        if (s32(c->r[12]) < 0x800000) {
            GRANDOM_MASK_ABS(c, 0xFu, 0x060A2B22u, (0x060A2B22u) + 8u);
            if (c->r[0] == 0) {
                wr8(c->r[14] + done_of(9), 1);
                goto turn;
            }
        }
        GRANDOM(c, 0x060A2B3Eu);
        odd = (c->r[0] & 1u) != 0;
        dx = s32(c->r[12]);
        if (dx < 0x200000) {
            h = rd32(c->r[15]), p = 4;
            goto out;
        }
        if (dx < 0x400000) {
            h = 0, p = 4;
            goto out;
        }
        if (dx < 0x800000) {
            h = 0x20, p = 4;
            goto out;
        }
        if (dx < 0x1000000) {
            h = odd ? 0 : rd32(c->r[15]), p = 1;
            goto out;
        }
        if (dx <= 0x1FFFFFF) {
            h = odd ? rd32(c->r[15]) : rd32(c->r[15] + 4), p = 4;
            goto out;
        }
    }
    dx = s32(c->r[12]);
    dy = s32(rd32(c->r[15] + 8));
    if (on_floor(c->r[14]) && in_air(c->r[13])) {
        if (dx < 0x400000 && dy < 0x800000) {
            h = 0, p = 4;
            goto out;
        }
        if (dx < 0x800000 && dy < 0x800000) {
            h = 0, p = 1;
            goto out;
        }
        if (dx < 0x1000000 && dy > 0x400000) {
            h = rd32(c->r[15]), p = 4;
            goto out;
        }
    }
    if (s32(rd32(c->r[14] + act::HEIGHT)) < s32(rd32(c->r[13] + act::HEIGHT)) ||
        (in_air(c->r[14]) && in_air(c->r[13]) &&
         s32(rd32(c->r[13] + act::HEIGHT)) < s32(rd32(c->r[14] + act::HEIGHT)))) {
        c->t = s32(c->r[12]) >= (int32_t)c->r[8];
        goto height_rule;
    }
    goto leave;
height_rule:
    dy = s32(rd32(c->r[15] + 8));
    if (!c->t && dy < 0x800000) {
        h = 0, p = 1;
        goto out;
    }
    if (s32(c->r[12]) < 0x1000000 && dy < 0x800000) {
        h = 0, p = 4;
        goto out;
    }
    goto leave;
out:
    wr16(c->r[14] + act::HELD, h);
    wr16(c->r[14] + act::PRESSED, p);
turn:
    GCALL_ARGS(c, c->r[11], 0x060A2D56u, c->r[14], c->r[13]);
leave:
    c->r[15] += 12;
    pop_saves(c, S);
    RTS(c);
}
