// The status panel task of an actor: its lifetime, the shown gauge values that follow the actor's
// points, the picture (an emblem, or a miniature of the actor's current sprite queued once more, small,
// at the panel), then the gauges with their numbers and the value box. Lengths scale with the panel:
// n s = hi(n in 16.16, s) with s = the panel's scale +140, whole pixels.
#include "guest/common/idioms.h"
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PICTURE = 8, FLAGS = 128, MODE = 130, SHOWN = 134, SCALE = 140, PX = 148, PY = 152,
                   ACTOR = 168;
constexpr uint32_t SMALL = 1, ONE_GAUGE = 2, EMBLEM = 4;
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

// Gauge locals (offsets from R15).
constexpr uint32_t CORNERS = 0, X0 = 16, X1 = 20, Y0 = 24, Y1 = 28, TOP = 32, END = 36, WIDTH = 40,
                   HEIGHT = 44;
constexpr uint32_t FRAME = 48;
uint32_t sp(sh2_ctx *c, uint32_t off) {
    return c->r[15] + off;
}
uint32_t corner(uint32_t x, uint32_t y) {
    return (x << 16) | (y & 0xFFFFu);
}
void corners(sh2_ctx *c, uint32_t xa, uint32_t xb) {
    const uint32_t ya = c->r[10] + rd32(sp(c, Y0)), yb = c->r[10] + rd32(sp(c, Y1));
    xa += c->r[11];
    xb += c->r[11];
    wr32(sp(c, CORNERS + 0), corner(xa, ya));
    wr32(sp(c, CORNERS + 4), corner(xb, ya));
    wr32(sp(c, CORNERS + 8), corner(xb, yb));
    wr32(sp(c, CORNERS + 12), corner(xa, yb));
}

}  // namespace

// One polygon of the corners at the frame's start: R6 = colour; the gouraud word pushed around it.
#define POLYGON(c, routine, colour, ret)                                                                     \
    do {                                                                                                     \
        (c)->r[4] = PRIORITY;                                                                                \
        (c)->r[5] = 0xC0;                                                                                    \
        (c)->r[6] = (colour);                                                                                \
        (c)->r[7] = sp((c), CORNERS);                                                                        \
        push((c), 0xFFFF);                                                                                   \
        GCALL((c), (routine), (ret));                                                                        \
        (c)->r[15] += 4;                                                                                     \
    } while (0)

// 06064784 (canonical): one frame of the status panel R4. R14 = the panel, R13 = its actor; for the miniature
// R12 = the fit, R11 = the fit at the panel's scale, R10 = Y + the vertical offset, R9 = the part
// drawn, R8 = X - 28 s.
SH2_BODY(eng_06064784, eng::F_06064784)
void eng_06064784(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, eng::SAVES_06064784);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ACTOR);
    if (rd16(c->r[13]) == 0 || rd16(c->r[13] + 2) >= 2 || rd16(c->r[14] + 2) >= 2) {
        wr16(c->r[14] + 2, rd16(c->r[14] + 2) + 1);
        c->r[4] = c->r[14] + PICTURE;
        GCALL(c, k0::F_06005D28, img(m, 0x060647B4u));
        c->r[4] = c->r[14];
        pop_saves(c, eng::SAVES_06064784);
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
        GCALL_ARGS(c, img(m, eng::F_060D211A), img(m, 0x06064880u), 0xFFE00000u, rd32(c->r[14] + SCALE));
        wr16(c->r[14] + PICTURE + 12, ipart(rd32(c->r[14] + PX)) + c->r[0]);
        GCALL_ARGS(c, img(m, eng::F_060D211A), img(m, 0x06064892u), 0x00100000u, rd32(c->r[14] + SCALE));
        wr16(c->r[14] + PICTURE + 14, ipart(rd32(c->r[14] + PY)) + c->r[0]);
        GCALL_ARGS(c, img(m, eng::F_060D211A), img(m, 0x060648A4u), 0x01000000u, rd32(c->r[14] + SCALE));
        wr16(c->r[14] + PICTURE + 16, c->r[0]);
        wr16(c->r[14] + PICTURE + 18, c->r[0]);
        wr16(c->r[14] + PICTURE + 8, 225);
        c->r[4] = c->r[14] + PICTURE;
        GCALL(c, k0::F_0600F0A8, img(m, 0x060648B8u));
        goto gauges;
    }
    // The miniature: the actor's larger side W pixels, at (X - 28 s, Y + v).
    GCALL_ARGS(c, img(m, eng::F_060D211A), img(m, 0x060648D4u),
               (rd16(c->r[14] + FLAGS) & SMALL) ? 0x000A0000u : 0x00140000u, rd32(c->r[14] + SCALE));
    c->r[10] = ipart(rd32(c->r[14] + PY)) + c->r[0];
    GCALL_ARGS(c, img(m, eng::F_060D211A), img(m, 0x060648E6u), 0xFFE40000u, rd32(c->r[14] + SCALE));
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
    GCALL(c, img(m, eng::F_060D2110), img(m, 0x0606491Au));
    c->r[11] = c->r[0];
    for (c->r[9] = 0; c->r[9] < 3; ++c->r[9]) {
        c->r[3] = miniature_of(c->r[13], c->r[9]);
        if (c->r[3] == 0) continue;
        c->r[4] = rds16(c->r[3] + 80);
        c->r[5] = c->r[11];
        GCALL(c, img(m, eng::F_060D2110), img(m, 0x0606493Eu));
        wr16(miniature_of(c->r[13], c->r[9]) + 28, c->r[8] + c->r[0]);
        c->r[4] = rds16(miniature_of(c->r[13], c->r[9]) + 82);
        c->r[5] = c->r[11];
        GCALL(c, img(m, eng::F_060D2110), img(m, 0x06064958u));
        c->r[3] = miniature_of(c->r[13], c->r[9]);
        wr16(c->r[3] + 30, c->r[10] + c->r[0]);
        wr16(c->r[3] + 50, rd16(c->r[3] + (c->r[9] == 0 ? 160 : 162)));
        wr16(c->r[3] + 44, PRIORITY);
        GCALL_ARGS(c, img(m, eng::F_060D211A), img(m, 0x06064982u), c->r[12] << 8, rd32(c->r[14] + SCALE));
        c->r[3] = miniature_of(c->r[13], c->r[9]);
        wr16(c->r[3] + 34, c->r[0]);
        wr16(c->r[3] + 32, c->r[0]);
        c->r[4] = c->r[3] + 16;
        GCALL(c, k0::F_0600F0A8, img(m, 0x06064996u));
    }
gauges:
    c->r[4] = c->r[14];
    pop_saves(c, eng::SAVES_06064784);
    GJUMP(c, img(m, eng::F_06064B98));
done:
    pop_saves(c, eng::SAVES_06064784);
    RTS(c);
}

// 06064B98 (canonical): the gauges of panel R4: gauge 1, its number, the value box, then gauge 2 (unless the
// panel has one gauge) and its number. Each gauge: the filled part, the part just lost (or gained), the empty
// part, and the outline. R14 = the panel, R13 = its actor, R12 = the gauge, R11 = X, R10 = Y, R9 = the points
// shown full, R8 = the maximum.
SH2_BODY(eng_06064B98, eng::F_06064B98)
void eng_06064B98(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, eng::SAVES_06064B98);
    c->r[15] -= FRAME;
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ACTOR);
    c->r[11] = ipart(rd32(c->r[14] + PX));
    c->r[10] = ipart(rd32(c->r[14] + PY));
    {
        const bool small = rd16(c->r[14] + FLAGS) & SMALL;
        wr32(sp(c, WIDTH), small ? 32 : 48);
        wr32(sp(c, HEIGHT), small ? 8 : 11);
    }
    GCALL_ARGS(c, img(m, eng::F_060D211A), img(m, 0x06064BC4u), 0xFFF00000u, rd32(c->r[14] + SCALE));
    wr32(sp(c, X0), c->r[0]);
    GCALL_ARGS(c, img(m, eng::F_060D211A), img(m, 0x06064BD4u), (rd32(sp(c, WIDTH)) - 16) << 16,
               rd32(c->r[14] + SCALE));
    wr32(sp(c, X1), c->r[0]);
    for (c->r[12] = 0; c->r[12] < 2; ++c->r[12]) {
        {
            const bool small = rd16(c->r[14] + FLAGS) & SMALL, one = rd16(c->r[14] + FLAGS) & ONE_GAUGE;
            int32_t top = 0;
            if (c->r[12] == 0)
                top = small ? (one ? -6 : -9) : (one ? -8 : -11);
            else
                top = small ? 1 : 2;
            wr32(sp(c, TOP), (uint32_t)top);  // the gauge's top, whole units at full size
        }
        GCALL_ARGS(c, img(m, eng::F_060D211A), img(m, 0x06064C14u), rd32(sp(c, TOP)) << 16,
                   rd32(c->r[14] + SCALE));
        wr32(sp(c, Y0), c->r[0]);
        GCALL_ARGS(c, img(m, eng::F_060D211A), img(m, 0x06064C26u),
                   (rd32(sp(c, TOP)) + rd32(sp(c, HEIGHT))) << 16, rd32(c->r[14] + SCALE));
        wr32(sp(c, Y1), c->r[0]);
        // The filled part.
        c->r[9] = rds16(c->r[13] + 242 + 4 * c->r[12]);
        if ((int32_t)c->r[9] < 0) c->r[9] = 0;
        c->r[8] = rds16(c->r[13] + 244 + 4 * c->r[12]);
        c->r[4] = c->r[9] << 16;
        c->r[5] = c->r[8];
        GCALL(c, img(m, eng::F_060D2126), img(m, 0x06064C44u));
        c->r[4] = c->r[0];
        c->r[5] = rd32(c->r[14] + SCALE);
        GCALL(c, img(m, eng::F_060D2110), img(m, 0x06064C50u));
        c->r[4] = rd32(sp(c, WIDTH)) << 16;
        c->r[5] = c->r[0];
        GCALL(c, img(m, eng::F_060D211A), img(m, 0x06064C5Cu));
        wr32(sp(c, END), rd32(sp(c, X0)) + c->r[0]);
        corners(c, rd32(sp(c, X0)), rd32(sp(c, END)));
        POLYGON(c, k0::F_0600AB18, c->r[12] == 0 ? 0x41Bu : 0x41Eu, img(m, 0x06064C84u));
        // The part just lost.
        if (rds16(c->r[14] + SHOWN + 2 * c->r[12]) != c->r[9]) {
            c->r[4] = (rds16(c->r[14] + SHOWN + 2 * c->r[12]) - c->r[9]) << 16;
            c->r[5] = c->r[8];
            GCALL(c, img(m, eng::F_060D2126), img(m, 0x06064CA4u));
            c->r[4] = c->r[0];
            c->r[5] = rd32(c->r[14] + SCALE);
            GCALL(c, img(m, eng::F_060D2110), img(m, 0x06064CB0u));
            c->r[4] = rd32(sp(c, WIDTH)) << 16;
            c->r[5] = c->r[0];
            GCALL(c, img(m, eng::F_060D211A), img(m, 0x06064CBCu));
            corners(c, rd32(sp(c, END)), rd32(sp(c, END)) + c->r[0]);
            wr32(sp(c, END), rd32(sp(c, END)) + c->r[0]);
            POLYGON(c, k0::F_0600AB18, c->r[12] == 0 ? 0x41Au : 0x41Du, img(m, 0x06064CE4u));
        }
        // The empty part and the outline.
        corners(c, rd32(sp(c, END)), rd32(sp(c, X1)));
        POLYGON(c, k0::F_0600AB18, c->r[12] == 0 ? 0x419u : 0x41Cu, img(m, 0x06064D04u));
        corners(c, rd32(sp(c, X0)), rd32(sp(c, X1)));
        POLYGON(c, k0::F_0600AA64, 0x41Fu, img(m, 0x06064D22u));
        // The number.
        c->r[4] = c->r[14];
        c->r[5] = rds16(c->r[14] + SHOWN + 2 * c->r[12]);
        c->r[6] = c->r[11] + rd32(sp(c, X1));
        c->r[7] = c->r[10] + rd32(sp(c, Y0));
        if (rd16(c->r[14] + FLAGS) & SMALL)
            GCALL(c, img(m, eng::F_060650E0), img(m, 0x06064D44u));
        else
            GCALL(c, img(m, eng::F_0606501E), img(m, 0x06064D4Eu));
        if (c->r[12] == 0 && rds16(c->r[14] + MODE) != 0) {
            GCALL_ARGS(c, img(m, eng::F_060D211A), img(m, 0x06064D62u), 0x00080000u, rd32(c->r[14] + SCALE));
            c->r[6] = c->r[10] + rd32(sp(c, Y0)) - c->r[0];
            c->r[4] = c->r[14];
            c->r[5] = c->r[11] + rd32(sp(c, X1));
            GCALL(c, img(m, eng::F_0606518C), img(m, 0x06064D78u));
        }
        if (rd16(c->r[14] + FLAGS) & ONE_GAUGE) break;
    }
    c->r[15] += FRAME;
    pop_saves(c, eng::SAVES_06064B98);
    RTS(c);
}
