// Fighter type AF978: the two projectile fans. On the first tick of frame 2 a fan of F + 1 projectiles
// (F = byte +268 / 4, at most 6) centred on the angle 256 (mirrored as 1024 - a with the facing), each a
// 320-byte object under 0607C6E2 placed 32.0 ahead and 68.0 up (times the width and height scales) plus
// 64.0 along its angle, with sound 29 and a launch effect through 060790F4; a fan member without free
// records is skipped. Mode 33 spreads them 48 apart and throws plain pieces (the x speed's absolute
// value: the direction comes from the facing); mode 34 spreads them 64 apart and throws type-1 pieces
// whose three accelerations grow with byte +268. The animation's end then stands, or with a negative
// gauge exhausts.
#include "guest/common/eng.h"
#include "guest/common/eng_af978.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

struct af_fan {
    uint32_t spread, step;  // half-step from 256 per extra piece, and the step
    uint8_t kind, action, motion;
    uint16_t colour, life;      // +160, +182
    bool abs_vx, strength_acc;  // x speed |sin x 16|; accelerations 0x4000 + B x 512
    uint32_t locals;
};

// R12 the fighter, R13 the angle, R10 the count, R9 the counter, R14 the piece; the sine and cosine as
// stack words at +4 and +6. `base` the routine's canonical entry for the return points.
void af_fan_body(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &S, const af_fan &k, uint32_t base) {
    push_saves(c, S);
    c->r[15] -= k.locals;
    c->r[12] = c->r[4];
    if (rds16(c->r[12] + act::FRAME_TIMER) == 0 && rd8(c->r[12] + act::FRAME) == 2) {
        const uint32_t b = rd8(c->r[12] + act::STATS + 2);
        const uint32_t n = b >= 28 ? 6u : b >> 2;
        c->r[10] = n + 1;
        c->r[13] = 256u - k.spread * n;
        c->r[9] = 0;
        wr16(c->r[15], c->r[9]);
        do {
            c->r[11] = rd8(c->r[12] + act::FACING) != 0 ? 1024u - c->r[13] : c->r[13];
            GCALL_ARGS(c, k0::F_06009764, img(m, base + 0x40u), c->r[11]);
            wr16(c->r[15] + 4, c->r[0]);
            GCALL_ARGS(c, k0::F_06009772, img(m, base + 0x48u), c->r[11]);
            wr16(c->r[15] + 6, c->r[0]);
            GNEW_TASK(c, 320, 176, 528, img(m, eng::F_0607C6E2), img(m, base + 0x52u), img(m, base + 0x5Eu));
            c->r[14] = c->r[0];
            if (c->r[14] != 0) {
                ENG_RESET_BLOCKS(14, true, img(m, base + 0x68u));
                wr8(c->r[14] + act::KIND, k.kind);
                wr8(c->r[14] + act::ACTION, k.action);
                wr8(c->r[14] + act::MOTION, k.motion);
                wr16(c->r[14] + act::COLOUR, k.colour);
                // x: 32.0 ahead plus 64.0 along the angle (times the width scale).
                af_mul(c, (uint32_t)rds16(c->r[12] + act::SCALE_X), (uint32_t)rds16(c->r[15] + 4));
                GDIVIDE(c, c->macl, 256u, img(m, base + 0xA0u));
                c->r[8] = c->r[0] << 6;
                af_mul(c, af_side(c->r[12]), (uint32_t)rds16(c->r[12] + act::SCALE_X));
                wr32(c->r[14] + act::X, rd32(c->r[12] + act::X) - (c->macl << 13) + c->r[8]);
                // y: 68.0 up less 64.0 along the angle (times the height scale).
                af_mul(c, (uint32_t)rds16(c->r[12] + act::SCALE_Y), (uint32_t)rds16(c->r[15] + 6));
                GDIVIDE(c, c->macl, 256u, img(m, base + 0xC8u));
                c->r[8] = c->r[0] << 6;
                af_mul(c, (uint32_t)rds16(c->r[12] + act::SCALE_Y), 0x4400u);
                wr32(c->r[14] + act::HEIGHT, rd32(c->r[12] + act::HEIGHT) - c->macl - c->r[8]);
                wr32(c->r[14] + act::DEPTH, rd32(c->r[12] + act::DEPTH));
                c->r[4] = (uint32_t)rds16(c->r[15] + 4) << 4;
                if (k.abs_vx) {
                    GCALL(c, k0::F_0601BBBC, img(m, base + 0xF0u));
                    c->r[4] = c->r[0];
                }
                wr32(c->r[14] + act::VX, c->r[4]);
                wr32(c->r[14] + act::VHEIGHT, 0u - ((uint32_t)rds16(c->r[15] + 6) << 4));
                wr32(c->r[14] + act::VDEPTH, 0);
                const uint32_t acc = k.strength_acc ? 0x4000u + (rd8(c->r[12] + act::STATS + 2) << 9) : 0u;
                if (k.strength_acc) {
                    af_fill(c->r[14], {156u, 152u, 148u}, acc);
                } else {
                    af_fill(c->r[14], {148u, 152u, 156u}, acc);
                }
                wr8(c->r[14] + act::FACING, rd8(c->r[12] + act::FACING));
                wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[12] + act::DEPTH_BIAS) + 1u);
                wr16(c->r[14] + act::SCALE, rd16(c->r[12] + act::SCALE));
                wr16(c->r[14] + 182, k.life);
                wr8(c->r[14] + act::BIT, rd8(c->r[12] + act::BIT));
                wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[12] + act::SAVED_SIDE));
                wr32(c->r[14] + 8, c->r[12]);
                GCALL_ARGS(c, img(m, eng::F_0607052C), img(m, base + 0x170u), c->r[12], c->r[14]);
                GCALL_ARGS(c, k0::F_060082B4, img(m, base + 0x178u), 29u);
                // The launch effect at the piece.
                c->r[4] = bss(m, eng::SPAWN_REQUEST);
                wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
                wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
                wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
                for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[4] + off, 0);
                wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
                wr8(c->r[4] + 52, 16);
                wr8(c->r[4] + 54, 0);
                wr16(c->r[4] + 50, rd16(c->r[14] + act::COLOUR) | 0x1800u);
                wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
                wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
                GCALL(c, img(m, eng::F_060790F4), img(m, base + 0x1C0u));
            }
            c->r[9] = rd16(c->r[15]) + 1u;
            wr16(c->r[15], c->r[9]);
            c->r[13] += k.step;
        } while (c->r[9] < c->r[10]);
    }
    if (rd8(c->r[12] + act::ANIM_END) == 1) return af_end(c, m, S, k.locals, c->r[12]);
    af_leave(c, S, k.locals);
}

}  // namespace

// 060B0CBC: mode 33, plain pieces (action 70, mode 19, colour 80) 48 apart, +182 = 0x400.
SH2_BODY(eng_060B0CBC, eng::F_060B0CBC)
void eng_060B0CBC(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    static const af_fan k{24, 48, 0, 70, 19, 80, 0x400, true, false, 16};
    af_fan_body(c, m, eng::SAVES_060B0CBC, k, e);
}

// 060B0FC0: mode 34, type-1 pieces (action 7, mode 5, colour 64) 64 apart, +182 = 128.
SH2_BODY(eng_060B0FC0, eng::F_060B0FC0)
void eng_060B0FC0(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    static const af_fan k{32, 64, 1, 7, 5, 64, 128, false, true, 8};
    af_fan_body(c, m, eng::SAVES_060B0FC0, k, e);
}
