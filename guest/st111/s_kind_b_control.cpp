// The second stage kind's computer-control task (R4 = the control record): each frame, after the removal
// check and outside scenes, the actor's pad words cleared; then by its state: the start, dormant until an
// opponent comes near (woken with a display mark above it), the fight (target steering, the kind's
// attack choice, GAME.BIN's guard reaction), the flight below half its points, leaving the screen and
// the end. Frame: R14 to R8 and PR pushed; R13 = the record, R14 = its actor.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st111::SAVES_0609CC1E;
constexpr uint32_t DORMANT = 285;           // u8 of the actor: 1 while dormant
constexpr uint32_t OFF_EDGE = 0xFF800000u;  // -128.0: beyond the screen edge
constexpr uint32_t MARK_RECORDS_FIRST = 176, MARK_RECORDS_END = 528, MARK_BYTES = 212;

// R4 must be loaded before the pop, because popping restores the caller's R13. The jump is a tail
// call, so callers return straight after it.
void free_block(sh2_ctx *c) {
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
}

enum entry_point : uint32_t {
    E_TASK = 0x0609CC1Eu,
    E_OTHER_STATES = 0x0609CCB0u,
    E_DORMANT = 0x0609CDD6u,
    E_DORMANT_DEPTH = 0x0609CE74u,
};

}  // namespace

// 0609CC1E: the control task, R4 = its record.
// 0609CCB0: the states without a step of their own: T = (state 49) frees the block, else nothing.
// 0609CDD6: state 18, dormant: R0 = 124, R3 = -128.0, R8 = 48, R9 = the nearest-opponent finder,
// R10 = the actor table, R11 = 1, R12 = 0.
// 0609CE74: its depth test, R10 = the nearest opponent, T = (the depth distance is 48.0 or more).
SH2_INNER(st111_kind_b_control, 0x0609CC1Eu, 0x0609CCB0u, 0x0609CDD6u, 0x0609CE74u)
void st111_kind_b_control(sh2_ctx *c, uint32_t e) {
    // Stays 0 for the three inner entries, which bypass the switch that reads it. Those entries
    // also skip the push, so the frame and the registers listed above must already be set up.
    uint32_t state = 0;
    switch (e) {
    case E_TASK: break;
    case E_OTHER_STATES: goto other_states;
    case E_DORMANT: goto dormant;
    case E_DORMANT_DEPTH: goto dormant_depth;
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = 1;
    c->r[8] = 48;
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    // Going straight to by_state skips the scene test, so a removed actor's record is freed this
    // same frame even during a scene. The test below 48 leaves states 48 and 49 as they are.
    if (rd16(c->r[13] + ctl::STATE) < c->r[8] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        goto by_state;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto done;
    // The attack choice writes these words only when it picks an input. Without the clearing, a
    // frame with no pick would repeat the previous one.
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
by_state:
    state = rd16(c->r[13] + ctl::STATE);
    switch (state) {
    case 0:
    case 1:
        if (rd16(c->r[14] + act::STATE) == 0) goto done;
        // Zero makes the first fight frame pick a target at once instead of counting down.
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609CC82u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609CC8Au);
        if (rd16(c->r[13] + ctl::STATE) == 0) {
            wr8(c->r[14] + act::ACTION, 16);
            wr8(c->r[14] + act::MOTION, 1);
            wr16(c->r[13] + ctl::STATE, 16);
        } else {
            // Action 64 also serves as the sleep marker: the dormant step holds the actor back by
            // distance only while this value is still there.
            wr8(c->r[14] + act::ACTION, 64);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + DORMANT, c->r[11]);
            wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
            wr16(c->r[13] + ctl::STATE, 18);
        }
        goto done;
    case 16:
    case 17: goto fight;
    case 18:
        c->r[0] = act::X;
        c->r[3] = OFF_EDGE;
        goto dormant;
    case 19:
        // States 16 and 17 fight without this test. The signed division truncates: a maximum of
        // 101 halves to 50, so flight begins at 49 points or fewer, on the next frame.
        if (rd16(c->r[14] + act::STATE) == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, 32);
            goto done;
        }
        goto fight;
    case 32: goto flee;
    case 48: wr16(c->r[13] + ctl::STATE, 49); return free_block(c);
    // The label below is also an entry point and decides by T alone, so T must be set before the
    // jump.
    default: c->t = state == 49; goto other_states;
    }

other_states:
    if (c->t) return free_block(c);
    goto done;

fight:
    if ((int32_t)rds16(c->r[13] + ctl::RETARGET) > 0) {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, 0x0609CD1Cu);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609CD26u);
        // The mask 0x4FF keeps bits 0 to 7 and bit 10, so the wait is 0 to 255 or 1024 to 1279
        // frames. A draw of 0x300 gives 0 and a new pick next frame; 0x700 gives 1024.
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    // Without a target only the steering is skipped; the opponent search and the attack choice
    // still run.
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        if (rd16(c->r[13] + ctl::STATE) == 17) {
            GCALL(c, game::F_0606C8B4, 0x0609CD42u);
        } else {
            GCALL(c, game::F_0606C70E, 0x0609CD4Au);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609CD54u);
    // Looked up afresh each fight frame, unlike the target. It must be stored before the attack
    // choice, which reads it from the record and dereferences it, hence the exit on null.
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, st111::F_0609D13C, 0x0609CD60u);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
    return;

dormant:
    // Only the left edge counts here: with the edge at 256.0, an actor left of 128.0 leaves
    // without ever waking.
    if ((int32_t)rd32(c->r[14] + c->r[0]) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) + c->r[3])) goto leave;
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609CDE6u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    // R10 stops being the actor table and becomes the opponent, which the wake step needs for the
    // facing.
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X), 0x0609CDF8u);
    // Sleep lasts while X distance is at least 160.0 or depth distance at least 48.0. At 100.0 and
    // 50.0 the actor sleeps on; at 100.0 and 40.0 it wakes. An action other than 64 wakes it at
    // any distance.
    if ((int32_t)c->r[0] >= 0xA00000) {
        if (rd8(c->r[14] + act::ACTION) == 64) goto done;
        goto wake;
    }
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH), 0x0609CE6Eu);
    c->t = (int32_t)c->r[0] >= 0x300000;
dormant_depth:
    if (c->t && rd8(c->r[14] + act::ACTION) == 64) goto done;
wake:
    // Facing 1 is toward smaller X, so the actor turns to the opponent; equal X gives 0.
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? c->r[11] : c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609CE90u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609CE98u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + DORMANT, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609CEB0u);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    // A count of 1 keeps this target for the first fight frame; the second one picks again.
    wr16(c->r[13] + ctl::RETARGET, 1);
    c->r[4] = MARK_BYTES;
    GCALL(c, k0::F_060094F4, 0x0609CEBEu);
    GCALL_ARGS(c, k0::F_06009478, 0x0609CECCu, MARK_RECORDS_FIRST, MARK_RECORDS_END, c->r[0],
               game::F_060776F8);
    // The actor is already awake by now, so a failed creation costs only the mark.
    if (c->r[0] == 0) goto done;
    c->r[9] = c->r[0];
    c->r[4] = c->r[9];
    GCALL(c, game::F_0606CCFC, 0x0609CED8u);
    c->r[4] = c->r[9] + 76;
    GCALL(c, game::F_0606CD04, 0x0609CEE0u);
    c->r[4] = c->r[9] + 100;
    GCALL(c, game::F_0606CD3A, 0x0609CEE8u);
    c->r[4] = c->r[9] + 120;
    GCALL(c, game::F_0606CD5C, 0x0609CEF0u);
    wr8(c->r[9] + obj::KIND, c->r[12]);
    wr8(c->r[9] + 91, 60);
    wr16(c->r[9] + 180, 16);
    wr16(c->r[9] + obj::COLOUR, 144);
    wr32(c->r[9] + obj::X, rd32(c->r[14] + act::X));
    // Adds -72.0 by wraparound. Smaller heights are higher up, so an actor at 200.0 gets its mark
    // at 128.0.
    wr32(c->r[9] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT) + 0xFFB80000u);
    wr32(c->r[9] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    for (uint32_t off = 136; off <= 156; off += 4) wr32(c->r[9] + off, c->r[12]);
    wr16(c->r[9] + obj::SCALE, 0x0100);
    wr8(c->r[9] + obj::FACING, c->r[12]);
    wr16(c->r[9] + obj::DEPTH_BIAS, 4);
    goto done;

flee:
    // Flight waits for action 16, then replaces it with 65, so this setup is not repeated each
    // frame.
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609CF42u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609CF4Au);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr32(c->r[14] + act::VX, 0x30000u);
    }
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + 0x800000u) ||
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x800000u))
        goto leave;
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609CF8Au);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[10] = c->r[0];
    if (rd8(c->r[14] + act::ACTION) != 65) goto done;
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH), 0x0609CFA0u);
    if ((int32_t)c->r[0] >= 0x300000) goto done;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X), 0x0609CFB0u);
    if ((int32_t)c->r[0] >= 0x800000) goto done;
    // The reverse of the waking choice: the actor turns away from an opponent nearer than 128.0 in
    // X and 48.0 in depth. Otherwise it keeps its facing.
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? c->r[12] : c->r[11]);
    goto done;

leave:
    // The record is not freed here: state 48 does that on a later run, once no scene is on.
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    // Slots 1 and 2 each gain 8 when the actor gets away; an empty slot is skipped.
    for (uint32_t slot = 1; slot <= 2; ++slot) {
        const uint32_t p = rd32(k0::STORY_ACTORS + 4 * slot);
        if (p != 0) wr16(p + act::SCORE, rd16(p + act::SCORE) + 8);
    }
done:
    pop_saves(c, S);
    RTS(c);
}
