// Fighter kind 8C60: its motion step (the kind's own modes 26, 27, 28, 30, 31, 32 and 33 through their
// routines, every other mode through the shared motion step, then the command chooser once more when the
// re-run flag +274 is 1) and its reaction step (in the actions 96-98 with a negative X acceleration a new
// press of 0x0004 starts action 192; then reaction 184 is the kind's own starter, every other the shared
// reactions). Both keep the fighter in R14 and are entered at the label of each of their entries.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085142;  // R14, PR

}  // namespace

// 0609AC66: the motion step. R0 = the mode while it is compared; R3 = the routine of modes 30 and 32.
SH2_BODY(eng_0609AC66, vs::F_0609AC66, vs::F_0609AC68, vs::F_0609AC74, vs::F_0609AC76, vs::F_0609AC7E,
         vs::F_0609AC8C, vs::F_0609ACA6, vs::F_0609ACB0, vs::F_0609ACB2, vs::F_0609ACB6, vs::F_0609ACD4,
         vs::F_0609ACDC, vs::F_0609ACE0, vs::F_0609ACF4, vs::F_0609ACFA, vs::F_0609ACFC, vs::F_0609AD00,
         vs::F_0609AD04, vs::F_0609AD06)
void eng_0609AC66(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609AC74) goto eAC74;
    if (entry == vs::F_0609AC76) goto eAC76;
    if (entry == vs::F_0609AC7E) goto eAC7E;
    if (entry == vs::F_0609AC8C) goto eAC8C;
    if (entry == vs::F_0609ACA6) goto eACA6;
    if (entry == vs::F_0609ACB0) goto eACB0;
    if (entry == vs::F_0609ACB2) goto eACB2;
    if (entry == vs::F_0609ACD4) {
        c->r[4] = c->r[14];
        goto rerun;
    }
    if (entry == vs::F_0609ACDC) goto eACDC;
    if (entry == vs::F_0609ACB6 || entry == vs::F_0609ACE0 || entry == vs::F_0609ACF4) goto rerun;
    if (entry == vs::F_0609AD06) goto eAD06;
    if (entry == vs::F_0609ACFA) goto eACFA;
    if (entry == vs::F_0609ACFC) goto eACFC;
    if (entry == vs::F_0609AD00) goto eAD00;
    if (entry == vs::F_0609AD04) goto eAD04;
    push_saves(c, S, entry == vs::F_0609AC68 ? 1 : 0);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    c->t = c->r[0] == 26;
eAC74:
    if (c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06099194), img(m, 0x0609ACBEu));
        goto rerun;
    }
eAC76:
    if (c->r[0] == 27) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609948E), img(m, 0x0609ACC6u));
        goto rerun;
    }
    if (c->r[0] == 28) goto eACA6;
eAC7E:
    if (c->r[0] == 30) goto eACB0;
    if (c->r[0] == 31) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06099770), img(m, 0x0609ACCEu));
        goto rerun;
    }
    if (c->r[0] == 32) {
        c->r[3] = img(m, vs::F_060997F2);
        goto eACDC;
    }
    c->t = c->r[0] == 33;
eAC8C:
    c->r[4] = c->r[14];
    if (c->t) {
        GCALL(c, img(m, vs::F_06099AF0), img(m, 0x0609ACD6u));
    } else {
        GCALL(c, img(m, vs::F_0606A534), img(m, 0x0609ACEAu));
    }
    goto rerun;
eACA6:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06099594), img(m, 0x0609ACACu));
    goto rerun;
eACB0:
    c->r[3] = img(m, vs::F_06099670);
eACB2:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609ACB6u));
    goto rerun;
eACDC:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, vs::F_0609ACE0));
rerun:
    c->r[0] = rd8(c->r[14] + act::RERUN);
    c->t = c->r[0] == 1;
eACFA:
    if (!c->t) goto eAD06;
eACFC:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609AC00), img(m, vs::F_0609AD00));
eAD00:
    c->r[0] = act::RERUN;
    c->r[3] = 0;
eAD04:
    wr8(c->r[14] + c->r[0], c->r[3]);
eAD06:
    pop_saves(c, S);
    RTS(c);
}

// 0609AD0C: the reaction step. 0609AD5A is its jump to the shared reactions with PR already popped.
SH2_BODY(eng_0609AD0C, vs::F_0609AD0C, vs::F_0609AD12, vs::F_0609AD14, vs::F_0609AD24, vs::F_0609AD2E,
         vs::F_0609AD3A, vs::F_0609AD5A)
void eng_0609AD0C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609AD14) goto eAD14;
    if (entry == vs::F_0609AD24) goto eAD24;
    if (entry == vs::F_0609AD2E) goto eAD2E;
    if (entry == vs::F_0609AD3A) goto eAD3A;
    if (entry == vs::F_0609AD5A) goto eAD5A;
    if (entry == vs::F_0609AD0C) {
        push_saves(c, S);
        c->r[0] = act::ACTION;
    }
    c->r[14] = c->r[4];
eAD14:
    if (rd8(c->r[14] + c->r[0]) - 96u > 2u) goto reaction;
eAD24:
    if ((int32_t)rd32(c->r[14] + act::AX) >= 0) goto reaction;
    c->r[0] = act::PRESSED;
eAD2E:
    if (!(rd16(c->r[14] + c->r[0]) & 0x0004u)) goto reaction;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606C23C), img(m, vs::F_0609AD3A));
eAD3A:
    c->r[4] = c->r[14];
reaction:
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    if (c->r[0] == 184) {
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_06098E5E));
    }
    c->pr = pop(c);
eAD5A:
    c->r[3] = img(m, vs::F_0606A638);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}
