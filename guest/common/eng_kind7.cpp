// The spell-casting kind: its three setters that pay in their own way (action 219 from the health, the
// two action-221 setters with a rolled motion mode) and its first motion routines (its countdown into
// a paid move is the kinds' shared one): the fan of five shots, the shots on a press or in a stream, on
// the ground or in the air, and the leap with its sparks and landing. A point "in front by K" is X - (2F - 1)
// x a x K for the facing F and the horizontal size factor a (+166).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// (2F - 1) x the signed halfword +off of actor a, in MACL as the guest's multiply leaves it.
uint32_t mirrored(sh2_ctx *c, uint32_t a, uint32_t off) {
    uint32_t d = 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;
    c->macl = d * rds16(a + off);
    return c->macl;
}

void clear_speeds(uint32_t R) {
    wr32(R + 24, 0);
    wr32(R + 36, 0);
    wr32(R + 32, 0);
    wr32(R + 28, 0);
}

// The reset, the speed clear and the fields of a paid action-221 or 219 move (R14 = the actor).
void store(sh2_ctx *c, uint32_t off, uint32_t width, uint32_t v) {
    c->r[0] = off;
    c->r[2] = v;
    if (width == 1)
        wr8(c->r[14] + c->r[0], c->r[2]);
    else if (width == 2)
        wr16(c->r[14] + c->r[0], c->r[2]);
    else
        wr32(c->r[14] + c->r[0], c->r[2]);
}

}  // namespace

// 0608EBDC: action 219, mode 32, paid with a sixteenth of the health maximum +244 (signed, toward 0).
SH2_BODY(eng_0608EBDC, vs::F_0608EBDC)
void eng_0608EBDC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06085142;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = (uint32_t)((int32_t)rds16(c->r[14] + act::POINTS_MAX) / 16);
    c->r[3] = img(m, vs::F_0606E4C4);
    GCALL(c, c->r[3], img(m, 0x0608EBFAu));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0608EC06u));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x0608EC0Cu));
    store(c, 86, 1, 219);
    store(c, 263, 1, 32);
    store(c, 272, 1, 0);
    store(c, 212, 4, 0);
    pop_saves(c, S);
    RTS(c);
}

// 0608ECDC: action 221 paid with an eighth of the points maximum +248; sound effect 130, then the mode
// by a roll r = |random & 31| against the stat +271: 38 below +271 / 3, 37 below +271, else 36.
SH2_BODY(eng_0608ECDC, vs::F_0608ECDC)
void eng_0608ECDC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06085142;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = (uint32_t)((int32_t)rds16(c->r[14] + act::GAUGE_MAX) / 8);
    c->r[3] = img(m, vs::F_0606E520);
    GCALL(c, c->r[3], img(m, 0x0608ECF8u));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0608ED04u));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x0608ED0Au));
    store(c, 86, 1, 221);
    store(c, 272, 1, 0);
    store(c, 212, 4, 0);
    c->r[4] = 130;
    GCALL(c, k0::F_060082B4, img(m, 0x0608ED22u));
    GCALL(c, k0::F_06012336, img(m, 0x0608ED28u));
    c->r[4] = c->r[0] & 0x1Fu;
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608ED30u));
    c->r[5] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[1] = rd8(c->r[14] + 271);
    c->r[0] = 3;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0608ED40u));
    if ((int32_t)c->r[5] < (int32_t)c->r[0])
        c->r[2] = 38;
    else if ((int32_t)c->r[5] < (int32_t)rd8(c->r[14] + 271))
        c->r[2] = 37;
    else
        c->r[2] = 36;
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, S);
    RTS(c);
}

// 0608EDE4: action 221 paid with 64 points; sound effect 126, then the mode by |random %u 3|: 1 gives
// 42, 2 gives 41, anything else 40.
SH2_BODY(eng_0608EDE4, vs::F_0608EDE4)
void eng_0608EDE4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06085142;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    c->r[3] = img(m, vs::F_0606E520);
    GCALL(c, c->r[3], img(m, 0x0608EDF0u));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0608EDFCu));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x0608EE02u));
    store(c, 86, 1, 221);
    store(c, 272, 1, 0);
    store(c, 212, 4, 0);
    store(c, 180, 2, 0);
    c->r[4] = 126;
    GCALL(c, k0::F_060082B4, img(m, 0x0608EE1Cu));
    GRANDOM_MOD_ABS(c, 3, img(m, 0x0608EE22u), img(m, 0x0608EE2Au), img(m, 0x0608EE30u));
    c->r[0] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[2] = c->r[0] == 1 ? 42u : c->r[0] == 2 ? 41u : 40u;
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, S);
    RTS(c);
}

// 0608EEF0: the fan: on every even timer value of steps 1 and 2 one shot from 40.0 in front at the
// angle 416 - 64 x +180 (mirrored for facing 1), sound effect 40, and +180 on to the next of five.
// R11 = the cosine, R12 = the sine, R13 = the angle, R14 = the actor.
SH2_BODY(eng_0608EEF0, vs::F_0608EEF0)
void eng_0608EEF0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_0608EEF0;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::FRAME);
    if (c->r[0] == 1 || c->r[0] == 2) {
        c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, img(m, 0x0608EF0Au));
        if (c->r[0] == 0) {
            c->r[13] = 416u - 64u * rds16(c->r[14] + act::MODE_TIMER);
            if (rd8(c->r[14] + act::FACING) != 0) c->r[13] = 1024u - c->r[13];
            c->r[4] = c->r[13];
            GCALL(c, k0::F_06009764, img(m, 0x0608EF26u));
            c->r[12] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[4] = c->r[13];
            GCALL(c, k0::F_06009772, img(m, 0x0608EF30u));
            c->r[11] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[1] = c->r[12] * rds16(c->r[14] + act::SCALE_X);
            c->r[0] = 256;
            GCALL(c, k0::F_0601B6A0, img(m, 0x0608EF40u));
            uint32_t R = bss(m, vs::SPAWN_REQUEST);
            wr32(R + 4, rd32(c->r[14] + act::X) - mirrored(c, c->r[14], 166) * 0x2800u + 16u * c->r[0]);
            c->r[1] = c->r[11] * rds16(c->r[14] + act::SCALE_Y);
            c->r[0] = 256;
            GCALL(c, k0::F_0601B6A0, img(m, 0x0608EF6Au));
            R = bss(m, vs::SPAWN_REQUEST);
            c->macl = rds16(c->r[14] + act::SCALE_Y) * 0x3000u;
            wr32(R + 8, rd32(c->r[14] + act::HEIGHT) - c->macl - 16u * c->r[0]);
            wr32(R + 12, rd32(c->r[14] + act::DEPTH));
            c->r[4] = c->r[12] << 3;
            GCALL(c, k0::F_0601BBBC, img(m, 0x0608EF88u));
            R = bss(m, vs::SPAWN_REQUEST);
            wr32(R + 16, c->r[0]);
            wr32(R + 20, 0u - (c->r[11] << 3));
            clear_speeds(R);
            wr16(R + 42, 2u * rds16(c->r[14] + act::SCALE));
            wr8(R + 52, 22);
            wr8(R + 54, 1);
            wr16(R + 50, 0x1890);
            wr8(R + 55, rd8(c->r[14] + act::FACING));
            wr16(R + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
            c->r[4] = R;
            GCALL(c, img(m, vs::F_060790F4), img(m, 0x0608EFCEu));
            c->r[4] = 40;
            GCALL(c, k0::F_060082B4, img(m, 0x0608EFD6u));
            c->r[1] = rds16(c->r[14] + act::MODE_TIMER) + 1u;
            c->r[0] = 5;
            GCALL(c, k0::F_0601B7A4, img(m, 0x0608EFE2u));
            wr16(c->r[14] + act::MODE_TIMER, c->r[0]);
        }
    }
    c->r[4] = c->r[14];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The shot modes 27, 28 and 29: one design, a row each.
struct shot_mode {
    bool air;               // the air step first and the air end last (else the end flag)
    uint8_t step;           // the animation step that shoots
    bool stream;            // on every even timer value with a random drift (else on a newly pressed 0x04)
    uint8_t mode;           // the shot's motion mode
    uint16_t colour;        // its +160
    uint32_t front, up;     // its place: front x a, up x b
    uint32_t speed, accel;  // its +136 and its +148, +152, +156
    bool flash;             // the flash at the shot's place after the sound
    uint32_t ret;           // the routine's canonical entry (the base of its return points)
};
const shot_mode S_0608F094{false, 3, false, 52, 0x0090, 0x4000, 0x3400, 0, 0x4000, true, 0x0608F094u};
const shot_mode S_0608F26E{true, 2, true, 51, 0x1890, 0x1400, 0x3400, 0x20000, 0, false, 0x0608F26Eu};
const shot_mode S_0608F468{true, 3, false, 52, 0x0090, 0x1E00, 0x0C00, 0, 0x4000, true, 0x0608F468u};

// R14 = the actor, R13 = the shot; the stream keeps its drift in the stack word +0.
void shot(sh2_ctx *c, const sh2_reloc *m, const shot_mode &k, uint32_t entry) {
    const sh2_saves &S = k.stream ? vs::SAVES_0608F26E : vs::SAVES_0608F094;
    const uint32_t b = k.ret;
    if (k.stream) {
        push_saves(c, S, entry == vs::F_0608F276 ? 2 : entry == vs::F_0608F274 ? 1 : 0);
        if (entry != vs::F_0608F274 && entry != vs::F_0608F276) c->r[14] = c->r[4];
        c->r[15] -= 4;
    } else {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    if (k.air) {
        c->r[2] = rd32(c->r[14] + act::VX);
        c->r[3] = rd32(c->r[14] + act::X);
        wr32(c->r[14] + act::X, rd8(c->r[14] + act::FACING) == 0 ? c->r[3] + c->r[2] : c->r[3] - c->r[2]);
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    }
    if (rd8(c->r[14] + act::FRAME) != k.step) goto end;
    if (k.stream) {
        c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, img(m, b + 0x2Cu));
        if (c->r[0] != 0) goto end;
        GCALL(c, k0::F_06012336, img(m, b + 0x32u));
        c->r[4] = c->r[0] & 0x7FFFu;
        GCALL(c, k0::F_0601BBBC, img(m, b + 0x3Au));
        wr32(c->r[15], c->r[0] - 0x4000u);
    } else if ((rd16(c->r[14] + act::PRESSED) & 4u) == 0) {
        goto end;
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, b + 0x44u));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, b + 0x52u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto end;
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, b + 0x5Cu));
    c->r[4] = c->r[13] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, b + 0x64u));
    c->r[4] = c->r[13] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, b + 0x6Cu));
    c->r[4] = c->r[13] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, b + 0x74u));
    c->r[4] = c->r[13] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, b + 0x7Cu));
    {
        const uint32_t a = c->r[14], P = c->r[13];
        wr8(P + 186, 0);
        wr8(P + 86, 22);
        wr8(P + 263, k.mode);
        wr16(P + 160, k.colour);
        wr32(P + 124, rd32(a + act::X) - mirrored(c, a, 166) * k.front);
        c->macl = rds16(a + act::SCALE_Y) * k.up;
        wr32(P + 128, rd32(a + act::HEIGHT) - c->macl);
        wr32(P + 132, rd32(a + act::DEPTH));
        wr32(P + 136, k.speed);
        wr32(P + 140, k.stream ? rd32(c->r[15]) : 0u);
        wr32(P + 144, 0);
        wr32(P + 156, k.accel);
        wr32(P + 152, k.accel);
        wr32(P + 148, k.accel);
        wr8(P + 187, rd8(a + act::FACING));
        wr16(P + 174, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(P + 164, 2u * rds16(a + act::SCALE));
        wr16(P + 182, 32);
        wr8(P + 259, rd8(a + act::BIT));
        wr8(P + 261, rd8(a + act::SAVED_SIDE));
        wr32(P + 8, a);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, b + 0xF2u));
    c->r[4] = 40;
    GCALL(c, k0::F_060082B4, img(m, b + 0xFAu));
    if (k.flash) {
        const uint32_t P = c->r[13], R = bss(m, vs::SPAWN_REQUEST);
        wr32(R + 4, rd32(P + 124));
        wr32(R + 8, rd32(P + 128));
        wr32(R + 12, rd32(P + 132));
        wr32(R + 16, 0);
        wr32(R + 20, 0);
        clear_speeds(R);
        wr16(R + 42, (uint32_t)((int32_t)rds16(P + 164) / 2));
        wr8(R + 52, 16);
        wr8(R + 54, 0);
        wr16(R + 50, rd16(P + 160) | 0x1800u);
        wr8(R + 55, rd8(P + 187));
        wr16(R + 46, rd16(P + 174));
        c->r[4] = R;
        GCALL(c, img(m, vs::F_060790F4), img(m, b + 0x13Au));
    }
end:
    c->r[4] = c->r[14];
    if (k.stream) c->r[15] += 4;
    if (k.air) {
        if ((rd16(c->r[14] + act::PRESSED) & 0x10u) != 0 && rd8(c->r[14] + act::AIR_JUMPS) != 0) {
            pop_saves(c, S);
            GJUMP(c, img(m, vs::F_0606BCCE));
        }
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
            pop_saves(c, S);
            GJUMP(c, img(m, vs::F_0606BDB8));
        }
    } else if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0608F094: on a newly pressed 0x04 in step 3 a homing shot 64.0 in front and its flash; the animation
// end stands.
SH2_BODY(eng_0608F094, vs::F_0608F094)
void eng_0608F094(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    shot(c, m, S_0608F094, entry);
}
// 0608F26E (a push chain to 0608F276): in the air, a straight shot with a random drift on every even
// timer value of step 2; an air jump on a newly pressed 0x10 while jumps are left, else the landing.
SH2_BODY(eng_0608F26E, vs::F_0608F26E, vs::F_0608F270, vs::F_0608F274, vs::F_0608F276)
void eng_0608F26E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    shot(c, m, S_0608F26E, entry);
}
// 0608F468: in the air, a homing shot 30.0 in front on a newly pressed 0x04 in step 3, and its flash.
SH2_BODY(eng_0608F468, vs::F_0608F468)
void eng_0608F468(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    shot(c, m, S_0608F468, entry);
}

// 0608F6B0: the leap. On every even timer value two sparks at jittered points by the pattern byte +91
// (201 to 204), each with sound effect 40; after step 2 the hop until the landing on a held frame
// (+92 = 255), which advances the step and raises the landing dust; the animation end stands.
// R8 = the jitter mask, R9 = x, R10 = y, R11 = the sound routine, R12 = the spawner, R13 = the spawn
// request, R14 = the actor; the stack word +0 counts the two passes.
SH2_BODY(eng_0608F6B0, vs::F_0608F6B0)
void eng_0608F6B0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_0608F6B0;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[12] = img(m, vs::F_060790F4);
    c->r[11] = k0::F_060082B4;
    c->r[8] = 31;
    c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0608F6D2u));
    if (c->r[0] == 0) {
        const uint32_t a = c->r[14], R = c->r[13];
        wr32(R + 12, rd32(a + act::DEPTH));
        wr32(R + 16, 0);
        wr32(R + 20, 0x10000);
        clear_speeds(R);
        wr16(R + 42, rd16(a + act::SCALE));
        wr8(R + 52, 22);
        wr8(R + 54, 1);
        wr16(R + 50, 0x1890);
        wr8(R + 55, rd8(a + act::FACING));
        wr16(R + 46, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(c->r[15], 0);
        while (rds16(c->r[15]) < 2) {
            GCALL(c, k0::F_06012336, img(m, 0x0608F716u));
            c->r[4] = c->r[0] & c->r[8];
            GCALL(c, k0::F_0601BBBC, img(m, 0x0608F71Eu));
            c->r[9] = c->r[0] - 16u;
            GCALL(c, k0::F_06012336, img(m, 0x0608F726u));
            c->r[4] = c->r[0] & c->r[8];
            GCALL(c, k0::F_0601BBBC, img(m, 0x0608F72Eu));
            c->r[10] = c->r[0] - 16u;
            uint32_t ox, oy;
            switch (rd8(c->r[14] + act::FRAME_BOX)) {
            case 201: ox = c->r[9] - 24u, oy = c->r[10] + 32u; break;
            case 202: ox = c->r[9] + 8u, oy = c->r[10] + 38u; break;
            case 203: ox = c->r[9] + 30u, oy = c->r[10] + 58u; break;
            case 204: ox = c->r[9] + 20u, oy = c->r[10] + 82u; break;
            default: goto next;
            }
            {
                const uint32_t a = c->r[14], R = c->r[13];
                const uint32_t d = 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;
                c->macl = ox * d * rds16(a + act::SCALE);
                wr32(R + 4, rd32(a + act::X) - (c->macl << 8));
                c->macl = oy * rds16(a + act::SCALE);
                wr32(R + 8, rd32(a + act::HEIGHT) - (c->macl << 8));
            }
            c->r[4] = c->r[13];
            GCALL(c, c->r[12], img(m, 0x0608F7B0u));
            c->r[4] = 40;
            GCALL(c, c->r[11], img(m, 0x0608F7B6u));
        next:
            wr16(c->r[15], rd16(c->r[15]) + 1u);
        }
    }
    if (rd8(c->r[14] + act::PHASE) == 0 && rd8(c->r[14] + act::FRAME) > 2) {
        const uint32_t a = c->r[14];
        if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
            c->r[2] = rd32(a + act::VX);
            c->r[2] = (int32_t)c->r[2] > 0 ? c->r[2] + rd32(a + act::AX) : 0u;
            wr32(a + act::VX, c->r[2]);
            c->r[3] = rd32(a + act::X);
            wr32(a + act::X, rd8(a + act::FACING) == 0 ? c->r[3] + c->r[2] : c->r[3] - c->r[2]);
        } else {
            wr32(a + act::AHEIGHT, 0x3000);
        }
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) &&
            rd8(a + act::FRAME_LEN) == 0xFF) {
            const uint32_t R = c->r[13];
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
            wr32(R + 4, rd32(a + act::X));
            wr32(R + 8, rd32(a + act::FLOOR));
            wr32(R + 12, rd32(a + act::DEPTH));
            wr16(R + 42, rd16(a + act::SCALE));
            wr8(R + 55, rd8(a + act::FACING));
            wr16(R + 46, rd16(a + act::DEPTH_BIAS));
            c->r[4] = c->r[13];
            c->r[15] += 8;
            pop_saves(c, S);
            GJUMP(c, img(m, vs::F_06079724));
        }
    }
    c->r[4] = c->r[14];
    c->r[15] += 8;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    pop_saves(c, S);
    RTS(c);
}
