// ST041.BIN's row-37 fighter kind's motion modes 27 to 29, written once against ST041.BIN's addresses for
// the stages that hold the kind at a shift (ST281.BIN's summoner, 0x134C higher). Modes 27 and 28
// (actions 218 and 219) carry the actor forward over a range of animation frames with an object thrown
// on the first tick of fixed frames, and stand with the checks asked again once the animation ends;
// mode 29 (action 221, paid with points) calls up two children on the first tick of frame 2 and a
// third on the first tick of frame 5, and ends standing, or in action 9 when the points are negative.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

void st041_0609AD0C(sh2_ctx *c);  // the throw request's +46, PR and R14 popped, the spawn by a tail jump

namespace {

const sh2_saves &S = st041::SAVES_0609A81E;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

struct mode {
    uint32_t last_frame;  // the actor moves on frames 1 to this one
    uint32_t throw_mask;  // bit n: a throw on the first tick of frame n
    uint32_t stand_ret;
};
constexpr mode MODE_27{7, (1u << 1) | (1u << 5), 0x0609AB62u};
constexpr mode MODE_28{15, (1u << 1) | (1u << 5) | (1u << 9) | (1u << 13), 0x0609AC46u};

enum mode_entry { M_START, M_FRAME_TEST, M_LATER_FRAMES, M_REST };

// R14 = the actor, R14 and PR pushed.
void carried(sh2_ctx *c, const sh2_reloc *m, const mode &k, mode_entry e) {
    uint32_t throws = k.throw_mask;
    switch (e) {
    case M_START: break;
    case M_FRAME_TEST: goto frame_test;
    case M_LATER_FRAMES: throws &= ~(1u << 1); goto throw_test;  // frame 1 was tested before
    case M_REST: goto rest;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AA00, img(m, k.stand_ret));
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[4] = rd8(c->r[14] + act::FRAME);
    c->r[3] = 1;
frame_test:
    if (c->r[4] < c->r[3] || c->r[4] > k.last_frame) goto done;
    {
        const uint32_t a = c->r[14], v = rd32(a + act::VX), x = rd32(a + act::X);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    }
throw_test:
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || c->r[4] >= 32 || ((throws >> c->r[4]) & 1u) == 0) goto done;
    c->r[4] = REQ;
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[4] + off, 0);
    c->r[2] = 65;
    c->r[5] = 0;
    c->r[0] = act::SCALE;
rest:
    wr16(c->r[4] + 42, 2 * rd16(c->r[14] + c->r[0]));
    wr16(c->r[4] + 50, 128);
    wr8(c->r[4] + 52, c->r[2]);
    wr8(c->r[4] + 54, c->r[5]);
    wr8(c->r[4] + 55, 1u - rd8(c->r[14] + act::FACING));
    c->r[0] = act::DEPTH_BIAS;
    return st041_0609AD0C(c);
done:
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609AB54 (canonical): mode 27. 0609AC00: its throw past the position and speeds (R4 = the request, R2
// = the object's action, R5 = 0, R0 = the scale's offset).
SH2_BODY(stg_0609AB54, st041::F_0609AB54, st041::F_0609AC00)
void stg_0609AB54(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    carried(c, m, MODE_27, entry == st041::F_0609AC00 ? M_REST : M_START);  // compared unmapped
}

// 0609AC38 (canonical): mode 28. 0609AC66: its frame test (R4 = the frame, R3 = 1). 0609ACA8: the
// throw frames after the first, past the walk (R4 = the frame). R14 = the actor, the frame pushed.
SH2_BODY(stg_0609AC38, st041::F_0609AC38, st041::F_0609AC66, st041::F_0609ACA8)
void stg_0609AC38(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    carried(c, m, MODE_28,  // the selector is compared unmapped
            entry == st041::F_0609AC66   ? M_FRAME_TEST
            : entry == st041::F_0609ACA8 ? M_LATER_FRAMES
                                         : M_START);
}

namespace {

constexpr uint32_t POINTS = 246;     // s16 points the move spends
constexpr uint32_t COMPANION = 196;  // u32 the second child
constexpr uint32_t STAT = 268;       // u8 grows the thrown children
constexpr uint32_t ID_A = 259, ID_B = 261;
constexpr uint32_t BLOCK_BYTES = 320;

// The upper part of the frame: MACL, PR, R8 and R9 (popped before the shared exit).
constexpr sh2_saves FRAME_TOP{9, 8, SH2_PR, SH2_MACL};

// The child run b cleared by GAME.BIN's five clear routines; each returns to its own point.
#define CLEAR_BLOCK(c, m, b, base)                                                                           \
    do {                                                                                                     \
        GCALL_ARGS(c, game::F_0606CCFC, img(m, (base)), (b));                                                \
        GCALL_ARGS(c, game::F_0606CD04, img(m, (base) + 8u), (b) + 76u);                                     \
        GCALL_ARGS(c, game::F_0606CD3A, img(m, (base) + 16u), (b) + 100u);                                   \
        GCALL_ARGS(c, game::F_0606CD5C, img(m, (base) + 24u), (b) + 120u);                                   \
        GCALL_ARGS(c, game::F_0606CDB8, img(m, (base) + 32u), (b) + 196u);                                   \
    } while (0)

// A thrown child's fields at frame 2 (second = false) or 5 from actor a, G = the scale growth.
void fill_thrown(uint32_t b, uint32_t a, uint32_t g, bool second) {
    const int32_t w = rds16(a + act::SCALE_X), hs = rds16(a + act::SCALE_Y);
    const int32_t f = (int32_t)rd8(a + act::FACING);
    wr32(b + 8, a);
    wr32(b + 124, second ? rd32(a + act::X) - (uint32_t)((2 * f - 1) * w * 0x2400) : rd32(a + act::X));
    wr32(b + 128, rd32(a + act::HEIGHT) - (uint32_t)(hs * (second ? 0x4000 : 0x6A00)));
    wr32(b + 132, rd32(a + act::DEPTH));
    wr16(b + 160, 0x1850);
    wr16(b + 164, rd16(a + act::SCALE) + g);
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

// One child run asked for with handler h (R8 = the size service, R9 = the first record, R10 = the
// allocator, R11 = the run's bytes, R12 = the record bound): R13 = the run, or 0.
#define ASK_RUN(c, m, ret_size, ret_alloc, h)                                                                \
    do {                                                                                                     \
        GCALL_ARGS(c, c->r[8], img(m, (ret_size)), c->r[11]);                                                \
        GCALL_ARGS(c, c->r[10], img(m, (ret_alloc)), c->r[9], c->r[12], c->r[0], (h));                       \
        c->r[13] = c->r[0];                                                                                  \
    } while (0)

enum throw_entry { T_START, T_SECOND_END, T_EXIT };

// R14 = the actor, R13 = the new run, G = 8 x the stat byte as the halfword of the 4-byte local.
void summon(sh2_ctx *c, const sh2_reloc *m, throw_entry e) {
    const sh2_saves &F = st041::SAVES_0609AD20;
    switch (e) {
    case T_START: break;
    case T_SECOND_END: goto second_end;
    case T_EXIT: goto shared_exit;
    }
    push_saves(c, F);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[8] = k0::F_060094F4;
    c->r[9] = 0xB0u;
    c->r[10] = k0::F_06009478;
    c->r[11] = BLOCK_BYTES;
    c->r[12] = 0x210u;
    wr16(c->r[15], 8u * rd8(c->r[14] + STAT));
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[2] = (int32_t)rds16(c->r[14] + POINTS) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, FRAME_TOP);
        goto shared_exit;
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto done;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        ASK_RUN(c, m, 0x0609AD8Au, 0x0609AD98u, game::F_0607D306);
        if (c->r[13] != 0) {
            CLEAR_BLOCK(c, m, c->r[13], 0x0609ADA2u);
            fill_thrown(c->r[13], c->r[14], rd16(c->r[15]), false);
            GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609AE40u), c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609AE48u), 32u);
        }
        ASK_RUN(c, m, 0x0609AE52u, 0x0609AE60u, game::F_0607CBDA);
        if (c->r[13] == 0) goto done;
        CLEAR_BLOCK(c, m, c->r[13], 0x0609AE6Au);
        fill_companion(c->r[13], c->r[14]);
        wr32(c->r[14] + COMPANION, c->r[13]);
        GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609AEC0u), c->r[14], c->r[13]);
        goto done;
    }
    if (rd8(c->r[14] + act::FRAME) != 5) goto done;
    ASK_RUN(c, m, 0x0609AED2u, 0x0609AEE0u, game::F_0607D306);
    if (c->r[13] == 0) goto done;
    CLEAR_BLOCK(c, m, c->r[13], 0x0609AEEAu);
    fill_thrown(c->r[13], c->r[14], rd16(c->r[15]), true);
second_end:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, F);
    GJUMP(c, game::F_0606F434);
done:
    c->r[15] += 4;
    pop_saves(c, F);
    RTS(c);
    return;
shared_exit:
    pop_saves(c, st041::SAVES_0609AD60);
    GJUMP(c, c->r[2]);
}

}  // namespace

// 0609AD20 (canonical): mode 29. 0609AFD8: past the third child's fields (R13 = it, R14 = the actor):
// the stat copy as the tail call. 0609AD60: the exit that pops R10 to R14 and jumps to R2.
SH2_BODY(stg_0609AD20, st041::F_0609AD20, st041::F_0609AD60, st041::F_0609AFD8)
void stg_0609AD20(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    summon(c, m,  // the selector is compared unmapped
           entry == st041::F_0609AFD8   ? T_SECOND_END
           : entry == st041::F_0609AD60 ? T_EXIT
                                        : T_START);
}

#undef CLEAR_BLOCK
#undef ASK_RUN
