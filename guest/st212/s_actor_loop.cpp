// The actor routine's running frame from its first kind table on: the per-frame case (the kind's
// reaction step and command recognisers), then the sub-step loop: each sub-step advances the frame
// timer, decays the speeds, merges the frame's check flags and runs the kind's check and motion routines
// (the sub-step case), then loads the frame, flips it by the facing and steps the position. At the end
// the boxes, the flip word and the frame halfword, then the display tail. One body, entered at a label.
//
// Registers: R14 = the actor, R13 = 0, R12 = -1, R11 = 1 (the facing mask), R8 = the event byte's
// address, R9 = 32, R10 = the sub-steps run in this frame.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/actor_parts.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099190: a sub-step case's second call, to R2, returning to 06099194 (this stage's common end).
SH2_SAME(0x06099190, st092_06099190)
// 0609EF12: the third kind's reaction step: R0 = the pending reaction, then GAME.BIN's common reactions.
SH2_SAME(0x0609EF12, st021_0609E954)

namespace {

constexpr uint32_t EMPTY = st212::EMPTY_STEP;
constexpr uint32_t KINDS = 84;       // both kind tables hold 84 kinds
constexpr int16_t PRE_NONE = 0x402;  // the per-frame case that is the sub-step loop itself
constexpr int16_t STEP_COMMON = 0x524;

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216,      {296, st212::F_0609C5C4, 0}, stage_kinds::SETUP_326,
    stage_kinds::SETUP_336, {396, st212::F_0609DCC4, 0}, stage_kinds::SETUP_588,      stage_kinds::SETUP_658,
    stage_kinds::SETUP_668, {698, st212::F_06099EFC, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356, 366,
                               376, 386, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608, 618,
                               628, 638, 648, 678, 688, 708, 718, 728, 738, 748, 758, 872};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {0x150, st212::F_0609D78C, st212::F_0609D148},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {0x262, st212::F_0609EF12, st212::F_0609E968},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {0x3B2, st212::F_0609BE50, st212::F_0609B5CC},
};
const int16_t PRE_ONCE[] = {0x10C, 0x116, 0x248, 0x3F2, 0x3FC};
const int16_t PRE_TWICE[] = {0x0BC, 0x0CC, 0x0EC, 0x0FC, 0x120, 0x130, 0x140, 0x160, 0x170, 0x218, 0x228,
                             0x238, 0x252, 0x272, 0x282, 0x292, 0x2A2, 0x2B2, 0x2C2, 0x2D2, 0x2E2, 0x2F2,
                             0x312, 0x322, 0x332, 0x342, 0x352, 0x362, 0x392, 0x3A2, 0x3C2, 0x3D2, 0x3E2};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {0x168, st212::F_0609D6C8, st212::F_0609D722},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {0x280, st212::F_0609EE24, st212::F_0609EE8A},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {0x3D0, st212::F_0609BD44, st212::F_0609BDAA},
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {0x410, 0x41A};
const int16_t STEP_TWICE[] = {0x0C8, 0x0D8, 0x0F8, 0x108, 0x118, 0x128, 0x138, 0x148, 0x158,
                              0x178, 0x188, 0x230, 0x240, 0x250, 0x260, 0x270, 0x290, 0x2A0,
                              0x2B0, 0x2C0, 0x2D0, 0x2E0, 0x2F0, 0x300, 0x310, 0x330, 0x340,
                              0x350, 0x360, 0x370, 0x380, 0x3B0, 0x3C0, 0x3E0, 0x3F0, 0x400};

constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// Where the body is entered.
enum entry : uint32_t {
    E_PRE = 0,                   // the per-frame case, from the running frame
    E_PRE_SECOND = 0x060988FCu,  // the per-frame case 0x0DC's second call, to R3
    E_PRE_FIRST = 0x0609895Au,   // the per-frame case 0x140's first call, to R3, then the empty routine
    E_STORE_CONTACT = 0x060992ECu,
    E_TICK_END = 0x06099336u,
    E_STEP_C8 = 0x06098E5Eu,          // the delay slot ending case 0x0B8: falls into case 0x0C8
    E_STEP_F8_FIRST = 0x06098E92u,    // case 0x0F8's first call, to R3, then its second
    E_STEP_178_SLOT = 0x06098F14u,    // case 0x178's first call's delay slot: its second call
    E_STEP_240_SECOND = 0x06098FE0u,  // case 0x240's second call, to R3
    E_STEP_280 = 0x06099018u,         // case 0x280 from its start
    E_STEP_END = 0x06099074u,         // past case 0x2D0's second call: the common end
    E_STEP_310_FIRST = 0x060990AAu,   // case 0x310's first call, to R3, then its second
    E_STEP_350_SLOT = 0x060990ECu,    // case 0x350's first call's delay slot: its second call
    E_STEP_390 = 0x06099126u,         // the delay slot ending case 0x380: falls into case 0x390
    E_STEP_END2 = 0x06099194u,        // past case 0x3F0's second call: the common end
};

constexpr uint32_t PRE_BASE = 0x06098818u, PRE_TABLE = 0x0609881Cu;
constexpr uint32_t STEP_BASE = 0x06098D98u, STEP_TABLE = 0x06098DA8u;

// A case's calls at base + d: the first returns 6 bytes in, the second 12 (R4 = the actor).
#define CASE_CALL(c, base, d, fn, ret)                                                                       \
    do {                                                                                                     \
        (c)->r[3] = (fn);                                                                                    \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[3], (base) + (uint32_t)(int32_t)(d) + (ret));                                      \
    } while (0)

}  // namespace

SH2_INNER(st212_loop, 0x060988FCu, 0x0609895Au, 0x06098E5Eu, 0x06098E92u, 0x06098F14u, 0x06098FE0u,
          0x06099018u, 0x06099074u, 0x060990AAu, 0x060990ECu, 0x06099126u, 0x06099194u, 0x060992ECu,
          0x06099336u)
void st212_loop(sh2_ctx *c, uint32_t at) {
    stage_kind_case k{};
    int32_t lim = 0;
    switch (at) {
    case E_PRE: break;
    case E_PRE_SECOND: goto pre_second_r3;
    case E_PRE_FIRST: goto pre_first_r3;
    case E_STORE_CONTACT: goto store_contact;
    case E_TICK_END: goto tick_end;
    case E_STEP_C8: k = {0x0C8, EMPTY, EMPTY}; goto step_first;
    case E_STEP_F8_FIRST:
        k = {0x0F8, 0, EMPTY};
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], STEP_BASE + 0x0F8 + 6);
        goto step_second;
    case E_STEP_178_SLOT:
        k = {0x178, 0, EMPTY};
        c->r[4] = c->r[14];
        goto step_second;
    case E_STEP_240_SECOND:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], STEP_BASE + 0x240 + 12);
        goto step_end;
    case E_STEP_280: k = STEP_CASES[5]; goto step_first;
    case E_STEP_END:
    case E_STEP_END2: goto step_end;
    case E_STEP_310_FIRST:
        k = {0x310, 0, EMPTY};
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], STEP_BASE + 0x310 + 6);
        goto step_second;
    case E_STEP_350_SLOT:
        k = {0x350, 0, EMPTY};
        c->r[4] = c->r[14];
        goto step_second;
    case E_STEP_390: k = STEP_CASES[7]; goto step_first;
    }

    // The per-frame case by the kind; kinds past the table and case 0x402 call nothing.
    {
        const uint32_t t = rd8(c->r[14] + act::KIND);
        if (t < KINDS) {
            const int16_t d = (int16_t)rd16(PRE_TABLE + 2 * t);
            if (d != PRE_NONE) {
                if (!stage_table_case(TABLES.pre, d, &k)) {
                    c->r[0] = (uint32_t)(int32_t)d;
                    GJUMP(c, PRE_BASE + (uint32_t)(int32_t)d);
                    return;
                }
                if (d == 0x0DC) {
                    CASE_CALL(c, PRE_BASE, d, k.first, 6);
                    c->r[3] = k.second;
                    goto pre_second_r3;
                }
                if (d == 0x140) {
                    c->r[3] = EMPTY;
                    goto pre_first_r3;
                }
                CASE_CALL(c, PRE_BASE, d, k.first, 6);
                if (k.second != 0) CASE_CALL(c, PRE_BASE, d, k.second, 12);
            }
        }
        goto loop_start;
    }
pre_second_r3:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06098900u);
    goto loop_start;
pre_first_r3:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609895Eu);
    CASE_CALL(c, PRE_BASE, 0x140, EMPTY, 12);

loop_start:
    c->r[10] = c->r[13];
    c->r[9] = 32;
limit:
    lim = rd8(c->r[8]) != 0 ? (int32_t)c->r[9] : (int32_t)(rd8(c->r[14] + act::SPEED) >> 1) + 30;
    if ((int32_t)rds16(c->r[14] + act::SUBSTEP) >= lim) goto done;
    wr16(c->r[14] + act::SUBSTEP, rd16(c->r[14] + act::SUBSTEP) + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) == 0) {
        c->r[4] = c->r[14] + act::ANIM;
        GCALL(c, game::F_0606D66E, 0x06098C5Au);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CF74, 0x06098C62u);
        if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
            wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
        // The sub-step case by the kind; kinds past the table take the common motion step.
        {
            const uint32_t t = rd8(c->r[14] + act::KIND);
            const int16_t d = t < KINDS ? (int16_t)rd16(STEP_TABLE + 2 * t) : STEP_COMMON;
            if (!stage_table_case(TABLES.step, d, &k)) {
                c->r[0] = (uint32_t)(int32_t)d;
                GJUMP(c, STEP_BASE + (uint32_t)(int32_t)d);
                return;
            }
        }
    step_first:
        CASE_CALL(c, STEP_BASE, k.d, k.first, 6);
        if (k.second == 0) goto step_end;
    step_second:
        CASE_CALL(c, STEP_BASE, k.d, k.second, 12);
    step_end:
        wr8(c->r[14] + act::CHECKS, c->r[13]);
    }
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060992D6u);
    if ((int32_t)(int16_t)c->r[10] > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
    store_contact:
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    }
    if ((rds8(c->r[14] + act::FACING) & c->r[11]) != 0) {
        wr16(c->r[14] + act::FRAME_X, 0u - rd16(c->r[14] + act::FRAME_X));
        wr8(c->r[14] + act::FRAME_DX, 0u - rd8(c->r[14] + act::FRAME_DX));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        wr32(c->r[14] + act::X,
             rd32(c->r[14] + act::X) + ((uint32_t)(int32_t)rds8(c->r[14] + act::FRAME_DX) << 16));
        wr32(c->r[14] + act::HEIGHT,
             rd32(c->r[14] + act::HEIGHT) + ((uint32_t)(int32_t)rds8(c->r[14] + act::FRAME_DY) << 16));
    }
    c->r[0] = act::REACTION;
tick_end:
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[0] -= 39;
    wr16(c->r[14] + c->r[0], (rd16(c->r[14] + c->r[0]) + 1) & 0x3FFu);
    goto limit;

done:
    wr16(c->r[14] + act::SUBSTEP, rd16(c->r[14] + act::SUBSTEP) - (uint32_t)lim);
    c->r[4] = c->r[14], c->r[5] = c->r[14] + act::POS, c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x06099364u);
    st212_actor::frame_end(c);
}

namespace st212_actor {
const stage_kind_tables kind_tables = TABLES;
void frame_end(sh2_ctx *c) {
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    c->r[0] = 160;
    c->r[4] = c->r[14], c->r[5] = c->r[14] + act::POS, c->r[6] = c->r[14] + act::ANIM;
    display(c);
}
void running_cases(sh2_ctx *c) {
    st212_loop(c, E_PRE);
}
}  // namespace st212_actor

// 06099380: R0 = the offset of the draw word's source, R4 = the actor, R5 and R6 its position and
// animation blocks. Drawn when -64 - w < x < 384 + w and -64 - w < y < 480 (w the widescreen margin);
// the draw is a jump, so the kernel returns to the routine's caller.
void st212_actor::display(sh2_ctx *c) {
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + c->r[0]));
    c->r[4] += act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x06099388u);
    c->r[3] = (uint32_t)(-64 - sh2_wide_x);
    c->r[1] = (uint32_t)(384 + sh2_wide_x);
    c->r[2] = 480;
    const int32_t x = rds16(c->r[14] + act::SCREEN_X), y = rds16(c->r[14] + act::SCREEN_Y);
    if (x <= (int32_t)c->r[3] || x >= (int32_t)c->r[1] || y <= (int32_t)c->r[3] || y >= (int32_t)c->r[2]) {
        pop_saves(c, st212::SAVES_0609815C);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st212::SAVES_0609815C);
    GJUMP(c, c->r[3]);
}
SH2_ENTRY void st212_06099380(sh2_ctx *c) {
    st212_actor::display(c);
}

#undef CASE_CALL
