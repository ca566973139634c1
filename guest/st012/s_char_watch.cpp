// The area's watch-and-engage control task and its close-range input choice: the task plays a
// computer-controlled actor through its simulated pad words (stand, watch, turn hostile, fight, flee,
// leave the screen); the choice picks an attack or jump input at close range.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t TIMER = 24;        // s16 frames to the next target draw
constexpr uint32_t FLAG_285 = 285;    // u8 set while the actor watches
constexpr uint32_t NO_CLAMP = 280;    // u8 1: the screen-edge clamp leaves the actor alone
constexpr uint32_t CREDIT = 254;      // s16 of the actors of table entries 1 and 2, +8 per escape
constexpr uint32_t POINTS = 242;      // s16 current points
constexpr uint32_t POINTS_MAX = 244;  // s16 their maximum
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
// 16.16 fixed point, as are the positions it is added to. It sets how far past an edge an actor
// must go to escape, and it is also the X limit for the turn in flee_turn.
constexpr uint32_t OFF_SCREEN = 0x00800000u;  // 128.0

}  // namespace

// The task from its entries. R8 = 48, R9 = 0606EA28, R10 = the actor table, R11 = 1, R12 = 0, R13 = the
// record, R14 = the actor; the frame R14, R13, R12, R11, R10, R9, R8, PR. 0609BFF4: the states but 0, 1
// and 16 (R0 = the state, T = state 17, R4 = the actor's task state, R5 = the timer); 0609C24C: the
// notice task in R13 set up; 0609C3CC: the escape credit (T = table entry 1 empty); 0609C430: the turn
// of a fleeing actor (R0 = its action).
SH2_INNER(st012_watch, st012::F_0609BF86, st012::F_0609BFF4, st012::F_0609C24C, st012::F_0609C3CC,
          st012::F_0609C430)
void st012_watch(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609BF86;
    switch (entry) {
    case st012::F_0609BFF4: goto other_states;
    case st012::F_0609C24C: goto notice_fields;
    case st012::F_0609C3CC: goto credit;
    case st012::F_0609C430: goto flee_turn;
    default: break;
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[8] = 48;
    c->r[12] = 0;
    // Ending comes first: an actor whose state reached 2, or whose RUN is 0, sends any state below
    // 48 straight to 48, which the switch below handles in the same frame. No escape credit is
    // given on this path.
    if (rd16(c->r[13] + ctl::STATE) < c->r[8] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
    } else {
        // A running story event freezes the task here, and a task already in state 48 or 49 waits
        // here as well.
        if (rd8(k0::STORY_EVENT) != 0) goto done;
        // Simulated input lasts one frame: the three pad words are zeroed on each pass, so
        // whatever the fight code does not write again counts as released.
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    c->r[4] = rd16(c->r[14] + act::STATE);
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + TIMER);
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    switch (c->r[0]) {
    case 0:
    case 1:
        // Set-up waits until the actor's state leaves 0. State 0 then leads to fighting in 16,
        // state 1 to watching in 18.
        if (c->r[4] == 0) goto done;
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609BFBEu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609BFC6u);
        // A zero timer makes the first fight frame draw a target at once.
        wr16(c->r[13] + TIMER, c->r[12]);
        if (rd16(c->r[13] + ctl::STATE) == 0) {
            wr8(c->r[14] + act::ACTION, 16);
            wr8(c->r[14] + act::MOTION, c->r[11]);
            wr16(c->r[13] + ctl::STATE, 16);
        } else {
            wr8(c->r[14] + act::ACTION, 64);
            wr8(c->r[14] + act::MOTION, c->r[11]);
            wr8(c->r[14] + FLAG_285, c->r[11]);
            wr8(c->r[14] + NO_CLAMP, c->r[11]);
            wr16(c->r[13] + ctl::STATE, 18);
        }
        goto done;
    case 16: goto fight;
    default: c->t = c->r[0] == 17; break;
    }
other_states:
    if (c->t) goto fight;
    switch (c->r[0]) {
    case 19:
        // Signed halving truncates: with a maximum of 101 the limit is 50, so 49 points start the
        // flight and 50 keep fighting. Until then state 19 fights as state 16 does.
        if (c->r[4] == 1 && (int32_t)rds16(c->r[14] + POINTS) < (int32_t)rds16(c->r[14] + POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, 32);
            goto done;
        }
        goto fight;
    case 18: goto watching;
    case 32: goto fleeing;
    // State 48 hands over in the same frame, and 49 marks that this has happened. R4 must be
    // loaded before the pop, because the pop restores the caller's R13.
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: goto done;
    }

fight:
    // The timer drops by one per fight frame. At 0 or below a new target is stored, which may be
    // 0, and the timer is reloaded.
    if ((int32_t)rds16(c->r[13] + TIMER) > 0) {
        wr16(c->r[13] + TIMER, rd16(c->r[13] + TIMER) - 1u);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, 0x0609C01Eu);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609C026u);
        // The mask keeps bits 0-7 and bit 10, so the wait is 0-255 or 1024-1279 frames: 0x0310
        // gives 16, 0x0410 gives 1040.
        wr16(c->r[13] + TIMER, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        // State 17, reached by turning hostile, uses a different routine from states 16 and 19.
        // Without a target neither runs, but the opponent search below still does.
        if (rd16(c->r[13] + ctl::STATE) == 17) {
            GCALL(c, game::F_0606C8B4, 0x0609C03Au);
        } else {
            GCALL(c, game::F_0606C70E, 0x0609C046u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x0609C04Eu);
    // Stored before the call below because st012_close_range reads its opponent from this record
    // field. It runs after the target step, so a press it writes replaces the held and pressed
    // words.
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, st012::F_0609C4A4, 0x0609C05Au);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);

watching:
    // Only the left edge counts while watching: with EDGE_L at 1000.0 the actor escapes once its X
    // is below 872.0.
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN)) goto escape;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x0609C0A2u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609C0B6u);
    // The actor turns hostile with an X result under 160.0 and a depth result under 48.0. Failing
    // that, having left action 64, the one set on entering the watch, is enough.
    if ((int32_t)c->r[0] < 0x00A00000) {
        c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
        GCALL(c, k0::F_0601BBBC, 0x0609C0C8u);
        if ((int32_t)c->r[0] < 0x00300000) goto hostile;
    }
    if (rd8(c->r[14] + act::ACTION) == 64) goto done;
hostile:
    // Facing 1 looks toward smaller X: an actor at 300 with its opponent at 200 gets 1, and equal
    // positions give 0.
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609C0EAu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609C0F2u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + FLAG_285, c->r[12]);
    // The change to fighting is complete before the notice task is requested, so a failed creation
    // loses only the notice.
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + NO_CLAMP, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x0609C10Eu);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    // The target was set just above, so this one is kept for 256 fight frames before the next
    // draw.
    wr16(c->r[13] + TIMER, 256);
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x0609C11Cu);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x0609C12Cu);
    if (c->r[0] == 0) goto done;
    // R13 now means the notice task, no longer the control record. Nothing after this point may
    // use it as the record; the epilogue restores the caller's value.
    c->r[13] = c->r[0];
notice_fields:
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x0609C254u);
    c->r[4] = c->r[13] + 76u;
    GCALL(c, game::F_0606CD04, 0x0609C25Cu);
    c->r[4] = c->r[13] + 100u;
    GCALL(c, game::F_0606CD3A, 0x0609C264u);
    c->r[4] = c->r[13] + 120u;
    GCALL(c, game::F_0606CD5C, 0x0609C26Cu);
    stage_notice_fields(c->r[13], c->r[14], 60);
    stage_notice_end(c->r[13]);
    goto done;

fleeing:
    // The run starts only from action 16, and changing to 65 keeps this block from repeating.
    // NO_CLAMP lets the actor cross the screen edge, and the speed is 3.0.
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609C2F2u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609C2FAu);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        wr8(c->r[14] + NO_CLAMP, c->r[11]);
        wr32(c->r[14] + act::VX, 0x00030000u);
    }
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(EDGE_R) + OFF_SCREEN) ||
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN))
        goto escape;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x0609C41Eu);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[0] = rd8(c->r[14] + act::ACTION);
flee_turn:
    if (c->r[0] != 65) goto done;
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609C440u);
    // The facing is recomputed only with the opponent close, under 48.0 in depth and 128.0 in X;
    // otherwise the actor keeps its direction.
    if ((int32_t)c->r[0] >= 0x00300000) goto done;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609C454u);
    if ((int32_t)c->r[0] >= (int32_t)OFF_SCREEN) goto done;
    // The reverse of the choice made on turning hostile: at 300 with the opponent at 200 the actor
    // gets facing 0, away from it.
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X) ? 0 : 1);
    goto done;

escape:
    // With the record at 48 the next pass goes to the hand-over, so the credit below is given once
    // per escape.
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    c->r[10] = k0::STORY_ACTORS;
    c->t = rd32(c->r[10] + 4) == 0;
credit:
    // Table entries 1 and 2 are tested separately, since either may hold no actor.
    if (!c->t) wr16(rd32(c->r[10] + 4) + CREDIT, rd16(rd32(c->r[10] + 4) + CREDIT) + 8u);
    if (rd32(c->r[10] + 8) != 0) wr16(rd32(c->r[10] + 8) + CREDIT, rd16(rd32(c->r[10] + 8) + CREDIT) + 8u);
done:
    pop_saves(c, S);
    RTS(c);
}

namespace {

bool on_ground(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    // Heights decrease upward, so an airborne actor has a value below its floor's. The comparison
    // is signed because heights can be negative.
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool below(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}

}  // namespace

// The close-range choice. R8 = 1, R9 = 4, R10 = dh, R11 = 0606EEFE, R12 = dx, R13 = the opponent, R14 =
// the actor; [R15] = T2 (toward | 0x20), [R15 + 4] = T1 (toward: 0x40 with the opponent at the actor's X
// or left of it, else 0x80). 0609C624: the difficulty rows.
SH2_INNER(st012_close_range, st012::F_0609C4A4, st012::F_0609C624)
void st012_close_range(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609C4A4;
    uint32_t h, p;  // the press, set just before it
    if (entry == st012::F_0609C624) goto rows;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609C4BEu);
    // A zero low byte means no input is chosen in this frame.
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609C4D0u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x0609C4DEu);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609C4ECu);
    // Depth must match within 16.0, that value included, before anything is tried.
    if ((int32_t)c->r[0] > 0x00100000) goto leave;
    {
        // The inner block keeps this initialised constant out of the scope that the jump to rows
        // enters; C++ rejects a goto past such a declaration.
        const uint32_t toward =
            (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u;
        wr32(c->r[15] + 4, toward);
        wr32(c->r[15], toward | 0x20u);
    }
    // The distance bands below hold only with both on the ground; otherwise the height rules
    // decide.
    if (!on_ground(c->r[14]) || !on_ground(c->r[13])) goto heights;
    // Between 128.0 and 160.0, when the low four bits drawn are zero, the actor holds toward the
    // opponent plus 0x10, the bit for which st012_pad_step starts an action. No button is pressed,
    // so the press step is skipped.
    if ((int32_t)c->r[12] > 0x00800000 && c->r[12] < 0x00A00000u) {
        GCALL(c, k0::F_06012336, 0x0609C534u);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
            goto leave;
        }
    }
    GCALL(c, k0::F_06012336, 0x0609C55Au);
    // An even draw leads to the crouching press or the difficulty rows, an odd one to the standing
    // bands: under 32.0, 48.0, 64.0 and 80.0. At 50.0, for example, it holds toward and presses 1.
    if ((c->r[0] & 1u) == 0) {
        if (below(c->r[12], 0x00200000u)) {
            h = 0x20, p = 1;
            goto press;
        }
        goto rows;
    }
    if (below(c->r[12], 0x00200000u)) {
        h = 0, p = 1;
        goto press;
    }
    if (c->r[12] < 0x00300000u) {
        h = 0, p = 4;
        goto press;
    }
    if (c->r[12] < 0x00400000u) {
        h = rd32(c->r[15] + 4), p = 1;
        goto press;
    }
    if (c->r[12] < 0x00500000u) {
        h = rd32(c->r[15] + 4), p = 4;
        goto press;
    }
    goto heights;

rows:
    // Difficulty 2 takes the first row whose bound fits: 40.0 gives row 1, 50.0 row 2, 70.0 row 3.
    // Difficulty 1 needs a draw with four zero low bits and, on a miss, draws again for each wider
    // row. Other values fall through to heights.
    if (below(c->r[12], 0x00300000u)) {
        if (rds8(k0::DIFFICULTY) == 1) {
            GCALL(c, k0::F_06012336, 0x0609C636u);
            if ((c->r[0] & 0xFu) == 0) goto row_1;
        }
        if (rds8(k0::DIFFICULTY) == 2) goto row_1;
    }
    if (below(c->r[12], 0x00400000u)) {
        if (rds8(k0::DIFFICULTY) == 1) {
            GCALL(c, k0::F_06012336, 0x0609C65Eu);
            if ((c->r[0] & 0xFu) == 0) goto row_2;
        }
        if (rds8(k0::DIFFICULTY) == 2) goto row_2;
    }
    if (below(c->r[12], 0x00500000u)) {
        if (rds8(k0::DIFFICULTY) == 1) {
            GCALL(c, k0::F_06012336, 0x0609C686u);
            if ((c->r[0] & 0xFu) == 0) goto row_3;
        }
        if (rds8(k0::DIFFICULTY) == 2) goto row_3;
    }
    goto heights;
row_1:
    h = rd32(c->r[15]), p = 1;
    goto press;
row_2:
    h = 0x20, p = 4;
    goto press;
row_3:
    h = rd32(c->r[15]), p = 4;
    goto press;

heights:
    // Answers to an airborne opponent, tried in order: distance 20.0 with height 50.0 takes the
    // first, 40.0 with 100.0 the second, and 70.0 with 100.0 the third.
    if (on_ground(c->r[14]) && airborne(c->r[13])) {
        if (below(c->r[12], 0x00200000u) && below(c->r[10], 0x00600000u)) {
            h = rd32(c->r[15]), p = 1;
            goto press;
        }
        if (c->r[12] < 0x00400000u && below(c->r[10], 0x00800000u)) {
            h = 0, p = 4;
            goto press;
        }
        if (below(c->r[12], 0x00600000u) && (int32_t)c->r[10] > 0x00600000) {
            h = 0x20, p = 4;
            goto press;
        }
    }
    // Everything not settled above ends here, grounded pairs included. A true result goes on to
    // press with the h and p filled through the pointers.
    if (stage_close_heights(c->r[14], c->r[13], c->r[12], c->r[10], &h, &p)) goto press;
    goto leave;

press:
    // These replace the zeros st012_watch wrote earlier in the frame, and must be in place before
    // the call that follows.
    wr16(c->r[14] + act::HELD, h);
    wr16(c->r[14] + act::PRESSED, p);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606EEFE, 0x0609C6F4u);
leave:
    // Releases the two direction words; the stack pointer must be back at the saved registers
    // before they are popped.
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
