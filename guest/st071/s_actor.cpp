// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, about to
// be released, released), the set-up by kind, the running frame's upkeep (scale factors, the gauge and
// its effect, the bounds, the hit shake, the pad), the kind's cases from the three kind tables, the
// sub-step loop with its frame step, the drawing and the release. One guest routine with many entries:
// one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hit shake
// (1 from there on, the facing mask), and in the sub-step loop R10 = the sub-steps begun in this frame,
// R9 = 32, R8 = the event mode byte's address.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609948E pops R11 to R14 and jumps to R3; 060994FE pops R14 and jumps to R2; 06099502 is the
// epilogue of the routine's frame. 06099126 and 06099236 end their motion cases as 06098F5E does.
SH2_SAME(0x0609948E, vs_060A3678)
SH2_SAME(0x060994FE, vs_0608562A)
SH2_SAME(0x06099502, vs_0606A50A)
SH2_SAME(0x06099126, st071_06098F5E)
SH2_SAME(0x06099236, st071_06098F5E)

namespace {

constexpr uint32_t EMPTY = st071::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {226, st071::F_0609BBA0, 0},
    {296, st071::F_0609A4A0, 0}, stage_kinds::SETUP_326,      stage_kinds::SETUP_336,
    {508, st071::F_0609FCD4, 0}, {518, st071::F_060A03F4, 0}, {528, st071::F_060A0C1C, 0},
    {538, st071::F_060A133C, 0}, {548, st071::F_060A1B10, 0}, {558, st071::F_0609DFC8, 0},
    stage_kinds::SETUP_588,      {608, st071::F_0609CD68, 0}, stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356,
                               366, 376, 386, 396, 406, 568, 578, 598, 618, 628, 638, 648,
                               678, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr int16_t SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st071::F_0609C472, st071::F_0609BF36},
    {336, st071::F_0609B668, st071::F_0609B024},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {642, st071::F_0609FF58, st071::F_0609FD14},
    {658, st071::F_060A0780, st071::F_060A050A},
    {674, st071::F_060A0EA0, st071::F_060A0C5C},
    {690, st071::F_060A1674, st071::F_060A1416},
    {706, st071::F_060A1D94, st071::F_060A1B50},
    {722, st071::F_0609F512, st071::F_0609F058},
    stage_kinds::PRE_770,
    {802, st071::F_0609DB04, st071::F_0609D592},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 352, 368, 536, 552, 568, 594, 610, 626,
                             738, 754, 786, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};
constexpr int16_t PRE_NONE = 1026;

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st071::F_0609C348, st071::F_0609C414},
    {360, st071::F_0609B5A4, st071::F_0609B5FE},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {672, st071::F_0609FEDC, st071::F_0609FF12},
    {688, st071::F_060A06FC, st071::F_060A0732},
    {704, st071::F_060A0E24, st071::F_060A0E5A},
    {720, st071::F_060A15EE, st071::F_060A1624},
    {736, st071::F_060A1D18, st071::F_060A1D4E},
    {752, st071::F_0609F438, st071::F_0609F4B0},
    stage_kinds::STEP_800,
    {832, st071::F_0609DA3A, st071::F_0609DAA6},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 376, 392, 560, 576, 592, 608,  624,
                              640, 656, 768, 784, 816, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// The drawing exit past MACL: pops PR and R8 to R14 and jumps to the drawer with the draw record of
// the actor R4, which returns to the routine's caller.
void draw_exit(sh2_ctx *c) {
    pop_saves(c, st071::SAVES_06099482);
    c->r[4] += act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    GJUMP(c, c->r[3]);
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x06098230u,
    E_SETUP_518 = 0x06098524u,
    E_SETUP_R3 = 0x06098582u,
    E_SETUP_708 = 0x060985E4u,
    E_LOOP = 0x06098E24u,
    E_STEP_READ = 0x06098E5Eu,
    E_STEP_R4 = 0x06098F5Eu,
    E_STEP_312 = 0x06098FA8u,
    E_JOIN = 0x06098FE0u,
    E_STEP_576 = 0x060990AAu,
    E_STEP_640 = 0x060990ECu,
    E_STEP_800 = 0x06099190u,
    E_STEP_R3 = 0x06099194u,
    E_STEP_864 = 0x060991CAu,
    E_STEP_912 = 0x060991FCu,
    E_STEP_1024 = 0x0609926Au,
    E_MARK = 0x060993B8u,
    E_DISPLACE = 0x060993F0u,
    E_DRAW = 0x0609944Cu,
    E_STATE_STEP = 0x06099498u,
    E_RELEASE = 0x060994C8u,
};

}  // namespace

// 06098230: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 06098524: set-up case 518 entered from the delay slot before it: its routine, then the common end.
// 06098582: set-up case 608's call of the routine in R3, then the common end.
// 060985E4: set-up case 708, the interpreted routine on the actor, then the common end.
// 06098E24: the top of a sub-step (R3 = the hit-stop countdown read before it).
// 06098E5E: the motion table's read for the kind in R0 (below 84), its case, then the frame step.
// 06098F5E: a motion case's last delay slot, R4 = the actor, then the frame step.
// 06098FA8: motion case 312 from its first call's delay slot: the second call, then the frame step.
// 06098FE0: the end of motion case 360: the frame step.
// 060990AA: motion case 576 from the delay slot before it: both calls, then the frame step.
// 060990EC: motion case 640: both calls, then the frame step.
// 06099190: motion case 800 from its first call's delay slot: R3 = the kind's motion step, then its call.
// 06099194: the call of the routine in R3 on the actor, then the frame step.
// 060991CA: motion case 864 from the delay slot before it: both calls, then the frame step.
// 060991FC: motion case 912: both calls, then the frame step.
// 0609926A: motion case 1024 from the delay slot before it: both calls, then the frame step.
// 060993B8: the contact mark (R12 into the contact word), then the rest of the frame step.
// 060993F0: the frame's displacement, R2 = its X step already mirrored, then the rest of the frame step.
// 0609944C: the draw record's frame from the byte at R14 + R0, its colour, the placement and the drawing
// when on screen.
// 06099498: the next task state, then the epilogue.
// 060994C8: state 3: the actor's slot entries cleared, its draw record drawn with frame 0, its records
// freed.
SH2_INNER(st071_actor, 0x06098230u, 0x06098524u, 0x06098582u, 0x060985E4u, 0x06098E24u, 0x06098E5Eu,
          0x06098F5Eu, 0x06098FA8u, 0x06098FE0u, 0x060990AAu, 0x060990ECu, 0x06099190u, 0x06099194u,
          0x060991CAu, 0x060991FCu, 0x0609926Au, 0x060993B8u, 0x060993F0u, 0x0609944Cu, 0x06099498u,
          0x060994C8u)
void st071_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP_518: d = 518, stage_table_case(TABLES.setup, d, &k), c->r[3] = k.first; goto setup_call;
    case E_SETUP_R3: d = 608; goto setup_call;
    case E_SETUP_708: d = 708, c->r[3] = EMPTY; goto setup_call;
    case E_LOOP: goto sub_step;
    case E_STEP_READ: goto step_read;
    case E_STEP_R4: c->r[4] = c->r[14]; goto join;
    case E_STEP_312: d = 312, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_JOIN: goto join;
    case E_STEP_576: d = 576, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_640: d = 640, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_800:
        c->r[4] = c->r[14];
        c->r[3] = game::F_0608CF8C;
        goto step_r3;
    case E_STEP_R3: goto step_r3;
    case E_STEP_864: d = 864, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_912: d = 912, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_1024: d = 1024, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_MARK: wr32(c->r[14] + act::CONTACT, c->r[12]); goto mirror;
    case E_DISPLACE: goto displace;
    case E_DRAW: goto draw;
    case E_STATE_STEP: goto state_step;
    case E_RELEASE: goto release;
    }
    push_saves(c, st071::SAVES_06098230);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HELD;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[13] = 0;
    switch (c->r[0]) {
    case 0: break;
    case 1: goto scale;
    case 2: goto state_step;
    case 3: goto release;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x0609829Cu);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[0] = rds16(st071::SETUP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st071::SETUP_BASE, d));
    c->r[3] = k.first;
setup_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st071::SETUP_BASE, d) + 6);
setup_end:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x060986ACu);
    else
        GCALL(c, game::F_0606F0E8, 0x060986B6u);
    goto state_step;

    // State 1: the two scales, then the upkeep unless the world is held.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986CCu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986E4u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(HELD) != 0) goto flip;

    // The gauge: recovery every 16 counts, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098708u);
        if (c->r[0] == 0) {
            stage_gauge_regen(c);
        }
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098774u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x0609877Eu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x0609882Au);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098830u);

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
    if (rds8(EVENT) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x060988B2u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command step.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto budget;
    c->r[0] = rds16(st071::PRE_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto budget;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st071::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st071::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st071::PRE_BASE, d) + 12);
    }

    // The sub-step budget: the threshold by the speed, or one sub-step a frame during an event.
budget:
    c->r[10] = c->r[13];
    c->r[9] = 32;
    c->r[8] = EVENT;
loop:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) goto boxes;
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[3] = rds16(c->r[14] + act::PAUSE);

    // One sub-step: the timers, the frame's check flags, the kind's checks and motion.
sub_step:
    c->r[10] += 1;
    if (c->r[3] != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098E36u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098E3Cu);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON, stage_table_case(TABLES.step, d, &k);
        goto step_first;
    }
step_read:
    c->r[0] = rds16(st071::STEP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st071::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st071::STEP_BASE, d) + 6);
    if (k.second == 0) goto join;
step_second:
    c->r[3] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st071::STEP_BASE, d) + 12);
    goto join;
step_r3:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06099198u);

    // The frame step: the frame's load, the contact mark, the mirrored frame, the displacement.
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060993A2u);
    if ((int32_t)sx16(c->r[10]) > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
mirror:
    if (rd8(c->r[14] + act::FACING) & c->r[11]) {
        stage_frame_mirror(c->r[14]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd16(c->r[14] + act::PAUSE) != 0) goto counters;
    c->r[2] = rds8(c->r[14] + act::FRAME_DX);
displace:
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (c->r[2] << 16));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
counters:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's boxes, the flip bits, the draw record, the placement and the visibility test.
boxes:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x0609942Cu);
flip:
    wr16(c->r[14] + act::FLIP, (rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) << 4);
    c->r[0] = act::BOX_PAT;
draw:
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + c->r[0]));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099460u);
    w = sh2_wide_x;
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!(x > -64 - w && x < 384 + w && y > -64 - w && y < 480)) goto exit;
    c->r[4] = c->r[14];
    c->macl = pop(c);
    draw_exit(c);
    return;

    // State 2 (and the end of the set-up): the next state.
state_step:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 3: the release.
release:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060994EAu);
    c->r[4] = c->r[14];
    pop_saves(c, st071::SAVES_06098230);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st071::SAVES_06098230);
    RTS(c);
}

// 06099482: the drawing exit past MACL: pops PR and R8 to R14 and jumps to the drawer with the draw
// record of the actor R4.
SH2_ENTRY void st071_06099482(sh2_ctx *c) {
    draw_exit(c);
}
