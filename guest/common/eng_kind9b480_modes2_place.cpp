// Fighter kind 9B480's motion routine with one placed object and a screen shake: at the animation's
// end the low stance; on the first tick of frame 4 one growing object 64.0 per 1.0 of x scale in front
// of the fighter, then the shake (strength 16 over 64 frames), found or not. It does not move the
// fighter. R13 holds the fighter and R14 the new object; the inner entries take over the registers
// their comments name.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SP = vs::SAVES_0609D1E8;  // R14, R13, PR, MACL

constexpr sh2_saves PAST_MACL{14, 13, SH2_PR};  // the frame once MACL is popped

}  // namespace

// 0609D1E8 (R4 the fighter). 0609D1EC is entered with R14 and R13 pushed; the others with the whole
// frame pushed and R13 the fighter: 0609D22C the allocation, 0609D244 with R0 the run (0 = none),
// 0609D24C and 0609D254 the delay slots of the first two set-up calls (R4 = R14, R4 += 76) with R14
// the object, 0609D27A to 0609D2BC the object's fields (R2 the lifetime at 0609D27C, R3 the direction
// factor at 0609D2A4), 0609D2D8 the shake's arguments, 0609D2E4 and 0609D2E6 the epilogue into it with
// R4 to R6 as found. 0609D2AE and 0609D2B0, inside the object's x (no call, its one store last), run
// the x from 0609D29E again: the direction factor read afresh.
SH2_BODY(eng_0609D1E8, vs::F_0609D1E8, vs::F_0609D1EC, vs::F_0609D22C, vs::F_0609D244, vs::F_0609D24C,
         vs::F_0609D254, vs::F_0609D27A, vs::F_0609D27C, vs::F_0609D280, vs::F_0609D29E, vs::F_0609D2A4,
         vs::F_0609D2BC, vs::F_0609D2D8, vs::F_0609D2E4, vs::F_0609D2E6, vs::F_0609D2AE, vs::F_0609D2B0)
void eng_0609D1E8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.

    if (entry == vs::F_0609D1E8) {
        push_saves(c, SP);
    }
    if (entry == vs::F_0609D1EC) {
        push_saves(c, SP, 2);
    }
    if (entry == vs::F_0609D22C) {
        goto alloc;
    }
    if (entry == vs::F_0609D244) {
        goto found;
    }
    if (entry == vs::F_0609D24C) {
        c->r[4] = c->r[14];
        goto reset_anim;
    }
    if (entry == vs::F_0609D254) {
        c->r[4] += 76u;
        goto reset_boxes;
    }
    if (entry == vs::F_0609D27A) {
        goto fields;
    }
    if (entry == vs::F_0609D27C) {
        goto life;
    }
    if (entry == vs::F_0609D280) {
        goto kind;
    }
    if (entry == vs::F_0609D29E || entry == vs::F_0609D2AE || entry == vs::F_0609D2B0) {
        goto place_x;
    }
    if (entry == vs::F_0609D2A4) {
        goto place_x_factor;
    }
    if (entry == vs::F_0609D2BC) {
        goto place_rest;
    }
    if (entry == vs::F_0609D2D8) {
        goto shake;
    }
    if (entry == vs::F_0609D2E4 || entry == vs::F_0609D2E6) {
        pop_saves(c, entry == vs::F_0609D2E4 ? SP : PAST_MACL);
        GJUMP(c, img(m, vs::F_06070164));
        return;
    }
    c->r[13] = c->r[4];
    if ((int8_t)rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, SP);
        GJUMP(c, img(m, vs::F_0606BB2E));
        return;
    }
    if (rd8(c->r[13] + act::FRAME) != 4 || rds16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, SP);
        RTS(c);
        return;
    }
alloc:
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609D234u));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607D16C);
    GCALL(c, k0::F_06009478, img(m, 0x0609D244u));
found:
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto shake;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609D24Eu));
reset_anim:
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609D256u));
reset_boxes:
    c->r[4] = c->r[14] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609D260u));
    c->r[4] = c->r[14] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609D26Cu));
    c->r[4] = c->r[14] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609D27Au));
fields:
    c->r[2] = 32;
life:
    wr16(c->r[14] + obj::LIFE, c->r[2]);
kind:
    c->r[2] = 0;
    wr8(c->r[14] + act::KIND, c->r[2]);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + obj::BOX_PATTERN, 1);
    wr16(c->r[14] + act::COLOUR, 0x1870);
place_x:
    c->r[3] = (uint32_t)(int32_t)(int8_t)rd8(c->r[13] + act::FACING) * 2u - 1u;
place_x_factor:
    c->macl = c->r[3] * (uint32_t)rds16(c->r[13] + act::SCALE_X);
    c->r[2] = c->macl * 0x4000u;
    wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) - c->r[2]);
place_rest:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    c->r[2] = 0;
    wr32(c->r[14] + act::AHEIGHT, c->r[2]);
    wr32(c->r[14] + act::AX, c->r[2]);
    wr32(c->r[14] + act::VDEPTH, c->r[2]);
    wr32(c->r[14] + act::VHEIGHT, c->r[2]);
    wr32(c->r[14] + act::VX, c->r[2]);
    wr32(c->r[14] + act::MOTION_WORD, 64);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
shake:
    c->r[4] = bss(m, vs::SHAKE);
    c->r[5] = 16;
    c->r[6] = 64;
    pop_saves(c, SP);
    GJUMP(c, img(m, vs::F_06070164));
}
