// Kinds 060C88C8 and 060C9CF0 played by the computer. The controller task clears the object's pad words
// each frame (unless the update pause byte is set), waits for the object to start (then stands it, action
// 16 in mode 2, and plays as 16), picks a random target every 0 to 1279 frames, steers toward it, finds
// the nearest opponent, decides and lets the guard reaction run; once the object is gone it frees
// itself in the same call. The decision writes pad words and button-sequence done flags from the
// distances to the nearest opponent and random draws, which the object's own checks turn into moves.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SCTL = vs::SAVES_060C97D2;

void c88_ctl_leave(sh2_ctx *c) {
    pop_saves(c, SCTL);
    RTS(c);
}

}  // namespace

// 060C97D2: the controller task. R14 = the record, R13 = its object, R12 = 0.
SH2_BODY(eng_060C97D2, vs::F_060C97D2)
void eng_060C97D2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SCTL);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
        goto state_switch;
    }
    if (rd8(k0::STORY_EVENT) != 0) return c88_ctl_leave(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
state_switch:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return c88_ctl_leave(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060C983Au));
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return c88_ctl_leave(c);
    case 16:
        c->r[0] = (uint32_t)rds16(c->r[14] + ctl::RETARGET);
        if ((int32_t)c->r[0] < 1) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606FDEA), img(m, 0x060C9884u));
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, 0x060C988Eu));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D806), img(m, 0x060C9898u));
        }
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FB20), img(m, 0x060C98A2u));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return c88_ctl_leave(c);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C98DC), img(m, 0x060C98AEu));
        c->r[4] = c->r[14];
        pop_saves(c, SCTL);
        GJUMP(c, img(m, vs::F_0606DCF0));
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, SCTL);
        GJUMP(c, k0::F_060093FA);
    default: return c88_ctl_leave(c);
    }
}

namespace {

const sh2_saves &SDEC = vs::SAVES_060C98DC;

constexpr int32_t F16 = 0x100000, F48 = 0x300000, F64 = 0x400000, F80 = 0x500000, F96 = 0x600000,
                  F112 = 0x700000, F128 = 0x800000, F160 = 0xA00000, F256 = 0x1000000, F320 = 0x1400000,
                  F512 = 0x2000000;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// The slot of a pair toward the facing: `slot` for facing 0, the next one otherwise.
uint32_t facing_slot(uint32_t a, uint32_t slot) {
    return done_of(rd8(a + act::FACING) == 0 ? slot : slot + 1);
}

// Return points of a chance: the draw and the absolute value.
struct c88_chance {
    uint32_t draw, abs;
};
constexpr c88_chance CH_ARM{0x060C9940u, 0x060C994Au};
constexpr c88_chance CH_ODD_160{0x060C9A0Eu, 0x060C9A16u};
constexpr c88_chance CH_ODD_320{0x060C9A2Au, 0x060C9A32u};
constexpr c88_chance CH_ODD_FAR{0x060C9A46u, 0x060C9A4Eu};
constexpr c88_chance CH_EVEN_160{0x060C9A96u, 0x060C9A9Eu};
constexpr c88_chance CH_EVEN_320{0x060C9AB2u, 0x060C9ABAu};

// A chance: R0 = |random AND 0x3F| (through the absolute value in R8); it came up when R0 is 0.
#define C88_CHANCE(k)                                                                                        \
    do {                                                                                                     \
        GRANDOM(c, img(m, (k).draw));                                                                        \
        GCALL_ARGS(c, c->r[8], img(m, (k).abs), c->r[0] & 0x3Fu);                                            \
    } while (0)

void c88_dec_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, SDEC);
    RTS(c);
}

// The turn toward P through the pad words (R4 = O, R5 = P), then the end.
void c88_turn(sh2_ctx *c, const sh2_reloc *m) {
    GCALL_ARGS(c, c->r[10], img(m, 0x060C9CC6u), c->r[14], c->r[13]);
    c88_dec_leave(c);
}

// Held and newly pressed pad words, then the turn.
void c88_pad(sh2_ctx *c, const sh2_reloc *m, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    c88_turn(c, m);
}

// A done flag and the changed word, then the end without the turn.
void c88_arm(sh2_ctx *c, uint32_t done, uint32_t changed) {
    wr8(c->r[14] + done, c->r[12]);
    wr16(c->r[14] + act::CHANGED, changed);
    c88_dec_leave(c);
}

}  // namespace

// 060C98DC: the decision of record R4 (R14 = O its object, R13 = P the nearest opponent, R8 = the
// absolute value, R9 = 4, R10 = the turn, R11 = |dx|, R12 = 1; [SP] = |dz|, later the direction toward
// P, [SP+4] = |dy|).
SH2_BODY(eng_060C98DC, vs::F_060C98DC)
void eng_060C98DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SDEC);
    c->r[15] -= 8;
    c->r[8] = k0::F_0601BBBC;
    c->r[9] = 4;
    c->r[10] = img(m, vs::F_0606FFF6);
    c->r[12] = 1;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, img(m, vs::F_06070050), img(m, 0x060C98FAu), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return c88_dec_leave(c);
    GCALL_ARGS(c, c->r[8], img(m, 0x060C990Cu), rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[11] = c->r[0];
    GCALL_ARGS(c, c->r[8], img(m, 0x060C991Au), rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, c->r[8], img(m, 0x060C9928u), rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    wr32(c->r[15], c->r[0]);
    // Both on the ground, one chance in 64: slot 8 with button 0x0001 within 256.0, 0x0004 within 512.0.
    if (grounded(c->r[14]) && grounded(c->r[13])) {
        C88_CHANCE(CH_ARM);
        if (c->r[0] == 0) {
            if ((int32_t)c->r[11] < F256) {
                wr8(c->r[14] + done_of(8), c->r[12]);
                wr16(c->r[14] + act::CHANGED, c->r[12]);
                return c88_turn(c, m);
            }
            if ((int32_t)c->r[11] < F512) {
                wr8(c->r[14] + done_of(8), c->r[12]);
                wr16(c->r[14] + act::CHANGED, c->r[9]);
                return c88_turn(c, m);
            }
        }
    }
    if ((int32_t)rd32(c->r[15]) > F16) return c88_dec_leave(c);
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    if (grounded(c->r[14]) && grounded(c->r[13])) {
        GRANDOM(c, img(m, 0x060C9994u));
        const uint32_t toward = rd32(c->r[15]);
        if (c->r[0] & 1u) {
            if ((int32_t)c->r[11] < F48) return c88_pad(c, m, toward, c->r[9]);
            if ((int32_t)c->r[11] < F64) return c88_pad(c, m, 0, c->r[12]);
            if ((int32_t)c->r[11] < F80) return c88_pad(c, m, toward, c->r[12]);
            if ((int32_t)c->r[11] < F96) return c88_pad(c, m, toward, c->r[9]);
            if ((int32_t)c->r[11] < F128) return c88_arm(c, facing_slot(c->r[14], 10), c->r[12]);
            if ((int32_t)c->r[11] < F160) {
                C88_CHANCE(CH_ODD_160);
                if (c->r[0] == 0) return c88_arm(c, facing_slot(c->r[14], 10), c->r[12]);
            }
            if ((int32_t)c->r[11] < F320) {
                C88_CHANCE(CH_ODD_320);
                if (c->r[0] == 0) return c88_arm(c, facing_slot(c->r[14], 10), c->r[9]);
            }
            C88_CHANCE(CH_ODD_FAR);
            if (c->r[0] == 0) {
                wr8(c->r[14] + done_of(9), c->r[12]);
                return c88_turn(c, m);
            }
        } else {
            if ((int32_t)c->r[11] < F48) return c88_pad(c, m, 0x20, c->r[12]);
            if ((int32_t)c->r[11] < F64) return c88_pad(c, m, 0x20, c->r[9]);
            if ((int32_t)c->r[11] < F160) {
                C88_CHANCE(CH_EVEN_160);
                if (c->r[0] == 0) return c88_arm(c, facing_slot(c->r[14], 12), c->r[12]);
            }
            if ((int32_t)c->r[11] < F320) {
                C88_CHANCE(CH_EVEN_320);
                if (c->r[0] == 0) return c88_arm(c, facing_slot(c->r[14], 12), c->r[9]);
            }
        }
    }
    // The height cases.
    const uint32_t o = c->r[14], p = c->r[13];
    const int32_t dx = (int32_t)c->r[11], dy = (int32_t)rd32(c->r[15] + 4);
    const int32_t oh = (int32_t)rd32(o + act::HEIGHT), ph = (int32_t)rd32(p + act::HEIGHT);
    if (grounded(o) && airborne(p) && dx < F48 && dy < F96) return c88_pad(c, m, 0, c->r[9]);
    if (oh < ph) {
        if (dx < F48 && dy < F96) return c88_pad(c, m, 0, c->r[12]);
        if (dx < F112 && dy < F128) return c88_pad(c, m, 0x20, c->r[9]);
    }
    if (airborne(o) && airborne(p) && ph < oh && dx < F48 && dy < F80) return c88_pad(c, m, 0x20, c->r[12]);
    c88_dec_leave(c);
}

#undef C88_CHANCE
