// The stage's actor routine, the handler of every actor, from its sub-step loop on: the pace by the
// speed stat (one sub-step a frame during an event), per sub-step the animation timer, the carried
// speeds' decay, the check flags and the kind's input and motion steps from the sub-step table, then
// the frame loaded, mirrored by the facing and its displacement applied; at the loop's end the
// collision boxes, the sprite placed and drawn inside the screen widened by the wide margin; and the
// state tails: the next state, and the release from the slot tables with the records freed.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 1 (the facing mask), R10 = the
// sub-steps of this call, R9 = 32, R8 = the event mode byte's address; the frame R14 to R8, PR and MACL.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099190 calls the routine in R3 for the actor and goes on at 06099194; 0609940A pops the routine's
// frame and returns.
SH2_SAME(0x06099190, st012_06099190)
SH2_SAME(0x0609940A, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st162::EMPTY_STEP;
constexpr uint32_t STEP_KINDS = 84;
constexpr int16_t STEP_COMMON = 1316;  // the sub-step case of kinds 84 and up
constexpr int16_t STEP_HANDED_ON = 1050;

using kind_case = stage_kind_case;

const kind_case STEP_CASES[] = {
    {184, game::F_06080720, game::F_0608077A},   {232, game::F_06083760, game::F_060837CA},
    {360, st162::F_0609ACD4, st162::F_0609AD2E}, {408, game::F_0608911C, game::F_06089186},
    {544, game::F_0608A0FE, game::F_0608A170},   {656, st162::F_0609F094, st162::F_0609F0F6},
    {800, game::F_0608CF10, game::F_0608CF8C},   {912, game::F_0609075A, game::F_06090812},
    {928, game::F_0608552C, game::F_06085592},   {STEP_COMMON, game::F_0606943C, 0},
};
const int16_t STEP_ONCE[] = {1040};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376,  392, 560, 576,
                              592, 608, 624, 640, 672, 688, 704, 720, 736, 752,  768, 784, 816,
                              832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The return points of a case's two calls (a load, the call and its delay slot each).
uint32_t ret_first(int16_t d) {
    return st162::STEP_BASE + (uint32_t)(int32_t)d + 6;
}
uint32_t ret_second(int16_t d) {
    return st162::STEP_BASE + (uint32_t)(int32_t)d + 12;
}

enum entry_point : uint32_t {
    E_STEP_816 = 0x060990AAu,
    E_STEP_880 = 0x060990ECu,
    E_STEP_944 = 0x06099126u,
    E_STEP_1050_END = 0x06099194u,
    E_ROOT = 0x060992ECu,
    E_FRAME_END = 0x06099336u,
    E_ON_SCREEN = 0x06099380u,
    E_NEXT_STATE = 0x060993A0u,
    E_RELEASE = 0x060993D0u,
    E_RELEASE_FREE = 0x060993F0u,
};

}  // namespace

// 060990AA: sub-step case 816's second call, to the interpreted routine. 060990EC: case 880's second
// call, to R2. 06099126: case 944's first call, to R3, then its second. 06099194: case 1050's end, the
// flags cleared. 060992EC: the frame's displacement, then the loop. 06099336: the frame end (R0 = the
// facing's offset): the sprite's flip, pattern and draw words, the placement, the screen test.
// 06099380: the screen test's lower bound on Y passed (R0 = the screen Y). 060993A0: the next task
// state. 060993D0: state 3, the release. 060993F0: the release's draw call's delay slot, then the free.
SH2_INNER(st162_actor, 0x060990AAu, 0x060990ECu, 0x06099126u, 0x06099194u, 0x060992ECu, 0x06099336u,
          0x06099380u, 0x060993A0u, 0x060993D0u, 0x060993F0u)
void st162_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, w = 0;
    switch (e) {
    case E_STEP_816: d = 816, stage_table_case(STEP, d, &k); goto step_second_call;
    case E_STEP_880: d = 880, stage_table_case(STEP, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_STEP_944: d = 944, stage_table_case(STEP, d, &k), k.first = c->r[3]; goto step_first_call;
    case E_STEP_1050_END: c->r[0] = act::CHECKS; goto step_end;
    case E_ROOT: goto root;
    case E_FRAME_END: goto frame_end;
    case E_ON_SCREEN: goto on_screen;
    case E_NEXT_STATE: goto next_state;
    case E_RELEASE: goto release;
    case E_RELEASE_FREE: c->r[4] = c->r[14] + act::DRAW; goto release_free;
    }

    // The loop head: the pace by the speed stat, one sub-step a frame during an event.
budget:
    if (rd8(c->r[8]) != 0)
        c->r[3] = c->r[9];
    else
        c->r[3] = (rd8(c->r[14] + act::SPEED) >> 1) + 30;
    c->r[2] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[2] >= (int32_t)(int16_t)c->r[3]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[2] - c->r[3]);
        c->r[4] = c->r[14];
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        c->r[7] = c->r[14] + act::BOXES;
        GCALL(c, game::F_0606D782, 0x06098D1Eu);
        c->r[0] = act::FACING;
        goto frame_end;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[2] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098D3Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098D40u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));

    // The kind's input and motion steps from the sub-step table; kinds 84 and up take the common step.
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS)
        d = STEP_COMMON;
    else
        d = (int16_t)rds16(st162::STEP_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == STEP_HANDED_ON) {
        c->r[3] = EMPTY;
        GJUMP(c, st162::F_06099190);
    }
    if (!stage_table_case(STEP, d, &k)) GJUMP(c, st162::STEP_BASE + (uint32_t)(int32_t)d);
step_first_call:
    c->r[4] = c->r[14];
    GCALL(c, k.first, ret_first(d));
    if (k.second == 0) goto step_done;
step_second_call:
    c->r[4] = c->r[14];
    GCALL(c, k.second, ret_second(d));
step_done:
    c->r[0] = act::CHECKS;
step_end:
    // The check flags live for one sub-step.
    wr8(c->r[14] + c->r[0], c->r[13]);

    // The frame loaded, the contact re-armed on a new attack frame, mirrored by the facing.
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060992B4u);
    if ((int32_t)(int16_t)c->r[10] > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (((uint32_t)rds8(c->r[14] + act::FACING) & c->r[11]) != 0) {
        wr16(c->r[14] + act::FRAME_X, 0u - rd16(c->r[14] + act::FRAME_X));
        wr8(c->r[14] + act::FRAME_DX, 0u - rd8(c->r[14] + act::FRAME_DX));
    }
root:
    // The frame's displacement on its first tick.
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + ((uint32_t)rds8(c->r[14] + act::FRAME_DX) << 16));
        wr32(c->r[14] + act::HEIGHT,
             rd32(c->r[14] + act::HEIGHT) + ((uint32_t)rds8(c->r[14] + act::FRAME_DY) << 16));
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto budget;

    // The frame end: the flip word, the sprite's pattern and draw word, the placement, drawn only inside
    // the screen widened by the margin on every side but the bottom.
frame_end:
    c->r[3] = (uint32_t)(int32_t)rds8(c->r[14] + c->r[0]);
    wr16(c->r[14] + act::FLIP, ((c->r[3] ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + obj::BOX_PATTERN));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099368u);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    w = sh2_wide_x;
    c->r[3] = (uint32_t)(-64 - w);
    if (x <= (int32_t)c->r[3] || x >= 384 + w) goto exit;
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if ((int32_t)c->r[0] <= (int32_t)c->r[3]) goto exit;
on_screen:
    c->r[2] = 480;
    if ((int32_t)c->r[0] >= (int32_t)c->r[2]) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st162::SAVES_06098138);
    GJUMP(c, c->r[3]);

next_state:
    c->r[0] = rds16(c->r[14] + act::STATE) + 1;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the slot's panel, actor and sub-task entries cleared, the sprite drawn with pattern 0, the
    // records freed (the frame popped, then a jump to R2).
release:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060993F2u);
release_free:
    c->r[4] = c->r[14];
    pop_saves(c, st162::SAVES_06098138);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st162::SAVES_06098138);
    RTS(c);
}
