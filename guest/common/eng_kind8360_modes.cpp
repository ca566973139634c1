// Type 8360's motion modes 26, 27 and 16 (the relocations and action 107, each framed by bursts of six
// rising sparkles of action 67) and 28 (the charging stance: while 0x04 stays held, every call on frame
// 0 draws a glow, a spark at a random angle and a flickering cross about a point ahead of and above the
// actor, all of a size that grows with the charge count +156; the release starts mode 29 or 30).
//
// A burst: six times three draws (a horizontal offset, a height, and a third draw that is not used),
// the effect placed from them around the actor's body with the rising speed -1.0. W and H are the
// width and height longs +24 and +28 of the type's parameter record.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_060BACBC;    // R13 = the actor
const sh2_saves &S28 = vs::SAVES_060BB2A2;  // R14 = the actor, R11/R10 = the charge point
constexpr uint32_t TARGET_DEPTH = act::MOTION_WORD;
constexpr uint32_t POWER = act::AX, SELECTOR = act::AHEIGHT, COUNT = act::MOTION_WORD;

uint32_t width(uint32_t a) {
    return rd32(rd32(a + act::PARAMS) + 24);
}
uint32_t height(uint32_t a) {
    return rd32(rd32(a + act::PARAMS) + 28);
}
uint32_t half(uint32_t v) {
    return (uint32_t)((int32_t)v / 2);
}

enum variant { NARROW, WIDE, RAISED };

// One burst: its variant, where its counter lives (mode 16: [SP], the offsets at [SP+8] and [SP+4];
// else R9, the offsets at [SP+4] and [SP]), the locals, and the return points of its three draws and of
// the spawner. `sound_call` is the return point of the sound's call when more follows (the first burst
// of mode 16), else 0: the sound is the routine's tail call.
struct burst {
    variant v;
    bool counter_on_stack;
    uint32_t locals;
    uint32_t r1, r2, r3, spawn, sound_call;
};
constexpr burst B26{NARROW, false, 8, 0x060BAD36u, 0x060BAD84u, 0x060BADA0u, 0x060BAE2Cu, 0};
constexpr burst B27{NARROW, false, 8, 0x060BAED0u, 0x060BAEF6u, 0x060BAF12u, 0x060BAFAEu, 0};
constexpr burst B16_WIDE{WIDE, true, 12, 0x060BB052u, 0x060BB06Eu, 0x060BB090u, 0x060BB140u, 0x060BB156u};
constexpr burst B16_RAISED{RAISED, true, 12, 0x060BB182u, 0x060BB1A8u, 0x060BB1C4u, 0x060BB284u, 0};

void leave(sh2_ctx *c, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, S);
    RTS(c);
}
void tail(sh2_ctx *c, uint32_t locals, uint32_t target) {
    c->r[15] += locals;
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, target);
}

void mode16_raised(sh2_ctx *c, const sh2_reloc *m);

// The burst of actor R13 (the frame and locals pushed), then the sound 51.
void run_burst(sh2_ctx *c, const sh2_reloc *m, const burst &k) {
    const uint32_t at_a = k.counter_on_stack ? 8 : 4, at_b = k.counter_on_stack ? 4 : 0;
    if (k.counter_on_stack)
        wr32(c->r[15], 6);
    else
        c->r[9] = 6;
    do {
        // The horizontal offset: |((r mod W) / 3) * 4|, or |(r mod W) * 2| for the wide burst.
        GRANDOM(c, img(m, k.r1));
        GBINARY(c, k0::F_0601B86C, c->r[0], width(c->r[13]), img(m, k.r1 + 0x0Cu));
        if (k.v == WIDE) {
            c->r[4] = c->r[0] << 1;
            GCALL(c, k0::F_0601BBBC, img(m, k.r1 + 0x14u));
        } else {
            GBINARY(c, k0::F_0601BBE0, c->r[0], 3, img(m, k.r1 + 0x16u));
            c->r[4] = c->r[0] << 2;
            GCALL(c, k0::F_0601BBBC, img(m, k.r1 + 0x1Eu));
        }
        wr32(c->r[15] + at_a, c->r[0]);
        // The height: |r mod H|, or |r mod (H / 4)| for the wide burst.
        GRANDOM(c, img(m, k.r2));
        if (k.v == WIDE) {
            GBINARY(c, k0::F_0601B86C, c->r[0], (uint32_t)((int32_t)height(c->r[13]) / 4),
                    img(m, k.r2 + 0x12u));
            c->r[4] = c->r[0];
            GCALL(c, k0::F_0601BBBC, img(m, k.r2 + 0x1Au));
        } else {
            GBINARY(c, k0::F_0601B86C, c->r[0], height(c->r[13]), img(m, k.r2 + 0x0Cu));
            c->r[4] = c->r[0];
            GCALL(c, k0::F_0601BBBC, img(m, k.r2 + 0x14u));
        }
        wr32(c->r[15] + at_b, c->r[0]);
        // The third draw, its value not used.
        GRANDOM(c, img(m, k.r3));
        GBINARY(c, k0::F_0601B86C, c->r[0], width(c->r[13]), img(m, k.r3 + 0x0Cu));
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0601BBBC, img(m, k.r3 + 0x14u));
        {
            const uint32_t a = c->r[13], q = bss(m, vs::SPAWN_REQUEST);
            const uint32_t w = width(a);
            wr32(q + 4, rd32(a + act::X) + rd32(c->r[15] + at_a) - (k.v == WIDE ? w : half(w)));
            wr32(q + 8, rd32(a + act::HEIGHT) - rd32(c->r[15] + at_b) - (k.v == RAISED ? 0x200000u : 0u));
            wr32(q + 12, rd32(a + act::DEPTH));
            wr32(q + 16, 0);
            wr32(q + 20, 0xFFFF0000u);
            for (uint32_t o = 24; o <= 36; o += 4) wr32(q + o, 0);
            const uint32_t s = rds16(a + act::SCALE);
            wr16(q + 42, s + half(s));
            wr8(q + 52, 67);
            wr8(q + 54, 0);
            wr16(q + 50, 0x1880);
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
            c->r[4] = q;
        }
        GCALL(c, img(m, vs::F_060790F4), img(m, k.spawn));
        if (k.counter_on_stack) {
            wr32(c->r[15], rd32(c->r[15]) - 1u);
        } else {
            c->r[9] -= 1;
        }
    } while ((k.counter_on_stack ? rd32(c->r[15]) : c->r[9]) != 0);
    if (k.sound_call) {
        GCALL_ARGS(c, k0::F_060082B4, img(m, k.sound_call), 51u);
        return mode16_raised(c, m);
    }
    c->r[15] += k.locals;
    pop_saves(c, S);
    c->r[4] = 51;
    GJUMP(c, k0::F_060082B4);
}

// Mode 16's second burst, on frame 1's ninth tick.
void mode16_raised(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[13];
    if (rd8(a + act::FRAME) != 1 || rd16(a + act::FRAME_TIMER) != 8) return leave(c, 12);
    run_burst(c, m, B16_RAISED);
}

// Modes 26 and 27 up to their burst test.
void relocation(sh2_ctx *c, const sh2_reloc *m, bool depth) {
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    const uint32_t a = c->r[13];
    if (rd8(a + act::ANIM_END) == 1) return tail(c, 8, img(m, vs::F_0606BAF8));
    const uint32_t frame = rd8(a + act::FRAME), timer = rd16(a + act::FRAME_TIMER);
    const uint32_t second = depth ? 16 : 8;  // the tick of frame 1 of the jump and the second burst
    if (frame == 1 && timer == second) {
        if (depth) {
            wr32(a + act::DEPTH, rd32(a + TARGET_DEPTH));
        }
    }
    if (!depth && frame == 1 && timer == 0) {
        const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    }
    if (!((frame == 0 && timer == 0) || (frame == 1 && timer == second))) return leave(c, 8);
    run_burst(c, m, depth ? B27 : B26);
}

}  // namespace

// Mode 26 (actions 23 and 24): x jumps by the x speed on frame 1's first tick; bursts on frame 0's first
// tick and frame 1's ninth; standing at the end.
SH2_BODY(eng_060BACBC, vs::F_060BACBC)
void eng_060BACBC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    relocation(c, m, false);
}

// Mode 27 (action 50): the depth jumps to +156 on frame 1's seventeenth tick, before that tick's burst.
SH2_BODY(eng_060BAE52, vs::F_060BAE52)
void eng_060BAE52(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    relocation(c, m, true);
}

// Mode 16 (action 107): the wide burst on frame 0's first tick, the raised one on frame 1's ninth; at
// the end action 5 while +250 is negative, else standing.
SH2_BODY(eng_060BB014, vs::F_060BB014)
void eng_060BB014(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[13] = c->r[4];
    const uint32_t a = c->r[13];
    if (rd8(a + act::ANIM_END) == 1)
        return tail(c, 12,
                    (int32_t)rds16(a + act::STUN) < 0 ? img(m, vs::F_0606D620) : img(m, vs::F_0606BAF8));
    if (rd8(a + act::FRAME) == 0 && rd16(a + act::FRAME_TIMER) == 0) return run_burst(c, m, B16_WIDE);
    mode16_raised(c, m);
}

namespace {

// The charge's size: R0 = count * scale / 256 (MACL the product), into the spawn request's +42.
#define CHARGE_SIZE(c, ret)                                                                                  \
    do {                                                                                                     \
        (c)->macl = rd32((c)->r[14] + COUNT) * rds16((c)->r[14] + act::SCALE);                               \
        GDIVIDE((c), (c)->macl, 256u, (ret));                                                                \
        wr16(bss(m, vs::SPAWN_REQUEST) + 42, (c)->r[0]);                                                     \
    } while (0)

void leave28(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S28);
    RTS(c);
}

// Two lines through the charge point (R11, R10), each drawn in two colours.
constexpr uint32_t LINE_RET[4] = {0x060BB45Cu, 0x060BB466u, 0x060BB496u, 0x060BB4A0u};

}  // namespace

// Mode 28 (action 216): the charge, released when 0x04 is up or the animation has ended.
SH2_BODY(eng_060BB2A2, vs::F_060BB2A2)
void eng_060BB2A2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S28);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t q = bss(m, vs::SPAWN_REQUEST), l = bss(m, vs::LINE_REQUEST);
    {
        const uint32_t a = c->r[14];
        if (rd8(a + act::ANIM_END) == 1 || !(rd16(a + act::HELD) & 0x04u)) {
            wr32(a + POWER, rd32(a + COUNT) + 64u);
            const uint32_t sel = rd32(a + SELECTOR);
            if (sel == 0 || sel == 1) {
                c->r[4] = a;
                c->r[15] += 4;
                pop_saves(c, S28);
                GJUMP(c, sel == 0 ? img(m, vs::F_060BAB50) : img(m, vs::F_060BAB72));
            }
        }
        if (rd8(a + act::FRAME) != 0) return leave28(c);
        // The glow at the charge point, 38.0 ahead and 40.0 above at scale 1.0.
        const uint32_t s = rds16(a + act::SCALE), k = 2u * rds8(a + act::FACING) - 1u;
        c->r[11] = rd32(a + act::X) - s * k * 0x2600u;
        c->r[10] = rd32(a + act::HEIGHT) - s * 0x2800u;
        wr32(q + 4, c->r[11]);
        wr32(q + 8, c->r[10]);
        wr32(q + 12, rd32(a + act::DEPTH));
    }
    CHARGE_SIZE(c, img(m, 0x060BB380u));
    {
        const uint32_t a = c->r[14];
        wr8(q + 52, 11);
        wr8(q + 54, 0);
        wr16(q + 50, 0x18A0);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    }
    GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060BB3B0u), q);
    // The spark at a random angle, as far out as the charge's size.
    GRANDOM(c, img(m, 0x060BB3B8u));
    GABS(c, c->r[0] & 0x3FFu, img(m, 0x060BB3C4u));
    c->r[9] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, img(m, 0x060BB3CAu), c->r[9]);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, img(m, 0x060BB3D2u), c->r[9]);
    wr16(c->r[15] + 2, c->r[0]);
    CHARGE_SIZE(c, img(m, 0x060BB3DEu));
    GDIVIDE(c, rds16(c->r[15]), 512u, img(m, 0x060BB3EAu));
    wr32(q + 4, c->r[11] + rds16(q + 42) * c->r[0] * 256u);
    GDIVIDE(c, rds16(c->r[15] + 2), 512u, img(m, 0x060BB3FCu));
    {
        const uint32_t a = c->r[14];
        wr32(q + 8, c->r[10] - rds16(q + 42) * c->r[0] * 256u);
        wr32(q + 12, rd32(a + act::DEPTH));
        wr8(q + 52, 9);
        wr8(q + 54, 0);
        wr16(q + 50, 0x18A0);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    }
    GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060BB42Cu), q);
    // The cross: a horizontal and a vertical line of half-length size << 12.
    for (uint32_t k = 0; k < 2; ++k) {
        const uint32_t h = rds16(q + 42) << 12, z = rd32(c->r[14] + act::DEPTH);
        const uint32_t dx = k ? 0 : h, dy = k ? h : 0;
        wr32(l + 0, c->r[11] + dx);
        wr32(l + 4, c->r[10] - dy);
        wr32(l + 8, z);
        wr32(l + 12, c->r[11] - dx);
        wr32(l + 16, c->r[10] + dy);
        wr32(l + 20, z);
        wr16(l + 26, 4);
        wr16(l + 24, 0x18A2);
        GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, LINE_RET[2 * k]), l);
        wr16(l + 24, 0x18A4);
        GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, LINE_RET[2 * k + 1]), l);
    }
    wr32(c->r[14] + COUNT, rd32(c->r[14] + COUNT) + 2u);
    leave28(c);
}

#undef CHARGE_SIZE
