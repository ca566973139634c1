// The stage's computer-control task (the handler of a control_record): it clears the controlled actor's
// pad words every frame and, by its state, waits for the actor, fights (random targets, GAME.BIN's
// steering, the attack decision, the guard reaction), waits in ambush until an opponent comes near and
// then raises an alert mark, or flees off screen once its points are low, rewarding the players when it
// escapes; it frees itself once the actor is gone.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Control task states.
constexpr uint32_t START = 0, AMBUSH_START = 1, FIGHT = 16, FIGHT_B = 17, AMBUSH = 18, FIGHT_FLEE = 19,
                   FLEE = 32, ENDING = 48, FREEING = 49;
// These are the addresses of the edge words, not the edges themselves, so each test reads them
// again with rd32 and follows the camera.
constexpr uint32_t LEFT_EDGE = game::CAMERA + cam::EDGE_L, RIGHT_EDGE = game::CAMERA + cam::EDGE_R;
constexpr uint32_t OFF_SCREEN = 0x800000u;  // 128.0 past a screen edge
constexpr uint32_t ALERTED = 285;           // u8 1 while the actor waits in ambush
constexpr uint32_t MARK_SIZE = 212;         // the alert mark's record bytes

uint32_t absolute(int32_t v) {
    return v < 0 ? (uint32_t)-v : (uint32_t)v;
}

// The actor's escape: the task ends, the actor is removed and each player present gains 8.
void escape(sh2_ctx *c) {
    // Relies on the task's registers: R13 the record, R14 the actor, R10 the story actor table, R8
    // ENDING. It must therefore run before the ambush reuses R10 for the mark or the flight reuses
    // R13 for the opponent.
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    // Reads the pointers at +4 and +8 of the table; a zero pointer is an absent player and is
    // skipped.
    for (uint32_t slot = 1; slot <= 2; ++slot) {
        const uint32_t p = rd32(c->r[10] + 4 * slot);
        if (p != 0) wr16(p + act::SCORE, rd16(p + act::SCORE) + 8u);
    }
}

}  // namespace

// 06099FBA: the control task, R4 = its control_record.
// 0609A488: the flight's turn away from a close opponent, R4 = the actor's X less the opponent's.
SH2_INNER(st041_control, 0x06099FBAu, 0x0609A488u)
void st041_control(sh2_ctx *c, uint32_t entry) {
    // This entry skips push_saves, yet the exit pops. The same saves must already be on the stack,
    // with R14 the actor, R12 = 0 and R11 = 1.
    const bool at_turn_away = entry == 0x0609A488u;
    const sh2_saves &S = st041::SAVES_06099FBA;
    if (at_turn_away) goto turn_away;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = 1;
    c->r[8] = ENDING;
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    // An actor in state 2 or above, or with RUN zero, ends the task. Limiting the test to states
    // below ENDING keeps FREEING from being set back. This path also passes over the story event
    // hold, so the switch frees the task in the same call.
    if (rd16(c->r[13] + ctl::STATE) < c->r[8] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
    } else {
        // During a story event the task returns before the clearing, so the pad words stay as they
        // were. An ending set by escape waits here too.
        if (rd8(k0::STORY_EVENT) != 0) goto done;
        // Clearing comes before the switch because the attack decision writes HELD and PRESSED
        // later in the same call.
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[13] + ctl::STATE)) {
    case START:
    case AMBUSH_START: {
        if (rd16(c->r[14] + act::STATE) == 0) goto done;
        // A zero count makes the first fighting frame pick a target at once.
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609A00Eu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609A016u);
        if (rd16(c->r[13] + ctl::STATE) == START) {
            wr8(c->r[14] + act::ACTION, 16);
            wr8(c->r[14] + act::MOTION, 1);
            wr16(c->r[13] + ctl::STATE, FIGHT);
        } else {
            wr8(c->r[14] + act::ACTION, 64);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + ALERTED, c->r[11]);
            wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
            wr16(c->r[13] + ctl::STATE, AMBUSH);
        }
        goto done;
    }
    case FIGHT_FLEE:
        // The halving is an integer division: with a maximum of 101 the limit is 50, so 50 points
        // fight on and 49 start the flight on the next call.
        if (rd16(c->r[14] + act::STATE) == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, FLEE);
            goto done;
        }
        [[fallthrough]];
    case FIGHT:
    case FIGHT_B:
        // A count of 3 is lowered on three frames and the fourth picks again. The mask 0x4FF keeps
        // bits 0 to 7 and bit 10, so a new count is 0 to 255 or 1024 to 1279.
        if ((int32_t)rds16(c->r[13] + ctl::RETARGET) <= 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606ECF2, 0x0609A0A2u);
            wr32(c->r[13] + ctl::TARGET, c->r[0]);
            GCALL(c, k0::F_06012336, 0x0609A0AAu);
            wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
        }
        if (rd32(c->r[13] + ctl::TARGET) != 0) {
            c->r[4] = c->r[13];
            if (rd16(c->r[13] + ctl::STATE) == FIGHT_B)
                GCALL(c, game::F_0606C8B4, 0x0609A0CAu);
            else
                GCALL(c, game::F_0606C70E, 0x0609A0D2u);
        }
        c->r[4] = c->r[14];
        GCALL(c, c->r[9], 0x0609A0DAu);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        // The decision reads positions through OPPONENT, so it must not run with zero there.
        if (c->r[0] == 0) goto done;
        c->r[4] = c->r[13];
        GCALL(c, st041::F_0609A4D8, 0x0609A0E8u);
        // R4 takes the record before the pop gives R13 back to the caller; the guard reaction then
        // runs as a tail jump.
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
    case AMBUSH: {
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(LEFT_EDGE) - OFF_SCREEN)) {
            escape(c);
            goto done;
        }
        c->r[4] = c->r[14];
        GCALL(c, c->r[9], 0x0609A112u);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[0] + act::X);
        GCALL(c, k0::F_0601BBBC, 0x0609A124u);
        c->r[5] = c->r[0];
        c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH);
        // The X distance is kept on the guest stack across the second distance call, which may
        // change R5.
        push(c, c->r[5]);
        GCALL(c, k0::F_0601BBBC, 0x0609A138u);
        c->r[5] = pop(c);
        // Near means under 160.0 in X and under 48.0 in depth, both at once. An actor no longer in
        // action 64 leaves the ambush at any distance.
        const bool near = (int32_t)c->r[5] < 0xA00000 && (int32_t)c->r[0] < 0x300000;
        if (!near && rd8(c->r[14] + act::ACTION) == 64) goto done;
        const uint32_t n = rd32(c->r[13] + ctl::OPPONENT);
        // Facing 1 looks toward lower X, so the actor turns to the opponent; equal X gives 0.
        wr8(c->r[14] + act::FACING,
            (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(n + act::X) ? c->r[11] : c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609A17Au);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609A182u);
        wr8(c->r[14] + act::ACTION, 3);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + ALERTED, c->r[12]);
        wr16(c->r[13] + ctl::STATE, FIGHT_B);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[12]);
        // The nearest opponent, not a random one, is the first target and is held for 256 frames.
        c->r[4] = c->r[14];
        GCALL(c, c->r[9], 0x0609A1A6u);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        wr16(c->r[13] + ctl::RETARGET, 256);
        c->r[4] = MARK_SIZE;
        GCALL(c, k0::F_060094F4, 0x0609A1B6u);
        c->r[6] = c->r[0];
        c->r[4] = 0xB0;
        c->r[5] = 0x210;
        c->r[7] = game::F_060776F8;
        GCALL(c, k0::F_06009478, 0x0609A1C4u);
        // Without a mark record the alert still stands, since the actor and the FIGHT_B state are
        // already set.
        if (c->r[0] == 0) goto done;
        c->r[10] = c->r[0];
        c->r[4] = c->r[10];
        GCALL(c, game::F_0606CCFC, 0x0609A1CEu);
        c->r[4] = c->r[10] + 76;
        GCALL(c, game::F_0606CD04, 0x0609A1D6u);
        c->r[4] = c->r[10] + 100;
        GCALL(c, game::F_0606CD3A, 0x0609A1DEu);
        c->r[4] = c->r[10] + 120;
        GCALL(c, game::F_0606CD5C, 0x0609A1E6u);
        const uint32_t o = c->r[10], a = c->r[14];
        wr8(o + 186, 0);
        wr8(o + 91, 60);
        wr16(o + 180, 16);
        wr16(o + 160, 144);
        wr32(o + 124, rd32(a + act::X));
        // Smaller heights are higher up, so the mark sits 72.0 above the actor's height.
        wr32(o + 128, rd32(a + act::HEIGHT) - 0x480000u);
        wr32(o + 132, rd32(a + act::DEPTH));
        for (uint32_t off = 136; off <= 156; off += 4) wr32(o + off, 0);
        wr16(o + 164, 256);
        wr8(o + 187, 0);
        wr16(o + 174, 4);
        goto done;
    }
    case FLEE: {
        // The flight begins only when the actor is in action 16; until then its current action
        // runs on.
        if (rd8(c->r[14] + act::ACTION) == 16) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C5F0, 0x0609A3E6u);
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C612, 0x0609A3EEu);
            wr8(c->r[14] + act::ACTION, 65);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
            wr32(c->r[14] + act::VX, 0x30000u);
        }
        const int32_t x = (int32_t)rd32(c->r[14] + act::X);
        if (x > (int32_t)(rd32(RIGHT_EDGE) + OFF_SCREEN) || x < (int32_t)(rd32(LEFT_EDGE) - OFF_SCREEN)) {
            escape(c);
            goto done;
        }
        c->r[4] = c->r[14];
        GCALL(c, c->r[9], 0x0609A43Au);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        if (rd8(c->r[14] + act::ACTION) != 65) goto done;
        // R13 stops being the record here; what follows needs only R14, R11 and R12.
        c->r[13] = c->r[0];
        if (absolute((int32_t)(rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH))) >= 0x300000u)
            goto done;
        if (absolute((int32_t)(rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X))) >= 0x800000u) goto done;
        c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
        goto turn_away;
    }
    case ENDING: wr16(c->r[13] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: goto done;
    }
turn_away:
    // An actor at 0x1200000 with the opponent at 0x1000000 gives 0x200000, so it faces 0, toward
    // higher X and away. Equal X gives 1.
    wr8(c->r[14] + act::FACING, (int32_t)c->r[4] > 0 ? c->r[12] : c->r[11]);
done:
    pop_saves(c, S);
    RTS(c);
}
