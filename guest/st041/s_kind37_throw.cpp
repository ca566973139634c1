// The row-37 kind's motion mode 29 (action 221, paid with points): a thrown object and its companion on
// the first tick of animation frame 2, a second thrown object on the first tick of frame 5, and at the
// end of the animation standing, or action 9 when the points are negative. The actor does not move.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t POINTS = 246;     // s16 points the move spends
constexpr uint32_t COMPANION = 196;  // u32 the companion object
constexpr uint32_t STAT = 268;       // u8 grows the thrown objects
constexpr uint32_t ID_A = 259, ID_B = 261;
constexpr uint32_t BLOCK_BYTES = 320;

// The upper part of the frame: MACL, PR, R8 and R9 (popped before the shared exit).
constexpr sh2_saves FRAME_TOP{9, 8, SH2_PR, SH2_MACL};

// The object block b cleared by GAME.BIN's five clear routines; each returns to its own point.
#define CLEAR_BLOCK(c, b, base)                                                                              \
    do {                                                                                                     \
        GCALL_ARGS(c, game::F_0606CCFC, (base), (b));                                                        \
        GCALL_ARGS(c, game::F_0606CD04, (base) + 8u, (b) + 76u);                                             \
        GCALL_ARGS(c, game::F_0606CD3A, (base) + 16u, (b) + 100u);                                           \
        GCALL_ARGS(c, game::F_0606CD5C, (base) + 24u, (b) + 120u);                                           \
        GCALL_ARGS(c, game::F_0606CDB8, (base) + 32u, (b) + 196u);                                           \
    } while (0)

// A thrown object's fields at frame 2 (second = false) or 5 from actor a, L = the scale growth.
void fill_thrown(uint32_t b, uint32_t a, uint32_t l, bool second) {
    const int32_t w = rds16(a + act::SCALE_X), hs = rds16(a + act::SCALE_Y);
    const int32_t f = (int32_t)rd8(a + act::FACING);
    wr32(b + 8, a);
    wr32(b + 124, second ? rd32(a + act::X) - (uint32_t)((2 * f - 1) * w * 0x2400) : rd32(a + act::X));
    wr32(b + 128, rd32(a + act::HEIGHT) - (uint32_t)(hs * (second ? 0x4000 : 0x6A00)));
    wr32(b + 132, rd32(a + act::DEPTH));
    wr16(b + 160, 0x1850);
    wr16(b + 164, rd16(a + act::SCALE) + l);
    wr16(b + 174, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(b + 176, second ? 256 : 0);
    wr16(b + 180, 16);
    wr8(b + 187, rd8(a + act::FACING));
    wr8(b + ID_A, rd8(a + ID_A));
    wr8(b + ID_B, rd8(a + ID_B));
}

void fill_companion(uint32_t b, uint32_t a) {
    wr32(b + 8, a);
    wr16(b + 84, 56);
    wr16(b + 164, rd16(a + act::SCALE));
    wr16(b + 174, rd16(a + act::DEPTH_BIAS));
    wr8(b + 187, rd8(a + act::FACING));
    wr8(b + ID_A, rd8(a + ID_A));
    wr8(b + ID_B, rd8(a + ID_B));
}

enum throw_entry { T_START, T_SECOND_END, T_EXIT };

// R14 = the actor, R13 = the new block, R12 = L (16 bits).
void throw_mode(sh2_ctx *c, throw_entry e) {
    const sh2_saves &S = st041::SAVES_0609AD20;
    switch (e) {
    case T_START: break;
    case T_SECOND_END: goto second_end;
    case T_EXIT: goto shared_exit;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = (8u * rd8(c->r[14] + STAT)) & 0xFFFFu;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[2] = (int32_t)rds16(c->r[14] + POINTS) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, FRAME_TOP);
        goto shared_exit;
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto done;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        GCALL_ARGS(c, k0::F_060094F4, 0x0609AD8Au, BLOCK_BYTES);
        GCALL_ARGS(c, k0::F_06009478, 0x0609AD98u, 0xB0u, 0x210u, c->r[0], game::F_0607D306);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            CLEAR_BLOCK(c, c->r[13], 0x0609ADA2u);
            fill_thrown(c->r[13], c->r[14], c->r[12], false);
            GCALL_ARGS(c, game::F_0606F434, 0x0609AE40u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609AE48u, 32u);
        }
        GCALL_ARGS(c, k0::F_060094F4, 0x0609AE52u, BLOCK_BYTES);
        GCALL_ARGS(c, k0::F_06009478, 0x0609AE60u, 0xB0u, 0x210u, c->r[0], game::F_0607CBDA);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) goto done;
        CLEAR_BLOCK(c, c->r[13], 0x0609AE6Au);
        fill_companion(c->r[13], c->r[14]);
        wr32(c->r[14] + COMPANION, c->r[13]);
        GCALL_ARGS(c, game::F_0606F434, 0x0609AEC0u, c->r[14], c->r[13]);
        goto done;
    }
    if (rd8(c->r[14] + act::FRAME) != 5) goto done;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609AED2u, BLOCK_BYTES);
    GCALL_ARGS(c, k0::F_06009478, 0x0609AEE0u, 0xB0u, 0x210u, c->r[0], game::F_0607D306);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto done;
    CLEAR_BLOCK(c, c->r[13], 0x0609AEEAu);
    fill_thrown(c->r[13], c->r[14], c->r[12], true);
second_end:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, game::F_0606F434);
done:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
    return;
shared_exit:
    pop_saves(c, st041::SAVES_0609AD60);
    GJUMP(c, c->r[2]);
}

}  // namespace

// 0609AD20: mode 29. 0609AFD8: past the second thrown object's fields (R13 = it, R14 = the actor): the
// stat copy as the tail call. 0609AD60: the exit that pops R10 to R14 and jumps to R2.
SH2_ENTRY void st041_0609AD20(sh2_ctx *c) {
    throw_mode(c, T_START);
}
SH2_ENTRY void st041_0609AFD8(sh2_ctx *c) {
    throw_mode(c, T_SECOND_END);
}
SH2_ENTRY void st041_0609AD60(sh2_ctx *c) {
    throw_mode(c, T_EXIT);
}
