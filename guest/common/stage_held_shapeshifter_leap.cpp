// The shapeshifter's motion mode 29, the leap with a ring of risers, written once against ST281.BIN's
// addresses for ST291.BIN, which holds it 0x4B8 higher. From frame 3 on, off the held frames, sound 34
// every 64 ticks and a 320-byte riser on the floor at one of 32 points of a ring every second tick; the
// rise and the fall under the speeds; the landing on a held frame with its effect; standing at the end.
// Frame: R14, R13, R12, R11, PR, MACL, then two words (the sine's halfword at R15 + 4, the cosine's at
// R15); R14 = the actor, R11 = its +156 (p), R12 = 0, R13 = the riser.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st281::SAVES_0609A628;

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
// The signed 16-bit product the guest forms with muls.w.
uint32_t mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}
void pop_frame(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
}

}  // namespace

// 0609A628 (canonical): mode 29, R4 = the actor. 0609A748: the riser R13 past its X and floor (R12 = 0,
// R11 = p, R7 = 256, R6 = 32, R5 = +166, R4 = k, R0 = 168); 0609A854: the falling phase (R2 = 0x3000,
// R12 = 0); 0609A860: the height step (R0 = 140, R1 = +140, R3 = +152); 0609A8A8: the landing effect
// (R4 = the request, R2 = X, R0 = 124). The frame built at each.
SH2_BODY(stg_0609A628, st281::F_0609A628, st281::F_0609A748, st281::F_0609A854, st281::F_0609A860,
         st281::F_0609A8A8)
void stg_0609A628(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    uint32_t a = r[14], b = r[13];
    if (entry == st281::F_0609A748) goto riser_rest;  // the selector is compared unmapped
    if (entry == st281::F_0609A854) goto falling;
    if (entry == st281::F_0609A860) goto height_step;
    if (entry == st281::F_0609A8A8) goto effect;
    push_saves(c, S);
    r[15] -= 8;
    r[14] = r[4];
    a = r[14];
    r[11] = rd32(a + act::MOTION_WORD);
    if (rds8(a + act::PHASE) != 0 || rd8(a + act::FRAME) <= 2) goto end;
    r[12] = 0;
    if (rd8(a + act::FRAME_LEN) != 255) {
        r[1] = sx16(rd16(a + act::MODE_TIMER));
        r[0] = 64;
        GCALL(c, k0::F_0601B7A4, img(m, 0x0609A674u));
        if (r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609A680u), 34u);
        r[1] = sx16(rd16(a + act::MODE_TIMER));
        r[0] = 2;
        GCALL(c, k0::F_0601B7A4, img(m, 0x0609A690u));
        if (r[0] == 0) {
            r[4] = (rd16(a + act::MODE_TIMER) & 0x1Fu) << 5;
            r[13] = r[4];
            GCALL(c, k0::F_06009764, img(m, 0x0609A6B0u));
            wr16(r[15] + 4, r[0]);
            r[4] = r[13];
            GCALL(c, k0::F_06009772, img(m, 0x0609A6B8u));
            wr16(r[15], r[0]);
            r[4] = 320;
            GCALL(c, k0::F_060094F4, img(m, 0x0609A6C2u));
            r[6] = r[0];
            r[4] = 176;
            r[5] = 528;
            r[7] = game::F_0607B5EA;
            GCALL(c, k0::F_06009478, img(m, 0x0609A6D0u));
            r[13] = r[0];
            b = r[13];
            if (b != 0) {
                GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609A6DAu), b);
                GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609A6E2u), b + 76u);
                GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609A6EAu), b + 100u);
                GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609A6F2u), b + 120u);
                GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609A6FAu), b + 196u);
                wr8(b + act::KIND, 1);
                wr8(b + act::ACTION, 10);
                wr8(b + act::MOTION, 35);
                wr16(b + act::COLOUR, 0x1880);
                r[1] = sx16(r[11]);
                r[0] = 32;
                GCALL(c, k0::F_0601B6A0, img(m, 0x0609A71Au));
                r[4] = r[0] << 2;  // k
                r[5] = sx16(rd16(a + act::SCALE_X));
                r[1] = mul16(rd16(r[15] + 4), r[5]);
                r[0] = 256;
                GCALL(c, k0::F_0601B6A0, img(m, 0x0609A72Eu));
                wr32(b + act::X, rd32(a + act::X) + r[4] * r[0]);
                wr32(b + act::HEIGHT, rd32(a + act::FLOOR));
                r[7] = 256, r[6] = 32, r[0] = act::SCALE_Y;
            riser_rest:
                r[1] = mul16(rd16(r[15]), rd16(r[14] + r[0]));
                r[0] = r[7];
                GCALL(c, k0::F_0601B6A0, img(m, 0x0609A74Au));
                a = r[14], b = r[13];
                wr32(b + act::DEPTH, rd32(a + act::DEPTH) - r[4] * r[0]);
                wr32(b + act::VX, r[12]);
                wr32(b + act::VHEIGHT, 0u - sx16(r[11]) * 1024u);
                wr32(b + act::VDEPTH, r[12]);
                wr32(b + act::MOTION_WORD, r[12]);
                wr32(b + act::AHEIGHT, r[12]);
                wr32(b + act::AX, r[12]);
                wr8(b + act::FACING, rd8(a + act::FACING));
                wr16(b + 176, r[12]);  // the riser's +176
                wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
                wr16(b + act::SCALE, r[11]);
                wr16(b + 182, 32);  // the riser's +182
                wr8(b + act::BIT, rd8(a + act::BIT) - 4u);
                wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
                GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609A7B8u), a, b);
            }
        }
        wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1u);
    }
    if (sx(rd32(a + act::VHEIGHT)) >= 0) {
        r[2] = 0x3000;
        goto falling;
    }
    // Rising: the X speed never below 0, stepped by +148 while above it; X along the facing.
    if (sx(rd32(a + act::VX)) <= 0)
        wr32(a + act::VX, 0);
    else
        wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
    wr32(a + act::X, rds8(a + act::FACING) != 0 ? rd32(a + act::X) - rd32(a + act::VX)
                                                : rd32(a + act::X) + rd32(a + act::VX));
    goto speeds;
falling:
    a = r[14];
    wr32(a + act::AHEIGHT, r[2]);
speeds:
    r[0] = act::VHEIGHT;
    r[1] = rd32(a + act::VHEIGHT);
    r[3] = rd32(a + act::AHEIGHT);
height_step:
    a = r[14];
    r[1] += r[3];
    wr32(a + r[0], r[1]);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + r[1]);
    if (sx(rd32(a + act::HEIGHT)) >= sx(rd32(a + act::FLOOR)) && rd8(a + act::FRAME_LEN) == 255) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + act::FRAME_TIMER, 0);
        wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
        r[4] = game::SPAWN_REQUEST;
        r[2] = rd32(a + act::X);
        r[0] = act::X;
    effect:
        a = r[14];
        wr32(r[4] + 4, r[2]);
        wr32(r[4] + 8, rd32(a + act::HEIGHT));
        wr32(r[4] + 12, rd32(a + act::DEPTH));
        wr16(r[4] + 42, rd16(a + act::SCALE));
        wr8(r[4] + 55, rd8(a + act::FACING));
        wr16(r[4] + 46, rd16(a + act::DEPTH_BIAS));
        pop_frame(c);
        GJUMP(c, game::F_0607862C);
    }
end:
    a = r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        pop_frame(c);
        r[4] = a;
        GJUMP(c, game::F_0606AA00);
    }
    pop_frame(c);
    RTS(c);
}
