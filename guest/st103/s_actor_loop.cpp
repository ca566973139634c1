// The pass loop of the stage's actor routine: from the tempo step (the accumulator +184 against the
// threshold from the speed byte, or 32 while a scene runs) through each pass (the animation timer, the
// speed decay, the frame's check flags, the kind's pass block from the kind table, the frame reload, the
// contact reset, the facing mirror, the frame movement, the pass counter) back to the tempo step, and out
// through the display step. One stretch of the routine with many entries: one body, entered at a label.
//
// Registers throughout, as the routine's set-up leaves them: R8 = the event flag byte's address, R9 = 32,
// R10 = the passes of this call, R11 = 1 (the facing mask), R12 = 0xFFFFFFFF, R13 = 0, R14 = the actor;
// the routine's nine saves stay on the stack for the display step.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "guest/st103/module.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t KINDS = 84;          // the kind table's entries; kinds from 84 on run the common block
constexpr int16_t COMMON = 1316;        // the common block: the motion step alone
constexpr uint32_t JOIN = 0x0609935Eu;  // the pass end that every block reaches
constexpr uint32_t EMPTY = st103::F_060A93BC;

using kind_case = stage_kind_case;

const kind_case CASES[] = {
    {184, game::F_06080720, game::F_0608077A},
    {232, game::F_06083760, game::F_060837CA},
    {360, st103::F_0609FC24, st103::F_0609FC7E},
    {392, st103::F_060A759C, st103::F_060A75F4},
    {408, game::F_0608911C, game::F_06089186},
    {544, game::F_0608A0FE, game::F_0608A170},
    {592, st103::F_060A8208, st103::F_060A82B8},
    {656, st103::F_060A3FE4, st103::F_060A4046},
    {800, game::F_0608CF10, game::F_0608CF8C},
    {864, st103::F_060A5534, st103::F_060A5592},
    {912, game::F_0609075A, game::F_06090812},
    {928, game::F_0608552C, game::F_06085592},
    {1040, st103::F_060A8E30, 0},
    {1050, st103::F_060A9138, 0},
    {COMMON, game::F_0606943C, 0},
};
const int16_t TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344,  376, 560, 576,
                         608, 624, 640, 672, 688, 704, 720, 736, 752,  768, 784, 816,
                         832, 848, 880, 896, 944, 960, 976, 992, 1008, 1024};
// Every single-call block names its routine.
constexpr stage_case_table BLOCK_TABLE = {CASES, std::size(CASES), nullptr, 0,
                                          TWICE, std::size(TWICE), EMPTY};

// The register each call of a block loads its routine into (2 or 3; 0: the image's load is not known
// here, and the routine, which reads only R4, is called with R2 and R3 as they are).
struct block_regs {
    int16_t d;
    uint8_t first, second;
};
const block_regs REGS[] = {
    {184, 3, 2},  {216, 0, 2},  {232, 2, 3},  {296, 2, 0},    {360, 2, 3}, {392, 2, 3},
    {408, 3, 2},  {544, 2, 3},  {592, 3, 2},  {624, 0, 2},    {656, 3, 2}, {688, 0, 2},
    {752, 3, 0},  {800, 2, 3},  {864, 2, 3},  {912, 3, 2},    {928, 2, 3}, {960, 0, 3},
    {1024, 2, 0}, {1040, 3, 0}, {1050, 3, 0}, {COMMON, 3, 0},
};
block_regs regs_of(int16_t d) {
    for (const block_regs &r : REGS)
        if (r.d == d) return r;
    return {d, 0, 0};
}

// The call of a block's routine `fn` through register `reg` (0: none loaded).
inline void load(sh2_ctx *c, uint8_t reg, uint32_t fn) {
    if (reg != 0) c->r[reg] = fn;
}

enum entry_point : uint32_t {
    E_TEMPO = 0,  // the tempo step, where the routine's set-up falls in (no row of its own)
    E_HOLD_SKIP = 0x06098DF2u,
    E_HIGH_KIND = 0x06098E24u,
    E_216_SECOND = 0x06098F14u,
    E_296_FIRST = 0x06098F5Eu,
    E_360_END = 0x06098FA8u,
    E_576 = 0x06099074u,
    E_624_SECOND = 0x060990AAu,
    E_688_SECOND = 0x060990ECu,
    E_752_FIRST = 0x06099126u,
    E_848_END = 0x06099190u,
    E_864 = 0x06099194u,
    E_912_SECOND = 0x060991CAu,
    E_960_SECOND = 0x060991FCu,
    E_1024_FIRST = 0x06099236u,
    E_CONTACT = 0x06099380u,
    E_MOVE = 0x060993B8u,
};

uint32_t block_at(int16_t d) {
    return st103::BLOCKS + (uint32_t)(int32_t)d;
}

}  // namespace

// 06098DF2: the skip of a held actor's pass body: the frame reload and the rest of the pass.
// 06098E24: a kind from 84 on: the common block (the motion step), then the pass end.
// 06098F14: block 216's second call, to R2, then the pass end.
// 06098F5E: block 296's first call, to R2, then its second (the interpreted routine) and the pass end.
// 06098FA8: block 360's branch to the pass end.
// 06099074: block 576 from its start (the interpreted routine twice).
// 060990AA: block 624's second call with its load (the interpreted routine), then the pass end.
// 060990EC: block 688's second call, to R2, then the pass end.
// 06099126: block 752's first call, to R3, then its second (the interpreted routine) and the pass end.
// 06099190: block 848's branch to the pass end.
// 06099194: block 864 from its start: the kind's check routine, then its motion routine.
// 060991CA: block 912's second call with its load (GAME's motion routine), then the pass end.
// 060991FC: block 960's second call, to R3, then the pass end.
// 06099236: block 1024's first call, to R2, then its second (the interpreted routine) and the pass end.
// 06099380: the contact reset unless the actor is held, then the mirror and the rest of the pass.
// 060993B8: the frame movement, R2 = the frame's X step: X and height moved, then the pass close.
SH2_INNER(st103_actor_loop, 0x06098DF2u, 0x06098E24u, 0x06098F14u, 0x06098F5Eu, 0x06098FA8u, 0x06099074u,
          0x060990AAu, 0x060990ECu, 0x06099126u, 0x06099190u, 0x06099194u, 0x060991CAu, 0x060991FCu,
          0x06099236u, 0x06099380u, 0x060993B8u)
void st103_actor_loop(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[14];
    kind_case k{};
    block_regs rg{};
    int16_t d = 0;
    switch (e) {
    case E_TEMPO: break;
    case E_HOLD_SKIP: goto frame_step;
    case E_HIGH_KIND: goto high_kind;
    case E_216_SECOND: d = 216, stage_table_case(BLOCK_TABLE, d, &k), k.second = c->r[2]; goto second_call;
    case E_296_FIRST:
        d = 296, stage_table_case(BLOCK_TABLE, d, &k), rg = regs_of(d), k.first = c->r[2];
        goto first_call;
    case E_360_END:
    case E_848_END: goto join;
    case E_576: d = 576; goto block;
    case E_624_SECOND: d = 624, stage_table_case(BLOCK_TABLE, d, &k), rg = regs_of(d); goto second_load;
    case E_688_SECOND: d = 688, stage_table_case(BLOCK_TABLE, d, &k), k.second = c->r[2]; goto second_call;
    case E_752_FIRST:
        d = 752, stage_table_case(BLOCK_TABLE, d, &k), rg = regs_of(d), k.first = c->r[3];
        goto first_call;
    case E_864: d = 864; goto block;
    case E_912_SECOND: d = 912, stage_table_case(BLOCK_TABLE, d, &k), rg = regs_of(d); goto second_load;
    case E_960_SECOND: d = 960, stage_table_case(BLOCK_TABLE, d, &k), k.second = c->r[3]; goto second_call;
    case E_1024_FIRST:
        d = 1024, stage_table_case(BLOCK_TABLE, d, &k), rg = regs_of(d), k.first = c->r[2];
        goto first_call;
    case E_CONTACT: goto contact;
    case E_MOVE: goto move;
    default: break;
    }

    // The tempo step: the threshold (32 while a scene runs, else 30 + half the speed byte) against the
    // accumulator; at or above it the threshold is paid and the call ends in the display step.
tempo:
    if (rd8(c->r[8]) != 0) {
        c->r[4] = c->r[9];
    } else {
        c->r[3] = 0;
        c->r[4] = (rd8(a + act::SPEED) >> 1) + 30;
    }
    c->r[0] = act::SUBSTEP;
    c->r[2] = (uint32_t)(int32_t)(int16_t)c->r[4];
    if ((int32_t)rds16(a + act::SUBSTEP) >= (int32_t)c->r[2]) {
        wr16(a + act::SUBSTEP, rds16(a + act::SUBSTEP) - c->r[4]);
        c->r[3] = game::F_0606D782;
        c->r[5] = a + act::POS;
        c->r[6] = a + act::ANIM;
        c->r[7] = a + act::BOXES;
        c->t = 1;
        GJUMP(c, st103::F_060993F0);
    }
    wr16(a + act::SUBSTEP, rds16(a + act::SUBSTEP) + 32);
    c->r[0] = act::PAUSE;
    c->r[10] += 1;
    if (rd16(a + act::PAUSE) != 0) goto frame_step;

    // The pass body: the animation timer, the speed decay, the frame's check flags, the kind's block.
    c->r[3] = game::F_0606D66E;
    c->r[4] = a + act::ANIM;
    GCALL(c, c->r[3], 0x06098DFEu);
    c->r[2] = game::F_0606CF74;
    c->r[4] = a;
    GCALL(c, c->r[2], 0x06098E04u);
    if (rd16(a + act::INPUT_DELAY) == 0)
        wr8(a + act::CHECKS, rd8(a + act::CHECKS) | rd8(a + act::FRAME_CHECK));
    c->r[0] = rd8(a + act::KIND);
    c->r[1] = KINDS;
    if (c->r[0] >= KINDS) {
        c->t = 1;
        goto high_kind;
    }
    c->r[1] = 2 * c->r[0];
    c->t = 0;
    c->r[0] = (uint32_t)(int32_t)rds16(st103::KIND_BLOCKS + c->r[1]);
    d = (int16_t)c->r[0];
    goto block;

high_kind:
    d = COMMON;
block:
    if (!stage_table_case(BLOCK_TABLE, d, &k)) GJUMP(c, block_at(d));
    rg = regs_of(d);
    load(c, rg.first, k.first);
first_call:
    c->r[4] = a;
    GCALL(c, k.first, block_at(d) + 6);
    if (k.second == 0) goto join;
second_load:
    load(c, rg.second, k.second);
second_call:
    c->r[4] = a;
    GCALL(c, k.second, block_at(d) + 12);

    // The pass end: the flags cleared, the frame reloaded, the contact reset on a flagged frame's first
    // tick, the mirror for the facing, the frame movement on a frame's first tick, the pass counted.
join:
    wr8(a + act::CHECKS, c->r[13]);
frame_step:
    c->r[3] = game::F_0606D6DE;
    c->r[4] = a + act::ANIM;
    GCALL(c, c->r[3], 0x0609936Au);
    c->r[2] = (uint32_t)(int32_t)(int16_t)c->r[10];
    if ((int32_t)c->r[2] > 0 && rd8(a + act::FRAME_HIT) != 0 && rd16(a + act::FRAME_TIMER) == 0) {
    contact:
        if (rd16(a + act::PAUSE) == 0) wr32(a + act::CONTACT, c->r[12]);
    }
    c->r[3] = (uint32_t)(int32_t)rds8(a + act::FACING);
    if ((c->r[3] & c->r[11]) != 0) stage_frame_mirror(a);
    if (rd16(a + act::FRAME_TIMER) == 0 && rd16(a + act::PAUSE) == 0) {
        c->r[2] = (uint32_t)(int32_t)rds8(a + act::FRAME_DX);
    move:
        wr32(a + act::X, rd32(a + act::X) + (c->r[2] << 16));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + (rds8(a + act::FRAME_DY) << 16));
    }
    wr8(a + act::REACTION, c->r[13]);
    wr16(a + act::TICKS, (rds16(a + act::TICKS) + 1) & 1023);
    goto tempo;
}

// The tempo step, where the routine's set-up half falls into the loop with the registers above.
void st103_actor_tempo(sh2_ctx *c) {
    st103_actor_loop(c, E_TEMPO);
}
