// Fighter type AD404: its three action starters and its checks of bits 1 and 2. A starter keeps the
// fighter in R14 (R14 and PR saved), runs the action reset and the speed clear (the momentum starter
// first captures the carried speed, 0606D726), then writes the action, the motion mode, the stance byte
// +272 and its own fields through R0 = the field's offset. The checks return R0 = 1 when they started a
// move: slot 1's command is the common move 46; slot 4's the back hop (not while it runs); a new 0x01 or
// 0x04 with a side direction held (or down among other directions) the type's action 163, with down alone
// or nothing held the common action 162.
#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT1_DONE = act::COMMANDS + 4 * 1 + 2;  // u8 slot 1's completed byte
constexpr uint32_t SLOT4_DONE = act::COMMANDS + 4 * 4 + 2;  // u8 slot 4's completed byte

// The action and the motion mode (through R3 and R2), then the stance byte +272 = 0 (R4).
void ad404_stance(sh2_ctx *c, uint32_t action, uint32_t motion) {
    c->r[3] = action;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = motion;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
}

}  // namespace

// 060AD412: 71/26 (the move that ends in the turn), +212 = 0. No routine calls it directly.
SH2_BODY(eng_060AD412, vs::F_060AD412)
void eng_060AD412(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    ENG_STARTER_RESET(c, m, img(m, 0x060AD41Cu));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060AD422u));
    ad404_stance(c, 71, 26);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 060AD43E: 24/19 (the common back-off mode) at -5.0, +212 = 0.
SH2_BODY(eng_060AD43E, vs::F_060AD43E)
void eng_060AD43E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    ENG_STARTER_RESET(c, m, img(m, 0x060AD448u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060AD44Eu));
    ad404_stance(c, 24, 19);
    l32(c, act::VX, 0xFFFB0000u);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 060AD470: 163/27 with the momentum, then the facing from the held pad by a jump with the frame popped.
SH2_BODY(eng_060AD470, vs::F_060AD470)
void eng_060AD470(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    c->r[3] = img(m, vs::F_0606D726);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060AD47Au));
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060AD480u));
    ENG_STARTER_SPEEDS(c, m, img(m, 0x060AD486u));
    ad404_stance(c, 163, 27);
    c->r[4] = c->r[14];
    c->r[3] = img(m, vs::F_0606D766);
    pop_saves(c, vs::SAVES_06085142);
    GJUMP(c, c->r[3]);
}

// 060ADAAE: the check of bit 1 (R14 the fighter, the held word in the stack word). The attack tests keep
// the common move in R13, the direction group in R12 and the pressed word in R6 (its two buttons in R4
// and R5); each start has a call of its own.
SH2_BODY(eng_060ADAAE, vs::F_060ADAAE)
void eng_060ADAAE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060ADAAE;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    c->r[7] = rd16(c->r[15]) & 0xF0u;
    uint32_t target = 0, ret = 0;
    if (rd8(c->r[14] + act::ACTION) != 24 && rd8(c->r[14] + SLOT4_DONE) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060AD43E), img(m, 0x060ADADAu));
        c->r[0] = SLOT4_DONE;
        wr8(c->r[14] + c->r[0], 0);
        c->r[0] = 1;
    } else {
        c->r[13] = img(m, vs::F_0606C068);
        c->r[12] = c->r[7];
        c->r[6] = rd16(c->r[14] + act::PRESSED);
        c->r[4] = c->r[6] & 0x01u;
        c->r[5] = c->r[6] & 0x04u;
        const uint32_t d = c->r[12], a = c->r[4], b = c->r[5];
        // The direction group's own pair of starts: the common move for none or down alone, the type's
        // move for one side.
        if (d == 0) {
            if (a)
                target = c->r[13], ret = img(m, 0x060ADB02u);
            else if (b)
                target = c->r[13], ret = img(m, 0x060ADB0Eu);
        } else if (d == 0x80u || d == 0x40u) {
            if (a)
                target = img(m, vs::F_060AD470), ret = img(m, 0x060ADB26u);
            else if (b)
                target = img(m, vs::F_060AD470), ret = img(m, 0x060ADB32u);
        } else if (d == 0x20u) {
            if (a)
                target = c->r[13], ret = img(m, 0x060ADB44u);
            else if (b)
                target = c->r[13], ret = img(m, 0x060ADB68u);
        }
        // Down among other directions: the type's move.
        if (target == 0 && (rd16(c->r[15]) & 0x20u)) {
            if (a)
                target = img(m, vs::F_060AD470), ret = img(m, 0x060ADB7Cu);
            else if (b)
                target = img(m, vs::F_060AD470), ret = img(m, 0x060ADB88u);
        }
        if (target != 0) {
            if (target != c->r[13]) c->r[3] = target;
            c->r[4] = c->r[14];
            GCALL(c, target, ret);
            c->r[0] = 1;
        } else {
            c->r[0] = 0;
        }
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 060ADC0C: the check of bit 2: slot 1's completed command starts the common move 46.
SH2_BODY(eng_060ADC0C, vs::F_060ADC0C)
void eng_060ADC0C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    c->r[14] = c->r[4];
    c->r[0] = SLOT1_DONE;
    if (rd8(c->r[14] + c->r[0]) == 1) {
        GCALL(c, img(m, vs::F_0606D656), img(m, 0x060ADC20u));
        c->r[0] = SLOT1_DONE;
        wr8(c->r[14] + c->r[0], 0);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    leave(c);
}
