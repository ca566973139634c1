// The control tasks of computer-played fighters of kinds 83A0, 8820 and 8B20 (one routine with a row
// per kind), and the three routines of this module's copies of kinds 83A0, 83E0 and 8B20 that differ
// from the shared bodies: they run those bodies with other arguments.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_kind4_bit2_one(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_hover_own_take_off(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_spell_bit1_low_box(sh2_ctx *, const sh2_reloc *);

namespace {

// A kind's front routine: its decision routine and the base of its return points (the body after the
// saves).
struct front_kind {
    uint32_t decision;
    uint32_t ret;
};
const front_kind FRONT_0608A41A{vs::F_0608A52C, 0x0608A424u};
const front_kind FRONT_0608E21A{vs::F_0608E32C, 0x0608E224u};
const front_kind FRONT_06091AB6{eng::F_06091BC8, 0x06091AC0u};

// The front routine on control record R14 (R13 = its fighter, R12 = 0): a fighter that is gone (its
// task state 2 or more, or its run freed) sends a record below state 48 to 48 at once, without the
// hold test and with the pad words left; otherwise the hold byte returns and the pad words are
// cleared. Then by the state: 0 waits for the fighter and stands it, 16 roams, decides and guards, 48
// and 49 free the record.
void front(sh2_ctx *c, const front_kind &k) {
    const sh2_saves &S = eng::SAVES_06091AB6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[4] = 48;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < c->r[4] &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(eng::IDLE_BLOCK) != 0) {
            pop_saves(c, S);
            RTS(c);
            return;
        }
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) break;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, eng::F_0606D6E8, k.ret + 0x5E);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        break;
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            c->r[4] = c->r[13];
            GCALL(c, eng::F_0606FDEA, k.ret + 0xA4);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GCALL(c, k0::F_06012336, k.ret + 0xAC);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, eng::F_0606D806, k.ret + 0xC0);
        }
        c->r[4] = c->r[13];
        GCALL(c, eng::F_0606FB20, k.ret + 0xC8);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) break;
        c->r[4] = c->r[14];
        GCALL(c, k.decision, k.ret + 0xD6);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, eng::F_0606DCF0);
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_ENTRY void vs_0608A41A(sh2_ctx *c) {
    front(c, FRONT_0608A41A);
}
SH2_ENTRY void vs_0608E21A(sh2_ctx *c) {
    front(c, FRONT_0608E21A);
}
SH2_ENTRY void vs_06091AB6(sh2_ctx *c) {
    front(c, FRONT_06091AB6);
}

// Kind 83A0's check of bit 2: its follow-on case (action 164 after 162) returns 1.
SH2_ENTRY void vs_06089E5E(sh2_ctx *c) {
    eng_kind4_bit2_one(c, &vs_reloc, eng::F_06089E5E);
}
// Kind 83E0's mode 26, the hover, runs on into the take-off (action 217) itself.
SH2_ENTRY void vs_0608AAD6(sh2_ctx *c) {
    eng_hover_own_take_off(c, &vs_reloc, eng::F_0608AAD6);
}
// Kind 8B20's check of bit 1: the box request of the forward press has +16 = 8 and +22 = 0.
SH2_ENTRY void vs_06091270(sh2_ctx *c) {
    eng_spell_bit1_low_box(c, &vs_reloc);
}
