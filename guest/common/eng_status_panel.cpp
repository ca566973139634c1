// The status panel task of an actor: its lifetime, the shown gauge values that follow the actor's
// points, the picture (an emblem, or a miniature of the actor's current sprite queued once more, small,
// at the panel), then the gauges with their numbers and the value box. Lengths scale with the panel:
// n s = hi(n in 16.16, s) with s = the panel's scale +140, whole pixels.
#include "guest/common/idioms.h"
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PICTURE = 8, FLAGS = 128, MODE = 130, SHOWN = 134, SCALE = 140, PX = 148, PY = 152,
                   ACTOR = 168;
constexpr uint32_t SMALL = 1, ONE_GAUGE = 2, EMBLEM = 4;
constexpr uint32_t LOCALS = 16;  // the task step's locals (the portrait's offsets and scale in the guest)
constexpr uint32_t PRIORITY = 495;

uint32_t ipart(uint32_t v) {
    return shar(v, 16);
}
// The actor whose sprite the miniature shows at step k: the actor, then its linked parts by its type.
uint32_t miniature_of(uint32_t a, uint32_t k) {
    uint32_t type = rd8(a + 186);
    if (k == 0) return a;
    if (k == 1 && (type == 11 || type == 62)) return rd32(a + 432);
    if (k == 2 && type == 11) return rd32(a + 436);
    return 0;
}

}  // namespace

// 06064784 (canonical): one frame of the status panel R4. R14 = the panel, R13 = its actor; for the miniature
// R12 = the fit, R11 = the fit at the panel's scale, R10 = Y + the vertical offset, R9 = the part
// drawn, R8 = X - 28 s.
SH2_BODY(eng_06064784, vs::F_06064784, vs::F_06064B84)
void eng_06064784(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06064B84) goto done;
    push_saves(c, vs::SAVES_06064784);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ACTOR);
    if (rd16(c->r[13]) == 0 || rd16(c->r[13] + 2) >= 2 || rd16(c->r[14] + 2) >= 2) {
        wr16(c->r[14] + 2, rd16(c->r[14] + 2) + 1);
        c->r[4] = c->r[14] + PICTURE;
        GCALL(c, k0::F_06005D28, img(m, 0x060647B4u));
        c->r[4] = c->r[14];
        c->r[15] += LOCALS;
        pop_saves(c, vs::SAVES_06064784);
        GJUMP(c, k0::F_060093FA);
    }
    if (rd16(c->r[13] + 2) == 0) goto done;
    if (rd16(c->r[14] + 2) == 0) {
        wr32(c->r[14] + PICTURE + 40, rd32(c->r[13] + 56));
        wr16(c->r[14] + PICTURE + 34, rd16(c->r[13] + 162));
        wr16(c->r[14] + PICTURE + 8, 0);
        wr16(c->r[14] + 2, 1);
    }
    // The shown values follow the actor's: a full gauge in about 128 frames.
    for (uint32_t g = 0; g < 2; ++g) {
        const uint32_t shown = c->r[14] + SHOWN + 2 * g, value = c->r[13] + 242 + 4 * g;
        int32_t s = (int16_t)rd16(shown), v = (int16_t)rd16(value), step = 0, d = 0;
        if (s == v) continue;
        step = (int16_t)rd16(value + 2) >> 7;
        if (step == 0) step = 1;
        d = v - s < 0 ? s - v : v - s;
        if (d < step) step = d;
        if (s < v) s += step;
        if (s > v) s -= step;
        if (s < 0) s = 0;
        wr16(shown, (uint32_t)s);
    }
    if (rd32(c->r[14] + SCALE) == 0) goto done;
    if (rd16(c->r[14] + FLAGS) & EMBLEM) {
        GCALL_ARGS(c, img(m, vs::F_060D211A), img(m, 0x06064880u), 0xFFE00000u, rd32(c->r[14] + SCALE));
        wr16(c->r[14] + PICTURE + 12, ipart(rd32(c->r[14] + PX)) + c->r[0]);
        GCALL_ARGS(c, img(m, vs::F_060D211A), img(m, 0x06064892u), 0x00100000u, rd32(c->r[14] + SCALE));
        wr16(c->r[14] + PICTURE + 14, ipart(rd32(c->r[14] + PY)) + c->r[0]);
        GCALL_ARGS(c, img(m, vs::F_060D211A), img(m, 0x060648A4u), 0x01000000u, rd32(c->r[14] + SCALE));
        wr16(c->r[14] + PICTURE + 16, c->r[0]);
        wr16(c->r[14] + PICTURE + 18, c->r[0]);
        wr16(c->r[14] + PICTURE + 8, 225);
        c->r[4] = c->r[14] + PICTURE;
        GCALL(c, k0::F_0600F0A8, img(m, 0x060648B8u));
        goto gauges;
    }
    // The miniature: the actor's larger side W pixels, at (X - 28 s, Y + v).
    GCALL_ARGS(c, img(m, vs::F_060D211A), img(m, 0x060648D4u),
               (rd16(c->r[14] + FLAGS) & SMALL) ? 0x000A0000u : 0x00140000u, rd32(c->r[14] + SCALE));
    c->r[10] = ipart(rd32(c->r[14] + PY)) + c->r[0];
    GCALL_ARGS(c, img(m, vs::F_060D211A), img(m, 0x060648E6u), 0xFFE40000u, rd32(c->r[14] + SCALE));
    c->r[8] = ipart(rd32(c->r[14] + PX)) + c->r[0];
    c->r[2] = rd32(c->r[13] + 208);
    c->r[0] = rd32(c->r[2] + 24);
    if ((int32_t)c->r[0] <= (int32_t)rd32(c->r[2] + 28)) c->r[0] = rd32(c->r[2] + 28);
    c->r[0] = ipart(c->r[0]);
    c->r[1] = (rd16(c->r[14] + FLAGS) & SMALL) ? 0x00140000u : 0x00200000u;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0606490Eu));
    c->r[12] = c->r[0];
    c->r[4] = c->r[12];
    c->r[5] = rd32(c->r[14] + SCALE);
    GCALL(c, img(m, vs::F_060D2110), img(m, 0x0606491Au));
    c->r[11] = c->r[0];
    for (c->r[9] = 0; c->r[9] < 3; ++c->r[9]) {
        c->r[3] = miniature_of(c->r[13], c->r[9]);
        if (c->r[3] == 0) continue;
        c->r[4] = rds16(c->r[3] + 80);
        c->r[5] = c->r[11];
        GCALL(c, img(m, vs::F_060D2110), img(m, 0x0606493Eu));
        wr16(miniature_of(c->r[13], c->r[9]) + 28, c->r[8] + c->r[0]);
        c->r[4] = rds16(miniature_of(c->r[13], c->r[9]) + 82);
        c->r[5] = c->r[11];
        GCALL(c, img(m, vs::F_060D2110), img(m, 0x06064958u));
        c->r[3] = miniature_of(c->r[13], c->r[9]);
        wr16(c->r[3] + 30, c->r[10] + c->r[0]);
        wr16(c->r[3] + 50, rd16(c->r[3] + (c->r[9] == 0 ? 160 : 162)));
        wr16(c->r[3] + 44, PRIORITY);
        GCALL_ARGS(c, img(m, vs::F_060D211A), img(m, 0x06064982u), c->r[12] << 8, rd32(c->r[14] + SCALE));
        c->r[3] = miniature_of(c->r[13], c->r[9]);
        wr16(c->r[3] + 34, c->r[0]);
        wr16(c->r[3] + 32, c->r[0]);
        c->r[4] = c->r[3] + 16;
        GCALL(c, k0::F_0600F0A8, img(m, 0x06064996u));
    }
gauges:
    c->r[4] = c->r[14];
    c->r[15] += LOCALS;
    pop_saves(c, vs::SAVES_06064784);
    GJUMP(c, img(m, vs::F_06064B98));
done:
    c->r[15] += LOCALS;
    pop_saves(c, vs::SAVES_06064784);
    RTS(c);
}

namespace {

// The bars' locals (offsets from R15 after the 72-byte reservation).
namespace bars {
constexpr uint32_t CUR = 0, FIGHTER = 12, LEN = 16, THICK = 20, PART = 28, BOTTOM = 34, RIGHT = 36, TOP = 38,
                   LEFT_RIGHT = 40, BOTTOM_2 = 42, LEFT = 44, TOP_2 = 46, ANCHOR = 48, QUAD = 52, FRAME = 72;
// The quad's corners: q0 top left, q1 top right, q2 bottom right, q3 bottom left, s16 x then s16 y.
constexpr uint32_t Q0X = QUAD, Q0Y = QUAD + 2, Q1X = QUAD + 4, Q1Y = QUAD + 6, Q2X = QUAD + 8,
                   Q2Y = QUAD + 10, Q3X = QUAD + 12, Q3Y = QUAD + 14;
constexpr uint32_t NONE = 0xFF;  // the life bar keeps its fill ratio in no local

// One bar's constants: its fields, colours and return points.
struct bar {
    uint32_t value, shown, fill_at, lag_at;  // fighter +value (+2 the maximum), task +shown; ratio locals
    uint32_t fill, lag, empty;
    uint32_t pc_div, pc_mul, pc_hi, pc_fill, pc_ldiv, pc_lmul, pc_lhi, pc_lag, pc_empty, pc_line, pc_small,
        pc_big;
};
const bar BARS[2] = {
    {242, 134, NONE, CUR, 0x41B, 0x41A, 0x419, 0x06064C6Au, 0x06064C76u, 0x06064C82u, 0x06064CA8u,
     0x06064CC8u, 0x06064CD4u, 0x06064CE0u, 0x06064D08u, 0x06064D28u, 0x06064D46u, 0x06064D68u, 0x06064D72u},
    {246, 136, THICK, FIGHTER, 0x41E, 0x41D, 0x41C, 0x06064E26u, 0x06064E32u, 0x06064E3Eu, 0x06064E64u,
     0x06064E84u, 0x06064E90u, 0x06064E9Cu, 0x06064EC4u, 0x06064EE4u, 0x06064F02u, 0x06064F24u, 0x06064F2Eu}};
}  // namespace bars

uint32_t loc(sh2_ctx *c, uint32_t off) {
    return c->r[15] + off;
}

}  // namespace

// One primitive of the quad at local +52: R6 = colour; the fifth argument pushed around the call.
#define BAR_PRIMITIVE(c, routine, colour, ret)                                                               \
    do {                                                                                                     \
        (c)->r[4] = PRIORITY;                                                                                \
        (c)->r[5] = (c)->r[8];                                                                               \
        (c)->r[6] = (colour);                                                                                \
        (c)->r[7] = loc((c), bars::QUAD);                                                                    \
        push((c), 0xFFFF);                                                                                   \
        GCALL((c), (routine), (ret));                                                                        \
        (c)->r[15] += 4;                                                                                     \
    } while (0)

// The left and right offsets of the bars into their locals, then the big layout's top constant in R13
// (the routine has two copies of these steps, with their own return points).
#define BAR_OFFSETS(c, ret_left, ret_right)                                                                  \
    do {                                                                                                     \
        GCALL_ARGS((c), (c)->r[9], (ret_left), 0xFFF00000u, (c)->r[11]);                                     \
        wr16(loc((c), bars::LEFT_RIGHT), (c)->r[0]);                                                         \
        wr16(loc((c), bars::LEFT), (c)->r[0]);                                                               \
        GCALL_ARGS((c), (c)->r[9], (ret_right), rd32(loc((c), bars::LEN)) + 0xFFF00000u, (c)->r[11]);        \
        wr16(loc((c), bars::LEFT_RIGHT), (c)->r[0]);                                                         \
        wr16(loc((c), bars::RIGHT), (c)->r[0]);                                                              \
        (c)->r[13] = (rd16((c)->r[14] + FLAGS) & ONE_GAUGE) ? 0xFFF80000u : 0xFFF50000u;                     \
    } while (0)

// 06064B98 (canonical): the bars of status task R4: the life bar, its number and the label box, then the
// gauge bar (unless the layout has none) and its number. Each bar: the filled part, the part just lost
// (or gained), the empty part, and the outline. Entries inside the routine (VS.BIN's table has them):
// 06064BAA with R14..R8 pushed (R14 = the task, R0 = 168), 06064BD6 with the frame built, the length at
// local +16 and the thickness in R2, 06064C34 (small layout, R13 = -9.0) and 06064C3E (R13 = the top
// constant, R8 = 0xC0, R9 = the product routine, R10 = local +48, R11 = the scale). R12 = the bar.
SH2_BODY(eng_06064B98, vs::F_06064B98, vs::F_06064BAA, vs::F_06064BD6, vs::F_06064C34, vs::F_06064C3E)
void eng_06064B98(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06064BAA) goto frame;
    if (entry == vs::F_06064BD6) goto offsets;
    if (entry == vs::F_06064C34) goto small_top;
    if (entry == vs::F_06064C3E) goto draw;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[0] = ACTOR;
    for (uint32_t r = 13; r >= 8; --r) push(c, c->r[r]);
frame:
    push_saves(c, vs::SAVES_06064B98, 7);
    c->r[15] -= bars::FRAME;
    c->r[8] = 0xC0;
    wr32(loc(c, bars::FIGHTER), rd32(c->r[14] + c->r[0]));
    c->r[10] = loc(c, bars::ANCHOR);
    wr16(c->r[10], rd16(c->r[14] + PX));
    wr16(c->r[10] + 2, rd16(c->r[14] + PY));
    c->r[11] = rd32(c->r[14] + SCALE);
    c->r[9] = img(m, vs::F_060D211A);
    if (rd16(c->r[14] + FLAGS) & SMALL) {
        wr32(loc(c, bars::LEN), 0x200000u);
        c->r[2] = 0x80000u;
        goto offsets;
    }
    // The big layout's own copy of the offsets.
    wr32(loc(c, bars::LEN), 0x300000u);
    wr32(loc(c, bars::THICK), 0xB0000u);
    BAR_OFFSETS(c, img(m, 0x06064BC2u), img(m, 0x06064BD0u));
    goto draw;
offsets:
    wr32(loc(c, bars::THICK), c->r[2]);
    BAR_OFFSETS(c, img(m, 0x06064BE8u), img(m, 0x06064BFAu));
    if (!(rd16(c->r[14] + FLAGS) & SMALL)) goto draw;
    c->r[13] = 0xFFF70000u;
small_top:
    if (rd16(c->r[14] + FLAGS) & ONE_GAUGE) c->r[13] = 0xFFFA0000u;
draw:
    GCALL_ARGS(c, c->r[9], img(m, 0x06064C4Au), c->r[13], c->r[11]);
    wr16(loc(c, bars::TOP), c->r[0]);
    wr16(loc(c, bars::TOP_2), c->r[0]);
    GCALL_ARGS(c, c->r[9], img(m, 0x06064C5Au), rd32(loc(c, bars::THICK)) + c->r[13], c->r[11]);
    wr16(loc(c, bars::BOTTOM), c->r[0]);
    wr16(loc(c, bars::BOTTOM_2), c->r[0]);
    for (c->r[12] = 0; c->r[12] < 2; ++c->r[12]) {
        if (c->r[12] == 1) {
            // The gauge bar: 2.0 (small layout 1.0) below the anchor.
            c->r[13] = (rd16(c->r[14] + FLAGS) & SMALL) ? 0x10000u : 0x20000u;
            GCALL_ARGS(c, c->r[9], img(m, 0x06064DF4u), c->r[13], c->r[11]);
            wr16(loc(c, bars::TOP), c->r[0]);
            wr16(loc(c, bars::TOP_2), c->r[0]);
            GCALL_ARGS(c, c->r[9], img(m, 0x06064E04u), c->r[13] + rd32(loc(c, bars::THICK)), c->r[11]);
            wr16(loc(c, bars::BOTTOM), c->r[0]);
            wr16(loc(c, bars::BOTTOM_2), c->r[0]);
        }
        const bars::bar &b = bars::BARS[c->r[12]];
        // The filled part.
        c->r[3] = rd32(loc(c, bars::FIGHTER));
        c->r[1] = rds16(c->r[3] + b.value);
        if ((int32_t)c->r[1] < 0) c->r[1] = 0;
        wr32(loc(c, bars::CUR), c->r[1]);
        GCALL_ARGS(c, img(m, vs::F_060D2126), img(m, b.pc_div), c->r[1] << 16, rds16(c->r[3] + b.value + 2));
        if (b.fill_at != bars::NONE) wr32(loc(c, b.fill_at), c->r[0]);
        GCALL_ARGS(c, img(m, vs::F_060D2110), img(m, b.pc_mul), c->r[0], c->r[11]);
        GCALL_ARGS(c, c->r[9], img(m, b.pc_hi), rd32(loc(c, bars::LEN)), c->r[0]);
        wr16(loc(c, bars::PART), c->r[0]);
        wr16(loc(c, bars::Q0X), rd16(c->r[10]) + rd16(loc(c, bars::LEFT)));
        wr16(loc(c, bars::Q0Y), rd16(c->r[10] + 2) + rd16(loc(c, bars::TOP)));
        wr16(loc(c, bars::Q1X), rd16(loc(c, bars::Q0X)) + rd16(loc(c, bars::PART)));
        wr16(loc(c, bars::Q1Y), rd16(loc(c, bars::Q0Y)));
        wr16(loc(c, bars::Q2X), rd16(loc(c, bars::Q1X)));
        wr16(loc(c, bars::Q2Y), rd16(c->r[10] + 2) + rd16(loc(c, bars::BOTTOM)));
        wr16(loc(c, bars::Q3X), rd16(loc(c, bars::Q0X)));
        wr16(loc(c, bars::Q3Y), rd16(loc(c, bars::Q2Y)));
        BAR_PRIMITIVE(c, k0::F_0600AB18, b.fill, img(m, b.pc_fill));
        // The part just lost (or gained, leftwards).
        c->r[3] = rds16(c->r[14] + b.shown);
        if (c->r[3] != rd32(loc(c, bars::CUR))) {
            c->r[1] = c->r[3] - rd32(loc(c, bars::CUR));
            c->r[3] = rd32(loc(c, bars::FIGHTER));
            GCALL_ARGS(c, img(m, vs::F_060D2126), img(m, b.pc_ldiv), c->r[1] << 16,
                       rds16(c->r[3] + b.value + 2));
            wr32(loc(c, b.lag_at), c->r[0]);
            GCALL_ARGS(c, img(m, vs::F_060D2110), img(m, b.pc_lmul), c->r[0], c->r[11]);
            GCALL_ARGS(c, c->r[9], img(m, b.pc_lhi), rd32(loc(c, bars::LEN)), c->r[0]);
            wr16(loc(c, bars::PART), c->r[0]);
            wr16(loc(c, bars::Q0X), rd16(loc(c, bars::Q1X)));
            wr16(loc(c, bars::Q1X), rd16(loc(c, bars::Q0X)) + rd16(loc(c, bars::PART)));
            wr16(loc(c, bars::Q2X), rd16(loc(c, bars::Q1X)));
            wr16(loc(c, bars::Q3X), rd16(loc(c, bars::Q0X)));
            BAR_PRIMITIVE(c, k0::F_0600AB18, b.lag, img(m, b.pc_lag));
        }
        // The empty part and the outline.
        wr16(loc(c, bars::Q0X), rd16(loc(c, bars::Q1X)));
        wr16(loc(c, bars::Q1X), rd16(c->r[10]) + rd16(loc(c, bars::RIGHT)));
        wr16(loc(c, bars::Q2X), rd16(loc(c, bars::Q1X)));
        wr16(loc(c, bars::Q3X), rd16(loc(c, bars::Q0X)));
        BAR_PRIMITIVE(c, k0::F_0600AB18, b.empty, img(m, b.pc_empty));
        wr16(loc(c, bars::Q0X), rd16(c->r[10]) + rd16(loc(c, bars::LEFT)));
        wr16(loc(c, bars::Q3X), rd16(loc(c, bars::Q0X)));
        BAR_PRIMITIVE(c, k0::F_0600AA64, 0x41Fu, img(m, b.pc_line));
        // The number at the bar's top right corner.
        c->r[4] = c->r[14];
        c->r[5] = rds16(c->r[14] + b.shown);
        c->r[6] = rds16(loc(c, bars::Q1X));
        c->r[7] = rds16(loc(c, bars::Q1Y));
        if (rd16(c->r[14] + FLAGS) & SMALL)
            GCALL(c, img(m, vs::F_060650E0), img(m, b.pc_small));
        else
            GCALL(c, img(m, vs::F_0606501E), img(m, b.pc_big));
        if (c->r[12] == 0 && rds16(c->r[14] + MODE) != 0) {
            GCALL_ARGS(c, c->r[9], img(m, 0x06064D86u), 0x80000u, c->r[11]);
            c->r[6] = rds16(loc(c, bars::Q1Y)) - c->r[0];
            c->r[4] = c->r[14];
            c->r[5] = rds16(loc(c, bars::Q1X));
            GCALL(c, img(m, vs::F_0606518C), img(m, 0x06064D94u));
        }
        if (rd16(c->r[14] + FLAGS) & ONE_GAUGE) break;
    }
    c->r[15] += bars::FRAME;
    pop_saves(c, vs::SAVES_06064B98);
    RTS(c);
}

#undef BAR_PRIMITIVE
#undef BAR_OFFSETS
