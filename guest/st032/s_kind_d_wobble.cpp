// The fourth kind's scale wobbles: per frame the two stretch factors from the kernel sine of the
// phase angle (its first and second offsets), the phase advanced; one routine per action.
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A3386, vs_060CB55E)

namespace {

// One wobble: the factors base + sine(angle + offset) / 2^shift (truncated toward zero, the first
// shift in two parts `split` + the rest as the guest shifts it), the phase step, the return points of
// the two sine calls.
struct wobble_spec {
    uint32_t offset1, offset2, base1, base2, step;
    int shift, split;
    uint32_t ret1, ret2;
};
constexpr wobble_spec W25{0, 0x200, 0x100, 0x100, 0x40, 7, 5, 0x060A30B2u, 0x060A30DEu};
constexpr wobble_spec W26{0, 0x200, 0x100, 0x100, 0x20, 7, 5, 0x060A3122u, 0x060A314Eu};
constexpr wobble_spec W112{0, 0x200, 0x100, 0x100, 0x40, 7, 5, 0x060A31B4u, 0x060A31E2u};
constexpr wobble_spec W112_LATER{0, 0x200, 0x100, 0x100, 0x40, 10, 4, 0x060A3212u, 0x060A3240u};
constexpr wobble_spec W101{0, 0x200, 0x180, 0x80, 0x10, 11, 11, 0x060A32A2u, 0x060A32E0u};
constexpr wobble_spec W107{0x100, 0x300, 0x100, 0x100, 8, 7, 7, 0x060A332Eu, 0x060A335Au};

// The sine R0 biased toward zero for a division by 2^shift, shifted right by `bits`.
uint32_t scaled(uint32_t v, int shift, int bits) {
    if ((int32_t)v < 0) v += (1u << shift) - 1u;
    return shar(v, bits);
}

enum at { START, FIRST_SHIFTED, SECOND_SINE };

// R14 = the actor; the frame pushed by the wrapper.
void wobble(sh2_ctx *c, const wobble_spec &w, const sh2_saves &saves, int at) {
    if (at == FIRST_SHIFTED) goto first_shifted;
    if (at == SECOND_SINE) goto second_sine;
    c->r[4] = (rds16(c->r[14] + act::MOTION_WORD + 2) + w.offset1) & 0x3FFu;
    GCALL(c, k0::F_06009764, w.ret1);
    c->r[0] = scaled(c->r[0], w.shift, w.split);
    c->r[1] = c->r[14] + act::STRETCH_X;
    c->r[3] = w.offset2;
first_shifted:
    wr16(c->r[1], shar(c->r[0], w.shift - w.split) + w.base1);
    c->r[4] = rds16(c->r[14] + act::MOTION_WORD + 2) + c->r[3];
second_sine:
    c->r[4] &= 0x3FFu;
    GCALL(c, k0::F_06009764, w.ret2);
    wr16(c->r[14] + act::STRETCH_Y, scaled(c->r[0], w.shift, w.shift) + w.base2);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + w.step);
    pop_saves(c, saves);
    RTS(c);
}

}  // namespace

// 060A309C: the wobble of action 25, actor R4.
SH2_ENTRY void st032_060A309C(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A309C);
    c->r[14] = c->r[4];
    wobble(c, W25, st032::SAVES_060A309C, START);
}
// 060A30C8: its horizontal factor finished from R0 (the sine shifted by 5) into R1, R2 = the base,
// then the vertical one at offset R3.
SH2_ENTRY void st032_060A30C8(sh2_ctx *c) {
    wobble(c, W25, st032::SAVES_060A309C, FIRST_SHIFTED);
}
// 060A310C: the wobble of action 26, actor R4.
SH2_ENTRY void st032_060A310C(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A309C);
    c->r[14] = c->r[4];
    wobble(c, W26, st032::SAVES_060A309C, START);
}
// 060A3190: the wobble of action 112, actor R4: eight times weaker after the first animation frame.
SH2_ENTRY void st032_060A3190(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A3190);
    c->r[14] = c->r[4];
    c->r[11] = 0x3FF, c->r[12] = k0::F_06009764, c->r[13] = 0x100;
    wobble(c, rd8(c->r[14] + act::FRAME) == 0 ? W112 : W112_LATER, st032::SAVES_060A3190, START);
}
// 060A3224: the weaker wobble's horizontal factor finished from R0 (the sine shifted by 4) into R1,
// then the vertical one at offset R3.
SH2_ENTRY void st032_060A3224(sh2_ctx *c) {
    wobble(c, W112_LATER, st032::SAVES_060A3190, FIRST_SHIFTED);
}
// 060A328C: the wobble of action 101, actor R4, around 1.5 across and 0.5 up.
SH2_ENTRY void st032_060A328C(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A309C);
    c->r[14] = c->r[4];
    wobble(c, W101, st032::SAVES_060A309C, START);
}
// 060A32D4: its vertical factor: the sine routine R1 at angle R4 masked by R2.
SH2_ENTRY void st032_060A32D4(sh2_ctx *c) {
    c->r[4] &= c->r[2];
    wobble(c, W101, st032::SAVES_060A309C, SECOND_SINE);
}
// 060A3310: the wobble of action 107, actor R4, a quarter turn ahead.
SH2_ENTRY void st032_060A3310(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A3310);
    c->r[14] = c->r[4];
    c->r[13] = 0x100;
    wobble(c, W107, st032::SAVES_060A3310, START);
}
// 060A3318: the same with R13 and R14 pushed (R14 = the actor): PR pushed, the whole wobble.
SH2_ENTRY void st032_060A3318(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A3310, 2);
    c->r[13] = 0x100;
    wobble(c, W107, st032::SAVES_060A3310, START);
}
