// The two column effects: a tall column sprite (pattern 70 of the second built-in set, 32 times its
// height) on a 212-byte record, each launching one model object at the record's position. The timed
// column runs a fixed 408-frame script with an electric arc for its first 192 frames; the countdown
// column stands and flickers while its counter +180 runs and shrinks away over the last 15 frames.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// What differs between the two handlers: the frame, the set-up values, the launched object's scale
// factor, the register that holds the new object and the call return points.
struct column_kind {
    const sh2_saves &saves;
    uint32_t pattern, height, scale_shift, obj_reg;
    uint32_t setup, div1, div2, count, alloc, clear[5], place;
};
const column_kind TIMED{vs::SAVES_06078A44,
                        0,
                        0,
                        1,
                        13,
                        0x06078A88u,
                        0x06078AE8u,
                        0x06078B00u,
                        0x06078C34u,
                        0x06078C40u,
                        {0x06078C4Cu, 0x06078C54u, 0x06078C5Cu, 0x06078C64u, 0x06078C6Cu},
                        0x06078DA4u};
const column_kind COUNTDOWN{vs::SAVES_06078DFE,
                            70,
                            0x2000,
                            0,
                            12,
                            0x06078E54u,
                            0x06078EB6u,
                            0x06078ECEu,
                            0x06078F74u,
                            0x06078F80u,
                            {0x06078F8Cu, 0x06078F94u, 0x06078F9Cu, 0x06078FA4u, 0x06078FACu},
                            0x0607905Cu};

// The display step: nothing once the record ends; flip bits, placement, the screen test (the lower
// bound -64 - w serves X and Y) and the draw as a tail call.
void display(sh2_ctx *c, const sh2_reloc *m, const column_kind &k) {
    if (rd16(c->r[14] + obj::STATE) == 2) {
        pop_saves(c, k.saves);
        RTS(c);
    }
    wr16(c->r[14] + 36, ((rd8(c->r[14] + obj::FACING) ^ rd8(c->r[14] + obj::FRAME_FLIP)) & 0xFFu) << 4);
    c->r[4] = c->r[14] + obj::DRAW;
    c->r[5] = c->r[14] + obj::POS;
    c->r[6] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E3B4), img(m, k.place));
    const int32_t x = (int16_t)rd16(c->r[14] + 28), y = (int16_t)rd16(c->r[14] + 30), lo = -64 - sh2_wide_x;
    if (lo < x && x < 384 + sh2_wide_x && lo < y && y < 480) {
        c->r[4] = c->r[14] + obj::DRAW;
        pop_saves(c, k.saves);
        GJUMP(c, k0::F_0600FC9C);
    }
    pop_saves(c, k.saves);
    RTS(c);
}

// Launches the model object (step 27, lifetime 16) at the column's position with the column's facing
// and its scale (the timed column's doubled), then goes on with `next`. No free run: nothing.
void launch(sh2_ctx *c, const sh2_reloc *m, const column_kind &k,
            void (*next)(sh2_ctx *, const sh2_reloc *)) {
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, k.count));
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = img(m, vs::F_0607D16C);
    GCALL(c, k0::F_06009478, img(m, k.alloc));
    if (c->r[0] == 0) {
        next(c, m);
        return;
    }
    c->r[k.obj_reg] = c->r[0];
    c->r[4] = c->r[k.obj_reg];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, k.clear[0]));
    c->r[4] = c->r[k.obj_reg] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, k.clear[1]));
    c->r[4] = c->r[k.obj_reg] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, k.clear[2]));
    c->r[4] = c->r[k.obj_reg] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, k.clear[3]));
    c->r[4] = c->r[k.obj_reg] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, k.clear[4]));
    {
        const uint32_t n = c->r[k.obj_reg], a = c->r[14];
        wr16(n + obj::LIFE, 16);
        wr8(n + obj::KIND, 0);
        wr8(n + obj::STEP, 27);
        wr8(n + obj::BOX_PATTERN, 1);
        wr16(n + obj::COLOUR, 0x1850);
        wr32(n + obj::X, rd32(a + obj::X));
        wr32(n + obj::HEIGHT, rd32(a + obj::HEIGHT));
        wr32(n + obj::DEPTH, rd32(a + obj::DEPTH));
        for (uint32_t o = 152; o >= 136; o -= 4) wr32(n + o, 0);
        wr32(n + obj::ADEPTH, 32);
        wr8(n + obj::FACING, rd8(a + obj::FACING));
        wr16(n + obj::SCALE, rd16(a + obj::SCALE) << k.scale_shift);
    }
    next(c, m);
}

// The set-up fields of both columns (the second built-in set, the column's pattern and height).
void setup_fields(uint32_t a, const column_kind &k, uint32_t set) {
    wr32(a + 56, rd32(set));
    wr32(a + 52, 0x68000);
    wr32(a + obj::ANIM, rd32(set + 4));
    wr16(a + 24, k.pattern);
    wr16(a + 50, rd16(a + obj::COLOUR));
    wr16(a + obj::FRAME_TIMER, 0);
    static const uint8_t cleared[] = {92, 87, 88, 89, 188, 189};
    for (uint8_t o : cleared) wr8(a + o, 0);
    wr16(a + obj::STRETCH_X, 0);
    wr16(a + obj::STRETCH_Y, k.height);
    wr32(a + obj::FLOOR, 0);
    wr16(a + obj::STATE, 1);
}

// The effective scales from the base scales +170/+172 and the overall scale +164.
#define COLUMN_SCALES(c, m, k)                                                                               \
    do {                                                                                                     \
        (c)->macl = (uint32_t)((int32_t)rds16((c)->r[14] + 170) * (int32_t)rds16((c)->r[14] + 164));         \
        (c)->r[1] = (c)->macl;                                                                               \
        (c)->r[0] = 256;                                                                                     \
        GCALL((c), k0::F_0601B6A0, img((m), (k).div1));                                                      \
        wr16((c)->r[14] + 166, (c)->r[0]);                                                                   \
        (c)->macl = (uint32_t)((int32_t)rds16((c)->r[14] + 172) * (int32_t)rds16((c)->r[14] + 164));         \
        (c)->r[1] = (c)->macl;                                                                               \
        (c)->r[0] = 256;                                                                                     \
        GCALL((c), k0::F_0601B6A0, img((m), (k).div2));                                                      \
        wr16((c)->r[14] + 168, (c)->r[0]);                                                                   \
    } while (0)

int32_t timer(const sh2_ctx *c) {
    return (int16_t)rd16(c->r[14] + obj::FRAME_TIMER);
}
void add16(uint32_t a, uint32_t v) {
    wr16(a, rd16(a) + v);
}

// The timed column's script after the launch point: the squeeze, the column's opening and closing,
// the end at frame 408 and the frame count.
void timed_rest(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14];
    const int32_t t = timer(c);
    if (t >= 184 && t < 192) {
        add16(a + obj::STRETCH_X, 0u - 32u);
        add16(a + obj::STRETCH_Y, 256);
    }
    if (t >= 192 && t < 196) {
        wr16(a + 24, 70);
        add16(a + obj::STRETCH_X, 64);
        wr16(a + obj::STRETCH_Y, 0x2000);
    }
    if (t >= 376 && t < 392) add16(a + obj::STRETCH_X, 0u - 16u);
    if (t >= 408) wr16(a + obj::STATE, 2);
    wr16(a + obj::FRAME_TIMER, (uint32_t)t + 1);
    display(c, m, TIMED);
}

// The timed column's frame: scales, then (while the hold is clear) the arc of the first 192 frames
// with its phase +148 stepping by 8 modulo 64, the flash of frames 128-135 and the launch at 184.
// R12 = 0, R11 = 256, R13 = the arc request and then the new object.
void timed_frame(sh2_ctx *c, const sh2_reloc *m) {
    c->r[12] = 0;
    c->r[11] = 256;
    COLUMN_SCALES(c, m, TIMED);
    if (rd8(k0::STORY_PAUSE) != 0) {
        display(c, m, TIMED);
        return;
    }
    c->r[13] = bss(m, vs::LINE_REQUEST);
    if (timer(c) < 192) {
        c->r[4] = rds16(c->r[14] + 150) << 3;
        GCALL(c, k0::F_06009764, img(m, 0x06078B2Au));
        {
            const uint32_t a = c->r[14], q = c->r[13];
            const int32_t s = (int16_t)c->r[0];
            const int32_t h = (s < 0 ? s + 511 : s) >> 9;
            const int32_t k = (int16_t)rd16(a + obj::SCALE);
            const uint32_t x = rd32(a + obj::X) + (((uint32_t)k * (rd32(a + obj::AX) - 32u)) << 8);
            const uint32_t dz = ((uint32_t)(int16_t)h * (uint32_t)k) << 8;
            wr32(q + 0, x);
            wr32(q + 4, rd32(a + obj::HEIGHT));
            wr32(q + 8, rd32(a + obj::DEPTH) - dz);
            wr32(q + 12, x);
            wr32(q + 16, rd32(a + obj::HEIGHT));
            wr32(q + 20, rd32(a + obj::DEPTH) + dz);
            wr16(q + 26, 6);
            c->r[1] = rd32(a + obj::AX) + 8;
            c->r[0] = 64;
        }
        GCALL(c, k0::F_0601B7A4, img(m, 0x06078BA4u));
        wr32(c->r[14] + obj::AX, c->r[0]);
    }
    if (timer(c) <= 191) {
        wr16(c->r[13] + 24, rd16(c->r[14] + obj::COLOUR) + 2);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_06070ABA), img(m, 0x06078BC2u));
    }
    if (timer(c) >= 128 && timer(c) < 136) {
        wr16(c->r[14] + 24, 91);
        add16(c->r[14] + obj::STRETCH_X, 32);
        wr16(c->r[14] + obj::STRETCH_Y, rd16(c->r[14] + obj::STRETCH_X));
    }
    if (timer(c) == 184) {
        launch(c, m, TIMED, timed_rest);
        return;
    }
    timed_rest(c, m);
}

// The countdown column's script from the point of the launch: the shrink of the last frames, the
// count, the end and the frame counter (256 returns to 128).
void countdown_rest(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14];
    const int32_t d = (int16_t)rd16(a + obj::COUNTER);
    if (d >= 0) {
        if (d <= 15) add16(a + obj::STRETCH_X, 0u - 16u);
        wr16(a + obj::COUNTER, (uint32_t)d - 1);
        if (rd16(a + obj::COUNTER) == 0) wr16(a + obj::STATE, 2);
    }
    const uint32_t t = (uint32_t)timer(c) + 1;
    wr16(a + obj::FRAME_TIMER, (int32_t)(int16_t)t >= 256 ? 128 : t);
    display(c, m, COUNTDOWN);
}

// The countdown column's frame: scales, then (while the hold is clear) the growth of the first 8
// frames, the flicker by the timer's parity while the count is 16 or more or negative, and the launch
// when the count is 15. R13 = 0, R4 = 256 until the launch, R12 = the new object.
void countdown_frame(sh2_ctx *c, const sh2_reloc *m) {
    c->r[13] = 0;
    c->r[4] = 256;
    COLUMN_SCALES(c, m, COUNTDOWN);
    if (rd8(k0::STORY_PAUSE) != 0) {
        display(c, m, COUNTDOWN);
        return;
    }
    if (timer(c) <= 7) add16(c->r[14] + obj::STRETCH_X, 32);
    if (timer(c) >= 8) {
        const int32_t d = (int16_t)rd16(c->r[14] + obj::COUNTER);
        if (d >= 16 || d < 0) {
            c->r[1] = (uint32_t)timer(c);
            c->r[0] = 2;
            GCALL(c, k0::F_0601B7A4, img(m, 0x06078F18u));
            add16(c->r[14] + obj::STRETCH_X, c->r[0] == 0 ? 32u : 0u - 32u);
        }
    }
    if ((int16_t)rd16(c->r[14] + obj::COUNTER) == 15) {
        wr16(c->r[14] + obj::STRETCH_X, 256);
        launch(c, m, COUNTDOWN, countdown_rest);
        return;
    }
    countdown_rest(c, m);
}

// Both handlers by the state: set-up (then the frame), the frame, 2 -> 3, free.
void column(sh2_ctx *c, const sh2_reloc *m, const column_kind &k,
            void (*frame)(sh2_ctx *, const sh2_reloc *)) {
    switch (rd16(c->r[14] + 2)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) break;
        c->r[4] = c->r[14] + 16;
        GCALL(c, k0::F_06005C82, img(m, k.setup));
        setup_fields(c->r[14], k, bss(m, vs::PATTERNS));
        frame(c, m);
        return;
    case 1: frame(c, m); return;
    case 2: wr16(c->r[14] + 2, 3); break;
    case 3:
        c->r[4] = c->r[14];
        pop_saves(c, k.saves);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, k.saves);
    RTS(c);
}

}  // namespace

// 06078A44 (canonical): the timed column R4, a push chain of five entries: 06078A44 pushes R14 and
// takes the record into R14; 06078A48, 06078A4A and 06078A4C push R13, R12 and R11; 06078A4E pushes PR
// and MACL and holds the body.
SH2_BODY(eng_06078A44, vs::F_06078A44, vs::F_06078A48, vs::F_06078A4A, vs::F_06078A4C, vs::F_06078A4E)
void eng_06078A44(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int pushed = entry == vs::F_06078A48   ? 1
                 : entry == vs::F_06078A4A ? 2
                 : entry == vs::F_06078A4C ? 3
                 : entry == vs::F_06078A4E ? 4
                                           : 0;
    if (pushed == 0) {
        push(c, c->r[14]);
        c->r[14] = c->r[4];
        pushed = 1;
    }
    push_saves(c, vs::SAVES_06078A44, pushed);
    column(c, m, TIMED, timed_frame);
}

// 06078DFE (canonical): the countdown column R4.
SH2_BODY(eng_06078DFE, vs::F_06078DFE)
void eng_06078DFE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06078DFE);
    c->r[14] = c->r[4];
    column(c, m, COUNTDOWN, countdown_frame);
}

#undef COLUMN_SCALES
