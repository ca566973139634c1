// Character kind CB118: the motion step (the sprite's scale pulse by action, the kind's own modes 26 to
// 29 or the shared motion step, the checks run again on request) and the five pulse routines that drive
// the two display scale words from the phase word +158 with the kernel sine.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t action(sh2_ctx *c) {
    return rd8(c->r[14] + act::ACTION);
}

// One pulse: +170 = base1 + sine(phase + off1) / d and +172 = base2 + sine(phase + off2) / d, the
// divisions by a power of two as shifts rounded toward zero (`shift` = log2 d, the first one in two steps
// `split` + the rest as the code shifts it), then the phase long +156 advanced by `step`. The return
// points of the two sine calls from the entry.
struct cb_pulse {
    uint32_t off1, off2, base1, base2, step;
    int shift, split;
    uint32_t ret1, ret2;
};
constexpr cb_pulse P25{0, 0x200, 0x100, 0x100, 0x40, 7, 5, 0x16, 0x42};
constexpr cb_pulse P26{0, 0x200, 0x100, 0x100, 0x20, 7, 5, 0x16, 0x42};
constexpr cb_pulse P112{0, 0x200, 0x100, 0x100, 0x40, 7, 5, 0x24, 0x52};
constexpr cb_pulse P112_LATER{0, 0x200, 0x100, 0x100, 0x40, 10, 4, 0x82, 0xB0};
constexpr cb_pulse P101{0, 0x200, 0x180, 0x80, 0x10, 11, 11, 0x16, 0x54};
constexpr cb_pulse P107{0x100, 0x300, 0x100, 0x100, 8, 7, 7, 0x1E, 0x4A};

// The sine in R0 biased toward zero for a division by 2^shift, shifted right by `bits`.
uint32_t biased(uint32_t v, int shift, int bits) {
    if ((int32_t)v < 0) v += (1u << shift) - 1u;
    return shar(v, bits);
}

// R14 = the object, the frame `saves` pushed by the entry.
void cb_pulse_run(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const cb_pulse &k, const sh2_saves &saves) {
    c->r[4] = (rds16(c->r[14] + act::MOTION_WORD + 2) + k.off1) & 0x3FFu;
    GCALL(c, k0::F_06009764, img(m, entry + k.ret1));
    c->r[0] = biased((uint32_t)(int32_t)(int16_t)c->r[0], k.shift, k.split);
    c->r[1] = c->r[14] + act::STRETCH_X;
    c->r[3] = k.off2;
    wr16(c->r[1], shar(c->r[0], k.shift - k.split) + k.base1);
    c->r[4] = (rds16(c->r[14] + act::MOTION_WORD + 2) + c->r[3]) & 0x3FFu;
    GCALL(c, k0::F_06009764, img(m, entry + k.ret2));
    wr16(c->r[14] + act::STRETCH_Y, biased((uint32_t)(int32_t)(int16_t)c->r[0], k.shift, k.shift) + k.base2);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + k.step);
    pop_saves(c, saves);
    RTS(c);
}

const sh2_saves &S_PULSE = vs::SAVES_06085142;  // R14, PR

}  // namespace

// 060CB274: the pulse of action 25 (the jump): +-1/128 of the sine, a turn in 16 frames.
SH2_BODY(eng_060CB274, vs::F_060CB274)
void eng_060CB274(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    push_saves(c, S_PULSE);
    c->r[14] = c->r[4];
    cb_pulse_run(c, m, entry, P25, S_PULSE);
}

// 060CB2E4: the pulse of action 26 (the landing): a turn in 32 frames.
SH2_BODY(eng_060CB2E4, vs::F_060CB2E4)
void eng_060CB2E4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    push_saves(c, S_PULSE);
    c->r[14] = c->r[4];
    cb_pulse_run(c, m, entry, P26, S_PULSE);
}

// 060CB368: the pulse of action 112: 1/128 on animation frame 0, eight times weaker after it. R11, R12
// and R13 hold the mask, the sine and 1.0.
SH2_BODY(eng_060CB368, vs::F_060CB368)
void eng_060CB368(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    push_saves(c, vs::SAVES_060CB368);
    c->r[14] = c->r[4];
    c->r[11] = 0x3FF, c->r[12] = k0::F_06009764, c->r[13] = 0x100;
    cb_pulse_run(c, m, entry, rd8(c->r[14] + act::FRAME) == 0 ? P112 : P112_LATER, vs::SAVES_060CB368);
}

// 060CB464: the pulse of action 101: 1.5 across and 0.5 up, 1/2048 of the sine.
SH2_BODY(eng_060CB464, vs::F_060CB464)
void eng_060CB464(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    push_saves(c, S_PULSE);
    c->r[14] = c->r[4];
    cb_pulse_run(c, m, entry, P101, S_PULSE);
}

// 060CB4E8: the pulse of action 107, a quarter turn ahead, a turn in 128 frames (R13 = 1.0).
SH2_BODY(eng_060CB4E8, vs::F_060CB4E8)
void eng_060CB4E8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    push_saves(c, vs::SAVES_060CB4E8);
    c->r[14] = c->r[4];
    c->r[13] = 0x100;
    cb_pulse_run(c, m, entry, P107, vs::SAVES_060CB4E8);
}

// 060CC312: the motion step. R14 = the object, R13 = the shared pulse 060700D2 (R4 = the display block
// +120, R5 = amplitude, R6 = angle step), the action re-read before each test. Then the motion mode
// (26 to 29 the kind's own, any other the shared step) and the checks again when +274 is 1.
SH2_BODY(eng_060CC312, vs::F_060CC312)
void eng_060CC312(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t b = entry;
    push_saves(c, vs::SAVES_060CB4E8);
    c->r[14] = c->r[4];
    c->r[13] = img(m, vs::F_060700D2);
    if (action(c) >= 16 && action(c) <= 22)
        GCALL_ARGS(c, c->r[13], img(m, b + 0x26u), c->r[14] + act::POS, 8, 32);
    if (action(c) == 23 || (action(c) >= 27 && action(c) <= 29) || action(c) == 50 || action(c) == 51)
        GCALL_ARGS(c, c->r[13], img(m, b + 0x56u), c->r[14] + act::POS, 16, 64);
    if ((action(c) >= 96 && action(c) <= 100) || (action(c) >= 102 && action(c) <= 105) || action(c) == 111 ||
        action(c) == 113 || action(c) == 162)
        GCALL_ARGS(c, c->r[13], img(m, b + 0xAAu), c->r[14] + act::POS, 32, 64);
    if (action(c) == 25) GCALL_ARGS(c, img(m, vs::F_060CB274), img(m, b + 0xBAu), c->r[14]);
    if (action(c) == 26) GCALL_ARGS(c, img(m, vs::F_060CB2E4), img(m, b + 0xC8u), c->r[14]);
    if (action(c) == 101) GCALL_ARGS(c, img(m, vs::F_060CB464), img(m, b + 0xD6u), c->r[14]);
    if (action(c) == 107) GCALL_ARGS(c, img(m, vs::F_060CB4E8), img(m, b + 0xE4u), c->r[14]);
    if (action(c) == 112) GCALL_ARGS(c, img(m, vs::F_060CB368), img(m, b + 0xF2u), c->r[14]);
    if (action(c) == 114) {
        c->r[0] = act::STRETCH_Y;
        if ((int32_t)rds16(c->r[14] + c->r[0]) > 0) wr16(c->r[14] + c->r[0], rds16(c->r[14] + c->r[0]) - 1u);
    }
    c->r[0] = rd8(c->r[14] + act::MOTION);
    switch (c->r[0]) {
    case 26: GCALL_ARGS(c, img(m, vs::F_060CB58C), img(m, b + 0x12Au), c->r[14]); break;
    case 27: GCALL_ARGS(c, img(m, vs::F_060CB8A0), img(m, b + 0x12Au), c->r[14]); break;
    case 28: GCALL_ARGS(c, img(m, vs::F_060CBB08), img(m, b + 0x12Au), c->r[14]); break;
    case 29: GCALL_ARGS(c, img(m, vs::F_060CBC84), img(m, b + 0x12Au), c->r[14]); break;
    default: GCALL_ARGS(c, img(m, vs::F_0606A534), img(m, b + 0x132u), c->r[14]); break;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, img(m, vs::F_060CC2C8), img(m, b + 0x140u), c->r[14]);
        c->r[0] = act::RERUN;
        c->r[2] = 0;
        wr8(c->r[14] + c->r[0], c->r[2]);
    }
    pop_saves(c, vs::SAVES_060CB4E8);
    RTS(c);
}
