// ST03VS.BIN's actor routine, run by each stage that holds its code at the same addresses with that
// stage's kind tables (guest/common/stage_st03vs_actor.h): one body, entered at a label; the pieces other
// stages hold at these addresses as well (the set-up's end, the next state, the common exit) are plain
// bodies in guest/common/stage_st03vs.cpp. The kind cases it does not know natively go to the computed
// address of the case in the stage's image.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold timer's
// step (1 from there on), and from the pad on R8 = the event-mode byte's address; in the sub-step loop
// R10 = the sub-steps begun in this frame, R9 = 32.
#include "guest/common/stage_st03vs_actor.h"

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

// The set-up's end, the next state and the common exit (guest/common/stage_st03vs.cpp).
void st03vs_06098582(sh2_ctx *c);
void st03vs_0609941C(sh2_ctx *c);
void st03vs_06099486(sh2_ctx *c);

namespace {

using kind_case = stage_kind_case;

constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the reaction and motion tables hold 84 kinds
constexpr int16_t SETUP_TAIL = 878;                    // the set-up case that is the common tail
constexpr int16_t PRE_NONE = 1026;                     // the reaction case that is the join
constexpr int16_t STEP_COMMON = 1316;                  // the motion case of kinds 84 and up
constexpr uint32_t PAUSE = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981B4u,
    E_SETUP = 0x0609820Cu,
    E_SETUP_DIR = 0x06098276u,
    E_RUNNING = 0x0609864Eu,
    E_PRE_236 = 0x0609895Au,
    E_DECAY = 0x06098DB8u,
    E_STEP_280 = 0x06098F14u,
    E_STEP_360 = 0x06098F5Eu,
    E_STEP_544 = 0x06099018u,
    E_STEP_640 = 0x06099074u,
    E_STEP_688 = 0x060990AAu,
    E_STEP_752 = 0x060990ECu,
    E_STEP_816 = 0x06099126u,
    E_STEP_928 = 0x06099190u,
    E_STEP_928_2 = 0x06099194u,
    E_STEP_976 = 0x060991CAu,
    E_STEP_1024 = 0x060991FCu,
    E_MARK = 0x06099336u,
    E_DRIFT_Y = 0x06099380u,
    E_PLACE = 0x060993B8u,
    E_DRAW = 0x060993F0u,
    E_REMOVE = 0x0609944Cu,
};

}  // namespace

// 060981B4: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 0609820C: the set-up, R4 = the pause byte's address: left for the next frame while it is set, else the
// display object's defaults, the field defaults, the kind's directory entry, the kind's set-up case,
// then the parameter word, the attributes and state 1.
// 06098276: the set-up from the frame box store (R4 = the directory entry).
// 0609864E: the horizontal scale stored from R11 (the division skipped), then the vertical scale and the
// running frame's upkeep.
// 0609895A: into the input case of displacement 236 (the interpreted routine twice), then the loop.
// 06098DB8: a sub-step past its animation timer: the speed decay, the frame's check flags merged while
// the input delay is 0, the kind's motion case, the sub-step end.
// 06098F14: past a motion case's calls: the sub-step end.
// 06098F5E: a motion case's second call, of the interpreted routine.
// 06099018: a motion case's second call, to R3.
// 06099074: a motion case's first call skipped, its second made (the interpreted routine).
// 060990AA: a motion case's second call skipped: the sub-step end.
// 060990EC: past a motion case's calls: the sub-step end.
// 06099126: a motion case's second call, of the interpreted routine.
// 06099190: the motion case of the kind of 0608552C and 06085592, whole.
// 06099194: that case with its first call skipped.
// 060991CA: a motion case's second call skipped: the sub-step end.
// 060991FC: past a motion case's calls: the sub-step end.
// 06099336: the contact mark's test of the frame timer and the hold timer, then the mirror, the drift
// and the sub-step's end.
// 06099380: the height drift, then the sub-step's end and the loop head.
// 060993B8: the sprite's placement, R3 = the facing (sign-extended): the flip bits, the pattern, the
// draw word, the screen place; drawn only near the visible area.
// 060993F0: the screen tests from the right edge on (R1 = 384 + w, R3 = -64 - w, R4 = the screen X),
// then the drawing with the frame popped.
// 0609944C: state 3: the actor's slot entries cleared, its sprite drawn with pattern 0, its records freed.
void stage_st03vs_actor_run(sh2_ctx *c, const stage_st03vs_tables &t, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup;
    case E_SETUP_DIR: goto setup_dir;
    case E_RUNNING: c->r[0] = c->r[11]; goto scale_x_store;
    case E_PRE_236: d = 236, stage_table_case(t.pre, d, &k); goto pre_first;
    case E_DECAY: c->r[4] = c->r[14] + act::ANIM; goto decay;
    case E_STEP_280: goto step_end;
    case E_STEP_360: d = 360, stage_table_case(t.step, d, &k); goto step_second;
    case E_STEP_544: d = 544, k = {d, 0, 0}; goto step_second_r3;
    case E_STEP_640: d = 640, stage_table_case(t.step, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_STEP_688: c->r[4] = c->r[14]; goto step_end;
    case E_STEP_752: goto step_end;
    case E_STEP_816: d = 816, stage_table_case(t.step, d, &k); goto step_second;
    case E_STEP_928: d = 928, stage_table_case(t.step, d, &k); goto step_first;
    case E_STEP_928_2: d = 928, stage_table_case(t.step, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_STEP_976: c->r[4] = c->r[14]; goto step_end;
    case E_STEP_1024: goto step_end;
    case E_MARK: goto mark;
    case E_DRIFT_Y: goto drift_y;
    case E_PLACE: goto place;
    case E_DRAW: goto draw;
    case E_REMOVE: goto remove;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    push(c, c->r[13]);
    push(c, c->r[12]);
    push(c, c->r[11]);
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = PAUSE;
    push_saves(c, st03vs::SAVES_060981B4, 4);
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: goto setup;
    case 1: goto scale;
    case 2: goto advance;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the pause byte (R4) is set.
setup:
    if (rds8(c->r[4]) != 0) {
        c->r[1] = st03vs::F_06099486;
        goto exit;
    }
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098216u);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, 0);
    c->r[0] = act::ANIM;
    wr32(c->r[14] + c->r[0], rd32(c->r[4] + 4));
setup_dir:
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_tail;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st03vs::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_TAIL) goto setup_tail;
    if (!stage_table_case(t.setup, d, &k)) GJUMP(c, case_at(st03vs::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st03vs::SETUP_BASE, d) + 6);
setup_tail:
    st03vs_06098582(c);
    return;

    // State 1: the scale products, then the upkeep.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098650u);
scale_x_store:
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098664u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);

    // Where the pause byte rests the whole frame, the actor is only drawn.
    if (t.pause_rests_frame && rds8(PAUSE) != 0) {
        c->r[0] = act::FACING;
        c->r[3] = rds8(c->r[14] + act::FACING);
        c->r[5] = c->r[14];
        c->r[6] = c->r[14];
        goto place;
    }

    // The third point pair, resting while the pause byte is set: below zero the effect every 24 steps,
    // else the recovery every 16.
    if (rds8(PAUSE) == 0) {
        c->r[4] = rds16(c->r[14] + act::TICKS);
        c->r[3] = rds16(c->r[14] + act::STUN);
        if ((int32_t)c->r[3] < 0) {
            c->r[1] = c->r[4];
            c->r[0] = 24;
            GCALL(c, k0::F_0601B7A4, 0x06098688u);
            if (c->r[0] == 0) {
                c->r[4] = 41;
                GCALL(c, k0::F_060082B4, 0x06098692u);
                c->r[4] = game::SPAWN_REQUEST;
                stage_gauge_request(c->r[4], c->r[14]);
                GCALL(c, game::F_06077FFC, 0x0609873Eu);
            }
        } else {
            c->r[1] = c->r[4];
            c->r[0] = 16;
            GCALL(c, k0::F_0601B7A4, 0x06098750u);
            if (c->r[0] == 0) {
                stage_gauge_regen(c);
            }
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098798u);

    // The hold timer and its shake, one side per frame.
    c->r[11] = 1;
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    if ((int32_t)c->r[3] <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
    } else {
        c->r[3] -= 1;
        wr16(c->r[14] + act::PAUSE, c->r[3]);
        c->r[2] = rd8(c->r[14] + act::KNOCK_TIME);
        if (c->r[3] & 1)
            wr8(c->r[14] + act::NUDGE_X, c->r[2] - (c->r[2] >> 1));
        else
            wr8(c->r[14] + act::NUDGE_X, 0u - (c->r[2] >> 1));
    }

    // The pad, outside events and for actors that have one.
    c->r[8] = EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098826u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's input case: its reaction step, then its command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st03vs::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(t.pre, d, &k)) GJUMP(c, case_at(st03vs::PRE_BASE, d));
pre_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st03vs::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st03vs::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the threshold by the speed stat, or one sub-step a frame during an event.
loop_start:
    c->r[10] = 0;
    c->r[9] = 32;
loop_head:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) goto loop_exit;
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto reload;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DBAu);
decay:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DC0u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st03vs::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(t.step, d, &k)) GJUMP(c, case_at(st03vs::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st03vs::STEP_BASE, d) + 6);
    if (k.second == 0) goto step_end;
    if (d == 544) {
        c->r[3] = k.second;
    step_second_r3:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st03vs::STEP_BASE, d) + 12);
        goto step_end;
    }
step_second:
    c->r[2] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], case_at(st03vs::STEP_BASE, d) + 12);
step_end:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
reload:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099322u);
    c->r[0] = act::FRAME_TIMER;
    if (rds8(c->r[14] + act::FRAME_HIT) == 0) goto mirror;
mark:
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
mirror:
    if (rds8(c->r[14] + act::FACING) & c->r[11]) {
        stage_frame_mirror(c->r[14]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (rds8(c->r[14] + act::FRAME_DX) << 16));
        c->r[0] = act::FRAME_DY;
    drift_y:
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop_head;

    // The frame's boxes, then the sprite's placement and the drawing.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[2]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993AEu);
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[5] = c->r[14];
    c->r[6] = c->r[14];
place:
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FRAME_FLIP) ^ c->r[3]) << 4) & 0x0FF0u);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x060993DCu);
    w = sh2_wide_x;
    c->r[1] = (uint32_t)(384 + w);
    c->r[3] = (uint32_t)(-64 - w);
    c->r[4] = rds16(c->r[14] + act::SCREEN_X);
    if (!((int32_t)c->r[4] > (int32_t)c->r[3])) goto exit;
draw:
    if (!((int32_t)c->r[4] < (int32_t)c->r[1])) goto exit;
    x = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!(x > (int32_t)c->r[3]) || x >= 480) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st03vs::SAVES_060981B4);
    GJUMP(c, k0::F_0600F0A8);

    // State 2 (and the end of the set-up): the next state.
advance:
    st03vs_0609941C(c);
    return;

    // State 3: the removal.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099470u);
    c->r[4] = c->r[14];
    c->r[2] = k0::F_060093FA;
    pop_saves(c, st03vs::SAVES_060981B4);
    GJUMP(c, c->r[2]);

exit:
    st03vs_06099486(c);
}
