// ST061.BIN's actor routine, the handler of every actor, which other stages hold at the same addresses
// with their own kind tables: the state dispatch (set-up, running, about to be released, released), the
// set-up by kind, the running frame's upkeep (scale factors, the gauge and its effect, the bounds, the
// hit shake, the pad), the kind's cases from the three kind tables, the sub-step loop with its frame
// step, the drawing and the release. One guest routine with many entries: one body, entered at a label.
// The pieces that read no kind table are plain bodies under the model's names (every holder lists them
// with SH2_SAME rows); the others are each holder's own entries, run with its tables.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hit shake
// (1 from there on, the facing mask), and in the sub-step loop R10 = the sub-steps begun in this frame,
// R9 = 32, R8 = the event mode byte's address.
#include "guest/common/stage_st061_actor.h"

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

using kind_case = stage_kind_case;

constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878;                    // the set-up case that is the finish itself
constexpr int16_t PRE_NONE = 1026;                     // the per-frame case that is the loop itself
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981ACu,
    E_SETUP = 0x06098276u,
    E_SETUP_648 = 0x06098524u,
    E_SETUP_END = 0x06098582u,
    E_RUNNING = 0x0609864Eu,
    E_PRE_236 = 0x0609895Au,
    E_MOTION = 0x06098DB8u,
    E_STEP_296 = 0x06098F14u,
    E_STEP_376 = 0x06098F5Eu,
    E_STEP_560 = 0x06099018u,
    E_JOIN = 0x06099074u,
    E_STEP_704 = 0x060990AAu,
    E_STEP_768 = 0x060990ECu,
    E_STEP_832 = 0x06099126u,
    E_STEP_992 = 0x060991CAu,
    E_STEP_1040 = 0x060991FCu,
    E_REARM = 0x06099336u,
    E_HEIGHT = 0x06099380u,
    E_DISPLAY = 0x060993B8u,
    E_DRAW_TEST = 0x060993F0u,
    E_STATE_STEP = 0x06099414u,
    E_RELEASE = 0x06099444u,
    E_RELEASE_2 = 0x0609944Cu,
    E_EXIT = 0x0609947Eu,
};

}  // namespace

void stage_st061_actor_run(sh2_ctx *c, const stage_kind_tables *t, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup;
    case E_SETUP_648:
        d = 648, stage_table_case(t->setup, d, &k);
        c->r[3] = k.first;
        goto setup_call;
    case E_SETUP_END: c->r[4] = c->r[14]; goto finish;
    case E_RUNNING: goto running;
    case E_PRE_236: d = 236, stage_table_case(t->pre, d, &k); goto pre_second;
    case E_MOTION: goto motion;
    case E_STEP_296: d = 296, stage_table_case(t->step, d, &k); goto step_second;
    case E_STEP_376: d = 376, stage_table_case(t->step, d, &k); goto step_first;
    case E_STEP_560: d = 560, stage_table_case(t->step, d, &k); goto step_first;
    case E_JOIN: goto join;
    case E_STEP_704:
        d = 704, stage_table_case(t->step, d, &k);
        k.first = c->r[2];
        goto step_call_r2;
    case E_STEP_768: d = 768, stage_table_case(t->step, d, &k); goto step_second;
    case E_STEP_832: d = 832, stage_table_case(t->step, d, &k); goto step_first;
    case E_STEP_992:
        d = 992, stage_table_case(t->step, d, &k);
        k.first = c->r[2];
        goto step_call_r2;
    case E_STEP_1040: c->r[4] = c->r[14]; goto join;
    case E_REARM: goto rearm;
    case E_HEIGHT: goto height;
    case E_DISPLAY: goto display;
    case E_DRAW_TEST: goto draw_test;
    case E_STATE_STEP: goto state_step;
    case E_RELEASE: goto release;
    case E_RELEASE_2: goto release_2;
    case E_EXIT: goto exit;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    push_saves(c, st061::SAVES_060981AC, 1);
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HELD;
    c->r[11] = 0x100;
    c->r[0] = rds16(c->r[14] + act::STATE);
    c->r[13] = 0;
    switch (c->r[0]) {
    case 0: break;
    case 1: goto scale;
    case 2: goto state_step;
    case 3: goto release;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rds8(c->r[4]) != 0) {
        c->r[1] = st061::F_0609947E;
        goto exit;
    }
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098218u);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    c->r[4] = game::RES_DIR;
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 16 * rd8(c->r[14] + act::KIND)));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 16 * rd8(c->r[14] + act::KIND) + 4));
    c->r[0] = act::BOXES;
    c->r[3] = rd8(c->r[14] + act::KIND);
setup:
    if (t == nullptr) GJUMP(c, st061::F_06098276);
    c->r[3] <<= 4;
    c->r[4] += c->r[3];
    wr32(c->r[14] + c->r[0], rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto finish;
    c->r[0] = rds16(st061::SETUP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto finish;
    if (!stage_table_case(t->setup, d, &k)) GJUMP(c, case_at(st061::SETUP_BASE, d));
    c->r[3] = k.first;
setup_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st061::SETUP_BASE, d) + 6);
finish:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    c->r[2] = rd32(c->r[3] + 60);
    wr16(c->r[14] + act::RESPONSE, c->r[2]);
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x0609861Eu);
    else
        GCALL(c, game::F_0606F0E8, 0x0609862Au);
    goto state_step;

    // State 1: the horizontal scale, then the upkeep.
scale:
    c->r[3] = rds16(c->r[14] + act::STRETCH_X);
    c->r[2] = rds16(c->r[14] + act::SCALE);
    c->macl = (uint32_t)((int32_t)c->r[2] * (int32_t)c->r[3]);
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098648u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
running:
    if (t == nullptr) GJUMP(c, st061::F_0609864E);
    c->r[3] = rds16(c->r[14] + act::STRETCH_Y);
    c->r[2] = rds16(c->r[14] + act::SCALE);
    c->macl = (uint32_t)((int32_t)c->r[2] * (int32_t)c->r[3]);
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x0609865Au);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(c->r[4]) != 0) goto placement;

    // The gauge: recovery every 16 counts, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098676u);
        if (c->r[0] == 0) {
            stage_gauge_regen(c);
        }
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060986E2u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x060986ECu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x06098798u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987A0u);

    // The hit shake, one side per frame.
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    c->r[11] = 1;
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
        GCALL(c, game::F_0606CEA6, 0x06098822u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's per-frame pair.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[0] = rds16(st061::PRE_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(t->pre, d, &k)) GJUMP(c, case_at(st061::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st061::PRE_BASE, d) + 6);
pre_second:
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st061::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the threshold by the speed, or one sub-step a frame during an event.
loop_start:
    c->r[10] = c->r[13];
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)sx16(c->r[5]) >= (int32_t)c->r[2]) goto loop_exit;
    c->r[5] += 32;
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    c->r[10] += 1;
    if (c->r[3] != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DB2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DB8u);

    // The motion dispatch: the frame's check flags, then the kind's motion pair.
motion:
    if (t == nullptr) GJUMP(c, st061::F_06098DB8);
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606943C, 0x06099312u);
        goto join;
    }
    c->r[0] = rds16(st061::STEP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (!stage_table_case(t->step, d, &k)) GJUMP(c, case_at(st061::STEP_BASE, d));
    if (d == 704 || d == 992) {
        c->r[2] = k.first;
        goto step_call_r2;
    }
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st061::STEP_BASE, d) + 6);
    if (k.second == 0) goto join;
step_second:
    c->r[3] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st061::STEP_BASE, d) + 12);
    goto join;
step_call_r2:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], case_at(st061::STEP_BASE, d) + 6);
    goto step_second;

    // The frame step: the frame's load, the contact re-arm, the mirrored displacement, the counters.
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609931Eu);
    if ((int32_t)sx16(c->r[10]) <= 0 || rds8(c->r[14] + act::FRAME_HIT) == 0 ||
        rds16(c->r[14] + act::FRAME_TIMER) != 0)
        goto mirror;
    c->r[0] = act::PAUSE;
rearm:
    if (rds16(c->r[14] + c->r[0]) == 0) wr32(c->r[14] + act::CONTACT, c->r[12]);
mirror:
    if (rds8(c->r[14] + act::FACING) & c->r[11]) {
        stage_frame_mirror(c->r[14]);
    }
    if (rds16(c->r[14] + act::FRAME_TIMER) != 0 || rds16(c->r[14] + act::PAUSE) != 0) goto counters;
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (rds8(c->r[14] + act::FRAME_DX) << 16));
    c->r[0] = act::HEIGHT;
    c->r[2] = rd32(c->r[14] + act::HEIGHT);
    c->r[3] = rds8(c->r[14] + act::FRAME_DY) << 16;
height:
    c->r[3] += c->r[2];
    wr32(c->r[14] + c->r[0], c->r[3]);
counters:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's boxes, then the draw record, the placement and the visibility test.
loop_exit:
    c->r[5] -= c->r[4];
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993A8u);
placement:
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[4] = rds8(c->r[14] + act::FRAME_FLIP);
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
display:
    wr16(c->r[14] + act::FLIP, ((c->r[4] ^ c->r[3]) << 4) & 0x0FF0u);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x060993DCu);
    w = sh2_wide_x;
    c->r[3] = (uint32_t)(-64 - w);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    if (!(x > -64 - w) || x >= 384 + w) goto exit;
    c->t = (int32_t)rds16(c->r[14] + act::SCREEN_Y) > -64 - w;
draw_test:
    if (!c->t) goto exit;
    c->r[0] = rds16(c->r[14] + act::SCREEN_Y);
    c->r[2] = 480;
    if ((int32_t)c->r[0] >= (int32_t)c->r[2]) goto exit;
    c->r[4] = c->r[14];
    pop_saves(c, st061::SAVES_060981AC);
    c->r[4] += act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    GJUMP(c, c->r[3]);

    // State 2 (and the end of the set-up): the next state.
state_step:
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the release.
release:
    c->r[0] = act::SLOT;
    c->r[4] = rd8(c->r[14] + act::SLOT);
    c->r[3] = k0::STORY_ACTORS;
release_2:
    c->r[0] = k0::STORY_PANEL_TABLE;
    c->r[4] <<= 2;
    wr32(c->r[0] + c->r[4], c->r[13]);
    c->r[3] += c->r[4];
    wr32(c->r[3], c->r[13]);
    c->r[0] = k0::STORY_SUBTASKS;
    wr32(c->r[0] + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
    c->r[4] = c->r[14];
    c->r[3] = k0::F_0600F0A8;
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] += act::DRAW;
    GCALL(c, c->r[3], 0x06099466u);
    c->r[4] = c->r[14];
    pop_saves(c, st061::SAVES_060981AC);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st061::SAVES_060981AC);
    RTS(c);
}

// The pieces every holder shares: they read no kind table of their own (where one runs on into a table,
// it goes on through the holder's slot).
// 060981AC: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
void st061_060981AC(sh2_ctx *c) {
    stage_st061_actor_run(c, nullptr, E_START);
}
// 06098582: a set-up case's delay slot (R4 = the actor), then the finish (parameter word, attributes,
// state 1).
void st061_06098582(sh2_ctx *c) {
    stage_st061_actor_run(c, nullptr, E_SETUP_END);
}
// 06099074: a motion case's branch to the join: the frame step at once.
void st061_06099074(sh2_ctx *c) {
    stage_st061_actor_run(c, nullptr, E_JOIN);
}
// 060991FC: motion case 1040 from its call's delay slot: nothing more, the join.
void st061_060991FC(sh2_ctx *c) {
    stage_st061_actor_run(c, nullptr, E_STEP_1040);
}
// 06099336: the contact re-arm's hit-shake test (R0 = the countdown's offset), then the rest of the
// frame step.
void st061_06099336(sh2_ctx *c) {
    stage_st061_actor_run(c, nullptr, E_REARM);
}
// 06099380: the height R2 + R3 stored at R14 + R0, then the rest of the frame step.
void st061_06099380(sh2_ctx *c) {
    stage_st061_actor_run(c, nullptr, E_HEIGHT);
}
// 060993B8: the draw record from R3 (facing) and R4 (frame flip bits), the placement of R5, R6 and the
// drawing when on screen.
void st061_060993B8(sh2_ctx *c) {
    stage_st061_actor_run(c, nullptr, E_DISPLAY);
}
// 060993F0: the rest of the visibility test (T from the screen Y's lower bound), then the draw tail.
void st061_060993F0(sh2_ctx *c) {
    stage_st061_actor_run(c, nullptr, E_DRAW_TEST);
}
// 06099414: the next task state, then the epilogue.
void st061_06099414(sh2_ctx *c) {
    stage_st061_actor_run(c, nullptr, E_STATE_STEP);
}
// 06099444: state 3: the actor's slot entries cleared, its draw record drawn with frame 0, its records
// freed.
void st061_06099444(sh2_ctx *c) {
    stage_st061_actor_run(c, nullptr, E_RELEASE);
}
// 0609944C: the release, R4 = the slot, R3 = the actor table.
void st061_0609944C(sh2_ctx *c) {
    stage_st061_actor_run(c, nullptr, E_RELEASE_2);
}
// 0609947E: the epilogue: pops MACL, PR, R8 to R14 and returns.
void st061_0609947E(sh2_ctx *c) {
    stage_st061_actor_run(c, nullptr, E_EXIT);
}
// 06099482: the epilogue past MACL and PR: pops R8 to R14 and returns.
void st061_06099482(sh2_ctx *c) {
    pop_saves(c, st061::SAVES_06099482);
    RTS(c);
}
