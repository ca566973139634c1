// The two floating displays: the number popup (up to five digits and a symbol, replaced by its owner's
// next number) and the level-up popup (one sprite). Both rise ballistically for their frame count and
// are placed through the perspective at a fixed scale rather than through the sprite placement.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The popups' screen test: the left and upper bounds are both widened.
bool on_screen(uint32_t a) {
    const int32_t x = (int16_t)rd16(a + 28), y = (int16_t)rd16(a + 30), w = sh2_wide_x;
    return -64 - w < x && x < 384 + w && -64 - w < y && y < 480;
}

// Velocity += acceleration, the position along the facing, then the frame count: a count found
// negative ends the popup before it is counted down.
void rise(uint32_t a) {
    for (uint32_t o = 136; o <= 144; o += 4) wr32(a + o, rd32(a + o) + rd32(a + o + 12));
    if (rd8(a + obj::FACING) != 0)
        wr32(a + obj::X, rd32(a + obj::X) - rd32(a + obj::VX));
    else
        wr32(a + obj::X, rd32(a + obj::X) + rd32(a + obj::VX));
    wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
    wr32(a + obj::DEPTH, rd32(a + obj::DEPTH) + rd32(a + obj::VDEPTH));
    if ((int16_t)rd16(a + obj::COUNTER) < 0) wr16(a + obj::STATE, 2);
    wr16(a + obj::COUNTER, rd16(a + obj::COUNTER) - 1);
}

// The call return points of one popup's placement: the two projections, the absolute value and the
// priority's projection.
struct place_rets {
    uint32_t x, y, abs, prio;
};

// The popup's place: screen X/Y through the perspective at the depth, and the priority +44 from the
// base +174 (a depth term added while the base is below 256 in size). The frame holds the depth at
// `fr + 4` (a halfword) and the relative height at `fr + 8`; then `next` runs.
void place(sh2_ctx *c, const sh2_reloc *m, uint32_t fr, const place_rets &r,
           void (*next)(sh2_ctx *, const sh2_reloc *)) {
    {
        const uint32_t a = c->r[14], cam = bss(m, vs::CAMERA);
        const uint32_t d = sx16(shar(rd32(cam + cam::DEPTH) + rd32(a + obj::DEPTH), 16));
        wr16(c->r[15] + fr + 4, d);
        wr32(c->r[15] + fr + 8, rd32(a + obj::HEIGHT) - rd32(cam + cam::HEIGHT));
        c->r[4] = rd32(a + obj::X) - rd32(cam + cam::X);
        c->r[5] = d;
    }
    GCALL(c, img(m, vs::F_060D2054), img(m, r.x));
    wr16(c->r[14] + 28, c->r[0] + 160);
    c->r[4] = rd32(c->r[15] + fr + 8);
    c->r[5] = rds16(c->r[15] + fr + 4);
    GCALL(c, img(m, vs::F_060D2054), img(m, r.y));
    wr16(c->r[14] + 30, c->r[0] + 112);
    c->r[4] = rds16(c->r[14] + obj::DEPTH_BIAS);
    GCALL(c, k0::F_0601BBBC, img(m, r.abs));
    if ((int32_t)c->r[0] < 256) {
        c->r[4] = 0x2000000;
        c->r[5] = rds16(c->r[15] + fr + 4) + 400;
        GCALL(c, img(m, vs::F_060D2054), img(m, r.prio));
        wr16(c->r[14] + 44, rd16(c->r[14] + obj::DEPTH_BIAS) + c->r[0]);
    } else {
        wr16(c->r[14] + 44, rd16(c->r[14] + obj::DEPTH_BIAS));
    }
    next(c, m);
}

// The pattern set (pattern table, base, animation table) of a popup.
void use_set(uint32_t a, uint32_t set, uint32_t base) {
    wr32(a + 56, rd32(set));
    wr32(a + 52, base);
    wr32(a + obj::ANIM, rd32(set + 4));
}

// The set-up fields both popups share after the pattern set: draw job 1, floor 0, flip bits from the
// facing, the draw word and the fixed drawn scale; then the popup runs.
void common_setup(uint32_t a) {
    wr16(a + 18, 1);
    wr32(a + obj::FLOOR, 0);
    wr16(a + 36, (rd8(a + obj::FACING) << 4) & 0xFF0u);
    wr16(a + 50, rd16(a + obj::COLOUR));
    wr16(a + 34, rd16(a + obj::SCALE));
    wr16(a + 32, rd16(a + obj::SCALE));
    wr16(a + obj::STATE, 1);
}

void number_pop(sh2_ctx *c) {
    c->r[15] += 24;
    pop_saves(c, vs::SAVES_060784E6);
}

// The digit loop from digit R9 on: R8 = the spacing, R10 = the drawer, the frame's first word = the
// digit count.
void number_digits(sh2_ctx *c, const sh2_reloc *m) {
    for (; c->r[9] < rd32(c->r[15]); c->r[9] += 1) {
        wr16(c->r[14] + 24, rd16(c->r[15] + 12 + 2 * c->r[9]) + 50);
        if (on_screen(c->r[14])) {
            c->r[4] = c->r[14] + obj::DRAW;
            GCALL(c, c->r[10], img(m, 0x0607879Cu));
        }
        wr16(c->r[14] + 28, rd16(c->r[14] + 28) - c->r[8]);
    }
    number_pop(c);
    RTS(c);
}

// The number popup's sprites: the symbol (pattern 49) right of the units digit, then the digits of +182
// leftward from the popup's position. R11 = the symbol's offset, then R9 = the digit index, R8 = the
// spacing; the frame's first word is the running quotient, then the digit count; the digits lie in
// the halfwords from +12.
void number_glyphs(sh2_ctx *c, const sh2_reloc *m) {
    c->r[1] = rds16(c->r[14] + obj::SCALE) << 4;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060786E6u));
    c->r[11] = c->r[0];
    wr16(c->r[14] + 28, rd16(c->r[14] + 28) + c->r[11]);
    wr16(c->r[14] + 24, 49);
    if (on_screen(c->r[14])) {
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_0600FC9C, img(m, 0x06078718u));
    }
    wr16(c->r[14] + 28, rd16(c->r[14] + 28) - c->r[11]);
    wr32(c->r[15], rds16(c->r[14] + obj::LIFE));
    c->r[9] = 0;
    for (;;) {
        c->r[1] = rd32(c->r[15]);
        c->r[0] = 10;
        GCALL(c, k0::F_0601B7A4, img(m, 0x06078736u));
        wr16(c->r[15] + 12 + 2 * c->r[9], c->r[0]);
        c->r[1] = rd32(c->r[15]);
        c->r[0] = 10;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06078740u));
        wr32(c->r[15], c->r[0]);
        c->r[9] += 1;
        if (c->r[0] == 0 || c->r[9] >= 5) break;
    }
    wr32(c->r[15], c->r[9]);
    c->r[1] = rds16(c->r[14] + obj::SCALE) << 3;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06078762u));
    c->r[8] = c->r[0];
    c->r[10] = k0::F_0600FC9C;
    c->r[13] = (uint32_t)(-64 - sh2_wide_x);
    c->r[9] = 0;
    number_digits(c, m);
}

constexpr place_rets NUMBER_PLACE{0x0607866Cu, 0x0607867Au, 0x0607868Au, 0x06078698u};

// The running frame after the motion step: an ending popup draws nothing.
void number_after_motion(sh2_ctx *c, const sh2_reloc *m) {
    if (rd16(c->r[14] + 2) == 2) {
        number_pop(c);
        RTS(c);
        return;
    }
    place(c, m, 0, NUMBER_PLACE, number_glyphs);
}

// The running frame: the owner must still name the popup and live; the motion unless paused.
void number_running(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14], o = c->r[13];
    if (rd32(o + 200) != a || rd16(o + 2) > 1 || rd16(o + 0) == 0) {
        wr16(a + 2, 2);
        number_pop(c);
        RTS(c);
        return;
    }
    if (rd8(k0::STORY_PAUSE) == 0) rise(a);
    number_after_motion(c, m);
}

}  // namespace

// 060784E6 (canonical): number popup R4 of the owner +8, which must still name it in its +200 and be
// running. R14 = the popup, R13 = the owner (in the digit loop -64 - w), R12 = 0.
// VS.BIN enters it inside its frame too: 06078568 at the set-up's last stores (R2 = the scale),
// 0607862C at the motion's counter store (R3 = the new count) and 060787A4 at the digit loop's head
// (R0 = the next X, R3 = the digit index).
SH2_BODY(eng_060784E6, vs::F_060784E6, vs::F_06078568, vs::F_0607862C, vs::F_060787A4)
void eng_060784E6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06078568) {
        wr16(c->r[14] + 34, c->r[2]);
        wr16(c->r[14] + 32, c->r[2]);
        wr16(c->r[14] + obj::STATE, 1);
        return number_running(c, m);
    }
    if (entry == vs::F_0607862C) {
        wr16(c->r[14] + obj::COUNTER, c->r[3]);
        return number_after_motion(c, m);
    }
    if (entry == vs::F_060787A4) {
        wr16(c->r[14] + 28, c->r[0]);
        c->r[9] = c->r[3];
        return number_digits(c, m);
    }
    push_saves(c, vs::SAVES_060784E6);
    c->r[15] -= 24;
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + 8);
    c->r[12] = 0;
    switch (rd16(c->r[14] + 2)) {
    case 0: {
        if (rd8(k0::STORY_PAUSE) != 0) break;
        c->r[4] = c->r[14] + 16;
        GCALL(c, k0::F_06005C82, img(m, 0x06078534u));
        use_set(c->r[14], bss(m, vs::SPRITES_A), 0x48000);
        common_setup(c->r[14]);
        number_running(c, m);
        return;
    }
    case 1: number_running(c, m); return;
    case 2: wr16(c->r[14] + 2, 3); break;
    case 3:  // R4 still holds the popup
        GCALL(c, k0::F_060093FA, img(m, 0x060787C0u));
        break;
    default: break;
    }
    number_pop(c);
    RTS(c);
}

namespace {

void level_pop(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_060787F0);
}

// The level-up popup's one sprite, drawn by a tail call when it lies on the screen.
void level_draw(sh2_ctx *c, const sh2_reloc *) {
    if (on_screen(c->r[14])) {
        c->r[4] = c->r[14] + 16;
        level_pop(c);
        GJUMP(c, k0::F_0600FC9C);
    }
    level_pop(c);
    RTS(c);
}

constexpr place_rets LEVEL_PLACE{0x06078980u, 0x0607898Eu, 0x0607899Au, 0x060789AAu};

}  // namespace

// 060787F0 (canonical): level-up popup R4: one pattern +91 of the built-in set chosen by +186 (0 or 1;
// any other keeps the creator's). R14 = the popup, R13 = the projection routine.
SH2_BODY(eng_060787F0, vs::F_060787F0)
void eng_060787F0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060787F0);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = img(m, vs::F_060D2054);
    switch (rd16(c->r[14] + 2)) {
    case 0: {
        if (rd8(k0::STORY_PAUSE) != 0) break;
        c->r[4] = c->r[14] + 16;
        GCALL(c, k0::F_06005C82, img(m, 0x0607882Eu));
        const uint32_t a = c->r[14], kind = rd8(a + obj::KIND);
        if (kind == 0) use_set(a, bss(m, vs::SPRITES_A), 0x48000);
        if (kind == 1) use_set(a, bss(m, vs::PATTERNS), 0x68000);
        wr16(a + 24, rd8(a + obj::FRAME_PATTERN));
        common_setup(a);
    }
        [[fallthrough]];
    case 1:
        if (rd8(k0::STORY_PAUSE) == 0) rise(c->r[14]);
        if (rd16(c->r[14] + 2) == 2) break;
        place(c, m, 0, LEVEL_PLACE, level_draw);
        return;
    case 2: wr16(c->r[14] + 2, 3); break;
    case 3:  // R4 still holds the popup
        level_pop(c);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    level_pop(c);
    RTS(c);
}
