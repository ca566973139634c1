// ST131.BIN's actor routine, the handler of every actor, which other stages hold at the same addresses
// with their own kind tables: the state dispatch (set-up, running, about to be released, released), the
// set-up by kind, the running frame's upkeep (scale factors, the point pair and its effect, the bounds,
// the jitter, the pad), the kind's cases from the three kind tables, the sub-step loop with its frame
// step, the boxes, the drawing and the release. One guest routine with many entries: one body, entered
// at a label. The tails that read no kind table are plain bodies under the model's names (every holder
// lists them with SH2_SAME rows); the other entries are each holder's own, run with its tables.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the jitter (1 from
// there on, the facing mask), and in the sub-step loop R10 = the sub-steps begun in this frame, R9 = 32,
// R8 = the event-mode byte's address.
#include "guest/common/stage_st131_actor.h"

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_unit.h"

void st043_0609944C(sh2_ctx *c);
void vs_0606A50A(sh2_ctx *c);

namespace {

constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and sub-step tables hold 84 kinds
constexpr int16_t SETUP_TAIL = 878;                    // the set-up case that is the common tail
constexpr int16_t PRE_NONE = 1026;                     // the per-frame case that is the loop's set-up
constexpr int16_t STEP_COMMON = 1316;                  // the sub-step case of kinds 84 and up
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

using kind_case = stage_kind_case;

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// The sub-step cases whose first call goes through R3 (the others' through R2; the second call through
// the other register).
bool step_first_r3(int16_t d) {
    if (d >= 184 && d <= 408 && (d - 184) % 32 == 0) return true;
    if (d >= 560 && d <= 1040 && (d - 560) % 32 == 0) return true;
    return d == 1050 || d == STEP_COMMON;
}

// The sub-step case of displacement d as the stage's table holds it (the common motion step for 1316).
kind_case step_case(const stage_kind_tables *t, int16_t d) {
    kind_case k{d, game::F_0606943C, 0};
    if (d != STEP_COMMON) stage_table_case(t->step, d, &k);
    return k;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x06098198u,
    E_DEFAULTS = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_SETUP_668 = 0x06098524u,
    E_SETUP_758 = 0x06098582u,
    E_RUNNING = 0x0609864Eu,
    E_PRE_252 = 0x0609895Au,
    E_DISPATCH = 0x06098DB8u,
    E_STEP_184 = 0x06098E92u,
    E_STEP_312 = 0x06098F14u,
    E_STEP_392 = 0x06098F5Eu,
    E_STEP_576 = 0x06099018u,
    E_STEP_672 = 0x06099074u,
    E_STEP_720 = 0x060990AAu,
    E_STEP_784 = 0x060990ECu,
    E_STEP_848 = 0x06099126u,
    E_STEP_944 = 0x06099190u,
    E_STEP_960 = 0x06099194u,
    E_STEP_1008 = 0x060991CAu,
    E_MIRRORED = 0x06099336u,
    E_BOXES = 0x06099380u,
    E_DISPLAY = 0x060993B8u,
    E_ADVANCE = 0x06099400u,
    E_RELEASE = 0x06099430u,
    E_RELEASE_2 = 0x0609944Cu,
};

}  // namespace

void stage_st131_actor_run(sh2_ctx *c, const stage_kind_tables *t, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, w = 0;
    switch ((entry_point)e) {
    case E_START: break;
    case E_DEFAULTS: goto defaults;
    case E_SETUP: goto setup_dispatch;
    case E_SETUP_668:
        c->r[3] = game::F_0608403C;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st131::SETUP_BASE, 668) + 6);
        goto setup_tail;
    case E_SETUP_758: c->r[4] = c->r[14]; goto setup_tail;
    case E_RUNNING: goto running;
    case E_PRE_252: c->r[4] = c->r[14]; goto loop_start;
    case E_DISPATCH: goto dispatch;
    case E_STEP_184: d = 184, c->r[2] = step_case(t, d).second; goto call_r2_second;
    case E_STEP_312: d = 312; goto call_r2_second;
    case E_STEP_392:
        d = 392;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st131::STEP_BASE, d) + 6);
        c->r[3] = step_case(t, d).second;
        goto call_r3_second;
    case E_STEP_576:
        d = 576;
        c->r[4] = c->r[14];
        c->r[3] = step_case(t, d).second;
        goto call_r3_second;
    case E_STEP_672: d = 672, k = step_case(t, d); goto block;
    case E_STEP_720: d = 720, c->r[2] = step_case(t, d).second; goto call_r2_second;
    case E_STEP_784: d = 784; goto call_r2_second;
    case E_STEP_848:
        d = 848;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st131::STEP_BASE, d) + 6);
        c->r[2] = step_case(t, d).second;
        goto call_r2_second;
    case E_STEP_944: goto post;
    case E_STEP_960: d = 960, k = step_case(t, d); goto block;
    case E_STEP_1008: d = 1008, c->r[2] = step_case(t, d).second; goto call_r2_second;
    case E_MIRRORED: goto mirrored;
    case E_BOXES: goto boxes;
    case E_DISPLAY: goto display;
    case E_ADVANCE: goto advance;
    case E_RELEASE: goto release;
    case E_RELEASE_2: goto release_2;
    }
    push_saves(c, st131::SAVES_06098198);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HELD;
    c->r[11] = 0x100;
    c->r[13] = 0;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0: break;
    case 1: goto scale;
    case 2: goto advance;
    case 3: goto release;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x060981F8u);
    c->r[2] = rds8(c->r[14] + act::SLOT);
    c->r[4] = game::RES_DIR;
    c->r[0] = act::BIT;
defaults:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 16 * rd8(c->r[14] + act::KIND)));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 16 * rd8(c->r[14] + act::KIND) + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 16 * rd8(c->r[14] + act::KIND) + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->t = c->r[0] >= SETUP_KINDS;
setup_dispatch:
    if (c->t) goto setup_tail;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st131::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_TAIL) goto setup_tail;
    if (!stage_table_case(t->setup, d, &k)) GJUMP(c, case_at(st131::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st131::SETUP_BASE, d) + 6);

    // The common tail: the parameter word, then the attributes derived (a slot byte below zero) or the
    // character's record loaded.
setup_tail:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x0609860Eu);
    else
        GCALL(c, game::F_0606F0E8, 0x06098618u);
    goto advance;

    // State 1: the two effective scales, the second stored by the running frame.
scale:
    c->r[3] = rds16(c->r[14] + act::STRETCH_X);
    c->r[2] = rds16(c->r[14] + act::SCALE);
    c->macl = (uint32_t)((int32_t)c->r[3] * (int32_t)c->r[2]);
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x0609862Eu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->r[3] = rds16(c->r[14] + act::STRETCH_Y);
    c->r[2] = rds16(c->r[14] + act::SCALE);
    c->macl = (uint32_t)((int32_t)c->r[3] * (int32_t)c->r[2]);
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x06098646u);
    c->r[1] = act::SCALE_Y;
    c->r[4] = HELD;

    // The running frame: a held frame is only placed and drawn.
running:
    wr16(c->r[14] + c->r[1], c->r[0]);
    c->r[1] += c->r[14];
    if (rds8(c->r[4]) != 0) {
        wr16(c->r[14] + act::FLIP,
             (((uint32_t)rds8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) << 4) & 0x0FF0u);
        c->r[0] = rd8(c->r[14] + act::BOX_PAT);
        c->r[4] = c->r[14];
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        goto display;
    }

    // The point pair: recovery every 16 counts, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098668u);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098690u);
        if (c->r[0] == 0) {
            c->r[4] = 0x29;
            GCALL(c, k0::F_060082B4, 0x0609869Au);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x06098744u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x0609875Au);

    // The jitter, one side per frame.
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
        GCALL(c, game::F_0606CEA6, 0x060987A6u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[0] = rds16(st131::PRE_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(t->pre, d, &k)) GJUMP(c, case_at(st131::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st131::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st131::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the period by the speed stat, or one sub-step a frame during an event.
loop_start:
    c->r[10] = c->r[13];
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[0] = act::SUBSTEP;
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)sx16(c->r[4])) {
        c->r[5] -= c->r[4];
        wr16(c->r[14] + act::SUBSTEP, c->r[5]);
        goto frame_end;
    }
    c->r[5] += 32;
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[0] = act::PAUSE;
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    c->r[10] += 1;
    if (c->r[3] != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098D9Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DA4u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));

    // The sub-step dispatch: the kind's checks and its motion step.
dispatch:
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st131::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (d == STEP_COMMON)
        k = step_case(t, d);
    else if (!stage_table_case(t->step, d, &k))
        GJUMP(c, case_at(st131::STEP_BASE, d));
block:
    if (step_first_r3(d)) {
        c->r[3] = k.first;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st131::STEP_BASE, d) + 6);
        if (k.second == 0) goto post;
        c->r[2] = k.second;
        goto call_r2_second;
    }
    c->r[2] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], case_at(st131::STEP_BASE, d) + 6);
    c->r[3] = k.second;
call_r3_second:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st131::STEP_BASE, d) + 12);
    goto post;
call_r2_second:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], case_at(st131::STEP_BASE, d) + 12);

    // The frame step: the checks consumed, the frame's load, the contact re-arm, the mirror, the
    // displacement, the reaction cleared, the counter.
post:
    c->r[0] = act::CHECKS;
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609930Au);
    if ((int32_t)sx16(c->r[10]) > 0 && rd8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    c->r[3] = rds8(c->r[14] + act::FACING);
    if (c->r[3] & c->r[11]) {
        c->r[0] = act::FRAME_X;
    mirrored:
        wr16(c->r[14] + c->r[0], 0u - rd16(c->r[14] + c->r[0]));
        wr8(c->r[14] + act::FRAME_DX, 0u - rd8(c->r[14] + act::FRAME_DX));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        stage_frame_displace(c->r[14]);
    c->r[0] = act::REACTION;
    wr8(c->r[14] + act::REACTION, c->r[13]);
    c->r[2] = 1023;
    c->r[0] = act::TICKS;
    wr16(c->r[14] + act::TICKS, (rds16(c->r[14] + act::TICKS) + 1) & c->r[2]);
    goto loop;

    // The frame end: the boxes, the flip bits, then the placement.
boxes:
    wr16(c->r[14] + c->r[0], c->r[3]);
frame_end:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x06099394u);
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[4] = ((c->r[3] ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu) << 4;
    wr16(c->r[14] + act::FLIP, c->r[4]);
    c->r[6] = c->r[14] + act::ANIM;
    c->r[5] = c->r[14] + act::POS;
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::BOX_PAT);

    // The placement and the drawing when near the visible area (widened by the wide-screen margin but
    // for the lower edge).
display:
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] += act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x060993C4u);
    w = sh2_wide_x;
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!(x > -64 - w && x < 384 + w && y > -64 - w && y < 480)) goto exit;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    st043_0609944C(c);
    return;

    // State 2 (and the end of the set-up): the next state.
advance:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 3: the release.
release:
    c->r[2] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[2], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[2], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[2], c->r[13]);
    c->r[0] = 0;
    c->r[3] = k0::F_0600F0A8;
    c->r[4] = c->r[14];
release_2:
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] += act::DRAW;
    GCALL(c, c->r[3], 0x06099456u);
    c->r[4] = c->r[14];
    pop_saves(c, st131::SAVES_06098198);
    GJUMP(c, k0::F_060093FA);

exit:
    vs_0606A50A(c);
}

// The tails that read no kind table, entered through every holder's SH2_SAME rows.
// 06098524: set-up case 668: GAME.BIN's set-up, then the common tail.
void st131_06098524(sh2_ctx *c) {
    stage_st131_actor_run(c, nullptr, E_SETUP_668);
}
// 06098582: the delay slot of set-up case 758's call: R4 = the actor, the call skipped, the common tail.
void st131_06098582(sh2_ctx *c) {
    stage_st131_actor_run(c, nullptr, E_SETUP_758);
}
// 06099380: the accumulator's rest R3 stored at R14 + R0, then the boxes, the flip bits and the drawing.
void st131_06099380(sh2_ctx *c) {
    stage_st131_actor_run(c, nullptr, E_BOXES);
}
// 060993B8: the placement (R0 = the pattern, R4 = the actor, R5, R6 its blocks) and the drawing when
// near the visible area.
void st131_060993B8(sh2_ctx *c) {
    stage_st131_actor_run(c, nullptr, E_DISPLAY);
}
// 06099400: the next state, then the common exit.
void st131_06099400(sh2_ctx *c) {
    stage_st131_actor_run(c, nullptr, E_ADVANCE);
}
// 06099430: state 3: the slot's table entries cleared, the sprite drawn blank, the records freed.
void st131_06099430(sh2_ctx *c) {
    stage_st131_actor_run(c, nullptr, E_RELEASE);
}
// 0609944C: the displayed frame R0, the drawer R3 on the display record of R4, then the records freed.
void st131_0609944C(sh2_ctx *c) {
    stage_st131_actor_run(c, nullptr, E_RELEASE_2);
}
