// Control task C of the third character kind (R4 = the task): start state 0 stands the actor up into
// the ground state 16, start state 1 drops it in hovering high above into the air state 17; state 16
// keeps a random target for GAME.BIN's input step and runs the ground choice and the guard reaction,
// state 17 the air choice; each switches to the other by the actor's action. States 48 and 49 free the
// task. The air choice holds the hovering actor at a middle distance and now and then completes its
// hover slots or presses an attack bit; with its gauge low it only presses down.
//
// Frames: the task: R14, R13, R12, PR (R14 = the task, R13 = the actor, R12 = 0). The choices: R14 to R10
// and PR (R14 = the actor, R13 = the opponent, R12 = the X distance, R11 the height distance, R10 the
// depth distance).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_close_range.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_unit.h"

namespace {

// Register words are unsigned, so distances and positions go through this before an ordered
// compare. The height 0xFF800000 must count as -0x800000, above 0, and not as a huge positive
// value.
int32_t sx(uint32_t v) {
    return (int32_t)v;
}

// Pops the same save list the task pushed on entry. A return that skips it would leave the guest
// stack and the caller's registers wrong.
void leave_task(sh2_ctx *c) {
    pop_saves(c, st241::SAVES_0609CA1E);
    RTS(c);
}
// R4 must be loaded before the pops, because they restore the caller's R14. The jump then runs
// with the task's frame already gone.
void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st241::SAVES_0609CA1E);
    GJUMP(c, to);
}
// Serves both choices, so the ground and the air choice must push this same save list.
void leave_choice(sh2_ctx *c) {
    pop_saves(c, st241::SAVES_0609CBEC);
    RTS(c);
}
uint32_t by_facing(uint32_t a, uint32_t first) {
    return rds8(a + act::FACING) == 0 ? first : first + 1;
}
// Slots are 4 bytes apart and the mark goes in byte 2, so slot 11 writes at COMMANDS + 46. The
// selector in the changed word is left to the caller.
void complete(sh2_ctx *c, uint32_t slot) {
    wr8(c->r[14] + act::COMMANDS + 4 * slot + 2, 1);
}

// A press: the held and pressed words, then the turn toward the opponent (at the routine's label).
#define PRESS(h, p)                                                                                          \
    do {                                                                                                     \
        held = (h), pressed = (p);                                                                           \
        goto press_out;                                                                                      \
    } while (0)

}  // namespace

SH2_ENTRY void st241_0609CA1E(sh2_ctx *c) {
    push_saves(c, st241::SAVES_0609CA1E, 0);
    c->r[14] = c->r[4];
    // R12 stays 0 for the whole routine and is the value stored wherever a field is cleared.
    c->r[12] = 0;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    // The end test is skipped from state 48 up, otherwise a task already at 49 would be set back
    // to 48.
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        // The switch below reads the state again, so an ended actor reaches case 48 in this same
        // call.
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        // In the event mode the pad words keep their contents and the state does not advance, even
        // for a task at 48 or 49.
        if (rd8(k0::STORY_EVENT) != 0) return leave_task(c);
        // This clear has to come before the choices: the air choice ORs direction bits into the
        // held word, and last frame's bits would otherwise stay set.
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return leave_task(c);
        // A countdown of 0 makes state 16 draw a target on its first frame.
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609CA7Au, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return leave_task(c);
    case 1:
        if (rd16(c->r[13] + act::STATE) == 0) return leave_task(c);
        // State 17 never touches the countdown. The 0 waits until the actor first comes to state
        // 16, which then draws a target at once.
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609CAA6u, c->r[13]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609CAAEu, c->r[13]);
        // Action 52 lies outside the ranges that send state 17 back to the ground, so the actor
        // stays in the air state. These fields are written after both calls, so the values here
        // are the ones that stand.
        wr8(c->r[13] + act::ACTION, 52);
        wr8(c->r[13] + act::MOTION, 28);
        wr8(c->r[13] + act::CROUCH, c->r[12]);
        wr32(c->r[13] + act::CARRY, c->r[12]);
        // Smaller heights are higher up: this is -0x800000.
        wr32(c->r[13] + act::HEIGHT, 0xFF800000u);
        wr16(c->r[14] + ctl::STATE, 17);
        return leave_task(c);
    case 16: {
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) < 1) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609CAE2u, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609CAEAu);
            // The mask keeps bits 0 to 7 and bit 10, so the wait is 0 to 255 or 1024 to 1279. A
            // wait of 3 counts 2, 1, 0 over the next three frames in this state, and the fourth
            // draws again.
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609CB02u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609CB0Au, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        // The choice reads the opponent's fields without a null test, so it runs only with one
        // found. The action test below still runs without an opponent.
        if (c->r[0] != 0) {
            GCALL_ARGS(c, st241::F_0609CBEC, 0x0609CB16u, c->r[14]);
            GCALL_ARGS(c, game::F_0606CBF8, 0x0609CB1Eu, c->r[14]);
        }
        // Read after the calls, so an action they start changes the state now and the air choice
        // takes over on the next frame.
        const uint32_t action = rd8(c->r[13] + act::ACTION);
        if (action >= 52 && action <= 55) wr16(c->r[14] + ctl::STATE, 17);
        return leave_task(c);
    }
    case 17: {
        GCALL_ARGS(c, game::F_0606EA28, 0x0609CB42u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, st241::F_0609CEEA, 0x0609CB4Eu, c->r[14]);
        const uint32_t action = rd8(c->r[13] + act::ACTION);
        // Actions 40 to 95 and those from 160 up keep the air state. Neither return range overlaps
        // 52 to 55, so the two states cannot flip back and forth on one unchanged action.
        if (action < 40 || (action >= 96 && action <= 159)) wr16(c->r[14] + ctl::STATE, 16);
        return leave_task(c);
    }
    // 49 is stored before the jump, so a further run of the task only repeats the jump.
    case 48: wr16(c->r[14] + ctl::STATE, 49); return task_tail(c, k0::F_060093FA);
    case 49: return task_tail(c, k0::F_060093FA);
    default: return leave_task(c);
    }
}

// Works from the actor and opponent stored in the task, which must both be set. The rules are
// tried in order and the first match ends the choice; a standing pair whose draws pick nothing
// goes on to the height rules further down.
SH2_ENTRY void st241_0609CBEC(sh2_ctx *c) {
    // Left unset because only PRESS leads to press_out, and it fills both first. PRESS cannot be
    // used above the constants below, as C++ forbids a goto past their initialisation.
    uint32_t held, pressed;
    push_saves(c, st241::SAVES_0609CBEC, 0);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609CBFEu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave_choice(c);
    GABS(c, rd32(c->r[13] + act::X) - rd32(c->r[14] + act::X), 0x0609CC0Eu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[13] + act::HEIGHT) - rd32(c->r[14] + act::HEIGHT), 0x0609CC1Au);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(c->r[14] + act::DEPTH), 0x0609CC26u);
    c->r[10] = c->r[0];
    // A depth distance of exactly 0x100000 still passes.
    if (sx(c->r[10]) > 0x100000) return leave_choice(c);
    const int32_t adx = sx(c->r[12]), ady = sx(c->r[11]);
    const uint32_t o = c->r[14], p = c->r[13];
    const bool toward_larger = sx(rd32(o + act::X)) < sx(rd32(p + act::X));
    // The direction bit toward the opponent; equal X gives 0x40.
    const uint32_t dir = toward_larger ? 0x80u : 0x40u;
    if (stage_close::stands(o) && stage_close::stands(p)) {
        if (adx > 0xC00000 && adx < 0x1000000) {
            GRANDOM(c, 0x0609CC5Eu);
            if ((c->r[0] & 15u) == 0) {
                // The direction toward the opponent plus the up bit 0x10, with no attack bit and
                // no turn.
                wr16(o + act::HELD, toward_larger ? 0x90u : 0x50u);
                return leave_choice(c);
            }
        }
        // This overlaps the range above: at 0xD00000 a first draw that misses is followed by this
        // second one.
        if (adx > 0x800000) {
            GRANDOM(c, 0x0609CCC2u);
            if ((c->r[0] & 15u) == 0) {
                complete(c, 8);
                return leave_choice(c);
            }
        }
        GRANDOM(c, 0x0609CCDAu);
        // The low bit picks one of two rule sets. At a distance of 0x500000, an odd draw presses 4
        // while holding toward the opponent; an even one only gets a 1 in 16 chance at slot 10 or
        // 11.
        if (c->r[0] & 1u) {
            if (adx < 0x400000) PRESS(0, 1);
            if (adx < 0x600000) PRESS(dir, 4);
            if (adx < 0x1800000) {
                GRANDOM(c, 0x0609CD16u);
                if ((c->r[0] & 15u) == 0) {
                    complete(c, by_facing(o, 10));
                    wr16(o + act::CHANGED, 4);
                    return leave_choice(c);
                }
            }
        } else {
            if (adx < 0x400000) PRESS(dir, 1);
            if (adx < 0x1000000) {
                GRANDOM(c, 0x0609CD6Au);
                if ((c->r[0] & 15u) == 0) {
                    complete(c, by_facing(o, 10));
                    wr16(o + act::CHANGED, 1);
                    return leave_choice(c);
                }
            }
        }
    }
    // Against an airborne opponent no draw is made. At 0x300000 across and 0x700000 in height the
    // second rule presses 4; at 0x500000 by 0x500000 none matches.
    if (stage_close::stands(o) && stage_close::in_air(p)) {
        if (adx < 0x200000 && ady < 0x600000) PRESS(dir | 0x20u, 1);
        if (adx < 0x400000 && ady < 0x800000) PRESS(0, 4);
        if (adx < 0x600000 && ady > 0x600000) PRESS(0x20, 4);
        return leave_choice(c);
    }
    // The actor is above the opponent here, since the smaller height is the higher one.
    if (sx(rd32(o + act::HEIGHT)) < sx(rd32(p + act::HEIGHT))) {
        if (adx < 0x300000 && ady < 0x500000) PRESS(0x20, 1);
        if (adx < 0x600000 && ady < 0x600000) PRESS(0x20, 4);
        return leave_choice(c);
    }
    if (stage_close::in_air(o) && stage_close::in_air(p) &&
        sx(rd32(p + act::HEIGHT)) < sx(rd32(o + act::HEIGHT))) {
        if (adx < 0x300000 && ady < 0x500000) PRESS(0, 1);
        if (adx < 0x600000 && ady < 0x600000) PRESS(0, 4);
    }
    return leave_choice(c);
press_out:
    // Replaces the whole held word, including direction bits set earlier in the frame.
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609CDC0u, c->r[14], c->r[13]);
    return leave_choice(c);
}

// The hover steering is written before the readiness call, so it holds even in frames where no
// attack is allowed. Completing a slot keeps those bits, while a press wipes them for the frame.
SH2_ENTRY void st241_0609CEEA(sh2_ctx *c) {
    uint32_t held, pressed;
    push_saves(c, st241::SAVES_0609CBEC, 0);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    // The limit is a quarter of the maximum: with 100, a gauge of 24 only holds down and 25 goes
    // on.
    GDIVIDE(c, (uint32_t)(int32_t)rds16(c->r[14] + act::GAUGE_MAX), 4u, 0x0609CF00u);
    if ((int32_t)rds16(c->r[14] + act::GAUGE) < sx(c->r[0])) {
        wr16(c->r[14] + act::HELD, 0x20);
        return leave_choice(c);
    }
    GABS(c, rd32(c->r[13] + act::X) - rd32(c->r[14] + act::X), 0x0609CF16u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[13] + act::HEIGHT) - rd32(c->r[14] + act::HEIGHT), 0x0609CF22u);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(c->r[14] + act::DEPTH), 0x0609CF2Eu);
    c->r[10] = c->r[0];
    const int32_t adx = sx(c->r[12]), ady = sx(c->r[11]), adz = sx(c->r[10]);
    const uint32_t o = c->r[14], p = c->r[13];
    const bool o_right = sx(rd32(o + act::X)) > sx(rd32(p + act::X));
    const bool o_lower = sx(rd32(o + act::HEIGHT)) > sx(rd32(p + act::HEIGHT));
    // Too near steers away, too far steers back, and from 0x600000 to 0xC00000 no horizontal bit
    // is added. An actor 0x400000 to the right gets 0x80, toward larger X; at 0xD00000 it gets
    // 0x40.
    if (adx < 0x600000) wr16(o + act::HELD, rd16(o + act::HELD) | (o_right ? 0x80u : 0x40u));
    if (adx > 0xC00000) wr16(o + act::HELD, rd16(o + act::HELD) | (o_right ? 0x40u : 0x80u));
    // The same scheme for height, with the quiet band from 0x600000 to 0x800000.
    if (ady < 0x600000) wr16(o + act::HELD, rd16(o + act::HELD) | (o_lower ? 0x20u : 0x10u));
    if (ady > 0x800000) wr16(o + act::HELD, rd16(o + act::HELD) | (o_lower ? 0x10u : 0x20u));
    if (adz > 0x100000) {
        const bool o_deeper = sx(rd32(o + act::DEPTH)) > sx(rd32(p + act::DEPTH));
        wr16(o + act::HELD, rd16(o + act::HELD) | (o_deeper ? 0x8000u : 0x0800u));
    }
    GCALL_ARGS(c, game::F_0606EF58, 0x0609D040u, c->r[14]);
    // At exactly 0x100000 in depth there is neither a depth bit nor an attack.
    if ((c->r[0] & 0xFFu) == 0 || adz >= 0x100000) return leave_choice(c);
    if (adx < 0x800000) {
        // Skips only the first draw; the close press below has no height limit and can still
        // follow.
        if (ady >= 0x1000000) goto band;
        GRANDOM(c, 0x0609D066u);
        if ((c->r[0] & 15u) == 0) {
            complete(c, by_facing(o, 2));
            wr16(o + act::CHANGED, 1);
            return leave_choice(c);
        }
    }
    if (adx >= 0x1800000) return leave_choice(c);
// At 0x700000 both ways, two 1 in 16 draws come first, for selector 1 and then 4; if both miss,
// the last rule presses 1.
band:
    if (ady < 0x800000) {
        GRANDOM(c, 0x0609D094u);
        if ((c->r[0] & 15u) == 0) {
            complete(c, by_facing(o, 2));
            wr16(o + act::CHANGED, 4);
            return leave_choice(c);
        }
    }
    if (adx < 0x600000) PRESS(0, 4);
    if (adx < 0x1000000 && ady < 0xC00000) PRESS(0, 1);
    return leave_choice(c);
press_out:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609D0E0u, c->r[14], c->r[13]);
    return leave_choice(c);
}

#undef PRESS

// 0609CCB0: a shared exit: the halfword R1 at R14 + R0 (the held word, R0 = 418), two local longwords
// released, PR and R8 to R14 popped, return. (The ground choice here keeps a smaller frame, R14 to R10
// and PR, and pops it itself.)
SH2_ENTRY void st241_0609CCB0(sh2_ctx *c) {
    // R14 is still the base here, so the store must come before the pops.
    wr16(c->r[14] + c->r[0], c->r[1]);
    // The two longwords lie below the saved registers, so these 8 bytes must go first or the pops
    // would read the wrong words.
    c->r[15] += 8;
    pop_saves(c, st241::SAVES_0609CCB0);
    RTS(c);
}
