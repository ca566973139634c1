// The dash-charge kind's computer control: the sub-task handler that clears the actor's pad words each
// frame and, by its state, lets it fight (GAME.BIN's input services, the attack decision and the guard
// reaction), rest in its idle action until an opponent comes near (then wakes it under an alert marker),
// flee below half strength and end it once it has left the screen; and the attack decision, which turns
// the distances to the nearest opponent, the difficulty and random draws into an attack input.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ESCAPED = 280;  // u8 1 while resting or fleeing
constexpr uint32_t RESTING = 285;  // u8 1 while resting
constexpr uint32_t MARKER_HANDLER = 0x060776F8u;

// ---- The control routine: frame SAVES_060A6F26; R8 = 48, R9 = the nearest-opponent service, R10 = the
// actor table, R11 = 1, R12 = 0, R13 = the control record, R14 = the actor.

void ctl_return(sh2_ctx *c) {
    pop_saves(c, st043::SAVES_060A6F26);
    RTS(c);
}

// The actor ends: the record to state 48 (freed on a later frame), the actor's task state 2, and the
// score of the actors in entries 1 and 2 of the actor table raised by 8.
void end_actor(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    for (uint32_t e : {k0::STORY_ACTORS + 4, k0::STORY_ACTORS + 8}) {
        const uint32_t p = rd32(e);
        if (p != 0) wr16(p + act::SCORE, rd16(p + act::SCORE) + 8u);
    }
    ctl_return(c);
}

// The fight from the timer test (R5 = the timer): a new random target and timer when it has run out,
// the movement input toward the target, the nearest opponent, the attack decision and the guard
// reaction by a tail call (state 19 through the common tail).
void fight(sh2_ctx *c, uint32_t input, bool tail) {
    if ((int32_t)c->r[5] > 0) {
        wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x060A7040u, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x060A7048u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, input, 0x060A7060u, c->r[13]);
    GCALL_ARGS(c, c->r[9], 0x060A7068u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return ctl_return(c);
    GCALL_ARGS(c, st043::F_060A7444, 0x060A7076u, c->r[13]);
    c->r[4] = c->r[13];
    if (tail) {
        c->pr = pop(c);
        c->r[2] = game::F_0606CBF8;
        GJUMP(c, st043::F_060A730A);
    }
    pop_saves(c, st043::SAVES_060A6F26);
    GJUMP(c, game::F_0606CBF8);
}

// The wake-up's second half (R0 = the nearest opponent): the first target, the timer 256 and the
// alert marker above the actor.
void wake_rest(sh2_ctx *c) {
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, 256);
    GNEW_TASK(c, 212, 0xB0u, 0x210u, MARKER_HANDLER, 0x060A71D8u, 0x060A71E4u);
    if (c->r[0] == 0) return ctl_return(c);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A71F2u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A71FAu, c->r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A7202u, c->r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A720Au, c->r[13] + obj::POS);
    stage_notice_fields(c->r[13], c->r[14], 60);
    stage_notice_end(c->r[13]);
    ctl_return(c);
}

void rest(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if ((int32_t)rd32(a + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) + 0xFF800000u))
        return end_actor(c);
    GCALL_ARGS(c, c->r[9], 0x060A7110u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return ctl_return(c);
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X), 0x060A7124u);
    if ((int32_t)c->r[0] < 0x00A00000) {
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH), 0x060A7134u);
        if ((int32_t)c->r[0] < 0x00300000) goto wake;
    }
    if (rd8(c->r[14] + act::ACTION) == 64) return ctl_return(c);
wake:
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? c->r[11] : c->r[12]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A7162u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A716Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + RESTING, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + ESCAPED, c->r[12]);
    GCALL_ARGS(c, c->r[9], 0x060A71CAu, c->r[14]);
    wake_rest(c);
}

void flee(sh2_ctx *c) {
    if (rd8(c->r[14] + act::ACTION) == 16) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A7384u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x060A738Cu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + ESCAPED, c->r[11]);
        wr32(c->r[14] + act::VX, 0x00030000u);
    }
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + 0x00800000u) ||
        x < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) + 0xFF800000u))
        return end_actor(c);
    GCALL_ARGS(c, c->r[9], 0x060A73CEu, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return ctl_return(c);
    if (rd8(c->r[14] + act::ACTION) != 65) return ctl_return(c);
    c->r[13] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A73E8u);
    if ((int32_t)c->r[0] >= 0x00300000) return ctl_return(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A73F8u);
    if ((int32_t)c->r[0] >= 0x00800000) return ctl_return(c);
    c->r[0] = act::FACING;
    wr8(c->r[14] + c->r[0],
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X) ? c->r[12] : c->r[11]);
    ctl_return(c);
}

// The body past the frame (R8 = 48, R13 = the control record).
void control(sh2_ctx *c) {
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    const uint32_t state = rd16(c->r[13] + ctl::STATE);
    if (state < 48 && (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return ctl_return(c);
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    const int32_t run = rds16(c->r[14] + act::STATE);
    c->r[5] = (uint32_t)rds16(c->r[13] + ctl::RETARGET);
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (run == 0) return ctl_return(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A6FA6u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x060A6FAEu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, 1);
        wr16(c->r[13] + ctl::STATE, 16);
        return ctl_return(c);
    case 1:
        if (run == 0) return ctl_return(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A6FCEu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x060A6FD6u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 64);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + RESTING, c->r[11]);
        wr8(c->r[14] + ESCAPED, c->r[11]);
        wr16(c->r[13] + ctl::STATE, 18);
        return ctl_return(c);
    case 16: return fight(c, game::F_0606C70E, false);
    case 17: return fight(c, game::F_0606C8B4, false);
    case 18: return rest(c);
    case 19:
        if (run == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, 32);
            return ctl_return(c);
        }
        return fight(c, game::F_0606C70E, true);
    case 32: return flee(c);
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        pop_saves(c, st043::SAVES_060A6F26);
        GJUMP(c, k0::F_060093FA);
    default: return ctl_return(c);
    }
}

// ---- The attack decision: frame SAVES_060A7444 and two longwords, TD at R15 and TW at R15 + 4; R8 = 1,
// R9 = 4, R10 = dy, R11 = the facing service, R12 = dx, R13 = the opponent, R14 = the actor.

constexpr int32_t D16 = 0x00100000, D32 = 0x00200000, D48 = 0x00300000, D64 = 0x00400000;
constexpr int32_t D80 = 0x00500000, D96 = 0x00600000, D128 = 0x00800000, D160 = 0x00A00000;

void dec_return(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st043::SAVES_060A7444);
    RTS(c);
}
// The facing service over the written input, then the return.
void dec_face(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x060A7684u);
    dec_return(c);
}
void fire(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    dec_face(c);
}
uint32_t td(sh2_ctx *c) {
    return rd32(c->r[15]);
}
uint32_t tw(sh2_ctx *c) {
    return rd32(c->r[15] + 4);
}
int32_t dx(sh2_ctx *c) {
    return (int32_t)c->r[12];
}
int32_t dy(sh2_ctx *c) {
    return (int32_t)c->r[10];
}
int32_t difficulty() {
    return (int32_t)rds8(k0::DIFFICULTY);
}

// Steps 5 to 8: the opponent in the air over a standing actor, then the height cases.
void heights(sh2_ctx *c) {
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        if (dx(c) < D32 && dy(c) < D96) {
            wr16(c->r[14] + act::HELD, td(c));
            wr16(c->r[14] + act::PRESSED, c->r[8]);
            return dec_face(c);
        }
        if (dx(c) < D64 && dy(c) < D128) return fire(c, 0, c->r[9]);
        if (dx(c) < D96 && dy(c) > D96) return fire(c, 0x20, c->r[9]);
    }
    uint32_t held = 0, pressed = 0;
    if (stage_close_heights(c->r[14], c->r[13], c->r[12], c->r[10], &held, &pressed))
        return fire(c, held, pressed);
    dec_return(c);
}

// Step 4 from the second draw on: bit 0 of r picks the plain or the difficulty-weighted ladder.
void standing_rest(sh2_ctx *c) {
    GRANDOM(c, 0x060A7526u);
    if (c->r[0] & 1u) {
        if (dx(c) < D32) return fire(c, 0, c->r[8]);
        if (dx(c) < D48) return fire(c, 0, c->r[9]);
        if (dx(c) < D64) return fire(c, tw(c), c->r[8]);
        if (dx(c) < D80) return fire(c, tw(c), c->r[9]);
        return heights(c);
    }
    if (dx(c) < D32) return fire(c, 0x20, c->r[8]);
    if (dx(c) < D48) {
        if (difficulty() == 1) {
            GRANDOM(c, 0x060A75A2u);
            if ((c->r[0] & 0xFu) == 0) return fire(c, td(c), c->r[8]);
        } else if (difficulty() == 2) {
            return fire(c, td(c), c->r[8]);
        }
    }
    if (dx(c) < D64) {
        if (difficulty() == 1) {
            GRANDOM(c, 0x060A75DEu);
            if ((c->r[0] & 0xFu) == 0) return fire(c, 0x20, c->r[9]);
        } else if (difficulty() == 2) {
            return fire(c, 0x20, c->r[9]);
        }
    }
    if (dx(c) < D80) {
        if (difficulty() == 1) {
            GRANDOM(c, 0x060A761Au);
            if ((c->r[0] & 0xFu) == 0) return fire(c, td(c), c->r[9]);
        } else if (difficulty() == 2) {
            return fire(c, td(c), c->r[9]);
        }
    }
    heights(c);
}

// The jump toward the opponent: the up bit with the direction, no button and no facing service.
void jump_toward(sh2_ctx *c) {
    wr16(c->r[14] + act::HELD,
         (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x50 : 0x90);
    dec_return(c);
}
// From the first draw of the standing ladder (R0 = the random value).
void first_draw(sh2_ctx *c) {
    if ((c->r[0] & 0xFu) == 0) return jump_toward(c);
    standing_rest(c);
}

}  // namespace

// 060A6F26: the control routine, R4 = the control record (the sub-task handler).
SH2_ENTRY void st043_060A6F26(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A6F26);
    c->r[13] = c->r[4];
    c->r[8] = 48;
    control(c);
}
// 060A6F32: the same with R14 to R10 pushed and R13 = the control record.
SH2_ENTRY void st043_060A6F32(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A6F26, 5);
    c->r[8] = 48;
    control(c);
}
// 060A6F38: the same with R14 to R8 pushed and R8 = 48.
SH2_ENTRY void st043_060A6F38(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A6F26, 7);
    control(c);
}
// 060A7034: the fight of state 16 from its timer test (R5 = the timer, the kept registers).
SH2_ENTRY void st043_060A7034(sh2_ctx *c) {
    fight(c, game::F_0606C70E, false);
}
// 060A71CA: the wake-up's second half (R0 = the opponent just found, the kept registers).
SH2_ENTRY void st043_060A71CA(sh2_ctx *c) {
    wake_rest(c);
}
// 060A740C: the flee's turn to the right (R0 = 187, R12 = 0), then the return.
SH2_ENTRY void st043_060A740C(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[12]);
    ctl_return(c);
}

// 060A7444: the attack decision, R4 = the control record: after the success roll, with the opponent
// within 16.0 in depth, an attack input by the distances, the heights, the difficulty and random draws;
// then the facing service, which may replace it by a turn toward the opponent.
SH2_ENTRY void st043_060A7444(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A7444);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A7456u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return dec_return(c);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x060A746Au, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x060A7478u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x060A7486u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > D16) return dec_return(c);
    const bool right = (int32_t)rd32(c->r[13] + act::X) > (int32_t)rd32(c->r[14] + act::X);
    wr32(c->r[15] + 4, right ? 0x80 : 0x40);
    wr32(c->r[15], right ? 0xA0 : 0x60);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    if (!(stage_on_floor(c->r[14]) && stage_on_floor(c->r[13]))) return heights(c);
    if (dx(c) > D128 && dx(c) < D160) {
        GRANDOM(c, 0x060A7510u);
        return first_draw(c);
    }
    standing_rest(c);
}
// 060A7510: the standing ladder's first draw tested (R0 = the random value).
SH2_ENTRY void st043_060A7510(sh2_ctx *c) {
    first_draw(c);
}
// 060A7516: the jump toward the opponent, then the return.
SH2_ENTRY void st043_060A7516(sh2_ctx *c) {
    jump_toward(c);
}
// 060A7644: fire (TD, 4): R3 into the word at R14 + R0 (418), R9 into the next.
SH2_ENTRY void st043_060A7644(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[3]);
    wr16(c->r[14] + c->r[0] + 2, c->r[9]);
    dec_face(c);
}
// 060A767A: the second half of fire (TD, 1): R8 into the word at R14 + R0 + 2 (420).
SH2_ENTRY void st043_060A767A(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0] + 2, c->r[8]);
    dec_face(c);
}
// 060A772C: both in the air within 48.0, the actor lower (T = dy is 80.0 or more, R4 = 96.0).
SH2_ENTRY void st043_060A772C(sh2_ctx *c) {
    if (c->t == 0) return fire(c, 0, c->r[8]);
    if (dy(c) < (int32_t)c->r[4]) return fire(c, 0, c->r[9]);
    dec_return(c);
}
