// Motion routines of the fourth character kind, modes 26 to 31, run once per frame with actor R4: the
// countdown into a paid move (shared with the sixth kind's mode 26 and the spell-casting kind's 45), the
// braking slide, the paired flashes of modes 28 and 29, the burst of mode 30 and the shot of mode 31. An X
// "in front by c" is X - (2F - 1) x scale x c for the facing F.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// (2F - 1) x the signed scale +164 of actor a; the product is left in MACL as the guest's multiply does.
uint32_t mirrored_scale(sh2_ctx *c, uint32_t a) {
    uint32_t d = 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;
    c->macl = d * rds16(a + act::SCALE);
    return c->macl;
}

void clear_speeds(uint32_t R) {
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(R + off, 0);
}

// The countdown of a kind: the paid moves it goes on into, by the selector +180, and the return point of
// its standing setter.
struct countdown_kind {
    uint32_t paid[6];
    uint32_t count;
    uint32_t ret;
};
const countdown_kind C_0608742C{
    {vs::F_060872CC, vs::F_06087338, vs::F_060873F2, vs::F_06087378, vs::F_060873B8, vs::F_0608728C},
    6,
    0x06087446u};
const countdown_kind C_0608C03A{
    {vs::F_0608BF2A, vs::F_0608C000, vs::F_0608BF8C, vs::F_0608BFC6}, 4, 0x0608C054u};
const countdown_kind C_0608EE64{
    {vs::F_0608EC88, vs::F_0608ED72, vs::F_0608ECDC, vs::F_0608EDE4}, 4, 0x0608EE7Eu};

// The countdown +156; at its end the actor stands and goes on into the paid move that +180 selects,
// which starts only when the points suffice; another selector leaves it standing.
void countdown(sh2_ctx *c, const sh2_reloc *m, const countdown_kind &k) {
    const sh2_saves &S = vs::SAVES_06085492;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = 156;
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) - 1u);
    if ((int32_t)rd32(c->r[14] + c->r[0]) > 0) {
        pop_saves(c, S);
        RTS(c);
    }
    GCALL(c, img(m, vs::F_0606BAF8), img(m, k.ret));
    c->r[0] = rds16(c->r[14] + act::MODE_TIMER);
    if (c->r[0] >= k.count) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, img(m, k.paid[c->r[0]]));
}

}  // namespace

// 0608742C, 0608C03A and 0608EE64: the countdowns of motion mode 26 of the fourth and sixth kinds and of
// the spell-casting kind's mode 45, each into its kind's paid moves (six, four and four).
SH2_BODY(eng_0608742C, vs::F_0608742C)
void eng_0608742C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    countdown(c, m, C_0608742C);
}
SH2_BODY(eng_0608C03A, vs::F_0608C03A)
void eng_0608C03A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    countdown(c, m, C_0608C03A);
}
SH2_BODY(eng_0608EE64, vs::F_0608EE64)
void eng_0608EE64(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    countdown(c, m, C_0608EE64);
}

// 060874C8: mode 27: the slide; in step 4 the speed loses an eighth per frame and every fourth frame
// (the signed timer's remainder) leaves a trail object.
SH2_BODY(eng_060874C8, vs::F_060874C8)
void eng_060874C8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06085492;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[2] = rd32(c->r[14] + act::VX);
    c->r[3] = rd32(c->r[14] + act::X);
    wr32(c->r[14] + act::X, rd8(c->r[14] + act::FACING) == 0 ? c->r[3] + c->r[2] : c->r[3] - c->r[2]);
    if (rd8(c->r[14] + act::FRAME) == 4) {
        c->r[2] = rd32(c->r[14] + act::VX);
        wr32(c->r[14] + act::VX, c->r[2] - (uint32_t)((int32_t)c->r[2] / 8));
        c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 4;
        GCALL(c, k0::F_0601B7A4, img(m, 0x060874FAu));
        if (c->r[0] == 0) {
            uint32_t R = bss(m, vs::SPAWN_REQUEST);
            wr32(R + 4, rd32(c->r[14] + act::X));
            wr32(R + 8, rd32(c->r[14] + act::HEIGHT));
            wr32(R + 12, rd32(c->r[14] + act::DEPTH));
            wr16(R + 42, rd16(c->r[14] + act::SCALE));
            wr8(R + 55, rd8(c->r[14] + act::FACING));
            wr16(R + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            c->r[4] = R;
            GCALL(c, img(m, vs::F_06079660), img(m, 0x06087530u));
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

// Modes 28 and 29: the flash pair released on the first frame of `step`, `front` in front at the height
// offset of the mode; R13 = the actor, R14 = the spawn request.
struct pair_mode {
    uint32_t entries[4];  // R0 = 88 set, then R14, R13 and PR pushed on the way
    uint8_t step;
    uint32_t front;
    bool half_scale;  // mode 28: the scale halved, the height offset scale x 0x2C00; mode 29: (scale x 9) <<
                      // 10
    uint32_t ret;
};
const pair_mode P_06087562{
    {vs::F_06087562, vs::F_06087564, vs::F_06087566, vs::F_06087568}, 2, 0x3800, true, 0x06087568u};
const pair_mode P_0608764E{
    {vs::F_0608764E, vs::F_06087650, vs::F_06087652, vs::F_06087654}, 3, 0x4000, false, 0x06087654u};

void flash_pair(sh2_ctx *c, const sh2_reloc *m, const pair_mode &k, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06087562;
    int at = 0;
    while (k.entries[at] != entry) ++at;
    if (at == 0) c->r[0] = 88;
    push_saves(c, S, at <= 1 ? 0 : at - 1);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + c->r[0]) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[13] + 87) != k.step || rd16(c->r[13] + 84) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[14] = bss(m, vs::SPAWN_REQUEST);
    const uint32_t a = c->r[13], R = c->r[14];
    wr32(R + 4, rd32(a + act::X) - mirrored_scale(c, a) * k.front);
    c->r[1] = rds16(a + act::SCALE);
    c->macl = k.half_scale ? c->r[1] * 0x2C00u : (c->r[1] * 9u) << 10;
    wr32(R + 8, rd32(a + act::HEIGHT) - c->macl);
    wr32(R + 12, rd32(a + act::DEPTH));
    clear_speeds(R);
    wr16(R + 42, k.half_scale ? (uint32_t)((int32_t)c->r[1] / 2) : c->r[1]);
    wr8(R + 52, 17);
    wr8(R + 54, 0);
    wr16(R + 50, 0x1850);
    wr8(R + 55, rd8(a + act::FACING));
    wr16(R + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060790F4), img(m, k.ret + 0x9A));
    wr8(c->r[14] + 52, 5);
    wr16(c->r[14] + 46, rd16(c->r[13] + 174));
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_060791C2));
}

}  // namespace

// 06087562 and 0608764E (push chains, R0 = 88 set at the first entry): modes 28 and 29.
SH2_BODY(eng_06087562, vs::F_06087562, vs::F_06087564, vs::F_06087566, vs::F_06087568)
void eng_06087562(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    flash_pair(c, m, P_06087562, entry);
}
SH2_BODY(eng_0608764E, vs::F_0608764E, vs::F_06087650, vs::F_06087652, vs::F_06087654)
void eng_0608764E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    flash_pair(c, m, P_0608764E, entry);
}

// 0608773E (a push chain to 06087742): mode 30: on the first frame of step 5 four particles with random
// speeds 76.0 in front (R14 holds the spawn routine across the four calls).
SH2_BODY(eng_0608773E, vs::F_0608773E, vs::F_06087740, vs::F_06087742)
void eng_0608773E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0608773E;
    push_saves(c, S, entry == vs::F_06087742 ? 2 : entry == vs::F_06087740 ? 1 : 0);
    if (rds8(c->r[4] + 88) == 1) {
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[4] + 87) == 5 && rd16(c->r[4] + 84) == 0) {
        const uint32_t a = c->r[4], R = bss(m, vs::SPAWN_REQUEST);
        wr32(R + 4, rd32(a + act::X) - mirrored_scale(c, a) * 0x4C00u);
        wr32(R + 8, rd32(a + act::HEIGHT));
        wr32(R + 12, rd32(a + act::DEPTH));
        wr16(R + 50, 0x1840);
        wr16(R + 42, rd16(a + act::SCALE));
        wr8(R + 55, rd8(a + act::FACING));
        wr16(R + 46, rd16(a + act::DEPTH_BIAS));
        c->r[14] = img(m, vs::F_060794E4);
        c->r[4] = R;
        GCALL(c, c->r[14], img(m, 0x060877A8u));
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        GCALL(c, c->r[14], img(m, 0x060877AEu));
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        GCALL(c, c->r[14], img(m, 0x060877B4u));
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        GCALL(c, c->r[14], img(m, 0x060877BAu));
    }
    pop_saves(c, S);
    RTS(c);
}

// 060877D2 (a push chain to 060877D8, R14 = R4 set before the last entry): mode 31: on the first frame
// of step 3 sound effect 23 and one shot 40.0 in front at two thirds of the scale; the animation end
// takes the low standing action.
SH2_BODY(eng_060877D2, vs::F_060877D2, vs::F_060877D4, vs::F_060877D8)
void eng_060877D2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0608773E;
    push_saves(c, S, entry == vs::F_060877D8 ? 2 : entry == vs::F_060877D4 ? 1 : 0);
    if (entry != vs::F_060877D8) c->r[14] = c->r[4];
    if (rds8(c->r[14] + 88) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BB2E));
    }
    if (rd8(c->r[14] + 87) != 3 || rd16(c->r[14] + 84) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = 23;
    GCALL(c, k0::F_060082B4, img(m, 0x06087800u));
    uint32_t R = bss(m, vs::SPAWN_REQUEST);
    c->r[2] = mirrored_scale(c, c->r[14]) << 11;
    c->macl = c->r[2] * 5u;
    wr32(R + 4, rd32(c->r[14] + 124) - c->macl);
    wr32(R + 8, rd32(c->r[14] + 128));
    wr32(R + 12, rd32(c->r[14] + 132));
    clear_speeds(R);
    c->r[1] = rds16(c->r[14] + 164);
    c->r[0] = 3;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0608783Au));
    R = bss(m, vs::SPAWN_REQUEST);
    wr16(R + 42, 2u * c->r[0]);
    wr8(R + 52, 71);
    wr8(R + 54, 0);
    wr16(R + 50, 0x1840);
    wr8(R + 55, rd8(c->r[14] + 187));
    wr16(R + 46, rd16(c->r[14] + 174) - 1u);
    c->r[4] = R;
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_060790F4));
}

// 060878AE: mode 32: the arc the move started with; a press of 0x10 with a jump left starts the jump
// from the air, a contact (+284 & 7) action 179 with the speeds kept, and the floor the landing.
SH2_BODY(eng_060878AE, vs::F_060878AE)
void eng_060878AE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    c->r[2] = rd32(a + act::VX);
    c->r[3] = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? c->r[3] + c->r[2] : c->r[3] - c->r[2]);
    c->r[0] = 140;
    c->r[2] = rd32(a + c->r[0]) + rd32(a + act::AHEIGHT);
    wr32(a + c->r[0], c->r[2]);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[2]);
    if ((rd16(a + act::PRESSED) & 0x10u) && rd8(a + act::AIR_JUMPS) != 0) GJUMP(c, img(m, vs::F_0606BCCE));
    if (rd8(a + act::CONTACTS) & 7u) GJUMP(c, img(m, vs::F_0606C21A));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) RTS(c);
    GJUMP(c, img(m, vs::F_0606BDB8));
}

// 06087944: mode 33: the leap of actions 216 and 217, as the third kind's mode 26: from step 4 on (until
// the one landing) the actor rises with its forward speed run down, the acceleration turns to 0x3000
// at the top, and the landing (only while +92 reads 255) ends in the landing dust.
SH2_BODY(eng_06087944, vs::F_06087944)
void eng_06087944(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::PHASE) == 0 && rd8(a + act::FRAME) > 3) {
        if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
            c->r[2] = rd32(a + act::VX);
            c->r[2] = (int32_t)c->r[2] > 0 ? c->r[2] + rd32(a + act::AX) : 0;
            wr32(a + act::VX, c->r[2]);
            c->r[3] = rd32(a + act::X);
            wr32(a + act::X, rd8(a + act::FACING) != 0 ? c->r[3] - c->r[2] : c->r[3] + c->r[2]);
        } else {
            wr32(a + act::AHEIGHT, 0x3000);
        }
        c->r[0] = 140;
        c->r[3] = rd32(a + c->r[0]) + rd32(a + act::AHEIGHT);
        wr32(a + c->r[0], c->r[3]);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[3]);
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) &&
            rd8(a + act::FRAME_LEN) == 0xFF) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::PHASE, rd8(a + act::PHASE) + 1);
            uint32_t R = bss(m, vs::SPAWN_REQUEST);
            gspawn_request_from(R, a);
            c->r[4] = R;
            GJUMP(c, img(m, vs::F_06079724));
        }
    }
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

// 06087A4C: mode 34: the steered jump of action 227: the held directions brake or speed up by 0.5
// within -4.0 and 4.0 (each limit tested before its step), the floor lands; a press of 0x01 or 0x04
// after more than four frames starts strike 1, 2 or 3 (actions 224 to 226, mode 35) by the counter
// +180, speeds kept. R13 holds the action reset, R12 the strike's mode.
SH2_BODY(eng_06087A4C, vs::F_06087A4C)
void eng_06087A4C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06087A4C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = rd8(a + act::FACING);
    if ((((c->r[5] & 0x40u) && c->r[6] == 0) || ((c->r[5] & 0x80u) && c->r[6] == 1)) &&
        (int32_t)rd32(a + act::VX) > (int32_t)0xFFFC0000u)
        wr32(a + act::VX, rd32(a + act::VX) - 0x8000u);
    c->r[5] = rd16(a + act::HELD);
    if ((((c->r[5] & 0x80u) && c->r[6] == 0) || ((c->r[5] & 0x40u) && c->r[6] == 1)) &&
        (int32_t)rd32(a + act::VX) < 0x40000)
        wr32(a + act::VX, rd32(a + act::VX) + 0x8000u);
    c->r[2] = rd32(a + act::VX);
    c->r[3] = rd32(a + act::X);
    wr32(a + act::X, c->r[6] != 0 ? c->r[3] - c->r[2] : c->r[3] + c->r[2]);
    c->r[2] = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
    wr32(a + act::VHEIGHT, c->r[2]);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[2]);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        c->r[4] = a;
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BDB8));
    }
    c->r[1] = rds16(a + act::MODE_TIMER);
    if ((rd16(a + act::PRESSED) & 0x05u) && (int32_t)rd32(a + act::MOTION_WORD) > 4 && c->r[1] <= 2) {
        c->r[13] = img(m, vs::F_0606D6E8);
        c->r[12] = 35;
        c->r[4] = a;
        GCALL(c, c->r[13], img(m, 0x06087AF6u));
        wr8(c->r[14] + act::ACTION, 224 + rds16(c->r[14] + act::MODE_TIMER));
        wr8(c->r[14] + act::MOTION, c->r[12]);
        wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
        pop_saves(c, S);
        RTS(c);
    }
    wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) + 1u);
    pop_saves(c, S);
    RTS(c);
}

// 06087BB2: mode 35: the dive strike: it drops 8.0 a frame until a contact or the floor shows the
// impact step 1; at the animation end it stands on the floor exactly, leaps off after the third strike,
// or rises again in mode 34 (action 227, rising 6.0).
SH2_BODY(eng_06087BB2, vs::F_06087BB2)
void eng_06087BB2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06085492;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        if (rd32(a + act::HEIGHT) == rd32(a + act::FLOOR)) {
            pop_saves(c, S);
            GJUMP(c, img(m, vs::F_0606BAF8));
        }
        if ((int32_t)rds16(a + act::MODE_TIMER) > 2) {
            pop_saves(c, S);
            GJUMP(c, img(m, vs::F_0606BCCE));
        }
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x06087BE6u));
        wr8(c->r[14] + act::ACTION, 227);
        wr8(c->r[14] + act::MOTION, 34);
        wr32(c->r[14] + act::VHEIGHT, 0xFFFA0000u);
        pop_saves(c, S);
        RTS(c);
    }
    if (rd8(a + act::FRAME) != 1) {
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + 0x80000u);
        if (rd8(a + act::CONTACTS) & 7u) {
            wr8(a + act::FRAME, 1);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
        } else if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            wr8(a + act::FRAME, 1);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        }
    }
    pop_saves(c, S);
    RTS(c);
}

// 060882A4: mode 37: on the first frame of step 2 a fan of n + 1 projectiles (n = stat +268 >> 2, 6 from
// 28 on) from angle 256 - 32n in steps of 64, each angle mirrored (1024 - a) for facing 1 before its
// sine and cosine are taken. Each projectile is a 320-byte object (handler 0607C6E2) with the actor's
// stats, sound effect 29 and a spawn flash; a full task table skips that projectile only. At the
// animation end the actor stands, or takes the timed action 9 when its points have gone negative.
// Stack words: +0 the sine, +4 the pass count, +8 the number of passes. R12 holds the actor, R14 the
// projectile, R9 the angle, R8 the cosine, R13 the spawn request. Entered inside at 06088464 (TVS.BIN's
// copy) with that frame and those registers in place, at the projectile's accelerations: it writes the
// rest of the projectile's fields and goes on with its sound, its flash and the next passes.
SH2_BODY(eng_060882A4, vs::F_060882A4, vs::F_06088464)
void eng_060882A4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_060882A4;
    if (entry == vs::F_06088464) goto accelerations;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[12] = c->r[4];
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    if (rd16(c->r[12] + 84) != 0 || rd8(c->r[12] + 87) != 2) goto done;
    c->r[3] = rd8(c->r[12] + 268);
    c->r[2] = (int32_t)c->r[3] >= 28 ? 6u : c->r[3] >> 2;
    wr32(c->r[15] + 8, c->r[2] + 1);
    c->r[9] = 256u - 32u * c->r[2];
    wr32(c->r[15] + 4, 0);
pass:
    c->r[4] = rd8(c->r[12] + 187) == 0 ? c->r[9] : 0x400u - c->r[9];
    GCALL(c, k0::F_06009764, img(m, 0x060882F0u));
    wr32(c->r[15] + 0, c->r[0]);
    c->r[4] = rd8(c->r[12] + 187) == 0 ? c->r[9] : 0x400u - c->r[9];
    GCALL(c, k0::F_06009772, img(m, 0x06088302u));
    c->r[8] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0608830Cu));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x0608831Au));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto next;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x06088326u));
    c->r[4] = c->r[14] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0608832Eu));
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x06088336u));
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0608833Eu));
    c->r[4] = c->r[14] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x06088346u));
    wr8(c->r[14] + 186, 1);
    wr8(c->r[14] + 86, 7);
    wr8(c->r[14] + 263, 5);
    wr16(c->r[14] + 160, 0x40);
    c->r[10] = (2u * (uint32_t)(int32_t)(int8_t)rd8(c->r[12] + 187) - 1u) * rds16(c->r[12] + 166);
    c->r[11] = (uint32_t)(int32_t)(int16_t)rd32(c->r[15] + 0);
    c->r[1] = rds16(c->r[12] + 166) * c->r[11];
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06088380u));
    wr32(c->r[14] + 124, rd32(c->r[12] + 124) - (c->r[10] << 13) + c->r[0] * 64u);
    c->r[1] = rds16(c->r[12] + 168) * c->r[8];
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060883A2u));
    c->macl = rds16(c->r[12] + 168) * 0x3400u;
    wr32(c->r[14] + 128, rd32(c->r[12] + 128) - c->macl - c->r[0] * 64u);
    wr32(c->r[14] + 132, rd32(c->r[12] + 132));
    c->r[11] = (uint32_t)(int32_t)(int16_t)rd32(c->r[15] + 0);
    wr32(c->r[14] + 136, c->r[11] << 4);
    wr32(c->r[14] + 140, 0u - (c->r[8] << 4));
    wr32(c->r[14] + 144, 0);
accelerations:
    c->r[3] = (rd8(c->r[12] + 268) << 9) + 0x4000u;
    wr32(c->r[14] + 156, c->r[3]);
    wr32(c->r[14] + 152, c->r[3]);
    wr32(c->r[14] + 148, c->r[3]);
    wr8(c->r[14] + 187, rd8(c->r[12] + 187));
    wr16(c->r[14] + 174, rd16(c->r[12] + 174) + 1u);
    wr16(c->r[14] + 164, rd16(c->r[12] + 164));
    wr16(c->r[14] + 182, 128);
    wr8(c->r[14] + 259, rd8(c->r[12] + 259));
    wr8(c->r[14] + 261, rd8(c->r[12] + 261));
    wr32(c->r[14] + 8, c->r[12]);
    c->r[4] = c->r[12];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0608844Cu));
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, img(m, 0x06088454u));
    wr32(c->r[13] + 4, rd32(c->r[14] + 124));
    wr32(c->r[13] + 8, rd32(c->r[14] + 128));
    wr32(c->r[13] + 12, rd32(c->r[14] + 132));
    clear_speeds(c->r[13]);
    wr16(c->r[13] + 42, rd16(c->r[14] + 164));
    wr8(c->r[13] + 52, 16);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, rd16(c->r[14] + 160) | 0x1800u);
    wr8(c->r[13] + 55, rd8(c->r[14] + 187));
    wr16(c->r[13] + 46, rd16(c->r[14] + 174));
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x060884A8u));
next:
    wr32(c->r[15] + 4, rd32(c->r[15] + 4) + 1);
    c->r[9] += 64;
    if ((int32_t)rd32(c->r[15] + 4) < (int32_t)rd32(c->r[15] + 8)) goto pass;
done:
    c->r[4] = c->r[12];
    c->r[15] += 12;
    pop_saves(c, S);
    if (rds8(c->r[4] + 88) == 1) {
        if ((int32_t)rds16(c->r[4] + 246) < 0) GJUMP(c, img(m, vs::F_0606D5E4));
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    RTS(c);
}

// 06087C7E: mode 36: the charged beam of action 220. Step 0 charges: sound effect 46 on its first
// frame, a spark every other frame, one point spent and the rate ((stat +268 + 1) << 19) / 24 (the stack
// word) added to the charge +156 each frame, until a press of 0x1005 from the third frame on or negative
// points release it. Steps 0 to 7 show a glow sized by the charge; step 7 draws three jagged lines,
// starts the beam head (320 bytes, handler 0607F138, tracked in +12) on its first frame, moves the head,
// stretches the reach +148 and adds the tip to the camera's focus points, and counts +180 down. At the
// animation end the actor stands, or takes the timed action 9 when its points have gone negative.
SH2_BODY(eng_06087C7E, vs::F_06087C7E)
void eng_06087C7E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06087C7E;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[1] = (rd8(c->r[14] + 268) + 1u) << 19;
    c->r[0] = 24;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06087C96u));
    wr32(c->r[15], c->r[0]);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        if ((int32_t)rds16(c->r[4] + 246) < 0) GJUMP(c, img(m, vs::F_0606D5E4));
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
            c->r[4] = 46;
            GCALL(c, k0::F_060082B4, img(m, 0x06087CC4u));
        }
        c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, img(m, 0x06087CD0u));
        if (c->r[0] == 0) {
            // Three random offsets of -0x600000 to 0x5FFFFF, in R8, R9 and R10.
            GRANDOM_MOD_ABS(c, 0xC00000, img(m, 0x06087CD8u), img(m, 0x06087CE0u), img(m, 0x06087CE6u));
            c->r[8] = c->r[0] - 0x600000u;
            GRANDOM_MOD_ABS(c, 0xC00000, img(m, 0x06087CEEu), img(m, 0x06087CF6u), img(m, 0x06087CFCu));
            c->r[9] = c->r[0] - 0x600000u;
            GRANDOM_MOD_ABS(c, 0xC00000, img(m, 0x06087D04u), img(m, 0x06087D0Cu), img(m, 0x06087D12u));
            c->r[10] = c->r[0] - 0x600000u;
            c->r[13] = bss(m, vs::SPAWN_REQUEST);
            const uint32_t a = c->r[14], R = c->r[13];
            c->macl = rds16(a + act::SCALE) * 0x3000u;
            c->r[11] = rd32(a + act::HEIGHT) - c->macl;  // the spark's centre height
            wr32(R + 4, rd32(a + act::X) + c->r[8]);
            wr32(R + 8, c->r[11] + c->r[9]);
            wr32(R + 12, rd32(a + act::DEPTH) + c->r[10]);
            wr32(R + 24, 0);
            wr32(R + 20, 0);
            wr32(R + 16, 0);
            wr32(R + 28, rd32(a + act::X));
            wr32(R + 32, c->r[11]);
            wr32(R + 36, rd32(a + act::DEPTH));
            wr16(R + 42, 64);
            wr8(R + 52, 17);
            wr8(R + 54, 19);
            wr16(R + 50, 0x1840);
            wr8(R + 55, rd8(a + act::FACING));
            wr16(R + 46, rd16(a + act::DEPTH_BIAS));
            wr32(R + 0, a);
            c->r[4] = R;
            GCALL(c, img(m, vs::F_060790F4), img(m, 0x06087D7Cu));
        }
        c->r[4] = c->r[14];
        c->r[5] = 1;
        GCALL(c, img(m, vs::F_0606E520), img(m, 0x06087D86u));
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 2 && (rd16(c->r[14] + act::PRESSED) & 0x1005u)) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
            c->r[15] += 4;
            pop_saves(c, S);
            RTS(c);
        }
    }
    if (rd8(c->r[14] + act::FRAME) < 8) {
        // The glow: its size (charge / scale) / 256.
        c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
        c->r[0] = rds16(c->r[14] + act::SCALE);
        GCALL(c, k0::F_0601B6A0, img(m, 0x06087DC2u));
        c->r[1] = c->r[0];
        c->r[0] = 256;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06087DCAu));
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        const uint32_t a = c->r[14], R = c->r[13];
        if (rd8(a + act::FRAME) < 5) {
            wr32(R + 4, rd32(a + act::X));
            c->macl = rds16(a + act::SCALE_Y) * 0x3000u;
            wr32(R + 8, rd32(a + act::HEIGHT) - c->macl);
        } else {
            c->macl = (2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u) * rds16(a + act::SCALE_X);
            wr32(R + 4, rd32(a + act::X) - (c->macl << 12));
            wr32(R + 8, rd32(a + act::HEIGHT) - (rds16(a + act::SCALE_Y) << 13));
        }
        wr32(R + 12, rd32(a + act::DEPTH));
        wr16(R + 42, c->r[0]);
        wr8(R + 52, 11);
        wr8(R + 54, 0);
        wr16(R + 50, 0x1840);
        wr8(R + 55, rd8(a + act::FACING));
        wr16(R + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        c->r[4] = R;
        GCALL(c, img(m, vs::F_060791C2), img(m, 0x06087E3Au));
    }
    if (rd8(c->r[14] + act::FRAME) != 7) {
        c->r[15] += 4;
        pop_saves(c, S);
        RTS(c);
    }
    {
        const uint32_t a = c->r[14], L = bss(m, vs::LINE_REQUEST);
        c->r[13] = L;
        c->r[12] = 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;  // d
        c->macl = c->r[12] * rds16(a + act::SCALE_X);
        wr32(L + 0, rd32(a + act::X) - c->macl * 0x3800u);
        wr32(L + 4, rd32(a + act::HEIGHT) - (rds16(a + act::SCALE_Y) << 13));
        wr32(L + 8, rd32(a + act::DEPTH));
        c->r[2] = c->r[12] * shar(rd32(a + act::MOTION_WORD), 18) * rds16(a + act::SCALE_X);
        wr32(L + 12, rd32(L + 0) + c->r[2] * 256u);
        wr32(L + 16, rd32(L + 4));
        wr32(L + 20, rd32(a + act::DEPTH));
        wr16(L + 26, 6);
        wr16(L + 24, 0x1842);
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070ABA), img(m, 0x06087EA8u));
    wr16(c->r[13] + 24, 0x1844);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070ABA), img(m, 0x06087EB4u));
    wr16(c->r[13] + 24, 0x1846);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070ABA), img(m, 0x06087EC0u));
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[2] = (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 4);
        c->r[2] = shar(c->r[2], 16);
        if ((int32_t)c->r[2] > 254) c->r[2] = 254;
        wr16(c->r[14] + act::MODE_TIMER, c->r[2]);
        wr32(c->r[14] + act::AHEIGHT, (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 8));
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, img(m, 0x06087EF4u));
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = img(m, vs::F_0607F138);
        GCALL(c, k0::F_06009478, img(m, 0x06087F02u));
        wr32(c->r[14] + 12, c->r[0]);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x06087F10u));
            c->r[4] = c->r[13] + 76;
            GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x06087F18u));
            c->r[4] = c->r[13] + 100;
            GCALL(c, img(m, vs::F_0606DE32), img(m, 0x06087F20u));
            c->r[4] = c->r[13] + 120;
            GCALL(c, img(m, vs::F_0606DE54), img(m, 0x06087F28u));
            c->r[4] = c->r[13] + 196;
            GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x06087F30u));
            wr16(c->r[13] + 160, 0x1840);
            wr8(c->r[13] + 187, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 174, rd16(c->r[14] + act::DEPTH_BIAS) + 4u);
            c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
            c->r[0] = rds16(c->r[14] + act::SCALE);
            GCALL(c, k0::F_0601B6A0, img(m, 0x06087F4Cu));
            c->r[1] = c->r[0];
            c->r[0] = 256;
            GCALL(c, k0::F_0601B6A0, img(m, 0x06087F54u));
            wr16(c->r[13] + 164, c->r[0]);
            wr16(c->r[13] + 180, 256);
            wr16(c->r[13] + 176, 255);
            wr8(c->r[13] + 259, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + 261, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + 8, c->r[14]);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x06087F7Cu));
        }
    }
    {
        const uint32_t a = c->r[14];
        c->r[13] = rd32(a + 12);
        if (c->r[13] != 0) {
            const uint32_t run = c->r[13];
            if (rd16(run + 2) >= 2) wr32(a + 12, 0);
            c->macl = (2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u) * rds16(a + act::SCALE_X);
            wr32(run + 124, rd32(a + act::X) - c->macl * 0x3800u);
            wr32(run + 128, rd32(a + act::HEIGHT) - (rds16(a + act::SCALE_Y) << 13));
            wr32(run + 132, rd32(a + act::DEPTH));
            if (rd16(a + act::MODE_TIMER) == 8) wr16(run + 180, 8);
            wr32(a + act::AX, rd32(a + act::AX) + 0x100000u);
            const uint32_t cam = bss(m, vs::CAMERA);
            const int32_t x = (int32_t)rd32(a + act::X), left = (int32_t)rd32(cam + cam::EDGE_L),
                          right = (int32_t)rd32(cam + cam::EDGE_R);
            if (rd8(k0::STORY_EVENT) == 0 && left < x && x < right) {
                int32_t tip = rd8(a + act::FACING) == 1 ? x - (int32_t)rd32(a + act::AX)
                                                        : x + (int32_t)rd32(a + act::AX);
                if (tip > right - 0x100000) tip = right - 0x100000;
                if (tip < left + 0x100000) tip = left + 0x100000;
                // The focus list holds 32 points: a full list takes no more.
                c->r[2] = rd8(cam + cam::COUNT);
                if (c->r[2] < 32) {
                    wr32(cam + cam::POINT_X + 4 * c->r[2], (uint32_t)tip);
                    wr32(cam + cam::POINT_H + 4 * c->r[2], rd32(a + act::HEIGHT));
                    wr32(cam + cam::POINT_Z + 4 * c->r[2], rd32(a + act::DEPTH));
                    wr8(cam + cam::COUNT, c->r[2] + 1);
                }
            }
        }
        if ((int32_t)rds16(a + act::MODE_TIMER) < 8)
            wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) - rd32(a + act::AHEIGHT));
        wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) - 1u);
        if ((int32_t)rds16(a + act::MODE_TIMER) < 0) {
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
        }
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 060893EC: mode 40: the spiral burst of action 222. S = stat +268 x 20 + 256 (R11). In steps 0 to 2
// the frame counter +156 puts out a puff every 20 frames; in step 2 sound effect 34 every 64 frames of
// the timer and, on every even timer value, a rising projectile (handler 0607C6E2) on a circle around
// the actor at the angle timer x 32. Stack words: +0 the sine, +4 the cosine.
// Entered inside at 060894E0 (TVS.BIN's copy) at the burst's spawner call, with the frame in place, the
// request filled, R14 = the actor, R4 = the request, R9 = R11 = S, R10 = 256 and R12 = 0: the call, the
// counter and the rising objects of step 2.
SH2_BODY(eng_060893EC, vs::F_060893EC, vs::F_060894E0)
void eng_060893EC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_060893EC;
    if (entry == vs::F_060894E0) goto burst_spawn;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[10] = 256;
    c->r[11] = (uint32_t)(int32_t)(int16_t)(rd8(c->r[14] + 268) * 20u + 256u);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 8;
        pop_saves(c, S);
        if ((int32_t)rds16(c->r[4] + 246) < 0) GJUMP(c, img(m, vs::F_0606D5E4));
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    c->r[12] = 0;
    c->r[9] = c->r[11];
    if (rd8(c->r[14] + act::FRAME) < 3) {
        c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
        c->r[0] = 20;
        GCALL(c, k0::F_0601B7A4, img(m, 0x06089428u));
        if (c->r[0] == 0) {
            c->r[13] = bss(m, vs::SPAWN_REQUEST);
            {
                const uint32_t a = c->r[14], R = c->r[13];
                wr32(R + 4, rd32(a + act::X));
                wr32(R + 8, rd32(a + act::HEIGHT));
                wr32(R + 12, rd32(a + act::DEPTH));
                clear_speeds(R);
                wr16(R + 42, c->r[9] + (uint32_t)((int32_t)c->r[9] / 2));
                wr8(R + 52, 65);
                wr8(R + 54, 0);
                wr16(R + 50, 0x1880);
                wr8(R + 55, rd8(a + act::FACING));
                wr16(R + 46, rd16(a + act::DEPTH_BIAS));
                c->r[4] = R;
            }
        burst_spawn:
            GCALL(c, img(m, vs::F_060790F4), img(m, 0x06089478u));
        }
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 1u);
    }
    if (rd8(c->r[14] + act::FRAME) == 2) {
        c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 64;
        GCALL(c, k0::F_0601B7A4, img(m, 0x06089496u));
        if (c->r[0] == 0) {
            c->r[4] = 34;
            GCALL(c, k0::F_060082B4, img(m, 0x060894A0u));
        }
        c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, img(m, 0x060894ACu));
        if (c->r[0] != 0) goto done;
        c->r[13] = (rd16(c->r[14] + act::FRAME_TIMER) * 32u) & 1023u;
        c->r[4] = c->r[13];
        GCALL(c, k0::F_06009764, img(m, 0x060894BAu));
        wr16(c->r[15] + 0, c->r[0]);
        c->r[4] = c->r[13];
        GCALL(c, k0::F_06009772, img(m, 0x060894C4u));
        wr16(c->r[15] + 4, c->r[0]);
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, img(m, 0x060894CEu));
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = img(m, vs::F_0607C6E2);
        GCALL(c, k0::F_06009478, img(m, 0x060894DCu));
        c->r[13] = c->r[0];
        if (c->r[13] == 0) goto done;
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060894E8u));
        c->r[4] = c->r[13] + 76;
        GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060894F0u));
        c->r[4] = c->r[13] + 100;
        GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060894F8u));
        c->r[4] = c->r[13] + 120;
        GCALL(c, img(m, vs::F_0606DE54), img(m, 0x06089500u));
        c->r[4] = c->r[13] + 196;
        GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x06089508u));
        wr8(c->r[13] + 186, 1);
        wr8(c->r[13] + 86, 10);
        wr8(c->r[13] + 263, 35);
        wr16(c->r[13] + 160, 0x1880);
        c->r[1] = c->r[9];
        c->r[0] = 32;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0608951Eu));
        c->r[12] = c->r[0] << 2;  // k
        c->r[1] = rds16(c->r[15] + 0) * rds16(c->r[14] + act::SCALE_X);
        c->r[0] = c->r[10];
        GCALL(c, k0::F_0601B6A0, img(m, 0x0608952Eu));
        c->macl = c->r[12] * c->r[0];
        wr32(c->r[13] + 124, rd32(c->r[14] + act::X) + c->macl);
        wr32(c->r[13] + 128, rd32(c->r[14] + act::HEIGHT));
        c->r[1] = rds16(c->r[15] + 4) * rds16(c->r[14] + act::SCALE_Y);
        c->r[0] = c->r[10];
        GCALL(c, k0::F_0601B6A0, img(m, 0x06089548u));
        c->macl = c->r[12] * c->r[0];
        wr32(c->r[13] + 132, rd32(c->r[14] + act::DEPTH) - c->macl);
        wr32(c->r[13] + 136, 0);
        wr32(c->r[13] + 140, 0u - (c->r[9] << 10));
        wr32(c->r[13] + 144, 0);
        wr32(c->r[13] + 156, 0);
        wr32(c->r[13] + 152, 0);
        wr32(c->r[13] + 148, 0);
        wr8(c->r[13] + 187, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 176, 0);
        wr16(c->r[13] + 174, rd16(c->r[14] + act::DEPTH_BIAS));
        wr16(c->r[13] + 164, c->r[9]);
        wr16(c->r[13] + 182, 32);
        wr8(c->r[13] + 259, rd8(c->r[14] + act::BIT) - 4u);
        wr8(c->r[13] + 261, rd8(c->r[14] + act::SAVED_SIDE));
        c->r[4] = c->r[14];
        c->r[5] = c->r[13];
        c->r[15] += 8;
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0607052C));
    }
done:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

namespace {

// Modes 38 and 39: one design, a row each: the charge rate (a shift, and for mode 39 a kernel divide
// by 48), the colour of the sparks and glows, the locals and the step-3 action (the ring or the single
// held-charge object).
struct charge_mode {
    bool ring;
    unsigned rate_shift;
    uint32_t rate_div;  // 0: none
    uint32_t colour;
    uint32_t locals;
    uint32_t ret;
};
const charge_mode C_06088598{true, 13, 0, 0x1840, 16, 0x06088598u};
const charge_mode C_06088F4E{false, 18, 48, 0x1850, 4, 0x06088F4Eu};

// R14 = the actor; the stack longword +0 the rate (mode 38 also keeps the ring angle at +4 and the
// sine and cosine at +8 and +12). Entered inside too, with the frame and the locals in place: 0608883C
// (mode 38) at the glow in front (R1 = the X scale, R2 = the side), 06088DAE (mode 38) in the delay slot
// of the size call of the fourth object of a group of the ring (R0 = the count, the ring's frame and
// registers in place: it allocates that object and goes on with the ring); 0608911C (mode 39) at the release
// test, 06089186 at the glow, 060892C0 at the held-charge object's fields (R13 = the object) and
// 06089322 at its strength from a negative charge (R1 = the charge).
void charge(sh2_ctx *c, const sh2_reloc *m, const charge_mode &k, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_06087C7E;
    if (entry == vs::F_0608883C) goto glow_in_front;
    if (entry == vs::F_06088DAE) {
        c->r[4] = c->r[9];  // the delay slot of the fourth object's size call
        goto ring_count;
    }
    if (entry == vs::F_0608911C) goto release_test;
    if (entry == vs::F_06089186) goto glow;
    if (entry == vs::F_060892C0) goto held;
    if (entry == vs::F_06089322) goto negative_strength;
    push_saves(c, S);
    c->r[15] -= k.locals;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (k.rate_div) {
        c->r[1] = (rd8(c->r[14] + 268) + 1u) << k.rate_shift;
        c->r[0] = k.rate_div;
        GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0x12));
    } else {
        c->r[0] = (rd8(c->r[14] + 268) + 1u) << k.rate_shift;
    }
    wr32(c->r[15], c->r[0]);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += k.locals;
        pop_saves(c, S);
        if ((int32_t)rds16(c->r[4] + 246) < 0) GJUMP(c, img(m, vs::F_0606D5E4));
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[14] + act::FRAME) == 1) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
            c->r[4] = 46;
            GCALL(c, k0::F_060082B4, img(m, k.ret + 0x3C));
        }
        c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, img(m, k.ret + 0x48));
        if (c->r[0] == 0) {
            GRANDOM_MOD_ABS(c, 0xC00000, img(m, k.ret + 0x52), img(m, k.ret + 0x5A), img(m, k.ret + 0x60));
            c->r[8] = c->r[0] - 0x600000u;
            GRANDOM_MOD_ABS(c, 0xC00000, img(m, k.ret + 0x68), img(m, k.ret + 0x70), img(m, k.ret + 0x76));
            c->r[9] = c->r[0] - 0x600000u;
            GRANDOM_MOD_ABS(c, 0xC00000, img(m, k.ret + 0x7E), img(m, k.ret + 0x86), img(m, k.ret + 0x8C));
            c->r[10] = c->r[0] - 0x600000u;
            const uint32_t a = c->r[14], R = bss(m, vs::SPAWN_REQUEST);
            c->macl = (2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u) * rds16(a + act::SCALE_X) *
                      0xC00u;
            c->r[11] = rd32(a + act::X) + c->macl;  // P
            wr32(R + 4, c->r[11] + c->r[8]);
            wr32(R + 8, rd32(a + act::HEIGHT) - rds16(a + act::SCALE) * 0x4800u + c->r[9]);
            wr32(R + 12, rd32(a + act::DEPTH) + c->r[10]);
            wr32(R + 24, 0);
            wr32(R + 20, 0);
            wr32(R + 16, 0);
            wr32(R + 28, c->r[11]);
            wr32(R + 32, rd32(a + act::HEIGHT) - rds16(a + act::SCALE_Y) * 0x4800u);
            wr32(R + 36, rd32(a + act::DEPTH));
            wr16(R + 42, 64);
            wr8(R + 52, 17);
            wr8(R + 54, 19);
            wr16(R + 50, k.colour);
            wr8(R + 55, rd8(a + act::FACING));
            wr16(R + 46, rd16(a + act::DEPTH_BIAS));
            wr32(R + 0, a);
            c->r[4] = R;
            GCALL(c, img(m, vs::F_060790F4), img(m, k.ret + 0xF4));
        }
        c->r[4] = c->r[14];
        c->r[5] = 1;
        GCALL(c, img(m, vs::F_0606E520), img(m, k.ret + 0xFE));
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
    release_test:
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 2 && (rd16(c->r[14] + act::PRESSED) & 0x1005u)) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        }
    }
glow:
    if (rd8(c->r[14] + act::FRAME) <= 2) {
        c->r[2] = 2u * (uint32_t)(int32_t)(int8_t)rd8(c->r[14] + act::FACING) - 1u;
        c->r[1] = rds16(c->r[14] + act::SCALE_X);
        if (rd8(c->r[14] + act::FRAME) <= 1) {
            c->macl = c->r[2] * c->r[1];
            wr32(bss(m, vs::SPAWN_REQUEST) + 4, rd32(c->r[14] + act::X) + c->macl * 0xC00u);
            wr32(bss(m, vs::SPAWN_REQUEST) + 8,
                 rd32(c->r[14] + act::HEIGHT) - rds16(c->r[14] + act::SCALE_Y) * 0x4800u);
        } else {
        glow_in_front:
            c->macl = c->r[2] * c->r[1];
            wr32(bss(m, vs::SPAWN_REQUEST) + 4, rd32(c->r[14] + act::X) - (c->macl << 11));
            wr32(bss(m, vs::SPAWN_REQUEST) + 8,
                 rd32(c->r[14] + act::HEIGHT) - (rds16(c->r[14] + act::SCALE_Y) << 14));
        }
        c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
        c->r[0] = rds16(c->r[14] + act::SCALE);
        GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0x130));
        c->r[1] = c->r[0];
        c->r[0] = 256;
        GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0x138));
        const uint32_t a = c->r[14], R = bss(m, vs::SPAWN_REQUEST);
        wr32(R + 12, rd32(a + act::DEPTH));
        wr16(R + 42, c->r[0]);
        wr8(R + 52, 11);
        wr8(R + 54, 0);
        wr16(R + 50, k.colour);
        wr8(R + 55, rd8(a + act::FACING));
        wr16(R + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        c->r[4] = R;
        GCALL(c, img(m, vs::F_060791C2), img(m, k.ret + 0x19C));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 3) {
        c->r[15] += k.locals;
        pop_saves(c, S);
        RTS(c);
    }
    if (k.ring) {
        c->r[4] = 24;
        GCALL(c, k0::F_060082B4, img(m, k.ret + 0x1B8));
        // The ring's frame: the angle word +0, the count word +4, the cosine +8 and the sine +12; R8 the
        // angle mask, R9 the block size, R10 the effect code, R12 = 0 (from the routine's start) and R13
        // the divisor 256.
        c->r[8] = 1023;
        c->r[9] = 320;
        c->r[10] = 0x1840;
        c->r[13] = 256;
        wr16(c->r[15] + 0, 0);
        wr16(c->r[15] + 4, 0);
        for (;;) {
            c->r[4] = rd16(c->r[15] + 0);
            GCALL(c, k0::F_06009764, img(m, k.ret + 0x1C6));
            wr16(c->r[15] + 12, c->r[0]);
            c->r[4] = rd16(c->r[15] + 0);
            GCALL(c, k0::F_06009772, img(m, k.ret + 0x1D0));
            wr16(c->r[15] + 8, c->r[0]);
            c->r[4] = c->r[9];
            GCALL(c, k0::F_060094F4, img(m, k.ret + 0x1DA));
        ring_count:
            c->r[6] = c->r[0];
            c->r[4] = 176;
            c->r[5] = 528;
            c->r[7] = img(m, vs::F_0607C6E2);
            GCALL(c, k0::F_06009478, img(m, k.ret + 0x1E8));
            c->r[11] = c->r[0];
            if (c->r[11] != 0) {
                c->r[4] = c->r[11];
                GCALL(c, img(m, vs::F_0606DDF4), img(m, k.ret + 0x1F4));
                c->r[4] = c->r[11] + 76;
                GCALL(c, img(m, vs::F_0606DDFC), img(m, k.ret + 0x1FC));
                c->r[4] = c->r[11] + 100;
                GCALL(c, img(m, vs::F_0606DE32), img(m, k.ret + 0x204));
                c->r[4] = c->r[11] + 120;
                GCALL(c, img(m, vs::F_0606DE54), img(m, k.ret + 0x20C));
                c->r[4] = c->r[11] + 196;
                GCALL(c, img(m, vs::F_0606DEB0), img(m, k.ret + 0x214));
                wr8(c->r[11] + 186, c->r[12]);
                wr8(c->r[11] + 86, 72);
                wr8(c->r[11] + 263, 6);
                wr16(c->r[11] + 160, c->r[10]);
                c->r[1] = rds16(c->r[15] + 12) * rds16(c->r[14] + act::SCALE_X);
                c->r[0] = c->r[13];
                GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0x232));
                c->r[3] = (uint32_t)((int32_t)(rds16(c->r[14] + act::MOTION_WORD) * 512u) / 256);  // r
                c->r[2] = c->r[3] * c->r[0];
                c->macl = (2u * (uint32_t)(int32_t)(int8_t)rd8(c->r[14] + act::FACING) - 1u) *
                          rds16(c->r[14] + act::SCALE_X);
                wr32(c->r[11] + 124, rd32(c->r[14] + act::X) - c->macl * 0x2800u + c->r[2]);
                wr32(c->r[11] + 128, rd32(c->r[14] + act::HEIGHT));
                c->r[1] = rds16(c->r[14] + act::SCALE_Y) * rds16(c->r[15] + 8);
                c->r[0] = c->r[13];
                GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0x25E));
                c->macl = c->r[3] * c->r[0];
                wr32(c->r[11] + 132, rd32(c->r[14] + act::DEPTH) - c->macl);
                wr32(c->r[11] + 144, c->r[12]);
                wr32(c->r[11] + 140, c->r[12]);
                wr32(c->r[11] + 136, c->r[12]);
                wr32(c->r[11] + 156, c->r[12]);
                wr32(c->r[11] + 152, c->r[12]);
                wr32(c->r[11] + 148, c->r[12]);
                wr8(c->r[11] + 187, rd8(c->r[14] + act::FACING));
                wr16(c->r[11] + 174, rd16(c->r[14] + act::DEPTH_BIAS));
                c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
                c->r[0] = rds16(c->r[14] + act::SCALE);
                GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0x28A));
                c->r[1] = c->r[0];
                c->r[0] = c->r[13];
                GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0x292));
                wr16(c->r[11] + 164, c->r[0]);
                wr8(c->r[11] + 259, rd8(c->r[14] + act::BIT));
                wr8(c->r[11] + 261, rd8(c->r[14] + act::SAVED_SIDE));
                c->r[4] = c->r[14];
                c->r[5] = c->r[11];
                GCALL(c, img(m, vs::F_0607052C), img(m, k.ret + 0x2AC));
            }
            wr16(c->r[15] + 0, (rd16(c->r[15] + 0) + 64u) & c->r[8]);
            wr16(c->r[15] + 4, rd16(c->r[15] + 4) + 1u);
            // The guest lays the objects out four to a group and tests the count after each group.
            if ((rd16(c->r[15] + 4) & 3u) == 0 && (int32_t)rds16(c->r[15] + 4) >= 16) break;
        }
        c->r[15] += k.locals;
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, k.ret + 0x1C0));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607D16C);
    GCALL(c, k0::F_06009478, img(m, k.ret + 0x1CE));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        c->r[15] += k.locals;
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, k.ret + 0x1DA));
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, k.ret + 0x1E2));
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, k.ret + 0x1EA));
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, k.ret + 0x1F2));
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, k.ret + 0x1FA));
    wr16(c->r[13] + 182, 321);
held:
    wr16(c->r[13] + 180, 64);
    wr8(c->r[13] + 186, 0);
    wr8(c->r[13] + 263, 21);
    wr8(c->r[13] + 108, 2);
    wr16(c->r[13] + 160, 0x1850);
    c->macl =
        (2u * (uint32_t)(int32_t)(int8_t)rd8(c->r[14] + act::FACING) - 1u) * rds16(c->r[14] + act::SCALE_X);
    wr32(c->r[13] + 124, rd32(c->r[14] + act::X) - c->macl * 0x2800u);
    wr32(c->r[13] + 128, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + 132, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 152, 0);
    wr32(c->r[13] + 148, 0);
    wr32(c->r[13] + 144, 0);
    wr32(c->r[13] + 140, 0);
    wr32(c->r[13] + 136, 0);
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    if ((int32_t)c->r[1] >= 0) {
        c->r[1] >>= 3;
    } else {
    negative_strength:
        c->r[1] = shar(c->r[1] + 7u, 3);
    }
    c->r[0] = rds16(c->r[14] + act::SCALE);
    GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0x23A));
    c->r[1] = c->r[0];
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0x242));
    wr32(c->r[13] + 156, c->r[0]);
    wr8(c->r[13] + 187, rd8(c->r[14] + act::FACING));
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = rds16(c->r[14] + act::SCALE);
    GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0x252));
    c->r[1] = c->r[0];
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, k.ret + 0x25A));
    wr16(c->r[13] + 164, c->r[0]);
    wr8(c->r[13] + 259, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + 261, rd8(c->r[14] + act::SAVED_SIDE));
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, k.ret + 0x274));
    c->r[4] = 31;
    c->r[15] += k.locals;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
}

}  // namespace

// 06088598 and 06088F4E: modes 38 and 39: the build-up of step 1 (sound effect 46, a spark every other
// frame, one point and the rate a frame, the release by a press of 0x1005 from the third frame on or
// negative points), the glows of steps 0 to 2 sized by the charge, and on the first frame of step 3
// the ring of 16 objects (mode 38, handler 0607C6E2) or the one held-charge object (mode 39, handler
// 0607D16C, then sound effect 31). At the animation end the actor stands, or takes the timed action 9.
SH2_BODY(eng_06088598, vs::F_06088598, vs::F_0608883C, vs::F_06088DAE)
void eng_06088598(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    charge(c, m, C_06088598, entry);
}
SH2_BODY(eng_06088F4E, vs::F_06088F4E, vs::F_0608911C, vs::F_06089186, vs::F_060892C0, vs::F_06089322)
void eng_06088F4E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    charge(c, m, C_06088F4E, entry);
}
