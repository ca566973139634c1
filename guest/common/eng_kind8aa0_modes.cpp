// Fighter type 8AA0: its own motion modes 26 to 31 (R4 the fighter, one sub-step each). 27 the hop of
// action 161 (still on frames 0 to 2), 28 the glide of action 219 (a new 0x01/0x02/0x04 from timer 5 on
// drops it into the common fall), 29 the dive of actions 216/217 (still on frames 0 to 4, braked while
// rising, then falling straight; on a waiting frame at the ground the frame moves on and the impact dust
// rises), 30 the leap of action 218 (braked; past its top it becomes the glide). 26 the throw of action
// 163 (a flash effect on frames 0 to 2, the thrown object on the first tick of frame 3), 31 the blink of
// action 220 (the destination taken on the first tick of frame 4, an effect on frames 2 and 4).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// x -= the speed when the facing byte is set, else x += it (R0 = 187, R5 = x, R6 = the speed).
void x_step(sh2_ctx *c) {
    if (rd8(c->r[4] + c->r[0]) != 0)
        c->r[5] -= c->r[6];
    else
        c->r[5] += c->r[6];
    wr32(c->r[4] + act::X, c->r[5]);
}
// The speed, then the x step: a speed at 0 or below becomes 0, else the braking is added (so a speed
// the addition makes negative still moves the fighter once).
void brake_step(sh2_ctx *c) {
    c->r[6] = rd32(c->r[4] + act::VX);
    if ((int32_t)c->r[6] <= 0)
        c->r[6] = 0;
    else
        c->r[6] += rd32(c->r[4] + act::AX);
    wr32(c->r[4] + act::VX, c->r[6]);
    c->r[0] = act::FACING;
    c->r[5] = rd32(c->r[4] + act::X);
    x_step(c);
}
// The fall: the height speed += gravity, the height += the speed; R2 = the height, R3 = the floor.
void fall_step(sh2_ctx *c) {
    c->r[1] = rd32(c->r[4] + act::VHEIGHT) + rd32(c->r[4] + act::AHEIGHT);
    wr32(c->r[4] + act::VHEIGHT, c->r[1]);
    c->r[2] = rd32(c->r[4] + act::HEIGHT) + c->r[1];
    wr32(c->r[4] + act::HEIGHT, c->r[2]);
    c->r[3] = rd32(c->r[4] + act::FLOOR);
}

}  // namespace

// 060ABAD4: mode 28, the glide; the landing sets the height to the floor first.
SH2_BODY(eng_060ABAD4, vs::F_060ABAD4)
void eng_060ABAD4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if ((int32_t)rds16(c->r[4] + act::FRAME_TIMER) > 4 && (rd16(c->r[4] + act::PRESSED) & 0x07u) != 0)
        GJUMP(c, img(m, vs::F_0606BE84));
    c->r[0] = act::FACING;
    c->r[5] = rd32(c->r[4] + act::X);
    c->r[6] = rd32(c->r[4] + act::VX);
    x_step(c);
    fall_step(c);
    if ((int32_t)c->r[2] < (int32_t)c->r[3]) {
        RTS(c);
        return;
    }
    wr32(c->r[4] + act::HEIGHT, c->r[3]);
    GJUMP(c, img(m, vs::F_0606BDB8));
}

namespace {

// The throw's frame: R14 .. R12, PR, MACL (vs::SAVES_0606E5E0's shape).
const sh2_saves &S26 = vs::SAVES_0606E5E0;

}  // namespace

// 060ABB70: mode 26, the throw. R14 the fighter, R12 = 0, R13 the thrown object. 060ABB7C: past the pushes
// of R14 to PR (R14 = the fighter, R0 = 88), at the push of MACL.
// 060ABBCA: the flash request from its byte +52 on (R4 the spawn request).
// 060ABC52: the thrown object from its type byte on (R13 the object, R0 = 186, R2 = 3, R3 = 254).
SH2_BODY(eng_060ABB70, vs::F_060ABB70, vs::F_060ABB7C, vs::F_060ABBCA, vs::F_060ABC52)
void eng_060ABB70(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060ABB7C) goto eB7C;
    if (entry == vs::F_060ABBCA) goto eBCA;
    if (entry == vs::F_060ABC52) goto eC52;
    push(c, c->r[14]);  // R14 to PR first, MACL after the two loads
    push(c, c->r[13]);
    push(c, c->r[12]);
    push(c, c->pr);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
eB7C:
    push_saves(c, S26, 4);
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S26);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[14] + act::FRAME) <= 2) {
        // The flash: the effects 251, 252, 253 by the frame, on the fighter.
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
        wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
    eBCA:
        wr8(c->r[4] + 52, rd8(c->r[14] + act::FRAME) + 251u);
        wr8(c->r[4] + 54, c->r[12]);
        wr16(c->r[4] + 50, rd16(c->r[14] + act::COLOUR));
        wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
        wr32(c->r[4] + 0, c->r[14]);
        GCALL(c, img(m, vs::F_060792C8), img(m, 0x060ABBFAu));
    }
    if (rd8(c->r[14] + act::FRAME) != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S26);
        {
            RTS(c);
            return;
        }
    }
    GNEW_TASK(c, 320, 176, 528, img(m, vs::F_0607C6E2), img(m, 0x060ABC14u), img(m, 0x060ABC20u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        pop_saves(c, S26);
        {
            RTS(c);
            return;
        }
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060ABC2Cu));
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060ABC34u));
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060ABC3Cu));
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060ABC44u));
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060ABC4Cu));
    c->r[0] = act::KIND;
    c->r[2] = 3;
    c->r[3] = 254;
eC52:
    // The object 40.0 x the width scale ahead and 60.0 x the height scale above, flying at 8.0.
    wr8(c->r[13] + c->r[0], c->r[2]);
    wr8(c->r[13] + act::ACTION, c->r[3]);
    wr8(c->r[13] + act::MOTION, 51);
    wr16(c->r[13] + obj::COLOUR, 64);
    {
        const uint32_t a = c->r[14], o = c->r[13];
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
        wr32(o + 152, c->r[12]);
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
    GJUMP(c, img(m, vs::F_0607052C));
}

// 060ABD44: mode 27, the hop. 060ABD5A: the x step (R0 = 187, R5 = x, R6 = the speed). 060ABD88: the
// floor test (R2 = the height, R3 = the floor).
SH2_BODY(eng_060ABD44, vs::F_060ABD44, vs::F_060ABD5A, vs::F_060ABD88)
void eng_060ABD44(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060ABD5A) goto eD5A;
    if (entry == vs::F_060ABD88) goto eD88;
    if (rd8(c->r[4] + act::FRAME) < 3) {
        RTS(c);
        return;
    }
    c->r[0] = act::FACING;
    c->r[5] = rd32(c->r[4] + act::X);
    c->r[6] = rd32(c->r[4] + act::VX);
eD5A:
    x_step(c);
    fall_step(c);
eD88:
    if ((int32_t)c->r[2] < (int32_t)c->r[3]) {
        RTS(c);
        return;
    }
    wr32(c->r[4] + act::HEIGHT, c->r[3]);
    GJUMP(c, img(m, vs::F_0606BDB8));
}

// 060ABD9E: mode 29, the dive. 060ABE32: the landing on T (1 = a waiting frame; R5 = 0). 060ABE4A: the
// landing from the phase mark on (height, frame and timer written; R0 = 282).
SH2_BODY(eng_060ABD9E, vs::F_060ABD9E, vs::F_060ABE32, vs::F_060ABE4A)
void eng_060ABD9E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060ABE32) goto eE32;
    if (entry == vs::F_060ABE4A) goto eE4A;
    if (rd8(c->r[4] + act::PHASE) != 0 || rd8(c->r[4] + act::FRAME) <= 4) goto end_test;
    if ((int32_t)rd32(c->r[4] + act::VHEIGHT) < 0)
        brake_step(c);
    else
        wr32(c->r[4] + act::AHEIGHT, 0x3000u);
    fall_step(c);
    if ((int32_t)c->r[2] < (int32_t)c->r[3]) goto end_test;
    c->t = rd8(c->r[4] + act::FRAME_LEN) == 255;
    c->r[5] = 0;
eE32:
    if (c->t) {
        // On the floor at a waiting frame: the next frame, the phase mark and the impact dust.
        wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::FLOOR));
        wr8(c->r[4] + act::FRAME, rd8(c->r[4] + act::FRAME) + 1u);
        wr16(c->r[4] + act::FRAME_TIMER, c->r[5]);
    eE4A:
        wr8(c->r[4] + act::PHASE, rd8(c->r[4] + act::PHASE) + 1u);
        const uint32_t a = c->r[4], R = bss(m, vs::SPAWN_REQUEST);
        wr32(R + 4, rd32(a + act::X));
        wr32(R + 8, rd32(a + act::HEIGHT));
        wr32(R + 12, rd32(a + act::DEPTH));
        wr16(R + 42, rd16(a + act::SCALE));
        wr8(R + 55, rd8(a + act::FACING));
        wr16(R + 46, rd16(a + act::DEPTH_BIAS));
        c->r[4] = R;
        GJUMP(c, img(m, vs::F_06079724));
    }
end_test:
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

// 060ABE94: mode 30, the leap. 060ABE9E: the braking (past the top test). 060ABF02: the landing's jump.
SH2_BODY(eng_060ABE94, vs::F_060ABE94, vs::F_060ABE9E, vs::F_060ABF02)
void eng_060ABE94(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060ABE9E) goto eE9E;
    if (entry == vs::F_060ABF02) goto eF02;
    if ((int32_t)rd32(c->r[4] + act::VHEIGHT) > 0) GJUMP(c, img(m, vs::F_060AB412));
eE9E:
    brake_step(c);
    fall_step(c);
    if ((int32_t)c->r[2] < (int32_t)c->r[3]) {
        RTS(c);
        return;
    }
    wr32(c->r[4] + act::HEIGHT, c->r[3]);
eF02:
    GJUMP(c, img(m, vs::F_0606BDB8));
}

// 060ABF2C: mode 31, the blink to the destination point in +136/+140/+144. 060ABF56: past the X copy of
// frame 4's first tick (R0 = 140).
SH2_BODY(eng_060ABF2C, vs::F_060ABF2C, vs::F_060ABF56)
void eng_060ABF2C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry == vs::F_060ABF56) goto eF56;
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    if (rd16(a + act::FRAME_TIMER) != 0) {
        RTS(c);
        return;
    }
    if (rd8(a + act::FRAME) == 4) {
        wr32(a + act::X, rd32(a + act::VX));
    eF56:
        wr32(a + act::HEIGHT, rd32(a + act::VHEIGHT));
        wr32(a + act::DEPTH, rd32(a + act::VDEPTH));
    }
    if (rd8(a + act::FRAME) != 2 && rd8(a + act::FRAME) != 4) {
        RTS(c);
        return;
    }
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    wr32(c->r[4] + 4, rd32(a + act::X));
    wr32(c->r[4] + 8, rd32(a + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(a + act::DEPTH));
    wr16(c->r[4] + 42, rd16(a + act::SCALE));
    wr8(c->r[4] + 52, 255);
    wr8(c->r[4] + 54, 0);
    wr16(c->r[4] + 50, rd16(a + act::COLOUR));
    wr8(c->r[4] + 55, rd8(a + act::FACING));
    wr16(c->r[4] + 46, rd16(a + act::DEPTH_BIAS) + 1u);
    wr32(c->r[4] + 0, a);
    GJUMP(c, img(m, vs::F_060792C8));
}
