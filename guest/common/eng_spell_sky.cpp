// The sky objects that the spell-casting kind summons: a 320-byte task whose handler sets its sprite
// record up on the first frame the pause byte is clear, then per frame recomputes the scales, runs the
// hit stop with its shake, advances the animation, runs the behaviour of its mode (1: falls, bounces
// once and settles; 2: stands and releases a further object; 3: falls heavily and shakes the screen),
// loads the frame with its displacement and hit flag, enters its boxes and draws it while it lies on
// the (widened) screen. A behaviour ends the object by writing 2 into the state; it is freed two frames
// later after a last draw with pattern 0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0609254A;

// Speeds += accelerations, then X along the facing, height and depth by them.
void move(uint32_t o) {
    for (uint32_t off = 136; off <= 144; off += 4) wr32(o + off, rd32(o + off) + rd32(o + off + 12));
    wr32(o + obj::X, rd8(o + obj::FACING) != 0 ? rd32(o + obj::X) - rd32(o + obj::VX)
                                               : rd32(o + obj::X) + rd32(o + obj::VX));
    wr32(o + obj::HEIGHT, rd32(o + obj::HEIGHT) + rd32(o + obj::VHEIGHT));
    wr32(o + obj::DEPTH, rd32(o + obj::DEPTH) + rd32(o + obj::VDEPTH));
}

// The leaving test: more than 128 pixels beyond either screen edge of the camera, more than 768 pixels
// above the floor, or the animation ended; a leaving object is put into state 2.
bool leaves(const sh2_reloc *m, uint32_t o) {
    const int32_t x = (int32_t)rd32(o + obj::X);
    const uint32_t cam = bss(m, vs::CAMERA);
    if (x < (int32_t)(rd32(cam + cam::EDGE_L) + 0xFF800000u) ||
        x > (int32_t)(rd32(cam + cam::EDGE_R) + 0x00800000u) ||
        (int32_t)rd32(o + obj::HEIGHT) < (int32_t)(rd32(o + obj::FLOOR) + 0xFD000000u) ||
        rds8(o + obj::ANIM_END) == 1) {
        wr16(o + obj::STATE, 2);
        return true;
    }
    return false;
}

// On the floor: height = floor, the given frame from its first tick.
bool lands(uint32_t o, uint8_t frame) {
    if ((int32_t)rd32(o + obj::HEIGHT) < (int32_t)rd32(o + obj::FLOOR)) return false;
    wr32(o + obj::HEIGHT, rd32(o + obj::FLOOR));
    wr8(o + obj::FRAME, frame);
    wr16(o + obj::FRAME_TIMER, 0);
    return true;
}

// The drawing of object R14 from the display word on (060927B4: R3 = the display word, R4 = the
// object): placement, then the kernel draw as a tail jump while the sprite lies on the widened screen;
// 060927D0 is the test of the screen y against R2 (the top bound, -64).
void show(sh2_ctx *c) {
    const int32_t y = (int16_t)rd16(c->r[14] + 30);
    if ((int32_t)c->r[2] < y && y < 480) {
        c->r[4] = c->r[14] + obj::DRAW;
        c->r[3] = k0::F_0600F0A8;
        pop_saves(c, S);
        GJUMP(c, c->r[3]);
    }
    pop_saves(c, S);
    RTS(c);
}
void place(sh2_ctx *c, const sh2_reloc *m) {
    wr16(c->r[4] + obj::DRAW_WORD, c->r[3]);
    c->r[4] += obj::DRAW;
    c->r[5] = c->r[14] + obj::POS;
    c->r[6] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E3B4), img(m, 0x060927BEu));
    const int32_t x = (int16_t)rd16(c->r[14] + 28), w = sh2_wide_x;
    if (-128 - w < x && x < 448 + w) {
        c->r[2] = 0xFFFFFFC0u;
        return show(c);
    }
    pop_saves(c, S);
    RTS(c);
}
// The draw of object R14 with the handler's frame on the stack: flip bits, pattern, display word.
void draw(sh2_ctx *c, const sh2_reloc *m) {
    wr16(c->r[14] + 36,
         (((rd8(c->r[14] + obj::FACING) & 0xFFu) ^ rd8(c->r[14] + obj::FRAME_FLIP)) << 4) & 0x0FFFu);
    wr16(c->r[14] + 24, rd8(c->r[14] + obj::BOX_PATTERN));
    c->r[3] = rd16(c->r[14] + obj::COLOUR);
    c->r[4] = c->r[14];
    place(c, m);
}

// The running step of object R14 (also the rest of the set-up call). Its inner entries: 0609267C the
// shake of an odd hold count (R13 = the amplitude +277), 060926C4 the call of mode 1, 06092738 the
// mirror test of R3 (the facing), 0609273C the mirroring of the frame offsets, 06092748 the store of
// -R3 at R14 + R0 (+96), 06092764 the frame displacement (R0 = 124, R2 = the x step << 16).
void run(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609267C) goto odd;
    if (entry == vs::F_060926C4) goto mode1;
    if (entry == vs::F_06092738) goto mirror_test;
    if (entry == vs::F_0609273C) goto mirror;
    if (entry == vs::F_06092748) goto mirror_store;
    if (entry == vs::F_06092764) goto displace;
    c->macl = (uint32_t)rds16(c->r[14] + obj::SCALE) * (uint32_t)rds16(c->r[14] + obj::STRETCH_X);
    c->r[1] = c->macl;
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B6A0, img(m, 0x06092636u));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)rds16(c->r[14] + obj::SCALE) * (uint32_t)rds16(c->r[14] + obj::STRETCH_Y);
    c->r[1] = c->macl;
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609264Eu));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) return draw(c, m);
    if ((int32_t)rds16(c->r[14] + obj::HOLD) > 0) {
        wr16(c->r[14] + obj::HOLD, rd16(c->r[14] + obj::HOLD) - 1u);
        c->r[13] = rd8(c->r[14] + 277);
        if ((rd16(c->r[14] + obj::HOLD) & 1u) == 0) {
            wr8(c->r[14] + obj::NUDGE_X, 0u - (c->r[13] >> 1));
        } else {
        odd:
            wr8(c->r[14] + obj::NUDGE_X, c->r[13] - (c->r[13] >> 1));
        }
    } else {
        wr8(c->r[14] + 277, c->r[13]);
    }
    if (rd16(c->r[14] + obj::HOLD) == 0) {
        c->r[4] = c->r[14] + obj::ANIM;
        GCALL(c, img(m, vs::F_0606E766), img(m, 0x060926B0u));
        c->r[0] = rd8(c->r[14] + obj::STEP);
        c->r[4] = c->r[14];
        if (c->r[0] == 1) {
        mode1:
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0609217C), img(m, 0x060926CAu));
        } else if (c->r[0] == 2) {
            GCALL(c, img(m, vs::F_060922E4), img(m, 0x060926FCu));
        } else if (c->r[0] == 3) {
            GCALL(c, img(m, vs::F_06092412), img(m, 0x06092704u));
        }
    }
    if (rd16(c->r[14] + obj::STATE) == 2) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E7D6), img(m, 0x06092718u));
    if (rd8(c->r[14] + 90) != 0 && rd16(c->r[14] + obj::FRAME_TIMER) == 0 && rd16(c->r[14] + obj::HOLD) == 0)
        wr32(c->r[14] + obj::CONTACT, c->r[12]);
    c->r[3] = rd8(c->r[14] + obj::FACING);
mirror_test:
    if (c->r[3] & 1u) {
    mirror:
        wr16(c->r[14] + obj::FRAME_X, 0u - rd16(c->r[14] + obj::FRAME_X));
        c->r[0] = 96;
        c->r[3] = (uint32_t)(int32_t)rds8(c->r[14] + c->r[0]);
    mirror_store:
        wr8(c->r[14] + c->r[0], 0u - c->r[3]);
    }
    if (rd16(c->r[14] + obj::FRAME_TIMER) == 0 && rd16(c->r[14] + obj::HOLD) == 0) {
        c->r[0] = obj::X;
        c->r[2] = (uint32_t)(int32_t)rds8(c->r[14] + 96) << 16;
    displace:
        wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + c->r[2]);
        wr32(c->r[14] + obj::HEIGHT,
             rd32(c->r[14] + obj::HEIGHT) + ((uint32_t)(int32_t)rds8(c->r[14] + 97) << 16));
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + obj::POS;
    c->r[6] = c->r[14] + obj::ANIM;
    c->r[7] = c->r[14] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606E87A), img(m, 0x0609278Au));
    draw(c, m);
}

// State 3 from 06092800 (R0 = 0, R3 = the kernel draw): the pattern word +24 = R0, one more draw, then
// the run freed.
void release(sh2_ctx *c, const sh2_reloc *m) {
    wr16(c->r[14] + 24, c->r[0]);
    c->r[4] = c->r[14] + obj::DRAW;
    GCALL(c, c->r[3], img(m, 0x06092808u));
    c->r[4] = c->r[14];
    c->r[3] = k0::F_060093FA;
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
}

}  // namespace

// 0609254A (canonical): the handler of sky object R4. R14 = the object, R13 = 0, R12 = -1, R11 = 1 and
// R10 = 0x100 throughout. State 0 sets it up (not while paused) and runs on; 1 runs; 2 goes to 3; 3
// draws it once more with pattern 0 and frees it. The inner entries find the frame pushed and R14 = the
// object: those of the running step and the drawing (above), 060927E8 the shared end of the tail jumps
// (MACL and PR popped: it pops R10 to R14 and jumps to R3) and 06092800 the release.
SH2_BODY(eng_0609254A, vs::F_0609254A, vs::F_0609267C, vs::F_060926C4, vs::F_06092738, vs::F_0609273C,
         vs::F_06092748, vs::F_06092764, vs::F_060927B4, vs::F_060927D0, vs::F_060927E8, vs::F_06092800)
void eng_0609254A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609267C || entry == vs::F_060926C4 || entry == vs::F_06092738 ||
        entry == vs::F_0609273C || entry == vs::F_06092748 || entry == vs::F_06092764)
        return run(c, m, entry);
    if (entry == vs::F_060927B4) return place(c, m);
    if (entry == vs::F_060927D0) return show(c);
    if (entry == vs::F_060927E8) {
        pop_saves(c, vs::SAVES_060927E8);
        GJUMP(c, c->r[3]);
    }
    if (entry == vs::F_06092800) return release(c, m);
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0xFFFFFFFFu;
    c->r[11] = 1;
    c->r[10] = 0x100;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) break;
        wr32(c->r[14] + obj::FLOOR, c->r[13]);
        wr8(c->r[14] + obj::SIDE, rd8(c->r[14] + obj::SAVED_SIDE));
        wr16(c->r[14] + obj::BASE_COLOUR, rd16(c->r[14] + obj::COLOUR));
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_06005C04, img(m, 0x060925D4u));
        {
            const uint32_t o = c->r[14], set = bss(m, vs::SKY_SPRITES);
            wr16(o + 18, c->r[11]);
            wr32(o + 56, rd32(set));
            wr16(o + 24, c->r[13]);
            wr32(o + obj::ANIM, rd32(set + 4));
            wr32(o + obj::BOXES, rd32(set + 8));
            wr32(o + obj::PARAMS, img(m, vs::OBJECT_PARAMS));
            wr16(o + obj::FRAME_TIMER, c->r[12]);
            wr8(o + obj::FRAME_LEN, 8);
            wr8(o + obj::FRAME, c->r[13]);
            wr8(o + obj::ANIM_END, c->r[13]);
            wr8(o + obj::NUDGE_X, c->r[13]);
            wr8(o + obj::NUDGE_Y, c->r[13]);
            wr16(o + obj::STRETCH_X, c->r[10]);
            wr16(o + obj::STRETCH_Y, c->r[10]);
            wr8(o + obj::CONTACTS, c->r[13]);
            wr8(o + obj::BOX_MASK, 0xFF);
            wr16(o + obj::STATE, c->r[11]);
        }
        run(c, m, 0);
        return;
    case 1: run(c, m, 0); return;
    case 2: wr16(c->r[14] + obj::STATE, 3); break;
    case 3:
        c->r[0] = 0;
        c->r[3] = k0::F_0600F0A8;
        return release(c, m);
    default: break;
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609217C (canonical): mode 1 of sky object R4: it falls; its first landing (frame 0) bounces it up
// with a third of its speed and random sideways and depth speeds, its landing in frame 3 settles it
// (frame 4, speeds cleared by a tail jump). R14 = the object.
SH2_BODY(eng_0609217C, vs::F_0609217C)
void eng_0609217C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &F = vs::SAVES_0609217C;
    push_saves(c, F);
    c->r[14] = c->r[4];
    move(c->r[14]);
    if (!leaves(m, c->r[14])) {
        if (rd8(c->r[14] + obj::FRAME) == 0 && lands(c->r[14], 1)) {
            GCALL(c, k0::F_06012336, img(m, 0x0609226Eu));
            c->r[4] = c->r[0] & 0x3FFFFu;
            GCALL(c, k0::F_0601BBBC, img(m, 0x06092276u));
            wr32(c->r[14] + obj::VX, c->r[0] - 0x10000u);
            c->r[1] = 0u - rd32(c->r[14] + obj::VHEIGHT);
            c->r[0] = 3;
            GCALL(c, k0::F_0601B6A0, img(m, 0x0609228Cu));
            wr32(c->r[14] + obj::VHEIGHT, c->r[0]);
            GCALL(c, k0::F_06012336, img(m, 0x06092296u));
            c->r[4] = c->r[0] & 0x3FFFFu;
            GCALL(c, k0::F_0601BBBC, img(m, 0x0609229Eu));
            wr32(c->r[14] + obj::VDEPTH, c->r[0] - 0x10000u);
        }
        if (rd8(c->r[14] + obj::FRAME) == 3 && lands(c->r[14], 4)) {
            c->r[4] = c->r[14];
            pop_saves(c, F);
            GJUMP(c, img(m, vs::F_0606D70A));
        }
    }
    pop_saves(c, F);
    RTS(c);
}

// 060922E4 (canonical): mode 2 of sky object R4: it stands; on the first tick of frame 3 it releases a
// 320-byte object at its place (its owner's, with sprite 0x1850 and its stats), announced by sound 32
// as a tail jump. R14 = the object, R13 = the new one.
SH2_BODY(eng_060922E4, vs::F_060922E4)
void eng_060922E4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &F = vs::SAVES_060922E4;
    push_saves(c, F);
    c->r[14] = c->r[4];
    if (leaves(m, c->r[14]) || rd8(c->r[14] + obj::FRAME) != 3 || rd16(c->r[14] + obj::FRAME_TIMER) != 0) {
        pop_saves(c, F);
        RTS(c);
        return;
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x06092376u));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607E3FE);
    GCALL(c, k0::F_06009478, img(m, 0x06092382u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        pop_saves(c, F);
        RTS(c);
        return;
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609238Eu));
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x06092396u));
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609239Eu));
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060923A6u));
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060923AEu));
    {
        const uint32_t n = c->r[13], o = c->r[14];
        wr16(n + obj::COLOUR, 0x1850);
        wr32(n + obj::X, rd32(o + obj::X));
        wr32(n + obj::HEIGHT, rd32(o + obj::HEIGHT));
        wr32(n + obj::DEPTH, rd32(o + obj::DEPTH));
        wr8(n + obj::FACING, rd8(o + obj::FACING));
        wr16(n + obj::DEPTH_BIAS, rd16(o + obj::DEPTH_BIAS) - 1u);
        wr16(n + obj::SCALE, rd16(o + obj::SCALE));
        wr16(n + obj::COUNTER, 32);
        wr16(n + obj::HEADING, 0);
        wr8(n + obj::BIT, rd8(o + obj::BIT));
        wr8(n + obj::SAVED_SIDE, rd8(o + obj::SAVED_SIDE));
        wr32(n + obj::PARENT, rd32(o + obj::PARENT));
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060923FEu));
    c->r[4] = 32;
    pop_saves(c, F);
    GJUMP(c, k0::F_060082B4);
}

// 06092412 (canonical): mode 3 of sky object R4: it falls; its landing (frame 0) stops it, and an
// object of scale 512 or more shakes the screen with scale / 64 for 64 frames (a tail jump).
SH2_BODY(eng_06092412, vs::F_06092412)
void eng_06092412(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &F = vs::SAVES_0609217C;
    push_saves(c, F);
    c->r[14] = c->r[4];
    move(c->r[14]);
    if (!leaves(m, c->r[14]) && rd8(c->r[14] + obj::FRAME) == 0 && lands(c->r[14], 1)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, 0x06092516u));
        if ((int32_t)rds16(c->r[14] + obj::SCALE) > 0x1FF) {
            c->r[4] = bss(m, vs::SHAKE);
            c->r[5] = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) / 64);
            c->r[6] = 64;
            pop_saves(c, F);
            GJUMP(c, img(m, vs::F_06070164));
        }
    }
    pop_saves(c, F);
    RTS(c);
}
