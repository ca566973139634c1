// The character's burst routines of motion modes 26, 27 and 16: at fixed points of the animation a burst
// of six objects of action 0x43 scattered over the body box (three draws each) and sound 51; mode 26 moves
// X by its speed at step 1's first tick, mode 27 takes the depth +156 at step 1's tick 16; at the
// animation's end standing (mode 16: action 5 while +250 is negative). Frame: R14 to R8, PR, then the
// offsets' words (mode 16 a counter first). R13 = the actor, R14 = the object request, R8 = -1.0, R10 =
// the random routine, R11 = the absolute value routine, R12 = 0, R9 the counter (modes 26 and 27) or
// 0x1880 (mode 16). The return points of the calls are chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st251::SAVES_0609A48C;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

uint32_t width(uint32_t a) {
    return rd32(rd32(a + act::PARAMS) + 24);
}
uint32_t height(uint32_t a) {
    return rd32(rd32(a + act::PARAMS) + 28);
}
void end(sh2_ctx *c, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, S);
}
// The request's fields past the place, then the object (the caller's call follows).
void object_fields(uint32_t a) {
    wr32(REQ + 12, rd32(a + act::DEPTH));
    wr32(REQ + 16, 0);
    wr32(REQ + 20, 0xFFFF0000u);
    for (uint32_t off = 24; off <= 36; off += 4) wr32(REQ + off, 0);
    const int32_t s = rds16(a + act::SCALE);
    wr16(REQ + 42, (uint32_t)(s + s / 2));
    wr16(REQ + 46, rd16(a + act::DEPTH_BIAS));
    wr16(REQ + 50, 0x1880);
    wr8(REQ + 52, 0x43);
    wr8(REQ + 54, 0);
    wr8(REQ + 55, rd8(a + act::FACING));
}

// Rule A's draws for one object (dx into the word `x_at`, dy into `h_at` of the frame), from `ret`.
#define RULE_A_DRAWS(c, x_at, h_at, ret)                                                                     \
    do {                                                                                                     \
        GCALL((c), k0::F_06012336, (ret));                                                                   \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], width((c)->r[13]), (ret) + 8u);                              \
        GBINARY((c), k0::F_0601BBE0, (c)->r[0], 3u, (ret) + 16u);                                            \
        GABS((c), (c)->r[0] << 2, (ret) + 24u);                                                              \
        wr32((c)->r[15] + (x_at), (c)->r[0]);                                                                \
        GCALL((c), k0::F_06012336, (ret) + 32u);                                                             \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], height((c)->r[13]), (ret) + 40u);                            \
        GABS((c), (c)->r[0], (ret) + 48u);                                                                   \
        wr32((c)->r[15] + (h_at), (c)->r[0]);                                                                \
        GCALL((c), k0::F_06012336, (ret) + 56u);                                                             \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], width((c)->r[13]), (ret) + 64u);                             \
        GABS((c), (c)->r[0], (ret) + 72u);                                                                   \
    } while (0)

uint32_t rule_a_x(sh2_ctx *c, uint32_t x_at) {
    return rd32(c->r[13] + act::X) + rd32(c->r[15] + x_at) - (uint32_t)((int32_t)width(c->r[13]) / 2);
}

}  // namespace

// 0609A48C and 0609A622: modes 26 and 27 of actor R4 (two words below the frame: the height offset, the
// X offset).
static void burst_26_27(sh2_ctx *c, bool mode27) {
    uint32_t *r = c->r;
    const uint32_t base = mode27 ? 0x0609A622u : 0x0609A48Cu;
    push_saves(c, S);
    r[15] -= 8;
    r[13] = r[4];
    if (rd8(r[13] + act::ANIM_END) == 1) {
        r[4] = r[13];
        end(c, 8);
        GJUMP(c, game::F_0606AA00);
    }
    const uint32_t late = mode27 ? 16u : 8u;
    if (rd8(r[13] + act::FRAME) == 1 && rd16(r[13] + act::FRAME_TIMER) == (mode27 ? 16u : 0u)) {
        if (mode27) {
            wr32(r[13] + act::DEPTH, rd32(r[13] + act::MOTION_WORD));
        } else {
            const uint32_t x = rd32(r[13] + act::X), v = rd32(r[13] + act::VX);
            wr32(r[13] + act::X, rds8(r[13] + act::FACING) == 0 ? x + v : x - v);
        }
    }
    const uint32_t frame = rd8(r[13] + act::FRAME), timer = rd16(r[13] + act::FRAME_TIMER);
    if (!((frame == 0 && timer == 0) || (frame == 1 && timer == late))) {
        end(c, 8);
        RTS(c);
        return;
    }
    r[14] = REQ, r[8] = 0xFFFF0000u, r[10] = k0::F_06012336, r[11] = k0::F_0601BBBC, r[12] = 0;
    for (r[9] = 6; r[9] != 0; --r[9]) {
        RULE_A_DRAWS(c, 4u, 0u, base + 0x60u);
        wr32(REQ + 4, rule_a_x(c, 4));
        wr32(REQ + 8, rd32(r[13] + act::HEIGHT) - rd32(r[15]));
        object_fields(r[13]);
        GCALL_ARGS(c, game::F_06077FFC, base + 0x120u, REQ);
    }
    r[4] = 51;
    end(c, 8);
    GJUMP(c, k0::F_060082B4);
}
SH2_ENTRY void st251_0609A48C(sh2_ctx *c) {
    burst_26_27(c, false);
}
SH2_ENTRY void st251_0609A622(sh2_ctx *c) {
    burst_26_27(c, true);
}

// 0609A7E4: mode 16 of actor R4 (three words below: the counter, then the offsets); 0609A860: its first
// burst with the frame pushed and R8 = -1.0, R9 = 0x1880, R10 = the random routine, R11 = the absolute
// value routine, R12 = 0, R13 = the actor, R14 = the request.
SH2_INNER(st251_char_burst_16, st251::F_0609A7E4, 0x0609A860u)
void st251_char_burst_16(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x0609A860u) goto first_burst;
    push_saves(c, S);
    r[15] -= 12;
    r[13] = r[4];
    if (rd8(r[13] + act::ANIM_END) == 1) {
        r[4] = r[13];
        const bool weak = (int32_t)rds16(r[13] + 250) < 0;
        end(c, 12);
        GJUMP(c, weak ? game::F_0606C528 : game::F_0606AA00);
    }
    r[8] = 0xFFFF0000u, r[9] = 0x1880, r[10] = k0::F_06012336, r[11] = k0::F_0601BBBC, r[12] = 0, r[14] = REQ;
    if (rd8(r[13] + act::FRAME) != 0 || rd16(r[13] + act::FRAME_TIMER) != 0) goto late;
first_burst:
    // Rule B: X within the width either side, the height within a quarter of it.
    for (wr32(r[15], 6); rd32(r[15]) != 0; wr32(r[15], rd32(r[15]) - 1u)) {
        GCALL(c, k0::F_06012336, 0x0609A870u);
        GBINARY(c, k0::F_0601B86C, r[0], width(r[13]), 0x0609A878u);
        GABS(c, r[0] << 1, 0x0609A880u);
        wr32(r[15] + 8, r[0]);
        GCALL(c, k0::F_06012336, 0x0609A888u);
        GBINARY(c, k0::F_0601B86C, r[0], (uint32_t)((int32_t)height(r[13]) / 4), 0x0609A890u);
        GABS(c, r[0], 0x0609A898u);
        wr32(r[15] + 4, r[0]);
        GCALL(c, k0::F_06012336, 0x0609A8A0u);
        GBINARY(c, k0::F_0601B86C, r[0], width(r[13]), 0x0609A8A8u);
        GABS(c, r[0], 0x0609A8B0u);
        wr32(REQ + 4, rd32(r[13] + act::X) + rd32(r[15] + 8) - width(r[13]));
        wr32(REQ + 8, rd32(r[13] + act::HEIGHT) - rd32(r[15] + 4));
        object_fields(r[13]);
        GCALL_ARGS(c, game::F_06077FFC, 0x0609A90Au, REQ);
    }
    GCALL_ARGS(c, k0::F_060082B4, 0x0609A916u, 51u);
late:
    if (rd8(r[13] + act::FRAME) != 1 || rd16(r[13] + act::FRAME_TIMER) != 8) {
        end(c, 12);
        RTS(c);
        return;
    }
    for (wr32(r[15], 6); rd32(r[15]) != 0; wr32(r[15], rd32(r[15]) - 1u)) {
        RULE_A_DRAWS(c, 4u, 8u, 0x0609A940u);
        wr32(REQ + 4, rule_a_x(c, 4));
        wr32(REQ + 8, rd32(r[13] + act::HEIGHT) - rd32(r[15] + 8) - 0x200000u);
        object_fields(r[13]);
        GCALL_ARGS(c, game::F_06077FFC, 0x0609A9F6u, REQ);
    }
    r[4] = 51;
    end(c, 12);
    GJUMP(c, k0::F_060082B4);
}

#undef RULE_A_DRAWS
