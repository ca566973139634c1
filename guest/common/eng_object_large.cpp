// The large object: the 320-byte task of shots, bombs, beams and riders. Its handler sets the record
// up on the first frame the pause byte is clear, then per frame recomputes the scales, advances the
// animation, runs the step chosen by the step selector +263, loads the frame, applies the frame's
// displacement and hit flag, enters its boxes and places the sprite, drawing it while it lies on the
// (widened) screen. A step ends the object by writing 2 into the state; it is freed two frames later.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The steps by selector value, tested in this order, with their return points.
struct large_step {
    uint8_t value;
    uint32_t routine, ret;
};
const large_step STEPS[] = {
    {0, vs::F_06079B08, 0x0607C8E2u},  {1, vs::F_06079B46, 0x0607C8ECu},  {2, vs::F_06079BEA, 0x0607C8F6u},
    {3, vs::F_06079CAE, 0x0607C900u},  {4, vs::F_06079CEA, 0x0607C90Au},  {5, vs::F_06079F3C, 0x0607C914u},
    {6, vs::F_0607A2BA, 0x0607C91Eu},  {7, vs::F_0607A34C, 0x0607C928u},  {8, vs::F_0607A5DC, 0x0607C932u},
    {10, vs::F_0607AB18, 0x0607C93Cu}, {19, vs::F_0607ACBC, 0x0607C946u}, {20, vs::F_0607AEF8, 0x0607C950u},
    {22, vs::F_0607B1F2, 0x0607C95Au}, {35, vs::F_0607B384, 0x0607C964u}, {43, vs::F_0607B546, 0x0607C96Eu},
    {44, vs::F_0607B976, 0x0607C976u}, {45, vs::F_0607BC12, 0x0607C97Eu}, {51, vs::F_0607C0A4, 0x0607C986u},
    {52, vs::F_0607C19E, 0x0607C98Eu}, {59, vs::F_0607C67A, 0x0607C9D4u},
};

// The display tail (also the second entry): flip bits, pattern, draw word, placement, the screen test
// and the draw as a tail call. R14 = the record, the handler's frame on the stack.
void display(sh2_ctx *c, const sh2_reloc *m) {
    wr16(c->r[14] + 36, ((rd8(c->r[14] + obj::FACING) ^ rd8(c->r[14] + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(c->r[14] + 24, rd8(c->r[14] + obj::BOX_PATTERN));
    wr16(c->r[14] + 50, rd16(c->r[14] + obj::COLOUR));
    c->r[4] = c->r[14] + obj::DRAW;
    c->r[5] = c->r[14] + obj::POS;
    c->r[6] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E3B4), img(m, 0x0607CA8Eu));
    const int32_t x = (int16_t)rd16(c->r[14] + 28);
    const int32_t y = (int16_t)rd16(c->r[14] + 30);
    const int32_t w = sh2_wide_x;
    c->r[4] = c->r[14] + obj::DRAW;
    if (-128 - w < x && x < 448 + w && -64 < y && y < 480) {
        const uint32_t drawer = rd8(c->r[14] + obj::KIND) == 3 ? k0::F_0600F0A8 : k0::F_0600FC9C;
        pop_saves(c, vs::SAVES_0607C6E2);
        GJUMP(c, drawer);
    }
    pop_saves(c, vs::SAVES_0607C6E2);
    RTS(c);
}

// The frame step (also the rest of the set-up call).
void frame(sh2_ctx *c, const sh2_reloc *m) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607C814u));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607C82Cu));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) {
        display(c, m);
        return;
    }
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E766), img(m, 0x0607C846u));
    c->r[0] = rd8(c->r[14] + obj::STEP);
    for (const large_step &s : STEPS) {
        if (s.value != c->r[0]) continue;
        c->r[4] = c->r[14];
        GCALL(c, img(m, s.routine), img(m, s.ret));
        break;
    }
    if (rd16(c->r[14] + obj::STATE) == 2) {
        pop_saves(c, vs::SAVES_0607C6E2);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E7D6), img(m, 0x0607C9E8u));
    const uint32_t a = c->r[14];
    if (rd8(a + 90) != 0 && rd16(a + obj::FRAME_TIMER) == 0 && rd16(a + obj::HOLD) == 0)
        wr32(a + obj::CONTACT, c->r[12]);
    if (rd8(a + obj::FACING) & 1) {
        wr16(a + obj::FRAME_X, 0u - rd16(a + obj::FRAME_X));
        wr8(a + 96, 0u - rd8(a + 96));
    }
    if (rd16(a + obj::FRAME_TIMER) == 0 && rd16(a + obj::HOLD) == 0) {
        wr32(a + obj::X, rd32(a + obj::X) + ((uint32_t)(int32_t)rds8(a + 96) << 16));
        wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + ((uint32_t)(int32_t)rds8(a + 97) << 16));
    }
    c->r[4] = a;
    c->r[5] = a + obj::POS;
    c->r[6] = a + obj::ANIM;
    c->r[7] = a + obj::BOXES;
    GCALL(c, img(m, vs::F_0606E87A), img(m, 0x0607CA5Au));
    display(c, m);
}

}  // namespace

// 0607C6E2 (canonical): the per-frame handler of large object R4. R14 = the record, R13 = 0 and
// R12 = 0xFFFFFFFF throughout. 0607C83A is the display tail, entered with that frame already built;
// 0607C802 the frame step of a running object (R0 = R4 = 256), entered with the same frame.
SH2_BODY(eng_0607C6E2, vs::F_0607C6E2, vs::F_0607C83A, vs::F_0607C802)
void eng_0607C6E2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607C83A) {
        display(c, m);
        return;
    }
    if (entry == vs::F_0607C802) {
        frame(c, m);
        return;
    }
    push_saves(c, vs::SAVES_0607C6E2);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0xFFFFFFFFu;
    const uint32_t a = c->r[14];
    switch (rd16(a + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) break;
        wr32(a + obj::FLOOR, 0);
        wr8(a + obj::SIDE, rd8(a + obj::SAVED_SIDE));
        wr16(a + obj::BASE_COLOUR, rd16(a + obj::COLOUR));
        c->r[4] = a + obj::DRAW;
        if (rd8(a + obj::KIND) == 3) {
            GCALL(c, k0::F_06005C04, img(m, 0x0607C762u));
            const uint32_t p = rd32(c->r[14] + obj::PARENT);
            wr32(c->r[14] + 56, rd32(p + 56));
            wr32(c->r[14] + obj::ANIM, rd32(p + 76));
            wr32(c->r[14] + obj::BOXES, rd32(p + 100));
        } else {
            GCALL(c, k0::F_06005C82, img(m, 0x0607C788u));
            const uint32_t kind = rd8(c->r[14] + obj::KIND);
            if (kind == 0 || kind == 1) {
                const uint32_t set = kind == 0 ? bss(m, vs::SPRITES_A) : bss(m, vs::PATTERNS);
                wr32(c->r[14] + 56, rd32(set));
                wr32(c->r[14] + 52, kind == 0 ? 0x48000u : 0x68000u);
                wr32(c->r[14] + obj::ANIM, rd32(set + 4));
                wr32(c->r[14] + obj::BOXES, rd32(set + 8));
            }
        }
        {
            const uint32_t o = c->r[14];
            wr16(o + 24, 0);
            wr32(o + obj::PARAMS, img(m, vs::OBJECT_PARAMS));
            wr16(o + obj::FRAME_TIMER, 0xFFFF);
            wr8(o + obj::FRAME_LEN, 8);
            wr8(o + obj::FRAME, 0);
            wr8(o + obj::ANIM_END, 0);
            wr8(o + obj::NUDGE_X, 0);
            wr8(o + obj::NUDGE_Y, 0);
            wr8(o + obj::CONTACTS, 0);
            wr8(o + obj::BOX_MASK, 0xFF);
            wr16(o + obj::STATE, 1);
        }
        frame(c, m);
        return;
    case 1: frame(c, m); return;
    case 2: wr16(a + obj::STATE, 3); break;
    case 3:
        if (rd8(a + obj::KIND) == 3) {
            wr16(a + 24, 0);
            c->r[4] = a + obj::DRAW;
            GCALL(c, k0::F_0600F0A8, img(m, 0x0607CB1Eu));
        }
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0607C6E2);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, vs::SAVES_0607C6E2);
    RTS(c);
}

// 0607CB3A (canonical): the handler of an invisible emitter R4: set up like a large object (no
// drawing), then per frame its lifetime with the shrink, free motion, and every +92 frames (the count
// +84) a stationary large object at its place with its looks, step and stats, announced by sound 23.
// R14 = the emitter, R13 = the child, R12 = 0.
// 0607CBDA (VS.BIN's) is the rest of the running step after the first speed step: R0 = 136, R12 = 0.
SH2_BODY(eng_0607CB3A, vs::F_0607CB3A, vs::F_0607CBDA)
void eng_0607CB3A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607CBDA) goto rest;
    push_saves(c, vs::SAVES_0607CB3A);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) goto done;
        wr32(c->r[14] + obj::FLOOR, 0);
        wr8(c->r[14] + obj::SIDE, rd8(c->r[14] + obj::SAVED_SIDE));
        wr16(c->r[14] + obj::BASE_COLOUR, rd16(c->r[14] + obj::COLOUR));
        wr8(c->r[14] + obj::CONTACTS, 0);
        wr16(c->r[14] + obj::FRAME_TIMER, 0);
        wr16(c->r[14] + obj::STATE, 1);
        break;
    case 1: break;
    case 2: wr16(c->r[14] + obj::STATE, 3); goto done;
    case 3:
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0607CB3A);
        GJUMP(c, k0::F_060093FA);
    default: goto done;
    }
    if (rd8(k0::STORY_PAUSE) != 0) goto done;
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, 2);
        goto done;
    }
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607CBC6u));
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
    }
    wr32(c->r[14] + obj::VX, rd32(c->r[14] + obj::VX) + rd32(c->r[14] + 148));
rest : {
    const uint32_t a = c->r[14];
    for (uint32_t o = 140; o <= 144; o += 4) wr32(a + o, rd32(a + o) + rd32(a + o + 12));
    if (rd8(a + obj::FACING) != 0)
        wr32(a + obj::X, rd32(a + obj::X) - rd32(a + obj::VX));
    else
        wr32(a + obj::X, rd32(a + obj::X) + rd32(a + obj::VX));
    wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
    wr32(a + obj::DEPTH, rd32(a + obj::DEPTH) + rd32(a + obj::VDEPTH));
}
    c->r[1] = rds16(c->r[14] + obj::FRAME_TIMER);
    c->r[0] = rd8(c->r[14] + obj::FRAME_LEN);
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607CC54u));
    if (c->r[0] == 0) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, img(m, 0x0607CC60u));
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = img(m, vs::F_0607C6E2);
        GCALL(c, k0::F_06009478, img(m, 0x0607CC6Cu));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0607CC78u));
            c->r[4] = c->r[13] + 76;
            GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0607CC80u));
            c->r[4] = c->r[13] + 100;
            GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0607CC88u));
            c->r[4] = c->r[13] + 120;
            GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0607CC90u));
            c->r[4] = c->r[13] + 196;
            GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0607CC98u));
            {
                const uint32_t a = c->r[14], o = c->r[13];
                wr8(o + obj::KIND, rd8(a + obj::KIND));
                wr8(o + obj::ANIMATION, rd8(a + obj::ANIMATION));
                wr8(o + obj::STEP, rd8(a + obj::STEP));
                wr16(o + obj::COLOUR, rd16(a + obj::COLOUR));
                wr32(o + obj::X, rd32(a + obj::X));
                wr32(o + obj::HEIGHT, rd32(a + obj::HEIGHT));
                wr32(o + obj::DEPTH, rd32(a + obj::DEPTH));
                for (uint32_t off = 156; off >= 136; off -= 4) wr32(o + off, c->r[12]);
                wr8(o + obj::FACING, rd8(a + obj::FACING));
                wr16(o + obj::DEPTH_BIAS, rd16(a + obj::DEPTH_BIAS));
                wr16(o + obj::SCALE, rd16(a + obj::SCALE));
                wr8(o + obj::BIT, rd8(a + obj::BIT));
                wr8(o + obj::SAVED_SIDE, rd8(a + obj::SAVED_SIDE));
            }
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x0607CD00u));
            c->r[4] = 23;
            GCALL(c, k0::F_060082B4, img(m, 0x0607CD06u));
        }
    }
    wr16(c->r[14] + obj::FRAME_TIMER, rd16(c->r[14] + obj::FRAME_TIMER) + 1);
done:
    pop_saves(c, vs::SAVES_0607CB3A);
    RTS(c);
}
