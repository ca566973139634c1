// The beam and its glow. The beam is a 320-byte large-object record shot from its origin at a fixed
// angle: each frame it walks its ray in up to 48 steps of 128 units (the first 80 out), a box into
// lists 1 and 2 at every step, until the ray leaves the camera window widened by 128 pixels or meets
// the floor (a splash there on even ages); sparks fly off at random along it, and one sprite stretched
// to the ray's length draws it. Its width swells in over its first 7 frames, pulses with the lifetime
// and shrinks out over its last 7. Its glow, made at set-up, draws a sprite twice (plain and mirrored)
// at the origin at three quarters of the beam's scale, and ends when the beam has ended.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t BEAM_LOCALS = 28;  // origin X, origin height, sine, cosine, step, distance, spark X

uint32_t div256(uint32_t v) {
    return shar((int32_t)v < 0 ? v + 255 : v, 8);
}
uint32_t mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)sx16(a) * (int32_t)sx16(b));
}

void beam_out(sh2_ctx *c) {
    c->r[15] += BEAM_LOCALS;
    pop_saves(c, vs::SAVES_0607E3FE);
    RTS(c);
}

// The box values by beam type w = +160 AND 1023: +109 (early, after age 32), +114, +110, +104, +106.
struct beam_type {
    uint32_t w;
    uint8_t early, late, b114, b110;
    uint16_t w104, w106;
};
const beam_type TYPES[] = {
    {64, 1, 20, 8, 0, 8, 4},   {112, 1, 20, 8, 0, 8, 4},  {80, 24, 24, 10, 0, 4, 2}, {96, 22, 22, 9, 0, 4, 4},
    {128, 1, 12, 12, 2, 6, 4}, {144, 1, 12, 11, 2, 6, 4}, {160, 1, 12, 1, 1, 6, 4},
};

// The sprite after the walk: its length from the origin to the last point, placed at the first
// point, its height scale stretched to the length; the origin is restored.
void beam_sprite(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = rd32(c->r[15] + 4) - rd32(c->r[14] + obj::HEIGHT);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0607F7DCu));
    c->r[13] = c->r[0];
    c->r[4] = rd32(c->r[15] + 0) - rd32(c->r[14] + obj::X);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0607F7ECu));
    c->r[4] = c->r[0];
    c->r[5] = c->r[13];
    GCALL(c, k0::F_060115A6, img(m, 0x0607F7F4u));
    const uint32_t o = c->r[14], sc = rds16(o + obj::SCALE);
    c->r[13] = div256(c->r[0]) * sc;
    const uint32_t s = rd32(c->r[15] + 8), cs = rd32(c->r[15] + 12);
    wr32(o + obj::X, rd32(c->r[15] + 0) + div256(mul16(rd16(o + obj::SCALE_X), s)) * 80);
    wr32(o + obj::HEIGHT, rd32(c->r[15] + 4) - div256(mul16(cs, rd16(o + obj::SCALE_Y))) * 80);
    wr16(o + 36, rds8(o + obj::FACING) << 4);
    wr16(o + 24, 70);
    wr16(o + 50, rd16(o + obj::COLOUR));
    c->r[1] = c->r[13];
    c->r[0] = sc << 12;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607F8BEu));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0] << 8);
    c->r[4] = c->r[14] + obj::DRAW;
    c->r[5] = c->r[14] + obj::POS;
    c->r[6] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E3B4), img(m, 0x0607F8D6u));
    c->r[4] = c->r[14] + obj::DRAW;
    GCALL(c, k0::F_0600FC9C, img(m, 0x0607F91Eu));
    wr32(c->r[14] + obj::X, rd32(c->r[15] + 0));
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[15] + 4));
    beam_out(c);
}

// The splash where the ray meets the floor: on unpaused frames of even age, sound 23 and one piece.
void beam_splash(sh2_ctx *c, const sh2_reloc *m) {
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[14] + obj::FLOOR));
    if (rd8(k0::STORY_PAUSE) == 0) {
        c->r[1] = rds16(c->r[14] + obj::FRAME_TIMER);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, img(m, 0x0607F59Eu));
        if (c->r[0] == 0) {
            c->r[4] = 23;
            GCALL(c, k0::F_060082B4, img(m, 0x0607F5ACu));
            const uint32_t o = c->r[14], q = bss(m, vs::SPAWN_REQUEST);
            wr32(q + 4, rd32(o + obj::X));
            wr32(q + 8, rd32(o + obj::HEIGHT));
            wr32(q + 12, rd32(o + obj::DEPTH));
            wr32(q + 24, 0x10000);
            wr32(q + 20, 0x10000);
            wr32(q + 16, 0x10000);
            wr16(q + 42, rd16(o + obj::SCALE) << 1);
            wr8(q + 52, 71);
            wr8(q + 54, 1);
            wr16(q + 50, (rd16(o + obj::COLOUR) & 1023) == 80 ? 0x1850u : 0x1840u);
            wr8(q + 55, rd8(o + obj::FACING));
            wr16(q + 46, rd16(o + obj::DEPTH_BIAS) + 1);
            c->r[4] = q;
            GCALL(c, img(m, vs::F_0607989C), img(m, 0x0607F60Cu));
        }
    }
    beam_sprite(c, m);
}

// The walk of the ray. Stack locals: +0 origin X, +4 origin height, +8 sine, +12 cosine, +16 step,
// +20 distance factor, +24 the spark's X offset.
void beam_walk(sh2_ctx *c, const sh2_reloc *m) {
    for (uint32_t i = 0; i < 48; ++i) {
        wr32(c->r[15] + 16, i);
        wr32(c->r[15] + 20, 80 + 128 * i);
        {
            const uint32_t o = c->r[14], d = rd32(c->r[15] + 20);
            wr32(o + obj::X,
                 rd32(c->r[15] + 0) + div256(mul16(rd32(c->r[15] + 8), rd16(o + obj::SCALE_X))) * d);
            wr32(o + obj::HEIGHT,
                 rd32(c->r[15] + 4) - div256(mul16(rd32(c->r[15] + 12), rd16(o + obj::SCALE_Y))) * d);
            const uint32_t cam = bss(m, vs::CAMERA);
            const int32_t x = (int32_t)rd32(o + obj::X);
            if (x < (int32_t)(rd32(cam + cam::EDGE_L) - 0x800000u) ||
                x > (int32_t)(rd32(cam + cam::EDGE_R) + 0x800000u))
                break;
        }
        GCALL(c, k0::F_06012336, img(m, 0x0607F4B4u));
        c->r[4] = c->r[0] & 15;
        GCALL(c, k0::F_0601BBBC, img(m, 0x0607F4BCu));
        if (c->r[0] == 0 && rd8(k0::STORY_PAUSE) == 0) {
            GCALL(c, k0::F_06012336, img(m, 0x0607F4CEu));
            c->r[4] = c->r[0] & 31;
            GCALL(c, k0::F_0601BBBC, img(m, 0x0607F4D6u));
            wr32(c->r[15] + 24, c->r[0] - 16);
            GCALL(c, k0::F_06012336, img(m, 0x0607F4E0u));
            c->r[4] = c->r[0] & 31;
            GCALL(c, k0::F_0601BBBC, img(m, 0x0607F4E8u));
            {
                const uint32_t o = c->r[14], q = bss(m, vs::SPAWN_REQUEST), sc = rds16(o + obj::SCALE);
                wr32(q + 4, rd32(o + obj::X) + ((sc * rd32(c->r[15] + 24)) << 8));
                wr32(q + 8, rd32(o + obj::HEIGHT) + ((sc * (c->r[0] - 16)) << 8));
                wr32(q + 12, rd32(o + obj::DEPTH));
                wr16(q + 42, sc);
            }
            GCALL(c, k0::F_06012336, img(m, 0x0607F524u));
            c->r[4] = c->r[0] & 1;
            GCALL(c, k0::F_0601BBBC, img(m, 0x0607F52Cu));
            {
                const uint32_t o = c->r[14], q = bss(m, vs::SPAWN_REQUEST);
                wr8(q + 52, c->r[0] != 0 ? 9 : 4);
                wr8(q + 54, 0);
                wr16(q + 50, rd16(o + obj::COLOUR));
                wr8(q + 55, rd8(o + obj::FACING));
                wr16(q + 46, rd16(o + obj::DEPTH_BIAS) + 1);
                c->r[4] = q;
            }
            GCALL(c, img(m, vs::F_060791C2), img(m, 0x0607F578u));
        }
        const uint32_t o = c->r[14];
        if ((int32_t)rd32(o + obj::HEIGHT) > (int32_t)rd32(o + obj::FLOOR)) {
            beam_splash(c, m);
            return;
        }
        const uint32_t w = rd16(o + obj::COLOUR) & 1023;
        for (const beam_type &t : TYPES) {
            if (t.w != w) continue;
            wr8(o + obj::ATK_REACT, (int16_t)rd16(o + obj::FRAME_TIMER) > 32 ? t.late : t.early);
            wr8(o + obj::ATK_CLASS, t.b114);
            wr8(o + obj::ATK_KNOCK, 16);
            wr8(o + obj::ATK_EFFECT, t.b110);
            wr16(o + obj::ATK_POWER, t.w104);
            wr16(o + obj::ATK_STUN, t.w106);
            break;
        }
        wr8(o + obj::ATK_PAUSE, 0);
        wr8(o + obj::ATK_CHIP, 1);
        wr8(o + 115, 0);
        const uint32_t b = bss(m, vs::BOX_DESCRIPTION);
        wr8(b + 4, 0);
        for (uint32_t f = 6; f <= 10; f += 2) wr16(b + f, 0);
        for (uint32_t f = 12; f <= 16; f += 2) wr16(b + f, 16);
        c->r[4] = o;
        c->r[5] = b;
        GCALL(c, img(m, vs::F_0606F5F0), img(m, 0x0607F7ACu));
        c->r[4] = c->r[14];
        c->r[5] = bss(m, vs::BOX_DESCRIPTION);
        GCALL(c, img(m, vs::F_0606F430), img(m, 0x0607F7B4u));
    }
    beam_sprite(c, m);
}

// The running frame: the pulsed scales, the timers and the width envelope, the angle, the walk.
void beam_run(sh2_ctx *c, const sh2_reloc *m) {
    c->r[1] = rds16(c->r[14] + obj::COUNTER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607F272u));
    {
        const uint32_t o = c->r[14], pulse = sx16(c->r[0] * 32);
        wr16(o + obj::SCALE_X, div256((rds16(o + obj::STRETCH_X) + pulse) * rds16(o + obj::SCALE)));
        wr16(o + obj::SCALE_Y, div256((rds16(o + obj::STRETCH_Y) + pulse) * rds16(o + obj::SCALE)));
    }
    if (rd8(k0::STORY_PAUSE) == 0) {
        c->r[1] = rds16(c->r[14] + obj::FRAME_TIMER);
        c->r[0] = 4;
        GCALL(c, k0::F_0601B7A4, img(m, 0x0607F2E2u));
        if (c->r[0] == 0) {
            c->r[4] = 33;
            GCALL(c, k0::F_060082B4, img(m, 0x0607F344u));
        }
        const uint32_t o = c->r[14];
        wr16(o + obj::FRAME_TIMER, rd16(o + obj::FRAME_TIMER) + 1);
        if (rd16(o + obj::FRAME_TIMER) & 1) wr32(o + obj::CONTACT, 0xFFFFFFFFu);
        wr16(o + obj::COUNTER, rd16(o + obj::COUNTER) - 1);
        if ((int16_t)rd16(o + obj::COUNTER) < 0) wr16(o + obj::STATE, 2);
        const int16_t age = (int16_t)rd16(o + obj::FRAME_TIMER), left = (int16_t)rd16(o + obj::COUNTER);
        if (age < 7) wr16(o + obj::STRETCH_X, rd16(o + obj::STRETCH_X) + 32);
        if (left < 7) wr16(o + obj::STRETCH_X, rd16(o + obj::STRETCH_X) - 32);
        if (age >= 7 && left >= 7) wr16(o + obj::STRETCH_X, 256);
        wr16(o + obj::STRETCH_Y, rd16(o + obj::STRETCH_X));
    }
    const uint32_t o = c->r[14];
    wr16(o + 38, rd8(o + obj::FACING) == 0 ? rd16(o + obj::HEADING) : 1024u - rd16(o + obj::HEADING));
    wr32(c->r[15] + 0, rd32(o + obj::X));
    wr32(c->r[15] + 4, rd32(o + obj::HEIGHT));
    c->r[4] = rds16(o + 38);
    GCALL(c, k0::F_06009764, img(m, 0x0607F3D6u));
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = rds16(c->r[14] + 38);
    GCALL(c, k0::F_06009772, img(m, 0x0607F3E0u));
    wr32(c->r[15] + 12, c->r[0]);
    beam_walk(c, m);
}

// The set-up fields the beam and its glow share (the base scales differ).
void sprite_setup(const sh2_reloc *m, uint32_t o, uint32_t base_scale) {
    const uint32_t set = bss(m, vs::PATTERNS);
    wr32(o + 56, rd32(set));
    wr32(o + obj::ANIM, rd32(set + 4));
    wr32(o + 52, 0x68000);
    wr16(o + 24, 0);
    wr16(o + 18, 1);
    wr16(o + obj::FRAME_TIMER, 0xFFFF);
    wr8(o + obj::FRAME_LEN, 8);
    wr8(o + obj::ANIMATION, 2);
    wr8(o + obj::FRAME, 0);
    wr8(o + obj::ANIM_END, 0);
    wr16(o + obj::FRAME_X, 0);
    wr16(o + obj::FRAME_Y, 0);
    wr8(o + obj::NUDGE_X, 0);
    wr8(o + obj::NUDGE_Y, 0);
    wr16(o + obj::STRETCH_X, base_scale);
    wr16(o + obj::STRETCH_Y, base_scale);
    wr32(o + obj::FLOOR, 0);
    wr8(o + obj::CONTACTS, 0);
}

const uint32_t CLEARS[5] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0};
const uint32_t CLEAR_AT[5] = {0, 76, 100, 120, 196};
const uint32_t CLEAR_RETS[5] = {0x0607F22Eu, 0x0607F236u, 0x0607F23Eu, 0x0607F246u, 0x0607F24Eu};

}  // namespace

// 0607F138 (canonical): one frame of the beam R4: a lifetime above 8 is cut to 8 while the owner +8
// is hit (actions 96 to 159); set up with its glow on the first frame the pause byte is clear, then
// run; state 2 becomes 3 and state 3 frees the run. R14 = the beam, 28 bytes of stack locals.
SH2_BODY(eng_0607F138, vs::F_0607F138)
void eng_0607F138(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607E3FE);
    c->r[15] -= BEAM_LOCALS;
    c->r[14] = c->r[4];
    const uint32_t o = c->r[14];
    if ((int16_t)rd16(o + obj::COUNTER) > 8) {
        const uint32_t action = rd8(rd32(o + obj::PARENT) + 86);
        if (action >= 96 && action <= 159) wr16(o + obj::COUNTER, 8);
    }
    switch (rd16(o + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) break;
        c->r[4] = o + obj::DRAW;
        GCALL(c, k0::F_06005C82, img(m, 0x0607F1B4u));
        sprite_setup(m, c->r[14], 32);
        wr32(c->r[14] + obj::PARAMS, img(m, vs::OBJECT_PARAMS));
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, img(m, 0x0607F216u));
        c->r[4] = 0xB0;
        c->r[5] = 0x210;
        c->r[6] = c->r[0];
        c->r[7] = img(m, vs::F_0607EF80);
        GCALL(c, k0::F_06009478, img(m, 0x0607F222u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            for (int b = 0; b < 5; ++b) {
                c->r[4] = c->r[13] + CLEAR_AT[b];
                GCALL(c, img(m, CLEARS[b]), img(m, CLEAR_RETS[b]));
            }
            const uint32_t g = c->r[13], beam = c->r[14];
            wr16(g + 160, rd16(beam + obj::COLOUR) | 0x1800u);
            wr16(g + 174, rd16(beam + obj::DEPTH_BIAS) - 1);
            wr32(g + 8, beam);
        }
        wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1);
        beam_run(c, m);
        return;
    case 1: beam_run(c, m); return;
    case 2: wr16(o + obj::STATE, 3); break;
    case 3:
        c->r[15] += BEAM_LOCALS;
        pop_saves(c, vs::SAVES_0607E3FE);
        c->r[4] = o;
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    beam_out(c);
}

// 0607EF80 (canonical): one frame of the glow R4 of the beam +8. It turns to state 2 in every state
// while the beam's state is above 1 or its run is freed, so that, after its beam, it goes between
// states 2 and 3 until the beam's record holds a live task again. Drawn in state 1 also while paused:
// three quarters of the beam's scale, the beam's envelope, position and angle, plain and mirrored.
SH2_BODY(eng_0607EF80, vs::F_0607EF80)
void eng_0607EF80(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607EF80);
    c->r[14] = c->r[4];
    const uint32_t o = c->r[14];
    {
        const uint32_t beam = rd32(o + 8);
        if (rd16(beam + obj::STATE) > 1 || rd16(beam + obj::RUN) == 0) wr16(o + 2, 2);
    }
    switch (rd16(o + 2)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) break;
        c->r[4] = o + 16;
        GCALL(c, k0::F_06005C82, img(m, 0x0607EFDEu));
        sprite_setup(m, c->r[14], 256);
        wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1);
        [[fallthrough]];
    case 1: {
        const uint32_t g = c->r[14], beam = rd32(g + 8);
        wr16(g + 164, 3 * (uint32_t)((int32_t)rds16(beam + obj::SCALE) / 4));
        wr16(g + 170, rd16(beam + obj::STRETCH_X));
        wr16(g + 172, rd16(beam + obj::STRETCH_Y));
        c->macl = mul16(rd16(g + 170), rd16(g + 164));
        c->r[1] = c->macl;
        c->r[0] = 256;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607F06Cu));
        wr16(c->r[14] + obj::SCALE_X, c->r[0]);
        c->macl = mul16(rd16(c->r[14] + obj::STRETCH_Y), rd16(c->r[14] + obj::SCALE));
        c->r[1] = c->macl;
        c->r[0] = 256;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607F084u));
        const uint32_t r = c->r[14], b = rd32(r + 8);
        wr16(r + 168, c->r[0]);
        wr32(r + 124, rd32(b + 124));
        wr32(r + 128, rd32(b + 128));
        wr32(r + 132, rd32(b + 132));
        wr16(r + 38, rd16(b + 38));
        wr16(r + 36, 0);
        wr16(r + 24, 71);
        wr16(r + 50, rd16(r + 160));
        c->r[4] = r + 16;
        c->r[5] = r + 120;
        c->r[6] = r + 76;
        GCALL(c, img(m, vs::F_0606E3B4), img(m, 0x0607F0C2u));
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_0600FC9C, img(m, 0x0607F0CAu));
        wr16(c->r[14] + 36, 16);
        c->r[4] = c->r[14] + obj::DRAW;
        pop_saves(c, vs::SAVES_0607EF80);
        GJUMP(c, k0::F_0600FC9C);
    }
    case 2: wr16(o + 2, 3); break;
    case 3:
        pop_saves(c, vs::SAVES_0607EF80);
        c->r[4] = o;
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, vs::SAVES_0607EF80);
    RTS(c);
}
