// The rotating ray and its carriers. The ray is a 320-byte large-object record drawn as two sprite
// segments one after the other along its angle +176, each segment carrying its collision boxes; while
// its foot is on the floor it throws two sparks every fourth frame. The carriers are invisible records
// that fly by their speeds and accelerations and move their rays along: the carrier holds one upright
// ray and ends with it, the wheel holds three rays 341 steps apart and turns them by 16 a frame.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RAY_LOCALS = 24;  // foot X, foot height, sine, cosine, segment, cosine / 512

// v / 256 truncated toward zero.
uint32_t div256(uint32_t v) {
    return shar((int32_t)v < 0 ? v + 255 : v, 8);
}
uint32_t mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)sx16(a) * (int32_t)sx16(b));
}

void ray_out(sh2_ctx *c) {
    c->r[15] += RAY_LOCALS;
    pop_saves(c, vs::SAVES_0607E3FE);
    RTS(c);
}

// One segment's boxes of a slanted ray: six boxes in two passes of three, each offset by the sine and
// cosine over 1024 plus k steps of sine and cosine over 512.
struct box_rets {
    uint32_t sine, cosine, box;
};
const box_rets SLANT_RETS[3] = {
    {0x0607E8D4u, 0x0607E8E0u, 0x0607E900u},
    {0x0607E930u, 0x0607E93Cu, 0x0607E95Cu},
    {0x0607E98Cu, 0x0607E998u, 0x0607E9B8u},
};

// The single long box of a ray along an axis (angle 0, 256, 512, 768): offsets, then half sizes.
const uint16_t AXIS_BOXES[4][6] = {
    {0, 0xFFA0u, 0, 16, 96, 16},
    {96, 0, 0, 96, 16, 16},
    {0, 96, 0, 16, 96, 16},
    {0xFFA0u, 0, 0, 96, 16, 16},
};

// The drawing: per segment the position, the window test, the box bytes, the boxes and the draw.
// Stack locals: +0 foot X, +4 foot height, +8 sine, +12 cosine, +16 segment, +20 cosine / 512.
// `half`: entered at the colour copy with the ray in R13 and the colour's offset in R0.
void ray_draw(sh2_ctx *c, const sh2_reloc *m, bool half = false) {
    if (half) c->r[14] = c->r[13];
    const uint32_t o = c->r[14];
    if (half) {
        wr16(o + 50, rd16(o + c->r[0]));
    } else {
        wr16(o + 36, rds8(o + obj::FACING) << 4);
        wr16(o + 24, shar(rds16(o + obj::FRAME_TIMER), 1) + 10);
        wr16(o + 50, rd16(o + obj::COLOUR));
    }
    wr32(c->r[15] + 0, rd32(o + obj::X));
    wr32(c->r[15] + 4, rd32(o + obj::HEIGHT));
    wr16(o + 38, rd8(o + obj::FACING) == 0 ? rd16(o + obj::HEADING) : 1024u - rd16(o + obj::HEADING));
    c->r[4] = rds16(o + 38);
    GCALL(c, k0::F_06009764, img(m, 0x0607E6D2u));
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = rds16(c->r[14] + 38);
    GCALL(c, k0::F_06009772, img(m, 0x0607E6DCu));
    wr32(c->r[15] + 12, c->r[0]);
    {
        const uint32_t cs = c->r[0];
        wr32(c->r[15] + 20, (uint32_t)((int32_t)cs / 512));
    }
    for (uint32_t i = 0; i < 2; ++i) {
        wr32(c->r[15] + 16, i);
        const uint32_t r = c->r[14], s = rd32(c->r[15] + 8), cs = rd32(c->r[15] + 12);
        wr32(r + 124, rd32(c->r[15] + 0) + ((3 * i * div256(mul16(s, rd16(r + 166)))) << 8));
        wr32(r + 128, rd32(c->r[15] + 4) - ((3 * i * div256(mul16(cs, rd16(r + 168)))) << 8));
        const uint32_t cam = bss(m, vs::CAMERA);
        const int32_t x = (int32_t)rd32(r + 124);
        if (x < (int32_t)(rd32(cam + cam::EDGE_L) - 0x800000u) ||
            x > (int32_t)(rd32(cam + cam::EDGE_R) + 0x800000u))
            break;
        wr8(r + 109, 22);
        wr8(r + 110, 0);
        wr8(r + 111, 0);
        wr8(r + 113, 16);
        wr8(r + 112, 1);
        wr8(r + 114, 9);
        wr8(r + 115, 0);
        wr16(r + 104, 4);
        wr16(r + 106, 4);
        const uint32_t d = bss(m, vs::BOX_DESCRIPTION);
        wr8(d + 4, 0);
        const uint32_t angle = rd16(r + 176);
        if ((angle & 0xFF) == 0 && angle < 1024) {
            const uint16_t *box = AXIS_BOXES[angle >> 8];
            for (uint32_t f = 0; f < 6; ++f) wr16(d + 6 + 2 * f, box[f]);
            c->r[4] = r;
            c->r[5] = d;
            GCALL(c, img(m, vs::F_0606F5F0), img(m, 0x0607E892u));
        } else {
            for (uint32_t k = 0; k < 6; ++k) {
                const box_rets &rets = SLANT_RETS[k % 3];
                c->r[1] = rd32(c->r[15] + 8);
                c->r[0] = 1024;
                GCALL(c, k0::F_0601B6A0, img(m, rets.sine));
                c->r[13] = c->r[0];
                c->r[1] = rd32(c->r[15] + 12);
                c->r[0] = 1024;
                GCALL(c, k0::F_0601B6A0, img(m, rets.cosine));
                const uint32_t b = bss(m, vs::BOX_DESCRIPTION);
                const uint32_t sine512 = (uint32_t)((int32_t)rd32(c->r[15] + 8) / 512);
                wr8(b + 4, 0);
                wr16(b + 6, c->r[13] + k * sine512);
                wr16(b + 8, 0u - (c->r[0] + k * rd32(c->r[15] + 20)));
                wr16(b + 10, 0);
                wr16(b + 12, 16);
                wr16(b + 14, 16);
                wr16(b + 16, 16);
                c->r[4] = c->r[14];
                c->r[5] = b;
                GCALL(c, img(m, vs::F_0606F5F0), img(m, rets.box));
            }
        }
        c->r[4] = c->r[14] + obj::DRAW;
        c->r[5] = c->r[14] + obj::POS;
        c->r[6] = c->r[14] + obj::ANIM;
        GCALL(c, img(m, vs::F_0606E3B4), img(m, 0x0607E9D6u));
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_0600FC9C, img(m, 0x0607E9DEu));
    }
    wr32(c->r[14] + obj::X, rd32(c->r[15] + 0));
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[15] + 4));
    ray_out(c);
}

// The second spark: four random values for its offsets and speeds, a fifth for its facing.
void ray_second_spark(sh2_ctx *c, const sh2_reloc *m) {
    GCALL(c, k0::F_06012336, img(m, 0x0607E5D4u));
    const uint32_t o = c->r[14], q = c->r[13];  // both kept in saved registers
    wr32(q + 4, rd32(o + obj::X) + (mul16(rd16(o + obj::SCALE_X), (c->r[0] & 31) - 16) << 8));
    wr32(q + 8, rd32(o + obj::HEIGHT));
    GCALL(c, k0::F_06012336, img(m, 0x0607E5F6u));
    wr32(q + 12, rd32(o + obj::DEPTH) + (mul16(rd16(o + obj::SCALE), (c->r[0] & 31) - 16) << 8));
    GCALL(c, k0::F_06012336, img(m, 0x0607E612u));
    wr32(q + 16, mul16(rd16(o + obj::SCALE_X), c->r[0] & 15) << 4);
    wr32(q + 20, 0);
    GCALL(c, k0::F_06012336, img(m, 0x0607E628u));
    wr32(q + 24, mul16(rd16(o + obj::SCALE), (c->r[0] & 31) - 16) << 4);
    wr32(q + 28, 0);
    wr32(q + 32, 0);
    wr32(q + 36, 0);
    wr16(q + 42, rd16(o + obj::SCALE));
    wr16(q + 46, rd16(o + obj::DEPTH_BIAS));
    wr16(q + 50, rd16(o + obj::COLOUR) & 1023);
    wr8(q + 52, 6);
    wr8(q + 54, 1);
    GCALL(c, k0::F_06012336, img(m, 0x0607E664u));
    wr8(c->r[13] + 55, c->r[0] & 1);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060791C2), img(m, 0x0607E67Au));
    const uint32_t r = c->r[14];
    wr16(r + 180, rd16(r + 180) - 1);
    if ((int16_t)rd16(r + 180) < 0) wr16(r + 2, 2);
    ray_draw(c, m);
}

// The running frame: the scales, the cycle and its sparks, the lifetime, then the drawing.
void ray_run(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t o = c->r[14];
    wr16(o + obj::SCALE_X, div256(mul16(rd16(o + obj::STRETCH_X), rd16(o + obj::SCALE))));
    wr16(o + obj::SCALE_Y, div256(mul16(rd16(o + obj::STRETCH_Y), rd16(o + obj::SCALE))));
    if (rd8(k0::STORY_PAUSE) != 0) {
        ray_draw(c, m);
        return;
    }
    wr16(o + obj::FRAME_TIMER, (rd16(o + obj::FRAME_TIMER) + 1) & 3);
    if (rd16(o + obj::FRAME_TIMER) == 0) {
        wr32(o + obj::CONTACT, 0xFFFFFFFFu);
        if ((int32_t)rd32(o + obj::HEIGHT) >= (int32_t)rd32(o + obj::FLOOR)) {
            const uint32_t q = bss(m, vs::SPAWN_REQUEST);
            c->r[13] = q;
            wr32(q + 4, rd32(o + obj::X));
            wr32(q + 8, rd32(o + obj::HEIGHT));
            wr32(q + 12, rd32(o + obj::DEPTH));
            const int32_t sc = (int16_t)rd16(o + obj::SCALE);
            wr16(q + 42, (uint32_t)(sc + sc / 2));
            wr8(q + 52, 3);
            wr8(q + 54, 0);
            wr16(q + 50, rd16(o + obj::COLOUR));
            wr8(q + 55, rd8(o + obj::FACING));
            wr16(q + 46, rd16(o + obj::DEPTH_BIAS));
            c->r[4] = q;
            GCALL(c, img(m, vs::F_060791C2), img(m, 0x0607E5CEu));
            ray_second_spark(c, m);
            return;
        }
    }
    wr16(o + obj::COUNTER, rd16(o + obj::COUNTER) - 1);
    if ((int16_t)rd16(o + obj::COUNTER) < 0) wr16(o + obj::STATE, 2);
    ray_draw(c, m);
}

}  // namespace

// 0607E3FE (canonical): one frame of the rotating ray R4: set up on the first frame the pause byte is
// clear (sound 32 while the event byte is set), then scaled, cycled, boxed and drawn; state 2 becomes
// 3 and state 3 frees the run. R14 = the ray, R13 = the spawn request, 24 bytes of stack locals.
// 0607E6A6 (TVS.BIN's) is the drawing half from the colour copy on: R13 = the ray, R0 = +160's offset.
SH2_BODY(eng_0607E3FE, vs::F_0607E3FE, vs::F_0607E6A6)
void eng_0607E3FE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607E6A6) return ray_draw(c, m, true);
    push_saves(c, vs::SAVES_0607E3FE);
    c->r[15] -= RAY_LOCALS;
    c->r[14] = c->r[4];
    const uint32_t o = c->r[14];
    switch (rd16(o + 2)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) break;
        c->r[4] = o + 16;
        GCALL(c, k0::F_06005C82, img(m, 0x0607E44Au));
        {
            const uint32_t r = c->r[14], set = bss(m, vs::PATTERNS);
            wr32(r + 56, rd32(set));
            wr32(r + 52, 0x68000);
            wr32(r + 76, rd32(set + 4));
            wr16(r + 24, 0);
            wr16(r + 18, 1);
            wr32(r + 208, img(m, vs::OBJECT_PARAMS));
            wr16(r + 84, 0xFFFF);
            wr8(r + 92, 8);
            wr8(r + 86, 2);
            wr8(r + 87, 0);
            wr8(r + 88, 0);
            wr16(r + 80, 0);
            wr16(r + 82, 0);
            wr8(r + 188, 0);
            wr8(r + 189, 0);
            wr16(r + 170, 0x100);
            wr16(r + 172, 0x100);
            wr32(r + 120, 0);
            wr8(r + 284, 0);
        }
        if (rd8(k0::STORY_EVENT) != 0) {
            c->r[4] = 32;
            GCALL(c, k0::F_060082B4, img(m, 0x0607E4B4u));
        }
        wr16(c->r[14] + 2, 1);
        ray_run(c, m);
        return;
    case 1: ray_run(c, m); return;
    case 2: wr16(o + 2, 3); break;
    case 3:
        c->r[15] += RAY_LOCALS;
        pop_saves(c, vs::SAVES_0607E3FE);
        c->r[4] = o;
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    ray_out(c);
}

namespace {

// What differs between the two carriers.
struct carrier_kind {
    const sh2_saves &saves;
    uint32_t rays;     // 1 or 3
    bool wheel;        // angles 341 x slot, draw word 0x1850, made at 0, 0, 0
    uint32_t rets[7];  // the allocation and the five clears
};
const carrier_kind CARRIER{
    vs::SAVES_0607ECE6,
    1,
    false,
    {0x0607ED90u, 0x0607ED9Cu, 0x0607EDA8u, 0x0607EDB0u, 0x0607EDB8u, 0x0607EDC0u, 0x0607EDC8u}};
const carrier_kind WHEEL{
    vs::SAVES_0607EA50,
    3,
    true,
    {0x0607EAF0u, 0x0607EAFCu, 0x0607EB08u, 0x0607EB10u, 0x0607EB18u, 0x0607EB20u, 0x0607EB28u}};

const uint32_t CLEARS[5] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0};
const uint32_t CLEAR_AT[5] = {0, 76, 100, 120, 196};

void carrier_out(sh2_ctx *c, const carrier_kind &k) {
    pop_saves(c, k.saves);
    RTS(c);
}

void carrier_fly_rest(sh2_ctx *c, const sh2_reloc *m, const carrier_kind &k, uint32_t vy);

// The flying frame: speeds, position, lifetime, the end tests, then the rays follow.
void carrier_fly(sh2_ctx *c, const sh2_reloc *m, const carrier_kind &k) {
    const uint32_t o = c->r[14];
    if (rd8(k0::STORY_PAUSE) != 0) {
        carrier_out(c, k);
        return;
    }
    for (uint32_t f = 136; f <= 144; f += 4) wr32(o + f, rd32(o + f) + rd32(o + f + 12));
    if (rd8(o + obj::FACING) == 0)
        wr32(o + obj::X, rd32(o + obj::X) + rd32(o + obj::VX));
    else
        wr32(o + obj::X, rd32(o + obj::X) - rd32(o + obj::VX));
    carrier_fly_rest(c, m, k, rd32(o + obj::VHEIGHT));
}

// The flying frame from the height step on; vy = the height speed just updated.
void carrier_fly_rest(sh2_ctx *c, const sh2_reloc *m, const carrier_kind &k, uint32_t vy) {
    const uint32_t o = c->r[14];
    wr32(o + obj::HEIGHT, rd32(o + obj::HEIGHT) + vy);
    wr32(o + obj::DEPTH, rd32(o + obj::DEPTH) + rd32(o + obj::VDEPTH));
    wr16(o + obj::COUNTER, rd16(o + obj::COUNTER) - 1);
    const uint32_t cam = bss(m, vs::CAMERA);
    const int32_t x = (int32_t)rd32(o + obj::X), h = (int32_t)rd32(o + obj::HEIGHT),
                  z = (int32_t)rd32(o + obj::DEPTH);
    if (x < (int32_t)(rd32(cam + cam::EDGE_L) - 0x800000u) ||
        x > (int32_t)(rd32(cam + cam::EDGE_R) + 0x800000u) ||
        h < (int32_t)(rd32(o + obj::FLOOR) - 0x3000000u) || z > 0x10000000 || z < -0x3000000 ||
        (int16_t)rd16(o + obj::COUNTER) < 0) {
        wr16(o + obj::STATE, 2);
        carrier_out(c, k);
        return;
    }
    for (uint32_t s = 0; s < k.rays; ++s) {
        const uint32_t ray = rd32(o + 288 + 4 * s);
        if (!k.wheel) {
            // A carrier whose ray could not be made ends as if the ray had ended.
            if (ray == 0 || rd16(ray + obj::STATE) > 1 || rd16(ray + obj::RUN) == 0) {
                wr16(o + obj::STATE, 2);
                break;
            }
        } else {
            if (ray == 0) continue;
            wr16(ray + obj::HEADING, (rd16(ray + obj::HEADING) + 16) & 1023);
        }
        wr32(ray + obj::X, rd32(o + obj::X));
        wr32(ray + obj::HEIGHT, rd32(o + obj::HEIGHT));
        wr32(ray + obj::DEPTH, rd32(o + obj::DEPTH));
    }
    carrier_out(c, k);
}

// Both carriers: the states, the set-up with the rays, the flying frame. R14 = the carrier, R13 =
// the ray being made, R12 = its slot.
// `clears`: entered in the set-up after the first slot's clear, on the frame, R14 = the carrier.
void carrier(sh2_ctx *c, const sh2_reloc *m, const carrier_kind &k, bool clears = false) {
    if (!clears) {
        push_saves(c, k.saves);
        c->r[14] = c->r[4];
    }
    const uint32_t o = c->r[14];
    if (clears) goto rest_of_slots;
    switch (rd16(o + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) break;
        wr32(o + obj::FLOOR, 0);
        wr8(o + obj::SIDE, rd8(o + obj::SAVED_SIDE));
        wr16(o + obj::BASE_COLOUR, rd16(o + obj::COLOUR));
        wr8(o + obj::CONTACTS, 0);
        wr16(o + obj::FRAME_TIMER, 0);
        wr32(o + 288, 0);
    rest_of_slots:
        for (uint32_t f = 292; f <= 316; f += 4) wr32(o + f, 0);
        for (c->r[12] = 0; c->r[12] < k.rays; ++c->r[12]) {
            c->r[4] = 320;
            GCALL(c, k0::F_060094F4, img(m, k.rets[0]));
            c->r[4] = 0xB0;
            c->r[5] = 0x210;
            c->r[6] = c->r[0];
            c->r[7] = img(m, vs::F_0607E3FE);
            GCALL(c, k0::F_06009478, img(m, k.rets[1]));
            c->r[13] = c->r[0];
            if (c->r[13] == 0) continue;
            for (int b = 0; b < 5; ++b) {
                c->r[4] = c->r[13] + CLEAR_AT[b];
                GCALL(c, img(m, CLEARS[b]), img(m, k.rets[2 + b]));
            }
            const uint32_t r = c->r[13], self = c->r[14];
            wr16(r + 160, k.wheel ? 0x1850u : rd16(self + 160));
            wr32(r + 124, k.wheel ? 0 : rd32(self + 124));
            wr32(r + 128, k.wheel ? 0 : rd32(self + 128));
            wr32(r + 132, k.wheel ? 0 : rd32(self + 132));
            wr8(r + 187, rd8(self + 187));
            wr16(r + 174, rd16(self + 174) + 1);
            wr16(r + 164, rd16(self + 164));
            wr16(r + 180, rd16(self + 180));
            wr16(r + 176, 341 * c->r[12]);
            wr8(r + 259, rd8(self + 259));
            wr8(r + 261, rd8(self + 261));
            wr32(r + 8, self);
            wr32(self + 288 + 4 * c->r[12], r);
        }
        wr16(c->r[14] + 2, 1);
        carrier_fly(c, m, k);
        return;
    case 1: carrier_fly(c, m, k); return;
    case 2: wr16(o + obj::STATE, 3); break;
    case 3:
        pop_saves(c, k.saves);
        c->r[4] = o;
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    carrier_out(c, k);
}

}  // namespace

// 0607ECE6 (canonical): one frame of the ray carrier R4: one upright ray made at its position, moved
// with it every flying frame; the carrier ends when the ray has ended or on the wheel's end tests.
// 0607EEA4 (VS.BIN's) is the flying frame after the speed and X steps: R3 = the height speed.
SH2_BODY(eng_0607ECE6, vs::F_0607ECE6, vs::F_0607EEA4)
void eng_0607ECE6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607EEA4) return carrier_fly_rest(c, m, CARRIER, c->r[3]);
    carrier(c, m, CARRIER);
}

// 0607EA50 (canonical): one frame of the ray wheel R4: three rays at 0, 341 and 682 made at 0, 0, 0,
// turned by 16 and moved to the wheel every flying frame; a slot whose allocation failed stays 0.
// 0607EA7E (VS.BIN's) is the tail of states 3 and above, R0 = the state; 0607EACC (TVS.BIN's) the
// set-up from the slot clears after the first on, R14 = the wheel.
SH2_BODY(eng_0607EA50, vs::F_0607EA50, vs::F_0607EA7E, vs::F_0607EACC)
void eng_0607EA50(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607EACC) return carrier(c, m, WHEEL, true);
    if (entry == vs::F_0607EA7E) {
        if (c->r[0] != 3) return carrier_out(c, WHEEL);
        pop_saves(c, WHEEL.saves);
        c->r[4] = c->r[14];
        GJUMP(c, k0::F_060093FA);
    }
    carrier(c, m, WHEEL);
}
