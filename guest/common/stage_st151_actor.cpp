// ST151.BIN's actor routine, the handler of every actor, which other stages hold at the same addresses
// with their own kind tables: the state dispatch (set-up, running, about to be released, released), the
// set-up by kind, the running frame's upkeep (scale factors, the gauge and its effect, the bounds, the
// hit shake, the pad), the kind's cases from the three kind tables, the sub-step loop with its frame
// step, the drawing and the release. One guest routine with many entries: one body, entered at a label.
// The tails that read no kind table are plain bodies under the model's names (every holder lists them
// with SH2_SAME rows); the other entries are each holder's own, run with its tables.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hit shake
// (1 from there on, the facing mask), and in the sub-step loop R10 = the sub-steps begun in this frame,
// R9 = 32, R8 = the event mode byte's address.
#include "guest/common/stage_st151_actor.h"

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

namespace {

using kind_case = stage_kind_case;

constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878;                    // the set-up case that is the finish itself
constexpr int16_t PRE_NONE = 1026;                     // the per-frame case that is the loop itself
constexpr int16_t STEP_COMMON = 1316;                  // the motion case of kinds 84 and up
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

// The cases whose first call goes through R3 (the others load R2 first); the second call takes the
// other register.
constexpr int16_t PRE_R3[] = {172, 204, 236, 268, 278, 288, 320, 352, 384, 536, 568, 610,
                              642, 674, 706, 738, 770, 802, 834, 866, 898, 930, 962, 994};
constexpr int16_t STEP_R3[] = {184, 216, 248, 280, 312, 344, 376, 408, 560, 592,  624,  656,  688,
                               720, 752, 784, 816, 848, 880, 912, 944, 976, 1008, 1040, 1050, 1316};

template <size_t N> int first_reg(const int16_t (&r3)[N], int16_t d) {
    for (int16_t v : r3)
        if (v == d) return 3;
    return 2;
}

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x06098174u,
    E_SETUP = 0x0609820Cu,
    E_SETUP_698 = 0x06098524u,
    E_STATUS = 0x060985E4u,
    E_RUNNING = 0x0609864Eu,
    E_PRE_204 = 0x060988FCu,
    E_PRE_288 = 0x0609895Au,
    E_STEP_216 = 0x06098E92u,
    E_STEP_344 = 0x06098F14u,
    E_STEP_560 = 0x06098FE0u,
    E_STEP_608 = 0x06099018u,
    E_STEP_704 = 0x06099074u,
    E_STEP_752 = 0x060990AAu,
    E_STEP_816 = 0x060990ECu,
    E_STEP_880 = 0x06099126u,
    E_STEP_992 = 0x06099190u,
    E_STEP_992_R4 = 0x06099194u,
    E_STEP_1050 = 0x060991CAu,
    E_MARK = 0x060992ECu,
    E_DISPLACE = 0x06099336u,
    E_DISPLAY = 0x06099380u,
    E_DRAW_TEST = 0x060993B8u,
    E_STATE_STEP = 0x060993DCu,
    E_RELEASE = 0x0609940Cu,
    E_EXIT = 0x06099446u,
};

}  // namespace

void stage_st151_actor_run(sh2_ctx *c, const stage_kind_tables *t, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int reg = 3;
    int32_t x = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup;
    case E_SETUP_698: goto finish;
    case E_STATUS: goto status;
    case E_RUNNING: goto running;
    case E_PRE_204: d = 204, stage_table_case(t->pre, d, &k); goto pre_first;
    case E_PRE_288: c->r[4] = c->r[14]; goto loop_start;
    case E_STEP_216: c->r[4] = c->r[14]; goto join;
    case E_STEP_344: goto join;
    case E_STEP_560: d = 560, stage_table_case(t->step, d, &k); goto step_first;
    case E_STEP_608:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609901Cu);
        goto join;
    case E_STEP_704: d = 704, stage_table_case(t->step, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_STEP_752: c->r[4] = c->r[14]; goto join;
    case E_STEP_816: goto join;
    case E_STEP_880: d = 880, stage_table_case(t->step, d, &k); goto step_second;
    case E_STEP_992: d = 992, stage_table_case(t->step, d, &k); goto step_first;
    case E_STEP_992_R4: d = 992, stage_table_case(t->step, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_STEP_1050: d = 1050, stage_table_case(t->step, d, &k); goto step_first;
    case E_MARK: goto mark;
    case E_DISPLACE: goto displace;
    case E_DISPLAY: goto display;
    case E_DRAW_TEST: goto draw_test;
    case E_STATE_STEP: goto state_step;
    case E_RELEASE: goto release;
    case E_EXIT: goto exit;
    }
    push_saves(c, st151::SAVES_06098174);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HELD;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->t = c->r[0] == 0;
    c->r[13] = 0;
    switch (c->r[0]) {
    case 0: break;
    case 1: goto scale;
    case 2: c->r[0] = E_STATE_STEP, c->t = 1; goto state_step;
    case 3: c->r[0] = E_RELEASE, c->t = 1; goto release;
    default: c->r[0] = E_EXIT, c->t = 0; goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rds8(c->r[4]) != 0) {
        c->r[1] = E_EXIT;
        goto exit;
    }
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_06005C04;
    GCALL(c, c->r[3], 0x060981E0u);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    c->r[0] = 92;
    c->r[1] = 0;
    c->r[2] = rds8(c->r[14] + act::SLOT);
    c->r[3] = 8;
    c->r[4] = game::RES_DIR;

    // The set-up by kind (R4 = the resource directory): the directory entry's three words, then the
    // kind's set-up case.
setup:
    wr8(c->r[14] + act::FRAME, c->r[13]);
    c->r[3] = c->r[4] + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[3]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[3] + 4));
    c->r[4] += 16 * rd8(c->r[14] + act::KIND);
    c->r[0] = act::BOXES;
    c->r[3] = rd32(c->r[4] + 8);
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = SETUP_KINDS;
    if (c->r[0] >= c->r[1]) goto finish;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st151::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto finish;
    if (!stage_table_case(t->setup, d, &k)) GJUMP(c, case_at(st151::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st151::SETUP_BASE, d) + 6);

    // The finish: the parameter word, then the attributes by the slot's status byte.
finish:
    c->r[0] = act::PARAMS;
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    c->r[0] = act::RESPONSE;
    c->r[2] = rd32(c->r[3] + 60);
    wr16(c->r[14] + act::RESPONSE, c->r[2]);
    c->r[0] = act::SLOT;
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[0] = k0::STORY_PARTY;
status:
    c->r[2] = rds8(c->r[0] + c->r[3]);
    c->t = (int32_t)c->r[2] >= 0;
    c->r[4] = c->r[14];
    if (!c->t) {
        c->r[2] = game::F_0606F474;
        GCALL(c, c->r[2], 0x060985F0u);
    } else {
        c->r[2] = game::F_0606F0E8;
        GCALL(c, c->r[2], 0x060985FAu);
    }
    goto state_step;

    // State 1: the two scales, then the upkeep unless the world is held.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    c->r[3] = k0::F_0601B6A0;
    GCALL(c, c->r[3], 0x06098610u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    c->r[3] = k0::F_0601B6A0;
    GCALL(c, c->r[3], 0x06098628u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(HELD) != 0) goto placement;

    // The gauge: recovery every 16 counts, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        c->r[2] = k0::F_0601B7A4;
        GCALL(c, c->r[2], 0x0609864Cu);
        c->t = c->r[0] == 0;
        goto running;
    }
    c->r[1] = c->r[4];
    c->r[0] = 24;
    c->r[3] = k0::F_0601B7A4;
    GCALL(c, c->r[3], 0x060986B8u);
    if (c->r[0] != 0) goto bounds;
    c->r[4] = 41;
    c->r[3] = k0::F_060082B4;
    GCALL(c, c->r[3], 0x060986C2u);
    c->r[4] = game::SPAWN_REQUEST;
    stage_gauge_request(c->r[4], c->r[14]);
    c->r[3] = game::F_06077FFC;
    GCALL(c, c->r[3], 0x0609876Eu);
    goto bounds;

    // 0609864E: the recovery when T is set (the step counter a multiple of 16).
running:
    if (c->t) stage_gauge_regen(c);
bounds:
    c->r[4] = c->r[14];
    c->r[2] = game::F_0606D044;
    GCALL(c, c->r[2], 0x06098774u);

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
        c->r[1] = game::F_0606CEA6;
        GCALL(c, c->r[1], 0x060987F6u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's per-frame case: its reaction step, then its command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st151::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(t->pre, d, &k)) GJUMP(c, case_at(st151::PRE_BASE, d));
pre_first:
    reg = first_reg(PRE_R3, d);
    c->r[reg] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[reg], case_at(st151::PRE_BASE, d) + 6);
    if (k.second != 0) {
        reg = 5 - first_reg(PRE_R3, d);
        c->r[reg] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[reg], case_at(st151::PRE_BASE, d) + 12);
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
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) goto loop_exit;
    c->r[5] += 32;
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[10] += 1;
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    if (c->r[3] != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    c->r[3] = game::F_0606D66E;
    GCALL(c, c->r[3], 0x06098D7Au);
    c->r[4] = c->r[14];
    c->r[2] = game::F_0606CF74;
    GCALL(c, c->r[2], 0x06098D80u);
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));

    // The kind's motion case: its checks, then its motion; kinds 84 and up the common motion step.
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) {
        d = STEP_COMMON;
        k = {STEP_COMMON, game::F_0606943C, 0};
        goto step_first;
    }
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st151::STEP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == STEP_COMMON)
        k = {STEP_COMMON, game::F_0606943C, 0};
    else if (!stage_table_case(t->step, d, &k))
        GJUMP(c, case_at(st151::STEP_BASE, d));
step_first:
    reg = first_reg(STEP_R3, d);
    c->r[reg] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[reg], case_at(st151::STEP_BASE, d) + 6);
    if (k.second == 0) goto join;
step_second:
    reg = 5 - first_reg(STEP_R3, d);
    c->r[reg] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[reg], case_at(st151::STEP_BASE, d) + 12);

    // The frame step: the frame's load, the contact mark, the mirrored frame, the displacement.
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    c->r[3] = game::F_0606D6DE;
    GCALL(c, c->r[3], 0x060992E6u);
mark:
    if (rds8(c->r[14] + act::FRAME_HIT) != 0 && rds16(c->r[14] + act::FRAME_TIMER) == 0 &&
        rds16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (rds8(c->r[14] + act::FACING) & c->r[11]) {
        stage_frame_mirror(c->r[14]);
    }
    if (rds16(c->r[14] + act::FRAME_TIMER) != 0 || rds16(c->r[14] + act::PAUSE) != 0) goto counters;
    c->r[2] = (uint32_t)rds8(c->r[14] + act::FRAME_DX) << 16;
displace:
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + c->r[2]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
counters:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's boxes, then the draw record, the placement and the visibility test.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    c->r[3] = game::F_0606D782;
    GCALL(c, c->r[3], 0x06099370u);
placement:
    c->r[0] = act::FRAME_FLIP;
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[4] = rds8(c->r[14] + act::FRAME_FLIP);
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
display:
    c->r[4] = ((c->r[4] ^ c->r[3]) & 0xFFu) << 4;
    wr16(c->r[14] + act::FLIP, c->r[4]);
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::BOX_PAT);
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[3] = rds16(c->r[14] + act::COLOUR);
    wr16(c->r[14] + act::DRAW_WORD, c->r[3]);
    c->r[3] = game::F_0606D2BC;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, c->r[3], 0x060993A4u);
    w = sh2_wide_x;
    c->r[3] = (uint32_t)(-64 - w);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    c->r[0] = (uint32_t)x;
    c->r[4] = (uint32_t)x;
    if (x <= (int32_t)c->r[3]) goto exit;
    c->r[1] = (uint32_t)(384 + w);
    if (x >= (int32_t)c->r[1]) goto exit;
    c->r[0] = rds16(c->r[14] + act::SCREEN_Y);
    c->t = (int32_t)c->r[0] > (int32_t)c->r[3];
draw_test:
    if (!c->t) goto exit;
    c->r[0] = rds16(c->r[14] + act::SCREEN_Y);
    c->r[2] = 480;
    if ((int32_t)c->r[0] >= (int32_t)c->r[2]) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st151::SAVES_06098174);
    GJUMP(c, c->r[3]);

    // State 2 (and the end of the set-up): the next state.
state_step:
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the release: the slot's three table entries cleared, the draw record drawn with frame 0,
    // the records freed.
release:
    c->r[0] = act::SLOT;
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    c->r[3] = k0::STORY_ACTORS + c->r[4];
    wr32(c->r[3], c->r[13]);
    c->r[0] = k0::STORY_SUBTASKS;
    wr32(c->r[0] + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
    c->r[3] = k0::F_0600F0A8;
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, c->r[3], 0x0609942Eu);
    c->r[4] = c->r[14];
    pop_saves(c, st151::SAVES_06098174);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st151::SAVES_06098174);
    RTS(c);
}

// The tails every holder shares: they read no kind table.
// 06098524: a set-up case's branch to the finish (the parameter word, the attributes, state 1).
void st151_06098524(sh2_ctx *c) {
    stage_st151_actor_run(c, nullptr, E_SETUP_698);
}
// 060985E4: the attributes by the status byte at R0 + R3, then state 1.
void st151_060985E4(sh2_ctx *c) {
    stage_st151_actor_run(c, nullptr, E_STATUS);
}
// 06099380: the draw record from R3 (facing) and R4 (frame flip bits), the placement of R5, R6 and the
// drawing when on screen.
void st151_06099380(sh2_ctx *c) {
    stage_st151_actor_run(c, nullptr, E_DISPLAY);
}
// 060993B8: the rest of the visibility test (T from the screen Y's lower bound), then the drawing.
void st151_060993B8(sh2_ctx *c) {
    stage_st151_actor_run(c, nullptr, E_DRAW_TEST);
}
// 060993DC: the next task state, then the epilogue.
void st151_060993DC(sh2_ctx *c) {
    stage_st151_actor_run(c, nullptr, E_STATE_STEP);
}
// 0609940C: state 3: the actor's slot entries cleared, its draw record drawn with frame 0, its records
// freed.
void st151_0609940C(sh2_ctx *c) {
    stage_st151_actor_run(c, nullptr, E_RELEASE);
}
// 06099446: the epilogue: pops MACL, PR, R8 to R14 and returns.
void st151_06099446(sh2_ctx *c) {
    stage_st151_actor_run(c, nullptr, E_EXIT);
}
