// The fighter kind's computer-control task: plays the fighter through its pad words. It waits for its
// fighter, then fights at once or lies in wait until an opponent comes near (with a notice shown above
// the fighter's head), may flee when its points fall below half, and has a waiting or fleeing fighter
// removed once it is far enough off screen.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st062_0609BFF4(sh2_ctx *c);  // the award on a flight off the screen (guest/common/stage_st062.cpp)

SH2_SAME(0x0609BCF2, st042_0609B526)

namespace {

// Holds a draw masked with 0x4FF, so it runs from 0 to 255 or from 1024 to 1279 and is never
// negative as an s16. A draw of 5 is counted down over five runs and the sixth draws again.
constexpr uint32_t TIMER = 24;        // s16 frames to the next target draw
constexpr uint32_t WAITING = 285;     // u8 1 while the fighter lies in wait
constexpr uint32_t NO_CLAMP = 280;    // u8 1: the screen-edge clamp leaves the fighter alone
constexpr uint32_t CREDIT = 254;      // s16 of the actors of slots 1 and 2, +8 per removal
constexpr uint32_t POINTS = 242;      // s16 current points
constexpr uint32_t POINTS_MAX = 244;  // s16 their maximum
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t OFF_SCREEN = 0x00800000u;  // 128.0
constexpr uint32_t NEAR_X = 0x00A00000u;      // 160.0
constexpr uint32_t NEAR_Z = 0x00300000u;      // 48.0
constexpr uint32_t TURN_X = 0x00800000u;      // 128.0

// The notice shown above the fighter: a display task of GAME.BIN, 212 bytes.
constexpr uint32_t NOTICE_BYTES = 212;
constexpr uint32_t NOTICE_FIRST = 176, NOTICE_END = 528;

}  // namespace

// The task from every entry. R13 = the record (the opponent from the fleeing depth test on, the
// notice's task once allocated), R14 = the fighter, R8 = 48, R9 = 0606EA28, R10 = the actor table (the
// opponent in the waiting state's tests), R11 = 1, R12 = 0; the frame R14, R13, R12, R11, R10, R9, R8,
// PR.
SH2_INNER(st062_control, st062::F_0609BB9E, st062::F_0609BBBA, st062::F_0609BBE6, st062::F_0609BC2C,
          st062::F_0609BC5C, st062::F_0609BC8E, st062::F_0609BCC0, st062::F_0609BD24, st062::F_0609BD7C,
          st062::F_0609BDEA, st062::F_0609C058)
void st062_control(sh2_ctx *c, uint32_t entry) {
    // Each run clears the pad words, then branches on the record's state: 0 and 1 set the fighter
    // up, 16, 17 and 19 fight, 18 waits, 32 flees, 48 and 49 free the record. The other entries
    // land inside this flow and need the registers listed above already loaded and the frame
    // already pushed.
    const sh2_saves &S = st062::SAVES_0609BB9E;
    uint32_t input;  // the fight states' input step
    switch (entry) {
    case st062::F_0609BBBA: goto pushed;
    case st062::F_0609BBE6: goto clear_rest;
    case st062::F_0609BC2C: goto test_49;
    case st062::F_0609BC5C: goto state_0_store;
    case st062::F_0609BC8E: goto state_1_resets;
    case st062::F_0609BCC0: goto state_16_drawn;
    case st062::F_0609BD24: goto state_17_input;
    case st062::F_0609BD7C: goto award_2;
    case st062::F_0609BDEA: goto wait_depth;
    case st062::F_0609C058: goto flee_depth;
    default: break;
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[8] = 48;
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    c->t = c->r[0] >= c->r[8];
pushed:
    // A fighter whose state is 2 or more, or whose RUN is 0, ends the task. Jumping straight to
    // the dispatch skips the story-event test, so the record is freed in this same run.
    if (!c->t && ((int32_t)rds16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        goto dispatch;
    }
    // During a story event the run ends before the pad words are cleared, so they keep their last
    // values and neither the state nor the timer moves. A removal already stored as state 48 waits
    // here too.
    if (rd8(k0::STORY_EVENT) != 0) goto done;
    c->r[12] = 0;
    wr16(c->r[14] + act::HELD, c->r[12]);
    c->r[0] = act::PRESSED;
clear_rest:
    wr16(c->r[14] + c->r[0], c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
dispatch:
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    // Loaded again because the jump from the early end of the task passes over the earlier
    // clearing of R12.
    c->r[12] = 0;
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    switch (c->r[0]) {
    case 0: goto state_0;
    case 1: goto state_1;
    case 16: input = game::F_0606C70E; goto fight;
    case 17: goto state_17;
    case 18: goto state_18;
    case 19: goto state_19;
    case 32: goto state_32;
    // 49 is stored before the record is freed, and state 49 leads to the same release.
    case 48: wr16(c->r[13] + ctl::STATE, 49); goto free_record;
    default: break;
    }
test_49:
    if (c->r[0] == 49) goto free_record;
    goto done;

state_0:
    if (rd16(c->r[14] + act::STATE) == 0) goto done;
    // A zero timer makes the first fighting run draw a target at once.
    wr16(c->r[13] + TIMER, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609BC40u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609BC48u);
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    c->r[3] = 16;
state_0_store:
    wr16(c->r[13] + ctl::STATE, c->r[3]);
    goto done;

state_1:
    if (rd16(c->r[14] + act::STATE) == 0) goto done;
    wr16(c->r[13] + TIMER, c->r[12]);
    c->r[3] = game::F_0606C5F0;
state_1_resets:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609BC94u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609BC9Cu);
    wr8(c->r[14] + act::ACTION, 64);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr8(c->r[14] + WAITING, c->r[11]);
    // Without this flag the clamp could hold the fighter at the screen edge, and state 18 could
    // never see it 128.0 beyond the left edge.
    wr8(c->r[14] + NO_CLAMP, c->r[11]);
    wr16(c->r[13] + ctl::STATE, 18);
    goto done;

state_19:
    // The halving drops the remainder: with a maximum of 101 the limit is 50, so 50 points fight
    // on and 49 flee. Otherwise this state fights exactly as state 16 does.
    if (rd16(c->r[14] + act::STATE) == 1 &&
        (int32_t)rds16(c->r[14] + POINTS) < (int32_t)rds16(c->r[14] + POINTS_MAX) / 2) {
        wr16(c->r[13] + ctl::STATE, 32);
        goto done;
    }
    input = game::F_0606C70E;
    goto fight;
state_17:
    input = game::F_0606C8B4;
fight:
    if ((int32_t)rds16(c->r[13] + TIMER) > 0) {
        wr16(c->r[13] + TIMER, rd16(c->r[13] + TIMER) - 1u);
    } else {
        c->r[4] = c->r[14];
        // The input routine's address also selects the branch. Both branches draw a target, then a
        // new timer; they differ in the registers and return addresses that the entries in the
        // middle depend on.
        if (input == game::F_0606C8B4) {
            GCALL(c, game::F_0606ECF2, 0x0609BD0Au);
            wr32(c->r[13] + ctl::TARGET, c->r[0]);
            GCALL(c, k0::F_06012336, 0x0609BD12u);
            wr16(c->r[13] + TIMER, c->r[0] & 0x4FFu);
            goto after_draw_17;
        }
        GCALL(c, game::F_0606ECF2, 0x0609BCBAu);
        c->r[3] = k0::F_06012336;
        goto state_16_drawn;
    }
    if (input == game::F_0606C8B4) goto after_draw_17;
    goto after_draw_16;
state_16_drawn:
    // R0 is the target from the draw and R3 the random routine. The target has to be stored first,
    // because the random number comes back in R0.
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    GCALL(c, c->r[3], 0x0609BCC6u);
    wr16(c->r[13] + TIMER, c->r[0] & 0x4FFu);
after_draw_16:
    // With no target only the input step is skipped; the close-range choice still runs against the
    // nearest opponent.
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C70E, 0x0609BCD4u);
    }
    goto nearest;
after_draw_17:
    if (rd32(c->r[13] + ctl::TARGET) == 0) goto nearest;
    c->r[3] = game::F_0606C8B4;
state_17_input:
    c->r[4] = c->r[13];
    GCALL(c, c->r[3], 0x0609BD2Au);
nearest:
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609BD36u);
    // Stored before the close-range call, which reads the opponent from the record. That choice
    // runs after the input step, so any pad words it writes replace those already there.
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, st062::F_0609C0BC, 0x0609BD44u);
    // The frame is taken off by hand in reverse order of the pushes: PR, R8, then the rest. The
    // last routine is then jumped to, not called, so it returns directly to this task's caller.
    c->pr = pop(c);
    c->r[8] = pop(c);
    c->r[4] = c->r[13];
    c->r[2] = game::F_0606CBF8;
    pop_saves(c, st062::SAVES_0609BCF2);
    GJUMP(c, c->r[2]);

state_18:
    // Only the left edge counts while waiting. With that edge at 1000.0, the fighter is removed
    // once its X is below 872.0.
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        wr16(c->r[14] + act::STATE, 2);
        // R10 must still be the actor table here; further down this state reuses it for the
        // opponent. Empty slots get no credit.
        c->r[4] = rd32(c->r[10] + 4);
        if (c->r[4] != 0) wr16(c->r[4] + CREDIT, rd16(c->r[4] + CREDIT) + 8u);
        c->r[0] = rd32(c->r[10] + 8);
        goto award_2;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609BDC4u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609BDD8u);
    if ((int32_t)c->r[0] >= (int32_t)NEAR_X) goto not_near;
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
wait_depth:
    GCALL(c, k0::F_0601BBBC, 0x0609BDF0u);
    if ((int32_t)c->r[0] < (int32_t)NEAR_Z) goto alert;
not_near:
    // Out of range, the fighter goes on waiting only while it is still in action 64. Any other
    // action rouses it however far away the opponent is.
    if (rd8(c->r[14] + act::ACTION) == 64) goto done;
alert:
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609BE0Cu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609BE14u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    // Undoes the two flags set in state 1, so the screen-edge clamp applies again once the fight
    // starts.
    wr8(c->r[14] + WAITING, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + NO_CLAMP, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609BE2Cu);
    // The nearest opponent becomes the first target, and the timer keeps it for 256 fighting runs
    // before one is drawn.
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + TIMER, 256);
    c->r[4] = NOTICE_BYTES;
    GCALL(c, k0::F_060094F4, 0x0609BE3Au);
    c->r[6] = c->r[0];
    c->r[4] = NOTICE_FIRST;
    c->r[5] = NOTICE_END;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x0609BE46u);
    // The fighter is already in state 17 by now, so a failed allocation costs only the notice.
    if (c->r[0] == 0) goto done;
    // From here R13 is the notice's task and no longer the record, so every write to the record
    // has to come before this line.
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x0609BE52u);
    c->r[4] = c->r[13] + 76u;
    GCALL(c, game::F_0606CD04, 0x0609BE5Au);
    c->r[4] = c->r[13] + 100u;
    GCALL(c, game::F_0606CD3A, 0x0609BE62u);
    c->r[4] = c->r[13] + 120u;
    GCALL(c, game::F_0606CD5C, 0x0609BE6Au);
    stage_notice_fields(c->r[13], c->r[14], 60);
    stage_notice_end(c->r[13]);
    goto done;

award_2:
    if (c->r[0] != 0) wr16(c->r[0] + CREDIT, rd16(c->r[0] + CREDIT) + 8u);
    goto done;

state_32:
    // Flight starts only from action 16; a fighter in another action keeps it until it returns to
    // 16. Once the action is 65 this block is passed over, so the setup is not repeated.
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609BF82u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609BF8Au);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        wr8(c->r[14] + NO_CLAMP, c->r[11]);
        wr32(c->r[14] + act::VX, 0x00030000u);
    }
    // Tested before the search for an opponent, so a fleeing fighter is removed even when none is
    // left. Unlike the waiting state, either edge counts.
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(EDGE_R) + OFF_SCREEN) ||
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        wr16(c->r[14] + act::STATE, 2);
        c->r[4] = rd32(c->r[10] + 4);
        if (c->r[4] != 0) wr16(c->r[4] + CREDIT, rd16(c->r[4] + CREDIT) + 8u);
        // The shared tail is entered with T telling whether slot 2 is empty, and with the frame
        // still pushed.
        c->t = rd32(c->r[10] + 8) == 0;
        goto flee_award_2;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609C03Au);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    if (rd8(c->r[14] + act::ACTION) != 65) goto done;
    c->r[13] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
flee_depth:
    GCALL(c, k0::F_0601BBBC, 0x0609C05Eu);
    if ((int32_t)c->r[0] >= (int32_t)NEAR_Z) goto done;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609C06Eu);
    if ((int32_t)c->r[0] >= (int32_t)TURN_X) goto done;
    // The reverse of the facing chosen when a waiting fighter is roused: at a greater X than the
    // opponent it gets 0 here and 1 there. It is updated only within 48.0 in depth and 128.0 in X.
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X) ? 0 : 1);
    goto done;

flee_award_2:
    st062_0609BFF4(c);
    return;

free_record:
    // R4 has to be set before the frame is popped, since the pop gives R13 back to the caller.
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);

done:
    pop_saves(c, S);
    RTS(c);
}

SH2_SAME(0x0609BFF4, st062_0609BFF4)  // the code other stages hold
