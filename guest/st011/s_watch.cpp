// The area's watch-and-engage control task: plays a computer-controlled actor through its simulated pad
// words. It waits for its actor, then engages at once or lies in wait until an opponent comes near
// (with a notice shown above the actor's head), may flee when its points fall below half, and has a
// waiting or fleeing actor removed once it is far enough off screen.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs one step of a state machine held in the control record and steers the actor from it. State
// 0 leads to 16 and state 1 to 18; 18 becomes 17 once an opponent is noticed, 19 shares the body
// of 16 but can turn to 32, and 18 and 32 can end in 48, where the record is freed. Target,
// opponent, timer and state persist in the record between calls. Guest registers carry values from
// label to label, so an entry inside the body needs the registers and the stack frame that the
// code before its label would have left.
constexpr uint32_t TIMER = 24;        // s16 frames to the next target draw
constexpr uint32_t FLAG_285 = 285;    // u8 set while the actor lies in wait
constexpr uint32_t NO_CLAMP = 280;    // u8 1: the screen-edge clamp leaves the actor alone
constexpr uint32_t CREDIT = 254;      // s16 of the actors of slots 1 and 2, +8 per removal
constexpr uint32_t POINTS = 242;      // s16 current points
constexpr uint32_t POINTS_MAX = 244;  // s16 their maximum
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
// Margin beyond a camera edge, in 16.16 fixed point. With the left edge at 256.0 the limit is
// 128.0, so an actor at 127.0 is removed and one at exactly 128.0 stays.
constexpr uint32_t OFF_SCREEN = 0x00800000u;  // 128.0
constexpr uint32_t NEAR_X = 0x00A00000u;      // 160.0
constexpr uint32_t NEAR_Z = 0x00300000u;      // 48.0
constexpr uint32_t TURN_X = 0x00800000u;      // 128.0

// The notice shown above the actor: a display task of GAME.BIN, 212 bytes.
constexpr uint32_t NOTICE_BYTES = 212;
constexpr uint32_t NOTICE_FIRST = 0xB0u, NOTICE_END = 0x210u;

}  // namespace

// The task from every entry. R13 = the record (the notice's task from 0609B92A to the end of the
// notice), R14 = the actor, R8 = 48, R9 = 0606EA28, R10 = the actor table (the opponent in the notice
// test), R11 = 1, R12 = 0; the frame R14, R13, R12, R11, R10, R9, R8, PR.
SH2_INNER(st011_watch, st011::F_0609B666, st011::F_0609B6A8, st011::F_0609B704, st011::F_0609B782,
          st011::F_0609B7B2, st011::F_0609B7E2, st011::F_0609B80E, st011::F_0609B854, st011::F_0609B884,
          st011::F_0609B898, st011::F_0609B8B6, st011::F_0609B8CA, st011::F_0609B8E8, st011::F_0609B8FE,
          st011::F_0609B91A, st011::F_0609B92A, st011::F_0609B94C, st011::F_0609B998, st011::F_0609BA12,
          st011::F_0609BA80, st011::F_0609BB1C, st011::F_0609BB5A)
void st011_watch(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st011::SAVES_0609B666;
    // Entries other than the routine's start skip the pushes below, yet still leave through the
    // shared pops. Their frame must already be on the stack: all of S, or just R10 to R14 for
    // 0609B80E.
    switch (entry) {
    case st011::F_0609B6A8: goto pads;
    case st011::F_0609B704: goto state_0;
    case st011::F_0609B782:
    case st011::F_0609BA12: goto new_target;
    case st011::F_0609B7B2: goto guard_exit;
    case st011::F_0609B7E2: goto store_timer_b;
    case st011::F_0609B80E: goto jump_r2;
    case st011::F_0609B854: goto store_credit;
    case st011::F_0609B884: goto wait_search;
    case st011::F_0609B898: goto notice_test;
    case st011::F_0609B8B6: goto depth_tested;
    case st011::F_0609B8CA: goto notice;
    case st011::F_0609B8E8: goto notice_reset;
    case st011::F_0609B8FE: goto notice_state;
    case st011::F_0609B91A: goto notice_alloc;
    case st011::F_0609B92A: goto notice_setup;
    case st011::F_0609B94C: goto notice_fields;
    case st011::F_0609B998: goto notice_end;
    case st011::F_0609BA80: goto flee_speed;
    case st011::F_0609BB1C: goto flee_turn;
    case st011::F_0609BB5A: goto free_state;
    default: break;
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[8] = 48;
    c->r[12] = 0;
    // An actor that has stopped running or reached state 2 ends the task in this same call, even
    // during a story event and with the pad words untouched. The bound of 48 keeps a record
    // already being freed from being set back.
    if (rd16(c->r[13] + ctl::STATE) < c->r[8] &&
        (rd16(c->r[14] + act::RUN) == 0 || rd16(c->r[14] + act::STATE) >= 2)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        goto dispatch;
    }
    // During a story event the task stops here, so neither the pad words nor the record change. A
    // record already in state 48 also waits here until the event is over.
    if (rd8(k0::STORY_EVENT) != 0) goto done;
pads:
    // Clearing the three words first means input from the previous call cannot linger: a state
    // that writes none leaves the pad neutral.
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
dispatch:
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    switch (rd16(c->r[13] + ctl::STATE)) {
    // State 0 reads its condition from T rather than from memory, because the entry at its label
    // arrives with T already set.
    case 0: c->t = rd16(c->r[14] + act::STATE) == 0; goto state_0;
    case 1: goto state_1;
    case 16: goto state_16;
    case 17: goto state_17;
    case 18: goto state_18;
    case 19: goto state_19;
    case 32: goto state_32;
    case 48: c->r[0] = 49; goto free_state;
    case 49: goto free_record;
    default: goto done;
    }

state_0:
    if (c->t) goto done;
    // A zero timer makes the first pass through state 16 draw a target at once.
    wr16(c->r[13] + TIMER, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B714u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B71Cu);
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr16(c->r[13] + ctl::STATE, 16);
    goto done;

state_1:
    if (rd16(c->r[14] + act::STATE) == 0) goto done;
    wr16(c->r[13] + TIMER, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B744u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B74Cu);
    wr8(c->r[14] + act::ACTION, 64);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr8(c->r[14] + FLAG_285, c->r[11]);
    // The waiting actor may stand beyond the screen edge, so the clamp stays off until the notice
    // clears this byte.
    wr8(c->r[14] + NO_CLAMP, c->r[11]);
    wr16(c->r[13] + ctl::STATE, 18);
    goto done;

state_19:
    if (rd16(c->r[14] + act::STATE) == 1) {
        const int32_t max = (int32_t)rds16(c->r[14] + POINTS_MAX);
        // The half is an integer division: with a maximum of 101 the limit is 50, so 50 points
        // fight on and 49 flee. The flight itself begins on the next call; otherwise control falls
        // through into state 16.
        if ((int32_t)rds16(c->r[14] + POINTS) < max / 2) {
            wr16(c->r[13] + ctl::STATE, 32);
            goto done;
        }
    }
state_16:
    if ((int32_t)rds16(c->r[13] + TIMER) > 0) {
        wr16(c->r[13] + TIMER, rd16(c->r[13] + TIMER) - 1u);
        goto engaged_a;
    }
    c->r[2] = game::F_0606ECF2;
new_target:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606ECF2, 0x0609B788u);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    GCALL(c, k0::F_06012336, 0x0609B790u);
    // The mask keeps bits 0 to 7 and bit 10, so the wait is either 0 to 255 or 1024 to 1279
    // frames. For example, 0x3AB gives 171 and 0x7AB gives 1195; a result of 0 draws again on the
    // next call.
    wr16(c->r[13] + TIMER, c->r[0] & 0x4FFu);
engaged_a:
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C70E, 0x0609B79Eu);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x0609B7A6u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    // The opponent field is stored even when the search finds nobody, so no stale pointer remains,
    // and the close-range choice is skipped.
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, st011::F_0609BB84, 0x0609B7B2u);
guard_exit:
    // R4 must be loaded before the pops restore the caller's R13. PR is restored too, so the
    // jumped-to routine returns straight to this task's caller.
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);

state_17:
    if ((int32_t)rds16(c->r[13] + TIMER) > 0) {
        c->r[0] = rd16(c->r[13] + TIMER) - 1u;
    } else {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, 0x0609B7CEu);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609B7D6u);
        c->r[0] &= 0x4FFu;
    }
store_timer_b:
    wr16(c->r[13] + TIMER, c->r[0]);
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C8B4, 0x0609B7EEu);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x0609B7F6u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, st011::F_0609BB84, 0x0609B804u);
    // PR, R8 and R9 come off first, the reverse of their push order, leaving the five registers
    // that the tail pops. R4 and R2 are set while R13 still holds the record.
    c->pr = pop(c);
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    c->r[4] = c->r[13];
    c->r[2] = game::F_0606CBF8;
jump_r2:
    pop_saves(c, st011::SAVES_0609B80E);
    GJUMP(c, c->r[2]);

state_18:
    // A waiting actor is checked against the left edge alone; state 32 tests both. This has to
    // precede the search, since removal needs R10 to be the actor table.
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN)) goto removal;
wait_search:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x0609B88Au);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    // R10 stops being the actor table here and is the opponent from now on, so no path below may
    // go to removal.
    c->r[10] = c->r[0];
    c->r[0] = act::X;
notice_test:
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[10] + c->r[0]);
    GCALL(c, k0::F_0601BBBC, 0x0609B8A2u);
    // Both limits are exclusive: 159.0 across and 47.0 in depth raises the notice, while 160.0
    // across does not.
    if ((int32_t)c->r[0] >= (int32_t)NEAR_X) goto not_near;
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609B8B6u);
depth_tested:
    if ((int32_t)c->r[0] < (int32_t)NEAR_Z) goto notice;
not_near:
    // Far from the opponent, the actor goes on waiting while it still has action 64 from state 1.
    // If something else has changed its action, the wait ends whatever the distance.
    if (rd8(c->r[14] + act::ACTION) == 64) goto done;
notice:
    // Facing is 1 when the opponent lies to the left, which turns the actor towards it; the flight
    // uses the opposite values.
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B8E8u);
notice_reset:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B8F0u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + FLAG_285, c->r[12]);
notice_state:
    // The change to state 17 comes before the allocation, so a failed allocation costs the notice
    // alone and the actor still engages.
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + NO_CLAMP, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x0609B90Cu);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    // The opponent just found stays the target for 256 calls of state 17 before a new one is
    // drawn.
    wr16(c->r[13] + TIMER, 256);
    c->r[4] = NOTICE_BYTES;
    GCALL(c, k0::F_060094F4, 0x0609B91Au);
notice_alloc:
    c->r[6] = c->r[0];
    c->r[4] = NOTICE_FIRST;
    c->r[5] = NOTICE_END;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x0609B926u);
    if (c->r[0] == 0) goto done;
    // R13 now means the notice's task, so anything meant for the control record must be written
    // before this line.
    c->r[13] = c->r[0];
notice_setup:
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x0609B932u);
    c->r[4] = c->r[13] + 76u;
    GCALL(c, game::F_0606CD04, 0x0609B93Au);
    c->r[4] = c->r[13] + 100u;
    GCALL(c, game::F_0606CD3A, 0x0609B942u);
    c->r[4] = c->r[13] + 120u;
    GCALL(c, game::F_0606CD5C, 0x0609B94Au);
    c->r[3] = 60;
notice_fields:
    stage_notice_fields(c->r[13], c->r[14], c->r[3]);
notice_end:
    stage_notice_end(c->r[13]);
    goto done;

state_32:
    // The flight starts from action 16. In another action the start is put off, and once it is 65
    // this block is not repeated.
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609BA62u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609BA6Au);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        // With the clamp on, the actor could not get the 128.0 past the edge that its removal
        // requires.
        wr8(c->r[14] + NO_CLAMP, c->r[11]);
        c->r[3] = 0x00030000u;
    } else {
        goto flee_edges;
    }
flee_speed:
    wr32(c->r[14] + act::VX, c->r[3]);
flee_edges:
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(EDGE_R) + OFF_SCREEN) ||
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN))
        goto removal;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x0609BB04u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    if (rd8(c->r[14] + act::ACTION) != 65) goto done;
    // R13 becomes the opponent, and the control record is out of reach for the rest of this call.
    c->r[13] = c->r[0];
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[13] + c->r[0]);
flee_turn:
    c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[3];
    GCALL(c, k0::F_0601BBBC, 0x0609BB26u);
    if ((int32_t)c->r[0] >= (int32_t)NEAR_Z) goto done;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609BB36u);
    if ((int32_t)c->r[0] >= (int32_t)TURN_X) goto done;
    // Turns the actor away from a close opponent: 0 when the actor is to its right, otherwise 1,
    // equal X included.
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X) ? 0 : 1);
    goto done;

removal:
    // State 48 keeps later calls from coming back here, so the credit is given once; the record
    // itself is freed on a later call.
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    c->r[4] = rd32(c->r[10] + 4);
    // The table holds one 4-byte pointer per slot, so +4 and +8 are slots 1 and 2. An empty slot
    // is skipped.
    if (c->r[4] != 0) wr16(c->r[4] + CREDIT, rd16(c->r[4] + CREDIT) + 8u);
    c->r[4] = rd32(c->r[10] + 8);
    if (c->r[4] == 0) goto done;
    c->r[0] = CREDIT;
    c->r[3] = rd16(c->r[4] + c->r[0]) + 8u;
store_credit:
    wr16(c->r[4] + c->r[0], c->r[3]);
    goto done;

free_state:
    // State 49 is stored before the record is handed over, and a call that still finds 49 goes
    // straight to the same release.
    wr16(c->r[13] + ctl::STATE, c->r[0]);
free_record:
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);

done:
    pop_saves(c, S);
    RTS(c);
}
