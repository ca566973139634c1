// Fighter kind 060AB744's own motion modes 26, 27, 28, 30 and 31 and the entry of mode 32: what VS.BIN's
// type 8AA0 modes do, at TVS.BIN's own call sites and inner entries. Each runs once per motion step on
// the fighter in R4. 26 the throw of action 163 (an effect on frames 0 to 2, the projectile on the first
// tick of frame 3), 27 the hop of action 161 (still on frames 0 to 2), 28 the dive of action 219 (a new
// 0x0007 from timer 5 on drops it into the common fall), 30 the leap of action 218 (braked; past its top
// it becomes the dive), 31 the relocation of action 220 (the destination taken on the first tick of frame
// 4, an effect on the first ticks of frames 2 and 4). Modes 27 to 31 are leaves; a landing puts the
// height on the ground and goes on in the common landing (0606C190), which returns to the runner.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_reloc *const M = &tvs_reloc;

// x += the speed R6 for facing 0, x -= it otherwise (R0 = 187, R5 = x): R5 = the new x.
void x_new(sh2_ctx *c) {
    if (rd8(c->r[4] + c->r[0]) != 0)
        c->r[5] -= c->r[6];
    else
        c->r[5] += c->r[6];
}
// The x move with the x speed as it is.
void x_move(sh2_ctx *c) {
    c->r[0] = act::FACING;
    c->r[5] = rd32(c->r[4] + act::X);
    c->r[6] = rd32(c->r[4] + act::VX);
    x_new(c);
    wr32(c->r[4] + act::X, c->r[5]);
}
// The braking of the x speed (0 or below: 0; else + the x acceleration), then R5 = the new x.
void brake(sh2_ctx *c) {
    c->r[6] = rd32(c->r[4] + act::VX);
    if ((int32_t)c->r[6] <= 0)
        c->r[6] = 0;
    else
        c->r[6] += rd32(c->r[4] + act::AX);
    wr32(c->r[4] + act::VX, c->r[6]);
    c->r[0] = act::FACING;
    c->r[5] = rd32(c->r[4] + act::X);
    x_new(c);
}
// The height speed += the height acceleration: R3 = the new speed.
void speed_step(sh2_ctx *c) {
    c->r[3] = rd32(c->r[4] + act::VHEIGHT) + rd32(c->r[4] + act::AHEIGHT);
    wr32(c->r[4] + act::VHEIGHT, c->r[3]);
}
// The height += R3 (R0 = 128): R2 = the new height.
void height_step(sh2_ctx *c) {
    c->r[2] = rd32(c->r[4] + c->r[0]) + c->r[3];
    wr32(c->r[4] + c->r[0], c->r[2]);
}
// The landing test against the ground R3: on it, height = ground and on in the common landing.
void land_test(sh2_ctx *c) {
    c->r[2] = rd32(c->r[4] + act::HEIGHT);
    if ((int32_t)c->r[2] < (int32_t)c->r[3]) {
        RTS(c);
        return;
    }
    wr32(c->r[4] + act::HEIGHT, c->r[3]);
    GJUMP(c, img(M, vs::F_0606BDB8));
}

// The hop's height step (R0 = 128, R3 = the new height speed) and the landing test.
void hop_fall(sh2_ctx *c) {
    height_step(c);
    c->r[3] = rd32(c->r[4] + act::FLOOR);
    land_test(c);
}
// The leap's x store (R5), the fall and the landing test (R0 = 128, R3 = the ground).
void leap_fall(sh2_ctx *c) {
    wr32(c->r[4] + act::X, c->r[5]);
    speed_step(c);
    c->r[0] = act::HEIGHT;
    height_step(c);
    c->r[3] = rd32(c->r[4] + act::FLOOR);
    land_test(c);
}
// The relocation's effect: the owner into the request R5, then the effect of type 3 (R4 = R5).
void blink_spawn(sh2_ctx *c) {
    wr32(c->r[5] + 0, c->r[4]);
    c->r[4] = c->r[5];
    GJUMP(c, img(M, vs::F_060792C8));
}

// The throw's frame: R14, R13, R12, PR, MACL.
const sh2_saves &S26 = vs::SAVES_0606E5E0;

void throw_exit(sh2_ctx *c) {
    pop_saves(c, S26);
    RTS(c);
}

void mode26(sh2_ctx *c, bool at_object) {
    if (at_object) goto object;
    push_saves(c, S26);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S26);
        GJUMP(c, img(M, vs::F_0606BAF8));
    }
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) <= 2) {
        // The effect 251, 252 or 253 by the frame, on the fighter.
        c->r[4] = bss(M, vs::SPAWN_REQUEST);
        wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
        wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
        wr8(c->r[4] + 52, rd8(c->r[14] + act::FRAME) + 251u);
        wr8(c->r[4] + 54, c->r[12]);
        wr16(c->r[4] + 50, rd16(c->r[14] + act::COLOUR));
        wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
        wr32(c->r[4] + 0, c->r[14]);
        GCALL(c, img(M, vs::F_060792C8), 0x060ABFD2u);
    }
    if (rd8(c->r[14] + act::FRAME) != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return throw_exit(c);
    GNEW_TASK(c, 320, 176, 528, img(M, vs::F_0607C6E2), 0x060ABFECu, 0x060ABFF8u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return throw_exit(c);
    c->r[4] = c->r[13];
    GCALL(c, img(M, vs::F_0606DDF4), 0x060AC004u);
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(M, vs::F_0606DDFC), 0x060AC00Cu);
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(M, vs::F_0606DE32), 0x060AC014u);
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(M, vs::F_0606DE54), 0x060AC01Cu);
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(M, vs::F_0606DEB0), 0x060AC024u);
    {
        // The projectile word +166 x 0x2800 ahead and word +168 x 0x3C00 above, flying at 8.0.
        const uint32_t a = c->r[14], o = c->r[13];
        wr8(o + act::KIND, 3);
        wr8(o + act::ACTION, 254);
        wr8(o + act::MOTION, 51);
        wr16(o + obj::COLOUR, 64);
        c->macl =
            (2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
        wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x2800u);
        c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x3C00u;
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(o + obj::VX, 0x80000u);
        wr32(o + 144, c->r[12]);
        wr32(o + 140, c->r[12]);
        wr32(o + 156, c->r[12]);
        c->r[0] = 152;
    }
object:
    wr32(c->r[13] + c->r[0], c->r[12]);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + 148, c->r[12]);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
        wr16(o + 182, 32);
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + 8, a);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, S26);
    GJUMP(c, img(M, vs::F_0607052C));
}

}  // namespace

// 060ABF48: mode 26, the throw. R14 the fighter, R12 = 0, R13 the projectile.
SH2_ENTRY void tvs_060ABF48(sh2_ctx *c) {
    mode26(c, false);
}
// 060AC08C: the projectile from its height acceleration on (the frame pushed, R0 = 152, R12 = 0, R13 =
// the projectile, R14 = the fighter).
SH2_ENTRY void tvs_060AC08C(sh2_ctx *c) {
    mode26(c, true);
}

// 060ABEAC: mode 28, the dive: the fall on a new press from timer 5 on, else the x move and the fall.
SH2_ENTRY void tvs_060ABEAC(sh2_ctx *c) {
    if ((int32_t)rds16(c->r[4] + act::FRAME_TIMER) > 4 && (rd16(c->r[4] + act::PRESSED) & 0x07u) != 0)
        GJUMP(c, img(M, vs::F_0606BE84));
    x_move(c);
    speed_step(c);
    c->r[0] = act::HEIGHT;
    height_step(c);
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[4] + c->r[0]);
    land_test(c);
}
// 060ABF2C: the dive's landing test (R0 = 120).
SH2_ENTRY void tvs_060ABF2C(sh2_ctx *c) {
    c->r[3] = rd32(c->r[4] + c->r[0]);
    land_test(c);
}

// 060AC11C: mode 27, the hop: still on frames 0 to 2, then the x move and the fall.
SH2_ENTRY void tvs_060AC11C(sh2_ctx *c) {
    if (rd8(c->r[4] + act::FRAME) < 3) {
        RTS(c);
        return;
    }
    x_move(c);
    speed_step(c);
    c->r[0] = act::HEIGHT;
    hop_fall(c);
}
// 060AC152: the hop's height step (R0 = 128, R3 = the new height speed) and the landing test.
SH2_ENTRY void tvs_060AC152(sh2_ctx *c) {
    hop_fall(c);
}

// 060AC26C: mode 30, the leap: past its top (height speed above 0) the dive's starter, else the braking,
// the x move and the fall.
SH2_ENTRY void tvs_060AC26C(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[4] + act::VHEIGHT) > 0) GJUMP(c, img(M, vs::F_060AB412));
    brake(c);
    leap_fall(c);
}
// 060AC2AC: the leap's x store (R5 = the new x) and the fall.
SH2_ENTRY void tvs_060AC2AC(sh2_ctx *c) {
    leap_fall(c);
}
// 060AC2CC: the leap's landing test (R0 = 128, R3 = the ground height).
SH2_ENTRY void tvs_060AC2CC(sh2_ctx *c) {
    land_test(c);
}

// 060AC304: mode 31, the relocation to the destination in +136 / +140 / +144 on the first tick of frame
// 4, and the effect of type 3 on the first ticks of frames 2 and 4.
SH2_ENTRY void tvs_060AC304(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, img(M, vs::F_0606BAF8));
    if (rd8(a + act::FRAME) == 4 && rd16(a + act::FRAME_TIMER) == 0) {
        wr32(a + act::X, rd32(a + act::VX));
        wr32(a + act::HEIGHT, rd32(a + act::VHEIGHT));
        wr32(a + act::DEPTH, rd32(a + act::VDEPTH));
    }
    const uint32_t frame = rd8(a + act::FRAME);
    if ((frame != 2 && frame != 4) || rd16(a + act::FRAME_TIMER) != 0) {
        RTS(c);
        return;
    }
    c->r[5] = bss(M, vs::SPAWN_REQUEST);
    c->r[6] = 0;
    wr32(c->r[5] + 4, rd32(a + act::X) + c->r[6]);
    wr32(c->r[5] + 8, rd32(a + act::HEIGHT) - c->r[6]);
    wr32(c->r[5] + 12, rd32(a + act::DEPTH));
    wr16(c->r[5] + 42, rd16(a + act::SCALE));
    wr8(c->r[5] + 52, 255);
    wr8(c->r[5] + 54, c->r[6]);
    wr16(c->r[5] + 50, rd16(a + act::COLOUR));
    wr8(c->r[5] + 55, rd8(a + act::FACING));
    wr16(c->r[5] + 46, rd16(a + act::DEPTH_BIAS) + 1u);
    blink_spawn(c);
}
// 060AC39C: the request's owner (R5 = the filled request) and the effect of type 3.
SH2_ENTRY void tvs_060AC39C(sh2_ctx *c) {
    blink_spawn(c);
}

// 060AC3A8: mode 32: R14 pushed, R14 = the fighter, on in the mode's routine at 060AC3AC.
SH2_ENTRY void tvs_060AC3A8(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    GJUMP(c, 0x060AC3ACu);
}
