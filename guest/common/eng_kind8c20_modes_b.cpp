// Fighter kind 8C20's motion modes 32 (the burst ahead with a screen shake), 33 and 34 (the airborne
// moves: the held object at an emission point, the thrown object with its effect) and 35 (the charged
// shot). Each takes the fighter in R4 and keeps it in R14, the object it makes in R13.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S2 = vs::SAVES_0606C6AC;  // R14, R13, PR, MACL
const sh2_saves &S3 = vs::SAVES_0606E5E0;  // R14, R13, R12, PR, MACL

// (2 x facing - 1) x the signed size word +166 x k: the offset along x of a point in front of fighter a.
uint32_t along(uint32_t a, uint32_t k) {
    return (2u * (uint32_t)rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X) * k;
}
// The signed size word +168 x k: the offset of a point above fighter a.
uint32_t above(uint32_t a, uint32_t k) {
    return (uint32_t)rds16(a + act::SCALE_Y) * k;
}

// The airborne step of modes 33 and 34: x by the x speed (backwards for facing 1), gravity, height.
void airborne(uint32_t a) {
    if (rd8(a + act::FACING) == 0)
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
}

bool grounded(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR);
}

// The end of both airborne modes (the routine's last statement): on or below the floor the landing, else
// the return, the frame `S` popped either way.
void airborne_end(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &S, int fr = 14) {
    if (grounded(c->r[fr])) {
        c->r[4] = c->r[fr];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BDB8));
    }
    pop_saves(c, S);
    RTS(c);
}

// The owner's fields every created object of these modes takes: facing, depth bias + `bias`, scale, the
// bit and side bytes, and the owner link when `link`.
void owned_fields(uint32_t o, uint32_t a, uint32_t bias, bool link) {
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + bias);
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    if (link) wr32(o + obj::PARENT, a);
}

}  // namespace

// 060961F4: mode 32. On the first tick of frame 4 a pattern object 1.0 size-unit x 0x4000 ahead (mode 27
// of its handler: in place for 32 frames, the scale growing by 64 a frame), no owner link, then the screen
// shake 16 for 64 frames whether or not the object was made; at the animation's end the low stance.
// eng_kind8c20_shock: the same routine; swapped keeps the fighter in R13 and the object in R14, as in
// the copies that use them so.
void eng_kind8c20_shock(sh2_ctx *c, const sh2_reloc *m, bool swapped) {
    const int fr = swapped ? 13 : 14, ob = swapped ? 14 : 13;
    push_saves(c, S3);
    c->r[fr] = c->r[4];
    if (rd8(c->r[fr] + act::ANIM_END) == 1) {
        c->r[4] = c->r[fr];
        pop_saves(c, S3);
        GJUMP(c, img(m, vs::F_0606BB2E));
    }
    if (rd8(c->r[fr] + act::FRAME) != 4 || rd16(c->r[fr] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S3);
        RTS(c);
        return;
    }
    ENG_CREATE_RECORD(ob, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607D16C),
                      img(m, 0x06096220u));
    if (c->r[ob] != 0) {
        const uint32_t o = c->r[ob], a = c->r[fr];
        wr16(o + obj::LIFE, 32);
        wr8(o + obj::KIND, 0);
        wr8(o + obj::STEP, 27);
        wr8(o + obj::BOX_PATTERN, 1);
        wr16(o + obj::COLOUR, 0x1870);
        wr32(o + obj::X, rd32(a + act::X) - along(a, 0x4000));
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t k = obj::VX; k <= obj::AHEIGHT; k += 4) wr32(o + k, 0);
        wr32(o + obj::ADEPTH, 64);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
    }
    c->r[4] = bss(m, vs::SHAKE);
    c->r[5] = 16;
    c->r[6] = 64;
    pop_saves(c, S3);
    GJUMP(c, img(m, vs::F_06070164));
}

SH2_BODY(eng_060961F4, vs::F_060961F4)
void eng_060961F4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_kind8c20_shock(c, m, false);
}

// 06096306: mode 33, in the air. On the first tick of frame 3 an object of the beam-head handler, its
// record kept in +12 (0 when no run is free); while frame 3 lasts the held object sits at the emission
// point (0x1000 size-units ahead, 0x400 above), the link dropped once its state reaches 2 (the point is
// still written then); landing ends the move and, while holding, gives the object state 2.
SH2_BODY(eng_06096306, vs::F_06096306)
void eng_06096306(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S3);
    c->r[14] = c->r[4];
    airborne(c->r[14]);
    if (rd8(c->r[14] + act::FRAME) == 3 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        ENG_CREATE_RECORD(13, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607F138),
                          img(m, 0x06096340u));
        wr32(c->r[14] + 12, c->r[13]);
        if (c->r[13] != 0) {
            const uint32_t o = c->r[13], a = c->r[14];
            wr16(o + obj::COLOUR, 0x1850);
            owned_fields(o, a, 0xFFFCu, true);
            wr16(o + obj::COUNTER, 64);
            wr16(o + obj::HEADING, 480);
            c->r[4] = a;
            c->r[5] = o;
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x060963C0u));
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 3 && (c->r[13] = rd32(c->r[14] + 12)) != 0) {
        const uint32_t o = c->r[13], a = c->r[14];
        if (rd16(o + obj::STATE) >= 2) wr32(a + 12, 0);
        wr32(o + obj::X, rd32(a + act::X) - along(a, 0x1000));
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - above(a, 0x400));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        if (grounded(a)) wr16(o + obj::STATE, 2);
    }
    airborne_end(c, m, S3);
}

// 060964D4: mode 34, in the air. A new press of 0x10 with air jumps left starts the directed jump; on the
// first tick of frame 1 an object thrown at the random angle (random & 63) | 320 from the emission point
// (0x2000 size-units ahead and above; mode 4 of the large-object handler, 64 frames), sound 29 and a type-0
// effect of action 16 at its start (the request's owner long left as the last user wrote it). Landing ends
// the move. Two stack words keep the sine and cosine.
// eng_kind8c20_spread: the same routine; tvs_form keeps the fighter in R13 and the object in R14 and
// places the effect at the fighter with its own code word and display word, as in the copies that do.
void eng_kind8c20_spread(sh2_ctx *c, const sh2_reloc *m, bool tvs_form) {
    const int fr = tvs_form ? 13 : 14, ob = tvs_form ? 14 : 13;
    push_saves(c, S3);
    c->r[15] -= 4;
    c->r[fr] = c->r[4];
    airborne(c->r[fr]);
    if ((rd16(c->r[fr] + act::PRESSED) & 0x10u) && rd8(c->r[fr] + act::AIR_JUMPS) != 0) {
        c->r[4] = c->r[fr];
        GCALL(c, img(m, vs::F_0606BCCE), img(m, 0x06096510u));
    }
    if (rd8(c->r[fr] + act::FRAME) == 1 && rd16(c->r[fr] + act::FRAME_TIMER) == 0) {
        GRANDOM(c, img(m, 0x0609651Cu));
        c->r[12] = (c->r[0] & 0x3Fu) | 0x140u;
        c->r[4] = c->r[12];
        GCALL(c, k0::F_06009764, img(m, 0x06096528u));
        wr16(c->r[15], c->r[0]);
        c->r[4] = c->r[12];
        GCALL(c, k0::F_06009772, img(m, 0x06096534u));
        wr16(c->r[15] + 2, c->r[0]);
        ENG_CREATE_RECORD(ob, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607C6E2),
                          img(m, 0x06096540u));
        if (c->r[ob] != 0) {
            const uint32_t o = c->r[ob], a = c->r[fr];
            wr8(o + obj::KIND, 1);
            wr8(o + obj::ANIMATION, 7);
            wr8(o + obj::STEP, 4);
            wr16(o + obj::COLOUR, 64);
            wr32(o + obj::X, rd32(a + act::X) - along(a, 0x2000));
            wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - above(a, 0x2000));
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            wr32(o + obj::VX, (uint32_t)rds16(c->r[15]) * 32u);
            wr32(o + obj::VHEIGHT, 0u - (uint32_t)rds16(c->r[15] + 2) * 32u);
            for (uint32_t k = obj::VDEPTH; k <= obj::ADEPTH; k += 4) wr32(o + k, 0);
            owned_fields(o, a, 1, true);
            wr16(o + obj::LIFE, 64);
            c->r[4] = a;
            c->r[5] = o;
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x06096620u));
            c->r[4] = 29;
            GCALL(c, k0::F_060082B4, img(m, 0x06096628u));
            const uint32_t q = bss(m, vs::SPAWN_REQUEST), n = c->r[ob];
            const uint32_t e = tvs_form ? a : n;
            wr32(q + 4, rd32(e + obj::X));
            wr32(q + 8, rd32(e + obj::HEIGHT));
            wr32(q + 12, rd32(e + obj::DEPTH));
            for (uint32_t k = 16; k <= 36; k += 4) wr32(q + k, 0);
            wr16(q + 42, rd16(e + obj::SCALE));
            wr8(q + 52, 16);
            wr8(q + 54, 0);
            wr16(q + 50, rd16(e + obj::COLOUR) | 0x1800u);
            wr8(q + 55, rd8(e + obj::FACING));
            wr16(q + 46, rd16(e + obj::DEPTH_BIAS));
            c->r[4] = q;
            GCALL(c, img(m, vs::F_060790F4), img(m, 0x06096690u));
        }
    }
    c->r[15] += 4;
    airborne_end(c, m, S3, fr);
}

SH2_BODY(eng_060964D4, vs::F_060964D4)
void eng_060964D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_kind8c20_spread(c, m, false);
}

// 06096724: mode 35, the charged shot; a stack word holds the charge step 2.0. Frame 0 charges: sound 46
// on its first tick, two jagged lines from A and B to the emission point E, one gauge point spent, the
// charge +156 up by 2.0; a new press of 0x1005 after the second tick, or a negative gauge, moves to the
// next frame (timer -1) and ends the call. Frames 0-2 make a type-1 effect at E sized (charge x scale) / 256;
// the first tick of frame 3 the shot from P (mode 8 of the large-object handler) and sound 29 (neither
// without a free run). At the animation's end free movement.
SH2_BODY(eng_06096724, vs::F_06096724)
void eng_06096724(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S2);
    c->r[15] -= 4;
    wr32(c->r[15], 0x20000);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S2);
        GJUMP(c, img(m, vs::F_06094B36));
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
            c->r[4] = 46;
            GCALL(c, k0::F_060082B4, img(m, 0x0609674Cu));
        }
        c->r[13] = bss(m, vs::LINE_REQUEST);
        {
            const uint32_t q = c->r[13], a = c->r[14];
            wr32(q + 0, rd32(a + act::X) + along(a, 0x3C00));
            wr32(q + 4, rd32(a + act::HEIGHT) - above(a, 0x4400));
            wr32(q + 8, rd32(a + act::DEPTH));
            wr32(q + 12, rd32(a + act::X) - along(a, 0x400));
            wr32(q + 16, rd32(a + act::HEIGHT) - above(a, 0x3000));
            wr32(q + 20, rd32(a + act::DEPTH));
            wr16(q + 26, 6);
            wr16(q + 24, 0x1844);
        }
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_06070ABA), img(m, 0x060967A0u));
        wr32(c->r[13] + 0, rd32(c->r[14] + act::X) - along(c->r[14], 0x3000));
        wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - above(c->r[14], 0x4000));
        wr16(c->r[13] + 24, 0x1844);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_06070ABA), img(m, 0x060967BCu));
        c->r[4] = c->r[14];
        c->r[5] = 1;
        GCALL(c, img(m, vs::F_0606E520), img(m, 0x060967C8u));
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 && (rd16(c->r[14] + act::PRESSED) & 0x1005u)) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFFu);
            goto out;
        }
    }
    if (rd8(c->r[14] + act::FRAME) <= 2) {
        GDIVIDE(c, shar(rd32(c->r[14] + act::MOTION_WORD), 16) * (uint32_t)rds16(c->r[14] + act::SCALE), 256u,
                img(m, 0x06096800u));
        {
            const uint32_t q = bss(m, vs::SPAWN_REQUEST), a = c->r[14];
            wr32(q + 4, rd32(a + act::X) - along(a, 0x400));
            wr32(q + 8, rd32(a + act::HEIGHT) - above(a, 0x3000));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
            wr32(q + 12, rd32(a + act::DEPTH));
            wr16(q + 42, c->r[0]);
            wr8(q + 52, 11);
            wr8(q + 54, 0);
            wr16(q + 50, 0x1840);
            wr8(q + 55, rd8(a + act::FACING));
            c->r[4] = q;
        }
        GCALL(c, img(m, vs::F_060791C2), img(m, 0x06096850u));
    }
    if (rd8(c->r[14] + act::FRAME) == 3 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        ENG_CREATE_RECORD(13, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607C6E2),
                          img(m, 0x06096870u));
        if (c->r[13] == 0) goto out;
        {
            const uint32_t o = c->r[13], a = c->r[14];
            wr8(o + obj::KIND, 1);
            wr8(o + obj::ANIMATION, 11);
            wr8(o + obj::STEP, 8);
            wr16(o + obj::COLOUR, 0x1840);
            wr32(o + obj::X, rd32(a + act::X) - along(a, 0x1000));
            wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            wr32(o + obj::VX, 0x1C000);
            wr32(o + obj::VHEIGHT, 0x80000);
            for (uint32_t k = obj::VDEPTH; k <= obj::ADEPTH; k += 4) wr32(o + k, 0);
            owned_fields(o, a, 1, true);
            wr16(o + obj::LIFE, 0x3FFF);
        }
        c->r[1] = (uint32_t)(int32_t)(int16_t)shar(rd32(c->r[14] + act::MOTION_WORD), 16) *
                  (uint32_t)rds16(c->r[14] + act::SCALE);
        c->r[0] = 256;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06096930u));
        wr16(c->r[13] + obj::SCALE, c->r[0]);
        c->r[4] = c->r[14];
        c->r[5] = c->r[13];
        GCALL(c, img(m, vs::F_0607052C), img(m, 0x060969A0u));
        c->r[4] = 29;
        c->r[15] += 4;
        pop_saves(c, S2);
        GJUMP(c, k0::F_060082B4);
    }
out:
    c->r[15] += 4;
    pop_saves(c, S2);
    RTS(c);
}
